// The vehicle view of the history: details, visits and trend.
#include "VehicleView.h"

#include "HistoryForm.h"
#include "DiagnosisPanel.h"
#include "charts/ChartPicture.h"
#include "history/ChangeListener.h"
#include "model/StoreWorker.h"
#include "readings/Compression.h"
#include "readings/TestKind.h"
#include "ui/Dialogs.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeAxis>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScatterSeries>
#include <QTableWidget>
#include <QTimer>
#include <QValueAxis>
#include <QVBoxLayout>

using namespace vexa::history;
namespace m = vexa::measurements;

namespace {

// Column order of lvVisits; VisitColumns is their count and the size of each row's cell array.
enum VisitColumn { DateColumn, KindColumn, MileageColumn, ResultColumn, VerdictColumn, VisitColumns };

// Six colours; cylinder line n uses colour n % 6.
const QColor kCylinderColours[] = {QColor(0x1f, 0x77, 0xb4), QColor(0xd6, 0x27, 0x28), QColor(0x2c, 0xa0, 0x2c),
                                   QColor(0xff, 0x7f, 0x0e), QColor(0x94, 0x67, 0xbd), QColor(0x8c, 0x56, 0x4b)};

// The verdict's word, as the diagnosis panel says it; nothing for a test never judged.
QString verdictWord(m::Level level) { return level == m::Level::None ? QString() : m::levelText(level); }

// Makes an empty, named line edit capped at the history's field limit.
QLineEdit* lineEdit(const char* name, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(int(kFieldLimit));
    return e;
}

} // namespace

// A top-level window with its own StoreWorker and ChangeFollower on the same store location. It
// deletes itself when closed.
VehicleView::VehicleView(StoreLocation location, qint64 vehicleId, HistoryForm* history, QWidget* parent)
    : QWidget(parent, Qt::Window), m_worker(new vexa::model::StoreWorker(location, this)),
      m_follower(new ChangeFollower(location, this)), m_vehicleId(vehicleId), m_history(history)
{
    setObjectName(QStringLiteral("VehicleView"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Vehicle"));

    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont big = lblTitle->font();
    // The title font is 1.4 times the normal size, in bold.
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    lblTitle->setFont(big);
    lblState = new QLabel(this);
    lblState->setObjectName(QStringLiteral("lblState"));
    lblState->setWordWrap(true);

    edPlate = lineEdit("edPlate", this);
    edVin = lineEdit("edVin", this);
    edMakeModel = lineEdit("edMakeModel", this);
    edEngineCode = lineEdit("edEngineCode", this);
    edEngineCode->setToolTip(tr("The engine code selects the engine's limits and reference curves."));
    edCustomer = lineEdit("edCustomer", this);
    edContact = lineEdit("edContact", this);
    edNotes = new QPlainTextEdit(this);
    edNotes->setObjectName(QStringLiteral("edNotes"));
    edNotes->setTabChangesFocus(true);
    edNotes->setMaximumHeight(80);
    btnSaveVehicle = new QPushButton(tr("&Save details"), this);
    btnSaveVehicle->setObjectName(QStringLiteral("btnSaveVehicle"));
    auto* details = new QFormLayout;
    details->addRow(tr("Registration &plate"), edPlate);
    details->addRow(tr("&VIN"), edVin);
    details->addRow(tr("&Make and model"), edMakeModel);
    details->addRow(tr("&Engine code"), edEngineCode);
    details->addRow(tr("C&ustomer"), edCustomer);
    details->addRow(tr("C&ontact"), edContact);
    details->addRow(tr("&Notes"), edNotes);
    details->addRow(QString(), btnSaveVehicle);

    lvVisits = new QTableWidget(0, VisitColumns, this);
    lvVisits->setObjectName(QStringLiteral("lvVisits"));
    lvVisits->setHorizontalHeaderLabels({tr("Date"), tr("Test"), tr("Mileage"), tr("Result"), tr("Verdict")});
    lvVisits->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvVisits->setSelectionMode(QAbstractItemView::SingleSelection);
    lvVisits->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvVisits->setWordWrap(false);
    lvVisits->verticalHeader()->hide();
    // The result takes the room left; the verdict stays in sight.
    lvVisits->horizontalHeader()->setSectionResizeMode(ResultColumn, QHeaderView::Stretch);
    // Date column width is the width of a sample date and time, plus 16 pixels.
    lvVisits->setColumnWidth(DateColumn, lvVisits->fontMetrics().horizontalAdvance(QStringLiteral("2026-12-31 23:59")) + 16);
    lvVisits->setColumnWidth(KindColumn, 150);
    lvVisits->horizontalHeader()->setSectionResizeMode(MileageColumn, QHeaderView::ResizeToContents);
    lvVisits->setColumnWidth(VerdictColumn, 80);
    btnReport = new QPushButton(tr("&Report of this visit"), this);
    btnReport->setObjectName(QStringLiteral("btnReport"));
    btnReport->setEnabled(false);
    // Without a HistoryForm there is nothing to make a report with, so the button is hidden.
    btnReport->setVisible(history != nullptr);

    cbTrend = new QComboBox(this);
    cbTrend->setObjectName(QStringLiteral("cbTrend"));
    cbTrend->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* trendLabel = new QLabel(tr("&Trend of"), this);
    trendLabel->setBuddy(cbTrend);
    chartTrend = new QChartView(this);
    chartTrend->setObjectName(QStringLiteral("chartTrend"));
    chartTrend->setRenderHint(QPainter::Antialiasing);
    chartTrend->setMinimumHeight(300);

    auto* left = new QVBoxLayout;
    left->addWidget(lblTitle);
    left->addLayout(details);
    left->addWidget(lblState);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(lvVisits, 1);
    auto* visitButtons = new QHBoxLayout;
    visitButtons->addWidget(btnReport);
    visitButtons->addStretch(1);
    visitButtons->addWidget(trendLabel);
    visitButtons->addWidget(cbTrend);
    right->addLayout(visitButtons);
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addLayout(right, 2);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top, 1);
    all->addWidget(chartTrend, 1);
    resize(1060, 720);

    connect(btnSaveVehicle, &QPushButton::clicked, this, &VehicleView::btnSaveVehicleClick);
    connect(btnReport, &QPushButton::clicked, this, &VehicleView::btnReportClick);
    // Enabled only when there is a history form and a selected row.
    connect(lvVisits, &QTableWidget::itemSelectionChanged, this,
            [this] { btnReport->setEnabled(m_history && lvVisits->currentRow() >= 0 && !lvVisits->selectedItems().isEmpty()); });
    // A double-click selects the whole row first, so btnReportClick finds the row's test id.
    connect(lvVisits, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        lvVisits->selectRow(row);
        btnReportClick();
    });
    // activated fires only on a user's choice. showData restores the choice with setCurrentIndex
    // and then calls showTrend itself.
    connect(cbTrend, &QComboBox::activated, this, [this](int index) { showTrend(TestKind(cbTrend->itemData(index).toInt())); });

    // On a shared server, a test kept for this vehicle or an edit of it on another PC is shown
    // within a second; a burst of them is read once.
    m_changed = new QTimer(this);
    // start() restarts a running single-shot timer. Changes keep pushing the reload back until
    // kChangeDelayMs pass without one.
    m_changed->setSingleShot(true);
    m_changed->setInterval(kChangeDelayMs);
    connect(m_changed, &QTimer::timeout, this, &VehicleView::reload);
    connect(m_follower, &ChangeFollower::changed, m_changed, qOverload<>(&QTimer::start));

    // The first read. Until its answer, m_loading keeps btnSaveVehicleClick from saving.
    reload();
}

VehicleView::~VehicleView() = default;

// A fixed order of the seven detail texts; editing() compares them as a list.
QStringList VehicleView::detailTexts() const
{
    return {edPlate->text(),    edVin->text(),     edMakeModel->text(),      edEngineCode->text(),
            edCustomer->text(), edContact->text(), edNotes->toPlainText()};
}

// False before the first showDetails, when m_shownTexts is still empty. After that, true as soon
// as any field differs from what was last put into it.
bool VehicleView::editing() const
{
    return !m_shownTexts.isEmpty() && detailTexts() != m_shownTexts;
}

// Only the id is captured for the store call, not this view. The answer comes back to showData.
void VehicleView::reload()
{
    m_loading = true;
    lblState->setText(tr("Reading the vehicle's tests ..."));
    const qint64 id = m_vehicleId;
    m_worker->ask<VehicleViewData>([id](HistoryStore& store) { return readVehicleView(store, id); },
                                   [this](VehicleViewData data) { showData(std::move(data)); }, QStringLiteral("read"));
}

void VehicleView::showData(VehicleViewData data)
{
    m_loading = false;
    // Details being edited stay as typed, over the revision they were read with: their save
    // then meets the newer values through the revision check, never overwriting them unseen.
    const bool keepEdit = editing() && !data.error && data.vehicle.id == m_data.vehicle.id;
    if (keepEdit)
        data.vehicle = m_data.vehicle;
    m_data = std::move(data);
    // After an error, the fields, table and chart are left as they were, and loaded is still
    // emitted.
    if (m_data.error) {
        lblState->setText(tr("The vehicle cannot be shown: %1").arg(m_data.error.message));
        emit loaded();
        return;
    }
    m_readOnly = m_data.readOnly;
    lblState->setText(m_readOnly ? tr("Shown read-only: %1").arg(tr("the history was made by a newer program."))
                                 : QString());
    if (!keepEdit)
        showDetails(m_data.vehicle);
    // Read-only disables every detail field and the save button.
    for (QWidget* w : std::initializer_list<QWidget*>{edPlate, edVin, edMakeModel, edEngineCode, edCustomer,
                                                      edContact, edNotes, btnSaveVehicle})
        w->setEnabled(!m_readOnly);

    const QLocale comma = vexa::measurements::chartLocale();
    // Every row is rebuilt. Each cell carries the test id in Qt::UserRole, so any selected cell
    // gives the test.
    lvVisits->setRowCount(int(m_data.tests.size()));
    for (int row = 0; row < m_data.tests.size(); ++row) {
        const TestSummary& t = m_data.tests[row];
        // An unknown kind is named "unknown test". A damaged test shows "damaged" in place of its
        // summary. A missing mileage leaves the cell empty.
        const QString cells[VisitColumns] = {
            t.takenUtc.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")),
            t.knownKind ? kindName(t.kind) : tr("unknown test"),
            t.vehicle.mileage ? comma.toString(*t.vehicle.mileage) + QStringLiteral(" km") : QString(),
            t.damaged ? tr("damaged") : t.summary,
            verdictWord(t.verdictLevel),
        };
        for (int c = 0; c < VisitColumns; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setData(Qt::UserRole, t.id);
            lvVisits->setItem(row, c, item);
        }
        // The icon is set for every row; the colour only for a judged verdict.
        lvVisits->item(row, VerdictColumn)->setIcon(DiagnosisPanel::levelIcon(t.verdictLevel, 14));
        if (t.verdictLevel != m::Level::None)
            lvVisits->item(row, VerdictColumn)->setForeground(DiagnosisPanel::levelColour(t.verdictLevel));
    }

    // The trend offers the kinds this vehicle has, the newest test's first.
    const QVariant chosen = cbTrend->currentData();
    cbTrend->clear();
    for (const TestSummary& t : m_data.tests) {
        if (t.knownKind && cbTrend->findData(int(t.kind)) < 0)
            cbTrend->addItem(kindName(t.kind), int(t.kind));
    }
    // The previous kind is chosen again if it is still offered, otherwise the first kind.
    const int again = chosen.isValid() ? cbTrend->findData(chosen) : -1;
    cbTrend->setCurrentIndex(again >= 0 ? again : 0);
    // With no known kinds, an empty chart is shown.
    if (cbTrend->count() > 0)
        showTrend(TestKind(cbTrend->currentData().toInt()));
    else
        chartTrend->setChart(new QChart);
    emit loaded();
}

// The title is "plate — make and model", the plate alone, or a fixed text when both are empty.
void VehicleView::showDetails(const VehicleRecord& v)
{
    const QString title = v.makeModel.isEmpty() ? v.plate : v.plate + QStringLiteral(" — ") + v.makeModel;
    lblTitle->setText(title.isEmpty() ? tr("Vehicle without a plate") : title);
    setWindowTitle(tr("Vehicle %1").arg(v.plate));
    edPlate->setText(v.plate);
    edVin->setText(v.vin);
    edMakeModel->setText(v.makeModel);
    edEngineCode->setText(v.engineCode);
    edCustomer->setText(v.customer);
    edContact->setText(v.contact);
    edNotes->setPlainText(v.notes);
    // Recorded last, so editing() compares against exactly what was put into the fields.
    m_shownTexts = detailTexts();
}

void VehicleView::showTrend(TestKind kind)
{
    // Keeps the combo in step when called from showData.
    const int index = cbTrend->findData(int(kind));
    if (index >= 0)
        cbTrend->setCurrentIndex(index);
    auto* chart = new QChart;
    chart->setLocalizeNumbers(true);
    chart->setLocale(vexa::measurements::chartLocale());
    chart->legend()->setAlignment(Qt::AlignRight);
    const bool compression = isCompression(kind);
    // Compression is in bar; other kinds use their sample unit.
    const QString unit = compression ? QStringLiteral("bar") : sampleUnit(kind);
    chart->setTitle(compression ? tr("%1: each cylinder across visits (%2)").arg(kindName(kind), unit)
                                : tr("%1: peak across visits (%2)").arg(kindName(kind), unit));
    auto* time = new QDateTimeAxis;
    time->setFormat(QStringLiteral("yyyy-MM-dd"));
    auto* values = new QValueAxis;
    // One decimal for bar or for kinds whose sample scale is below 1, whole numbers otherwise.
    values->setLabelFormat(compression || sampleScale(kind) < 1 ? QStringLiteral("%.1f") : QStringLiteral("%.0f"));
    chart->addAxis(time, Qt::AlignBottom);
    chart->addAxis(values, Qt::AlignLeft);

    // Visits of the chosen kind. If m_data.trend has no entry for it, the series stay empty.
    QList<TrendPoint> visits;
    for (const VehicleTrend& t : m_data.trend)
        if (t.kind == kind)
            visits = t.visits;
    // Compression draws one line per cylinder, kCylinders in all; any other kind draws a single
    // "Peak" line.
    const int lines = compression ? vexa::measurements::kCylinders : 1;
    double top = 0;
    for (int line = 0; line < lines; ++line) {
        auto* series = new QLineSeries;
        series->setName(compression ? tr("Cyl %1").arg(line + 1) : tr("Peak"));
        QPen pen(kCylinderColours[line % std::size(kCylinderColours)]);
        pen.setWidth(2);
        series->setPen(pen);
        series->setPointsVisible(true);
        for (const TrendPoint& v : visits) {
            // As the test's chart shows it: bar, or the curve's unit (tenths for FSI and TDI).
            const double y = compression ? v.cylinderTenths[size_t(line)] / 10.0
                                         : (sampleScale(kind) < 1 ? v.peak / 10.0 : double(v.peak));
            // The x value is milliseconds since the epoch, as QDateTimeAxis expects.
            series->append(double(v.takenUtc.toMSecsSinceEpoch()), y);
            top = std::max(top, y);
        }
        chart->addSeries(series);
        series->attachAxis(time);
        series->attachAxis(values);
    }
    if (!visits.isEmpty()) {
        // One visit alone still gets a day either side, so its point is not on the edge.
        const QDateTime first = visits.first().takenUtc.toLocalTime(), last = visits.last().takenUtc.toLocalTime();
        // The pad is a twentieth of the span, but at least 12 hours. Visits 40 days apart get 2
        // days either side; a single visit (span 0) gets 12 hours either side.
        const qint64 pad = std::max<qint64>(first.msecsTo(last) / 20, 12 * 3600 * 1000);
        time->setRange(first.addMSecs(-pad), last.addMSecs(pad));
        // Tick count is one more than the number of visits, kept between 2 and 7.
        time->setTickCount(std::clamp(int(visits.size()) + 1, 2, 7));
    }
    // 10% headroom above the highest value. With no points, or only zeros, the range is 0 to 1.
    // applyNiceNumbers may widen it.
    values->setRange(0, top > 0 ? top * 1.1 : 1);
    values->applyNiceNumbers();
    // setChart does not free the chart it replaces, so the old one is deleted here, after the new
    // one is in place.
    QChart* old = chartTrend->chart();
    chartTrend->setChart(chart);
    delete old;
}

// The y values of each series, in the order showTrend added them; every series there is a
// QLineSeries.
QList<QList<double>> VehicleView::trendValues() const
{
    QList<QList<double>> out;
    for (QAbstractSeries* s : chartTrend->chart()->series()) {
        QList<double> ys;
        for (const QPointF& p : static_cast<QLineSeries*>(s)->points())
            ys << p.y();
        out << ys;
    }
    return out;
}

QStringList VehicleView::trendNames() const
{
    QStringList names;
    for (QAbstractSeries* s : chartTrend->chart()->series())
        names << s->name();
    return names;
}

// The first selected cell is enough, since every cell of a row carries the same test id.
void VehicleView::btnReportClick()
{
    const QList<QTableWidgetItem*> chosen = lvVisits->selectedItems();
    if (!m_history || chosen.isEmpty())
        return;
    m_history->reportOfTest(chosen.first()->data(Qt::UserRole).toLongLong());
}

// Starts from the record as read, so the id, revision and anything not shown are kept.
VehicleRecord VehicleView::editedVehicle() const
{
    VehicleRecord v = m_data.vehicle;
    v.plate = edPlate->text().trimmed();
    v.vin = edVin->text().trimmed();
    v.makeModel = edMakeModel->text().trimmed();
    v.engineCode = edEngineCode->text().trimmed();
    v.customer = edCustomer->text().trimmed();
    v.contact = edContact->text().trimmed();
    v.notes = limitedText(edNotes->toPlainText(), kNotesLimit);
    return v;
}

void VehicleView::btnSaveVehicleClick()
{
    // No save while a read is pending or after a failed one: m_data.vehicle would not be a record
    // to save over.
    if (m_loading || m_data.error)
        return;
    save(editedVehicle(), m_data.vehicle.revision);
}

namespace {

// NEWER with what the user changed from BASE put over it: a save after another PC's edit keeps
// that edit where the user left a detail alone.
VehicleRecord mergedEdit(const VehicleRecord& base, const VehicleRecord& mine, VehicleRecord newer)
{
    // Example: base customer "A", mine "B", newer "C" gives "B". Base VIN "X", mine "X", newer "Y"
    // gives "Y".
    for (QString VehicleRecord::*field : {&VehicleRecord::plate, &VehicleRecord::vin, &VehicleRecord::makeModel,
                                          &VehicleRecord::engineCode, &VehicleRecord::customer,
                                          &VehicleRecord::contact, &VehicleRecord::notes})
        if (mine.*field != base.*field)
            newer.*field = mine.*field;
    return newer;
}

// One "Label: value" line per non-empty detail, with the labels translated at run time.
QString detailsText(const VehicleRecord& v)
{
    const std::pair<const char*, QString> rows[] = {
        {QT_TRANSLATE_NOOP("VehicleView", "Plate"), v.plate},
        {QT_TRANSLATE_NOOP("VehicleView", "VIN"), v.vin},
        {QT_TRANSLATE_NOOP("VehicleView", "Make and model"), v.makeModel},
        {QT_TRANSLATE_NOOP("VehicleView", "Engine code"), v.engineCode},
        {QT_TRANSLATE_NOOP("VehicleView", "Customer"), v.customer},
        {QT_TRANSLATE_NOOP("VehicleView", "Contact"), v.contact},
        {QT_TRANSLATE_NOOP("VehicleView", "Notes"), v.notes},
    };
    QStringList lines;
    for (const auto& [label, value] : rows)
        if (!value.isEmpty())
            lines << QCoreApplication::translate("VehicleView", label) + QStringLiteral(": ") + value;
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// The button stays disabled until the answer comes. base is the record the edit started from, kept
// for a merge after a conflict.
void VehicleView::save(VehicleRecord mine, qint64 expectedRevision)
{
    btnSaveVehicle->setEnabled(false);
    lblState->setText(tr("Saving ..."));
    const VehicleRecord base = m_data.vehicle;
    m_worker->ask<VehicleUpdate>(
        [mine, expectedRevision](HistoryStore& store) {
            if (!store.isOpen()) {
                VehicleUpdate u;
                // A store that is not open is opened here; if that fails, the failure becomes the
                // update's error.
                u.error = store.open(); // why it cannot be opened
                return u;
            }
            return store.updateVehicle(mine, expectedRevision);
        },
        [this, mine, base](VehicleUpdate u) {
            btnSaveVehicle->setEnabled(!m_readOnly);
            // A conflict with the stored record shows that record and asks. Yes merges the user's
            // changes over it and saves against its revision, which may lead to this question
            // again. No reloads.
            if (u.conflict && u.stored) {
                // Another PC saved first: its details are shown, and the user decides.
                const VehicleRecord newer = *u.stored;
                m_data.vehicle = newer;
                showDetails(newer);
                lblState->setText(tr("Another PC changed this vehicle meanwhile: its details are shown."));
                if (vexa::ui::askQuestion(this, tr("Vehicle changed meanwhile"),
                                          tr("Another PC has changed this vehicle since it was shown here. "
                                             "Its details are now:\n\n%1\n\nSave your changes over them?")
                                              .arg(detailsText(newer)))) {
                    save(mergedEdit(base, mine, newer), newer.revision);
                    return;
                }
                emit saveEnded();
                reload();
                return;
            }
            // A conflict with no stored record means the vehicle is gone.
            if (u.error || u.conflict) {
                lblState->setText(tr("The vehicle details could not be saved: %1")
                                      .arg(u.error ? u.error.message : tr("it is gone.")));
                vexa::ui::showInformation(this, lblState->text());
                emit saveEnded();
                return;
            }
            lblState->setText(tr("Saved."));
            emit saveEnded();
            reload();
        });
}

// --- opened from the history window ---

void HistoryForm::btnVehicleClick()
{
    // HistoryForm::btnVehicleClick keeps a single vehicle window. For the same vehicle it reloads
    // it; for another vehicle it closes the old window, which deletes itself, and opens a new one.
    if (!m_current)
        return;
    const qint64 vehicleId = m_current->vehicleId;
    // Vehicle id 0 marks a test kept without a vehicle.
    if (vehicleId == 0) {
        vexa::ui::showInformation(this, VehicleView::tr("This test was kept without a vehicle."));
        return;
    }
    if (vehicleView && vehicleView->vehicleId() == vehicleId) {
        vehicleView->reload();
    } else {
        if (vehicleView)
            vehicleView->close();
        vehicleView = new VehicleView(m_store->location(), vehicleId, this, this);
    }
    vehicleView->show();
    vehicleView->raise();
    vehicleView->activateWindow();
}

// A test not yet current is opened. If it is loaded at once, its report is made now; if it is
// still loading, the id is remembered so the report follows the load.
void HistoryForm::reportOfTest(qint64 id)
{
    // Shown in the history window as if chosen there, then its report as the window makes it.
    selectId(id);
    if (!m_current || m_current->id != id)
        openTest(id);
    if (m_current && m_current->id == id)
        btnReportClick();
    else if (m_loadingId == id)
        m_reportOnLoad = id; // a shared history's test comes later: its report then
}

// Runs on the store worker. It opens the store if needed and reports a missing vehicle as
// StoreFault::Other. It reads the tests and then the trend, skipping the trend after an error.
VehicleViewData readVehicleView(HistoryStore& store, qint64 vehicleId)
{
    VehicleViewData d;
    if (!store.isOpen()) {
        d.error = store.open();
        if (d.error)
            return d;
    }
    std::optional<VehicleRecord> v = store.vehicle(vehicleId, &d.error);
    if (!d.error && !v) {
        d.error.fault = StoreFault::Other;
        d.error.message = QCoreApplication::translate("VehicleView", "it is no longer in the history.");
    }
    if (d.error)
        return d;
    d.vehicle = *v;
    d.readOnly = store.readOnly();
    d.tests = store.vehicleTests(vehicleId, &d.error);
    if (!d.error)
        d.trend = store.vehicleTrend(vehicleId, &d.error);
    return d;
}
