#pragma once

// The workstation's main window: panels over the workstation model. Handlers keep the names of
// the original program and call the model; the session tells the window what the tester did.

#include "model/WorkstationModel.h"
#include "history/KeptTest.h"
#include "reports/WorkshopReport.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QStatusBar>
#include <QToolButton>
#include <QPicture>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

namespace vexa::ui {
class LogMemo;
class GradientProgressBar;
} // namespace vexa::ui

// --- measurements section: forward declarations (Main_2751K_measurements.cpp) ---
namespace vexa::measurements {
class CompressionChart;
class CurveChart;
class CurveDownload;
enum class CurveTest;
enum class CompressionKind;
} // namespace vexa::measurements

// --- reports section: forward declarations (Main_2751K_reports.cpp) ---
namespace vexa::reports {
class ReportProject;
class ReportSystem;
struct FieldDef;
} // namespace vexa::reports

// --- update section: forward declarations (Main_2751K_update.cpp) ---
namespace vexa::ui {
class ActiveFormTracker;
} // namespace vexa::ui

// --- history section: forward declarations (Main_2751K_history.cpp) ---
namespace vexa::history {
struct StoreError;
struct KeptTest;
} // namespace vexa::history
class HistoryForm;
class DiagnosisPanel;
class VehicleStrip;
class QMenu;
class QScrollArea;

// Start options of the window (command line of the program, or a test).
struct Form1Options {
    QString logFile;      // --log-file: every log line also appended there
    QString settingsFile; // --settings: INI file instead of the user's one
    std::unique_ptr<vexa::hid::Backend> backend; // null: chosen from the environment
    bool endsProgram = false; // the program's main window: closing it ends the program
};

// The controls have object names (their names below); tests and tools find them by those.
class TForm1 : public QWidget, private vexa::session::SessionHost {
    Q_OBJECT
public:
    explicit TForm1(Form1Options options = {}, QWidget* parent = nullptr);
    ~TForm1() override;

    vexa::model::WorkstationModel& model() { return *m_model; }
    const vexa::model::WorkstationModel& model() const { return *m_model; }

    // The program's version, shown as "Version 1.02" and compared with the server's 102.
    static constexpr int ProgramVersion = vexa::session::kProgramVersion;

    // The item chosen in "Select function" (0 petrol ... 5 TDI), as a user would choose it.
    int RadioGroup1ItemIndex() const;
    void setRadioGroup1ItemIndex(int index);

    // --- tester link ---
    void DetectarUsb();
    void SendCommand();
    void HidContDeviceData(vexa::hid::HidDevice* device, quint8 reportId, const QByteArray& data);
    void Timer1Timer();
    void Timer2Timer();
    void btnHomeClick();
    void btnEEPROMClick();
    void LaunchVexaFlash();

    // --- measurements section (Main_2751K_measurements.cpp) ---
    void btnReaddataClick();
    void btn1Click();
    // Vector pictures of each chart's whole rectangle at its current size, drawn even while hidden.
    QPicture chart1Picture();
    QPicture Chart2Picture();

    // --- reports section (Main_2751K_reports.cpp) ---
    void btnReportClick();
    void btn3Click();
    vexa::reports::FieldDef RvCustomConnection1GetCols() const;
    vexa::reports::FieldDef RvCustomConnection2GetCols() const;
    QPicture RvCustomConnection1GetRow();
    QPicture RvCustomConnection2GetRow();
    // The project for a radio-group item (null: none) and the title it prints (empty: the layout's).
    // Items 0 to 2 follow the item; the curve items print the curve on Chart2 under its own title.
    vexa::reports::ReportProject* reportProjectFor(int item, QString* title) const;

    // --- update section (Main_2751K_update.cpp) ---
    void FormActivate();
    void FormClose();
    void btn2Click();
    void btn4Click();
    void btn5Click();
    void btn6Click();
    // The maker's address printed in the reports (four lines), from the settings.
    QStringList makerAddressText() const;
    // The "Tools" button's menu at the bottom right; other sections add their entries to it.
    QMenu* toolsMenu() const { return m_toolsMenu; }
    // The designed panel, 797 by 509, holds every control at its place. The window shows it whole
    // where the screen has room; on a smaller screen (a laptop at 200 %) the window takes what the
    // screen AVAILABLE has (its panels taken off) and the panel scrolls in it.
    static constexpr QSize kPanelSize{797, 509};
    QSize windowSizeFor(const QSize& available) const;
    void fitToScreen(const QSize& available);
    QWidget* panel() const { return Panel; }
    // "Update from folder...": the update files taken from FOLDER; the outcome in one box.
    void updateFromFolder(const QString& folder);
    // "Restore previous version": the previous program goes back at exit; the outcome in a box.
    void restorePreviousVersion();

    // --- workshop section (Main_2751K_settings.cpp) ---
    // "Settings...": the settings dialog; what it saves applies to the reports at once.
    void openSettings();
    // The workshop report of the reading on show (the last one completed, with its verdict).
    vexa::reports::WorkshopReportDescription workshopReport(const QString& title) const;

    // --- history section (Main_2751K_history.cpp) ---
    void btnHistoryClick();
    // "Back up history..." and "Restore history..." once the file is chosen; the work runs on a
    // thread of its own and a box tells how it went.
    void backUpHistory(const QString& file);
    void restoreHistory(const QString& file);
    bool backupBusy() const { return m_backupJob != nullptr; }
    void HistoryKeeperFailed(const vexa::history::StoreError& error, bool tellUser);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    // What the session reports (SessionHost).
    void log(const QString& line) override { addLog(line); }
    void noReply() override;
    void versionMissing() override;
    void updateDue() override;
    void replyUnreadable(const QString& message) override;
    void compressionRead(vexa::measurements::CompressionKind kind, const QString& message, int readable) override;
    void noCurveData() override;
    void curveStarted(vexa::measurements::CurveTest test) override;
    void curveSample(const vexa::measurements::CurveDownload::SampleResult& result) override;
    void curveEnded() override;
    void curveGivenUp(const QString& cause) override;
    void eepromRead(const QStringList& lines) override;

    // What DetectarUsb does with what the link found.
    void testerFound();
    void noTester(const vexa::link::Presence& presence);
    void testerLost();
    // The tester's state in the status line, told to screen readers too.
    void showState(const QString& text);
    void reportOpenFailures(const std::vector<const vexa::hid::HidDevice*>& failures);

    void describeCompressionChart(vexa::measurements::CompressionKind kind, const std::array<double, 6>& values);
    void describeCurveChart();
    void setupKeyboard();
    void FormCreate();
    void setupMeasurements();
    void setupReports();
    void setupUpdate();
    void setupToolsMenu();
    // A tester in bootloader mode while no update of ours runs: one box offering the newest
    // kept firmware; with none, the status line and the log say how to get one.
    void offerRecovery();
    void setupHistory();
    void setupBackup(); // Main_2751K_backup.cpp
    bool historyOnServer(); // true after saying that the server's tools back it up
    void setupWorkshop();
    // The history window's "Settings..." and workshop report.
    void connectWorkshop(HistoryForm& history);
    // The report layout picked in an output dialog, kept in the settings.
    void keepReportLayout(vexa::reports::ReportLayoutChoice layout);
    void setupVehicle(); // Main_2751K_vehicle.cpp
    void addLog(const QString& line);
    void loadUsbLogo(const char* name);
    void hideCharts(); // chart1 and Chart2 hidden, the maker's logo shows again
    void syncChart2(); // hands the download's points to Chart2 when they changed
    void endCurveProgress(); // pb1 hidden, back to 0
    // A completed reading: its measures and verdict shown beside the chart, and kept in the
    // history with that verdict (saved on the keeper's thread).
    void judgeAndKeep(vexa::history::KeptTest test);

    Form1Options m_options;
    vexa::model::WorkstationModel* m_model = nullptr;

    // --- controls ---
    QWidget* Panel = nullptr; // every control's parent, inside the window's scroll area
    QScrollArea* PanelScroll = nullptr;
    QLabel* imgUsb = nullptr;
    QButtonGroup* RadioGroup1Items = nullptr;
    QPushButton* btnHome = nullptr;
    QPushButton* btnReaddata = nullptr;
    QPushButton* btnReport = nullptr;
    std::array<QLabel*, 2> StatusPanels{}; // "StatusPanel0", "StatusPanel1"
    vexa::ui::LogMemo* Memo1 = nullptr;
    vexa::ui::GradientProgressBar* pb1 = nullptr;
    vexa::measurements::CompressionChart* chart1 = nullptr;
    vexa::measurements::CurveChart* Chart2 = nullptr;
    quint64 m_chart2Revision = ~quint64(0);
    DiagnosisPanel* pnlDiagnosis = nullptr; // the measures and verdict of the reading shown

    vexa::reports::ReportSystem* RvSystem1 = nullptr; // owns both projects
    vexa::reports::ReportProject* RvProject1 = nullptr;
    vexa::reports::ReportProject* RvProject2 = nullptr;

    vexa::ui::ActiveFormTracker* ActiveForms = nullptr;
    QToolButton* ToolsButton = nullptr;
    QMenu* m_toolsMenu = nullptr;
    bool m_bootloaderPresent = false;
    bool m_recoveryOffered = false; // for the bootloader plugged in now
    HistoryForm* HistoryWindow = nullptr; // made on first use
    QObject* m_backupJob = nullptr;       // a backup or restore under way
    std::optional<vexa::history::KeptTest> m_lastReading; // the last reading completed, as kept
    VehicleStrip* pnlVehicle = nullptr;   // the vehicle being tested
};
