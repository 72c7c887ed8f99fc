#pragma once

// The workstation's main window. Handlers keep the names of the original program; the
// logic they call lives in tester/, measurements/, reports/ and update/.

#include "hid/HidController.h"
#include "session/TesterSession.h"
#include "tester/OutputReport.h"
#include "tester/ReplyTimer.h"
#include "tester/EepromDump.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QStatusBar>
#include <QPicture>
#include <QPixmap>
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
namespace vexa::update {
class Updater;
} // namespace vexa::update
namespace vexa::ui {
class ActiveFormTracker;
} // namespace vexa::ui

// --- history section: forward declarations (Main_2751K_history.cpp) ---
namespace vexa::history {
class HistoryKeeper;
struct StoreError;
} // namespace vexa::history
class HistoryForm;

// Start options of the window (command line of the program, or a test).
struct Form1Options {
    QString logFile;      // --log-file: every log line also appended there
    QString settingsFile; // --settings: INI file instead of the user's one
    std::unique_ptr<vexa::hid::Backend> backend; // null: chosen from the environment
    bool endsProgram = false; // the program's main window: closing it ends the program
};

class TForm1 : public QWidget, private vexa::session::SessionHost {
    Q_OBJECT
public:
    explicit TForm1(Form1Options options = {}, QWidget* parent = nullptr);
    ~TForm1() override;

    // The tester link without widgets; the names below refer to its state.
    std::unique_ptr<vexa::session::TesterSession> Session;

    // The program's version, shown as "Version 1.02" and compared with the server's 102.
    static constexpr int ProgramVersion = vexa::session::kProgramVersion;

    // --- controls (public so the tests can drive the window as a user would) ---
    QLabel* imgUsb = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QButtonGroup* RadioGroup1Items = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* btnHome = nullptr;
    QPushButton* btnReaddata = nullptr;
    QPushButton* btnReport = nullptr;
    QStatusBar* StatusBar = nullptr;
    std::array<QLabel*, 2> StatusPanels{};
    vexa::ui::LogMemo* Memo1 = nullptr;
    vexa::ui::GradientProgressBar* pb1 = nullptr;
    QPushButton* btn1 = nullptr;
    QPushButton* btn2 = nullptr;
    QPushButton* btn3 = nullptr;
    QPushButton* btn4 = nullptr;
    QPushButton* btn5 = nullptr;
    QPushButton* btn6 = nullptr;
    QPushButton* btnEEPROM = nullptr;

    vexa::hid::HidController* HidCont = nullptr;
    vexa::tester::ReplyTimer& Timer1;
    vexa::tester::ReplyTimer& Timer2;

    // --- global state of the unit ---
    vexa::hid::HidDevice*& TesterDevice;
    QPixmap LogoPicture;
    vexa::tester::OutputReport& OutputReport;
    QString& CommandText;
    qint32& DeviceFirmwareVersion;
    qint32& ServerFirmwareVersion;
    bool FirmwareUpdateStarted = false;
    vexa::tester::EepromDump& EepromTable;

    int RadioGroup1ItemIndex() const;
    void setRadioGroup1ItemIndex(int index);
    bool testerHeld() const; // held and still plugged in

    // --- tester link ---
    void DetectarUsb();
    void SendCommand();
    void HidContDeviceData(vexa::hid::HidDevice* device, quint8 reportId, const QByteArray& data);
    void Timer1Timer();
    void Timer2Timer();
    void btnHomeClick();
    void btnEEPROMClick();
    void LaunchVexaFlash();
    void addLog(const QString& line);
    // A reply whose numeric field did not convert: the user is told, nothing stays stuck.
    void unreadableReply(const QString& message);

    // --- measurements section (Main_2751K_measurements.cpp) ---
    void setupMeasurements();
    void btnReaddataClick();
    void GestionCompGasolina(const QString& message);
    void GestionCompDiesel(const QString& message);
    void NumDatosHP(const QString& message);
    void NumDatosTurbo(const QString& message);
    void NumDatosFSI(const QString& message);
    void NumDatosTDI(const QString& message);
    void SampleReply(const QString& message); // the four sample branches of the dispatch
    void btn1Click();
    void hideCharts(); // chart1 and Chart2 hidden, the maker's logo shows again
    // Vector pictures of each chart's whole rectangle at its current size, drawn even while hidden.
    QPicture chart1Picture();
    QPicture Chart2Picture();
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

    void syncChart2(); // hands the download's points to Chart2 when they changed
    void endCurveProgress(); // pb1 hidden, back to 0
    quint64 m_chart2Revision = ~quint64(0);
public:
    vexa::measurements::CompressionChart* chart1 = nullptr;
    vexa::measurements::CurveChart* Chart2 = nullptr;
    // The six cylinder values (bar) of the last petrol and diesel replies.
    std::array<double, 6>& PetrolValues;
    std::array<double, 6>& DieselValues;
    // Sample arrays, last and next index, the curve's points and the give-up timer.
    vexa::measurements::CurveDownload* CurveState = nullptr;
    // --- end of measurements section ---

    // --- reports section (Main_2751K_reports.cpp) ---
    void setupReports();
    void btnReportClick();
    void btn3Click();
    vexa::reports::FieldDef RvCustomConnection1GetCols() const;
    vexa::reports::FieldDef RvCustomConnection2GetCols() const;
    QPicture RvCustomConnection1GetRow();
    QPicture RvCustomConnection2GetRow();
    // The project for a radio-group item (null: none) and the title it prints (empty: the layout's).
    // Items 0 to 2 follow the item; the curve items print the curve on Chart2 under its own title.
    vexa::reports::ReportProject* reportProjectFor(int item, QString* title) const;
    vexa::reports::ReportSystem* RvSystem1 = nullptr; // owns both projects
    vexa::reports::ReportProject* RvProject1 = nullptr;
    vexa::reports::ReportProject* RvProject2 = nullptr;
    // --- end of reports section ---

    // --- update section (Main_2751K_update.cpp) ---
    void setupUpdate();
    void FormActivate();
    void FormClose();
    void btn2Click();
    void btn4Click();
    void btn5Click();
    void btn6Click();
    // The maker's address printed in the reports (four lines), from the settings.
    QStringList makerAddressText() const;
    // The three FTP clients, TransferMarker and ServerProgramVersion live here.
    vexa::update::Updater* Update = nullptr;
    vexa::ui::ActiveFormTracker* ActiveForms = nullptr;
    QStringList MakerAddress;
    // --- end of update section ---

    // --- history section (Main_2751K_history.cpp) ---
    void setupHistory();
    void btnHistoryClick();
    // A completed reading goes to the history (saved on the keeper's thread).
    void keepCompression(vexa::measurements::CompressionKind kind, const std::array<double, 6>& values);
    void keepCurve(vexa::measurements::CurveTest test);
    void HistoryKeeperFailed(const vexa::history::StoreError& error, bool tellUser);
    QPushButton* btnHistory = nullptr;
    vexa::history::HistoryKeeper* HistoryKeeper = nullptr; // null: no history (a test window without one)
    HistoryForm* HistoryWindow = nullptr;                  // made on first use
    QString HistoryDatabase;
    int CompressionWarnPercent = 75;
    // --- end of history section ---

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void FormCreate();
    void loadUsbLogo(const char* name);
    void showUnusableTesters();
    void reportOpenFailures(const std::vector<vexa::hid::HidDevice*>& failures);
    Form1Options m_options;
};
