#pragma once

// One vehicle over time, from the history window: its details (edited with a check that no other
// PC changed them meanwhile), every test kept with it, newest first, and the trend of its values
// across visits: each cylinder for compression tests, the peak for curves. The report of any visit
// is one click away, through the history window's report. Read and written on a thread of its own.

#include "history/HistoryStore.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class HistoryForm;
class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace vexa::model {
class StoreWorker;
}
namespace vexa::history {
class ChangeFollower;
}
class QTimer;

// Everything the view shows, read in one go.
struct VehicleViewData {
    vexa::history::VehicleRecord vehicle;
    QList<vexa::history::TestSummary> tests; // newest first
    QList<vexa::history::VehicleTrend> trend; // per kind, oldest visit first
    vexa::history::StoreError error;
    bool readOnly = false; // made by a newer program: shown, not written
};
VehicleViewData readVehicleView(vexa::history::HistoryStore& store, qint64 vehicleId);

class VehicleView : public QWidget {
    Q_OBJECT
public:
    // HISTORY: whose report shows a visit (may be null: no report button).
    VehicleView(vexa::history::StoreLocation location, qint64 vehicleId, HistoryForm* history, QWidget* parent = nullptr);
    ~VehicleView() override;

    qint64 vehicleId() const { return m_vehicleId; }
    // Reads it all again (after a save, or another test kept).
    void reload();
    bool loading() const { return m_loading; }
    // Hears the other PCs' changes on a shared history (they read it all again).
    vexa::history::ChangeFollower* follower() const { return m_follower; }
    const VehicleViewData& data() const { return m_data; }

    // "Save details": refused with the newer values shown when another PC saved since they were
    // read; the user is asked whether to put these over them.
    void btnSaveVehicleClick();
    // "Report": the report of the visit chosen in the list.
    void btnReportClick();
    // The trend of KIND (one of the vehicle's kinds of test).
    void showTrend(vexa::history::TestKind kind);
    // What the trend draws now: a series a line (cylinder or peak), its values oldest first.
    QList<QList<double>> trendValues() const;
    QStringList trendNames() const;

    QLabel* lblTitle = nullptr;
    QLabel* lblState = nullptr;
    QLineEdit* edPlate = nullptr;
    QLineEdit* edVin = nullptr;
    QLineEdit* edMakeModel = nullptr;
    QLineEdit* edEngineCode = nullptr;
    QLineEdit* edCustomer = nullptr;
    QLineEdit* edContact = nullptr;
    QPlainTextEdit* edNotes = nullptr;
    QPushButton* btnSaveVehicle = nullptr;
    QTableWidget* lvVisits = nullptr;
    QPushButton* btnReport = nullptr;
    QComboBox* cbTrend = nullptr;
    QChartView* chartTrend = nullptr;

signals:
    // The view shows the vehicle as read (after each reload).
    void loaded();
    // A save ended (saved, refused or failed).
    void saveEnded();

private:
    void showData(VehicleViewData data);
    void showDetails(const vexa::history::VehicleRecord& v);
    vexa::history::VehicleRecord editedVehicle() const;
    void save(vexa::history::VehicleRecord v, qint64 expectedRevision);

    // True when the details differ from those last shown as read.
    bool editing() const;
    QStringList detailTexts() const;

    static constexpr int kChangeDelayMs = 100;
    vexa::model::StoreWorker* m_worker;
    vexa::history::ChangeFollower* m_follower;
    QTimer* m_changed = nullptr;
    QStringList m_shownTexts;
    qint64 m_vehicleId;
    QPointer<HistoryForm> m_history;
    VehicleViewData m_data;
    bool m_loading = false;
    bool m_readOnly = false;
};
