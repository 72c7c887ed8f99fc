#pragma once

// The history window: the kept tests, newest first, with a filter; the vehicle details of the
// chosen test, its chart (the main window's chart classes) and its report (the main window's
// report code); comparison, export and delete. Not modal: readings go on beside it.

#include "history/HistoryExport.h"
#include "history/HistoryModel.h"
#include "history/HistoryStore.h"
#include "history/StoreOpener.h"
#include "model/StoreWorker.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QDialog;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTableView;
class QTimer;
class QChartView;
class DiagnosisPanel;
class VehicleView;

namespace vexa::measurements {
class CompressionChart;
class CurveChart;
} // namespace vexa::measurements

namespace vexa::reports {
class ReportProject;
class ReportSystem;
} // namespace vexa::reports

// Sets a chart up for a kept reading exactly as the reading itself did in the main window.
void showKeptCompression(vexa::measurements::CompressionChart& chart, const vexa::history::KeptTest& test);
void showKeptCurve(vexa::measurements::CurveChart& chart, const vexa::history::KeptTest& test);

// The comparison: grouped bars for compression tests, overlaid curves with a legend.
class CompareForm : public QWidget {
    Q_OBJECT
public:
    // Nothing (and no window) unless TESTS are two or more of one sort.
    // REFERENCE: a known-good curve drawn in grey under curves of its kind.
    static CompareForm* create(const QList<vexa::history::KeptTest>& tests, QWidget* parent, QString* whyNot,
                               const std::optional<vexa::history::KeptTest>& reference = std::nullopt);
    QChartView* chartView = nullptr;
    QString legendText() const; // the legend's entries, one a line

private:
    explicit CompareForm(QWidget* parent);
};

class HistoryForm : public QWidget {
    Q_OBJECT
public:
    HistoryForm(vexa::history::StoreLocation location, QStringList makerAddress, int compressionWarnPercent,
                QWidget* parent = nullptr);
    ~HistoryForm() override;

    // Opens the store (again) and reads the first page; faults are shown in the window. A shared
    // history on a server is opened on a thread of its own: the window goes on meanwhile, and
    // while the server cannot be reached it tries again every kRetryMs by itself.
    void reload();
    // The window's first size on a screen with AVAILABLE room (logical pixels).
    static QSize initialSize(const QSize& available);
    static constexpr int kRetryMs = 5000;
    // The most the window waits for the server in one of its reads before it gives the
    // connection up and reconnects in the background.
    static constexpr int kAnswerLimitMs = 10000;
    // A shorter limit for the window's next connection and its next reads (the tests of a
    // silent server).
    void setAnswerLimit(int ms);
    // A change made on another PC of a shared history is shown this long after it arrives.
    static constexpr int kChangeDelayMs = 100;
    bool opening() const { return m_opener->busy(); }
    QTimer* retryTimer() const { return m_retry; }
    // The selected tests, newest first.
    QList<qint64> selectedIds() const;
    void selectId(qint64 id);
    const vexa::history::KeptTest* currentTest() const { return m_current ? &*m_current : nullptr; }

    // Handlers of the buttons.
    void btnReportClick();
    void btnSavePdfClick();
    void btnExportCsvClick();
    void btnSavePngClick();
    void btnSaveSvgClick();
    void btnCompareClick();
    void btnDeleteClick();
    // "Mark as reference" / "Unmark": the chosen curve as the known-good one of its kind for its
    // vehicle's engine code, or no longer.
    void btnReferenceClick();
    void btnEngineLimitsClick();
    void saveDetails();
    // "Vehicle history": the chosen test's vehicle, its tests and trend (VehicleView.cpp).
    void btnVehicleClick();
    // The report of kept test ID, shown here as if chosen in the list.
    void reportOfTest(qint64 id);

    // The work behind the export buttons (false, after telling the user, on failure).
    bool savePdf(const QString& fileName);
    // On a shared history the tests are read first on the history's thread: true while they are,
    // a failure is told when it comes.
    bool saveCsv(const QString& fileName, const QLocale& locale = QLocale());
    bool saveChartPng(const QString& fileName);
    bool saveChartSvg(const QString& fileName);

    // Asks where to save; replaced by the tests. Empty: cancelled.
    std::function<QString(const QString& caption, const QString& filter)> askSaveFileName;
    // Shows the engine limits dialog (tests answer it in place); exec() when not set.
    std::function<void(QDialog&)> showEngineLimits;

    // --- controls ---
    QLineEdit* edFilter = nullptr;
    QComboBox* cbKind = nullptr;
    QCheckBox* chkFrom = nullptr;
    QCheckBox* chkTo = nullptr;
    QDateEdit* edFrom = nullptr;
    QDateEdit* edTo = nullptr;
    QTableView* lvTests = nullptr;
    QLabel* lblState = nullptr;
    QLineEdit* edPlate = nullptr;
    QLineEdit* edVin = nullptr;
    QLineEdit* edMakeModel = nullptr;
    QLineEdit* edMileage = nullptr;
    QLineEdit* edCustomer = nullptr;
    QLineEdit* edEngineCode = nullptr;
    QPlainTextEdit* edNotes = nullptr;
    QPushButton* btnSaveDetails = nullptr;
    QLabel* lblTest = nullptr;
    QLabel* lblAnalysis = nullptr;
    DiagnosisPanel* pnlDiagnosis = nullptr; // measures and verdict of the chosen test
    QStackedWidget* charts = nullptr;
    vexa::measurements::CompressionChart* chart1 = nullptr;
    vexa::measurements::CurveChart* Chart2 = nullptr;
    QPushButton* btnReport = nullptr;
    QPushButton* btnSavePdf = nullptr;
    QPushButton* btnExportCsv = nullptr;
    QPushButton* btnSavePng = nullptr;
    QPushButton* btnSaveSvg = nullptr;
    QPushButton* btnCompare = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnReference = nullptr;
    QPushButton* btnEngineLimits = nullptr;
    QPushButton* btnSettings = nullptr; // "Settings...": calls openSettings (the main window sets it)
    std::function<void()> openSettings;
    QPushButton* btnVehicle = nullptr;
    QPointer<VehicleView> vehicleView; // the latest one opened
    // The latest comparison. A guarded pointer: a closed comparison (or one destroyed with this
    // window) clears it without a handler that would run on a half-destroyed window.
    QPointer<CompareForm> compareForm;

    vexa::history::HistoryStore* store() { return m_store.get(); }
    vexa::history::HistoryModel* model() { return m_model; }
    vexa::reports::ReportSystem* RvSystem = nullptr;

public slots:
    // A reading was kept: the list shows it.
    void testKept(qint64 id);

private:
    // WORK with the history, then DONE here with its result. A shared history is read and
    // written on a thread of its own (the window goes on while the server is slow or silent;
    // DONE comes later); a file is read here, DONE at once.
    template <typename Result>
    void ask(std::function<Result(vexa::history::HistoryStore&)> work, std::function<void(Result)> done,
             const QString& lane = {})
    {
        if (m_worker)
            m_worker->ask<Result>(std::move(work), std::move(done), lane);
        else
            done(work(*m_store));
    }
    vexa::history::HistoryModel::PageReader pageReader();
    void listRead(); // a page of the list came
    struct LoadedTest;
    void testLoaded(LoadedTest loaded);
    struct Judged;
    static Judged judge(vexa::history::HistoryStore* store, const vexa::history::KeptTest& test, int warnPercent);
    void showJudged(const Judged& judged);
    void storeOpened(std::unique_ptr<vexa::history::HistoryStore> store, const vexa::history::StoreError& error);
    void showStore(const vexa::history::StoreError& error);
    void reconnectLater();
    void listenForChanges(); // HistoryLive.cpp
    void filterChanged();
    void selectionChanged();
    void openTest(qint64 id);
    void showAnalysis();
    // The verdict (as kept, or made now for a test kept without one), the measures and, for a
    // curve, the reference of its engine code drawn under it.
    void showDiagnosis();
    void setDetailsEnabled(bool on);
    void setActionsEnabled(const QList<qint64>& ids, bool readable);
    void clearTest(); // nothing shown of a test
    QPicture chartPicture();
    vexa::reports::ReportProject* openReport(); // null after telling the user
    // The selected tests that can be shown, and with WITHREFERENCE the reference of their engine
    // when they are curves of one engine: to DONE, at once for a file, later for a shared history
    // (none when the history cannot be read).
    struct SelectedTests {
        QList<vexa::history::KeptTest> tests;
        std::optional<vexa::history::KeptTest> reference;
    };
    void readSelected(bool withReference, std::function<void(SelectedTests)> done);

    std::unique_ptr<vexa::history::HistoryStore> m_store;
    vexa::history::StoreOpener* m_opener = nullptr;
    vexa::model::StoreWorker* m_worker = nullptr; // a shared history's reads and writes
    qint64 m_loadingId = 0;                       // the test being read for the details
    qint64 m_reportOnLoad = 0;                    // ... and its report shown once it is there
    std::optional<QList<qint64>> m_reselect;      // selected again once the list is read
    std::optional<qint64> m_selectAfterRead;      // selectId() waiting for the list
    bool m_recheckSelection = false;              // the details follow the list once read
    bool m_removing = false;     // a delete is on its way
    bool m_removeShown = false;  // ... and the window says so
    QTimer* m_retry = nullptr;
    QTimer* m_changed = nullptr; // another PC changed the shared history
    int m_answerLimitMs = kAnswerLimitMs;
    bool m_faultShown = false; // the fault is on show: retries do not repeat or hide it
    vexa::history::HistoryModel* m_model = nullptr;
    std::optional<vexa::history::KeptTest> m_current;
    vexa::reports::ReportProject* m_compression = nullptr;
    QStringList m_makerAddress;
    int m_warnPercent;
    int m_notesInsertEnd = 0; // where the latest change of the notes ended, and what it added
    int m_notesInserted = 0;
    QString m_stateText; // what lblState says of the store when nothing went wrong since
    bool m_currentIsReference = false;
};
