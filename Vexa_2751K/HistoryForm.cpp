// The history window and the comparison window.
#include "HistoryForm.h"

#include "DiagnosisPanel.h"
#include "EngineLimitsDialog.h"
#include <QCoreApplication>

#include "charts/ChartPicture.h"
#include "charts/CompressionChart.h"
#include "charts/CurveChart.h"
#include "charts/ReadingCharts.h"
#include "history/HistoryDiagnosis.h"
#include "history/ServerWatch.h"
#include "readings/Compression.h"
#include "readings/CurveDownload.h"
#include "readings/TestKind.h"
#include "reports/ReportProject.h"
#include "reports/ReportRenderer.h"
#include "reports/ReportSystem.h"
#include "reports/ReportVariants.h"
#include "ui/Dialogs.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QStackedWidget>
#include <QSvgGenerator>
#include <QTableView>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QValueAxis>
#include <QScrollArea>
#include <QSplitter>
#include <QScreen>
#include <QGuiApplication>
#include <QVBoxLayout>

using namespace vexa::history;
using vexa::measurements::CompressionChart;
using vexa::measurements::CurveChart;

// --- charts of a kept reading ---

void showKeptCompression(CompressionChart& chart, const KeptTest& t)
{
    namespace m = vexa::measurements;
    // The six-value array is filled for cylinders 1 to kCylinders; a test kind with no compression
    // kind in the catalogue is drawn as petrol.
    std::array<double, 6> values{};
    for (int n = 1; n <= m::kCylinders; ++n)
        values[size_t(n - 1)] = t.cylinderBar(n);
    m::showCompressionBars(chart, m::testInfo(t.kind).compression.value_or(m::CompressionKind::Petrol), values);
}

void showKeptCurve(CurveChart& chart, const KeptTest& t)
{
    // Each stored sample is turned into its value in the test's unit through sampleValue before it
    // is drawn.
    QList<double> curve;
    curve.reserve(t.samples.size());
    for (qsizetype i = 0; i < t.samples.size(); ++i)
        curve.append(t.sampleValue(i));
    vexa::measurements::showCurve(chart, t.kind, curve);
}

namespace {

// Builds the legend text: the test's local date and time, then the vehicle, or "no vehicle" when
// vehicleText gives an empty string.
QString legendLabel(const KeptTest& t)
{
    const QString vehicle = HistoryModel::vehicleText(t.vehicle);
    return t.takenUtc.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")) + QStringLiteral(", ") +
           (vehicle.isEmpty() ? QCoreApplication::translate("HistoryForm", "no vehicle") : vehicle);
}

// At most two points (the lowest and highest) per bucket: the overlay costs the screen's width,
// not the curve's length, and keeps every peak.
QList<QPointF> reduced(const KeptTest& t, int buckets)
{
    const qsizetype n = t.samples.size();
    QList<QPointF> out;
    // A curve of up to twice the bucket count is returned whole: with 1500 buckets, a curve of
    // 3000 samples keeps every point.
    if (n <= 2 * buckets) {
        for (qsizetype i = 0; i < n; ++i)
            out.append(QPointF(double(i), t.sampleValue(i)));
        return out;
    }
    for (int b = 0; b < buckets; ++b) {
        // Integer division spreads the remainder over the buckets: 10000 samples in 1500 buckets
        // give buckets of 6 or 7 samples (0 to 6, 6 to 13, and so on), and no sample is left out.
        const qsizetype from = n * b / buckets, to = n * (b + 1) / buckets;
        qsizetype lo = from, hi = from;
        // The raw stored samples are compared, and the first index wins a tie, so a flat bucket
        // gives a single point.
        for (qsizetype i = from; i < to; ++i) {
            if (t.samples[i] < t.samples[lo])
                lo = i;
            if (t.samples[i] > t.samples[hi])
                hi = i;
        }
        // The two points are appended in index order, so the x values keep rising along the line.
        out.append(QPointF(double(std::min(lo, hi)), t.sampleValue(std::min(lo, hi))));
        if (lo != hi)
            out.append(QPointF(double(std::max(lo, hi)), t.sampleValue(std::max(lo, hi))));
    }
    return out;
}

// Line and bar colours are handed out in turn, so the ninth test takes the first colour again.
const QColor kCompareColours[] = {QColor(0x1f, 0x77, 0xb4), QColor(0xd6, 0x27, 0x28), QColor(0x2c, 0xa0, 0x2c),
                                  QColor(0xff, 0x7f, 0x0e), QColor(0x94, 0x67, 0xbd), QColor(0x8c, 0x56, 0x4b),
                                  QColor(0xe3, 0x77, 0xc2), QColor(0x17, 0xbe, 0xcf)};

// Creates a push button with an object name, so it can be found by that name.
QPushButton* button(const QString& caption, const char* name, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

} // namespace

// --- comparison ---

QSize HistoryForm::initialSize(const QSize& available)
{
    // The designed size where it fits; on a smaller screen (or at a large scaling) what the
    // screen has (its panels are taken off already), less the title bar.
    return QSize(1080, 820).boundedTo(available - QSize(0, 30));
}

// Closing the window deletes it, so a compare window is freed once the user closes it.
CompareForm::CompareForm(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("CompareForm"));
    setWindowTitle(QCoreApplication::translate("HistoryForm", "Compare tests"));
    setAttribute(Qt::WA_DeleteOnClose);
    chartView = new QChartView(this);
    chartView->setRenderHint(QPainter::Antialiasing);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chartView);
    resize(820, 520);
}

// Returns null and writes WHYNOT when the tests cannot share one chart. Otherwise it returns a new
// window with bars for compression tests or lines for curves, and REFERENCE, when given and of the
// same kind, is drawn under the curves.
CompareForm* CompareForm::create(const QList<KeptTest>& tests, QWidget* parent, QString* whyNot,
                                  const std::optional<KeptTest>& reference)
{
    // all_of over an empty list is true, but the size check below rejects fewer than two tests
    // anyway.
    const bool allCompression = std::all_of(tests.begin(), tests.end(), [](const KeptTest& t) { return isCompression(t.kind); });
    // Curves only of one kind: their axes share a unit.
    const bool allCurves = !tests.isEmpty() && std::all_of(tests.begin(), tests.end(), [&](const KeptTest& t) {
        return !isCompression(t.kind) && t.kind == tests.first().kind;
    });
    // Two compression tests pass; a compression test mixed with a curve, or curves of two kinds,
    // are refused with the message.
    if (tests.size() < 2 || (!allCompression && !allCurves)) {
        *whyNot = QCoreApplication::translate("HistoryForm", "Select two or more tests of one sort: compression tests, or curves of one kind.");
        return nullptr;
    }
    auto* form = new CompareForm(parent);
    auto* chart = new QChart;
    chart->setLocalizeNumbers(true);
    chart->setLocale(vexa::measurements::chartLocale());
    chart->legend()->setAlignment(Qt::AlignBottom);
    int colour = 0;
    if (allCompression) {
        chart->setTitle(QCoreApplication::translate("HistoryForm", "Compression (bar)"));
        auto* series = new QBarSeries;
        for (const KeptTest& t : tests) {
            auto* set = new QBarSet(legendLabel(t));
            set->setColor(kCompareColours[colour++ % std::size(kCompareColours)]);
            // Every compression test gives six bars, one for each cylinder category on the axis
            // below.
            for (int n = 1; n <= 6; ++n)
                set->append(t.cylinderBar(n));
            series->append(set);
        }
        series->setLabelsVisible(true);
        series->setLabelsFormat(QStringLiteral("@value"));
        chart->addSeries(series);
        auto* cylinders = new QBarCategoryAxis;
        for (int n = 1; n <= 6; ++n)
            cylinders->append(vexa::measurements::cylinderBarLabel(n));
        chart->addAxis(cylinders, Qt::AlignBottom);
        series->attachAxis(cylinders);
        auto* values = new QValueAxis;
        values->setLabelFormat(QStringLiteral("%.0f"));
        chart->addAxis(values, Qt::AlignLeft);
        series->attachAxis(values);
        // The value axis starts at zero before the nice numbers are applied, so bars of similar
        // height do not look far apart.
        values->setMin(0);
        values->applyNiceNumbers();
    } else {
        chart->setTitle(QCoreApplication::translate("HistoryForm", "Pressure curves (%1)").arg(sampleUnit(tests.first().kind)));
        auto* x = new QValueAxis;
        x->setTitleText(QCoreApplication::translate("HistoryForm", "Sample"));
        x->setLabelFormat(QStringLiteral("%.0f"));
        auto* y = new QValueAxis;
        // A test kind whose samples scale below 1 gets one decimal on the value axis; all others
        // get none.
        y->setLabelFormat(sampleScale(tests.first().kind) < 1 ? QStringLiteral("%.1f") : QStringLiteral("%.0f"));
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        double top = 0;
        // The longest length starts at 1, so the x range below is never negative: with only empty
        // curves it is 0 to 0.
        qsizetype longest = 1;
        // The engine's known-good curve in grey under the others, as the history draws it.
        const bool drawReference = reference && reference->kind == tests.first().kind &&
                                   std::none_of(tests.begin(), tests.end(), [&](const KeptTest& t) { return t.id == reference->id; });
        // The reference is drawn only when it is of the same kind and is not one of the selected
        // tests, so no curve is drawn twice.
        if (drawReference) {
            auto* line = new QLineSeries;
            line->setName(QCoreApplication::translate("HistoryForm", "Reference: %1").arg(legendLabel(*reference)));
            QPen pen(QColor(0x90, 0x90, 0x90));
            pen.setWidth(2);
            pen.setStyle(Qt::DashLine);
            line->setPen(pen);
            // With 1500 buckets and at most two points in each, the reference, like every test,
            // brings no more than 3000 points.
            const QList<QPointF> points = reduced(*reference, 1500);
            for (const QPointF& p : points)
                top = std::max(top, p.y());
            // The reference counts toward the axis ranges too, so it is never cut off.
            longest = std::max(longest, reference->samples.size());
            line->replace(points);
            chart->addSeries(line);
            line->attachAxis(x);
            line->attachAxis(y);
        }
        for (const KeptTest& t : tests) {
            auto* line = new QLineSeries;
            line->setName(legendLabel(t));
            QPen pen(kCompareColours[colour++ % std::size(kCompareColours)]);
            pen.setWidth(2);
            line->setPen(pen);
            const QList<QPointF> points = reduced(t, 1500);
            for (const QPointF& p : points)
                top = std::max(top, p.y());
            longest = std::max(longest, t.samples.size());
            line->replace(points);
            chart->addSeries(line);
            line->attachAxis(x);
            line->attachAxis(y);
        }
        // Samples are numbered from 0: a longest curve of 1200 samples sets the axis to 0 through
        // 1199.
        x->setRange(0, double(longest - 1));
        // A tenth of headroom goes above the highest point, so 180 becomes 198 before nice numbers
        // round it; a chart of zeros gets 0 to 1.
        y->setRange(0, top > 0 ? top * 1.1 : 1);
        y->applyNiceNumbers();
    }
    form->chartView->setChart(chart);
    return form;
}

// Returns one line per legend marker, in the order the series were added, so a drawn reference
// comes first.
QString CompareForm::legendText() const
{
    QStringList lines;
    for (QLegendMarker* m : chartView->chart()->legend()->markers())
        lines << m->label();
    return lines.join(QLatin1Char('\n'));
}

// --- the history window ---

// What the history says of a test today: its verdict made now and, for a curve, the reference of
// its engine code.
struct HistoryForm::Judged {
    // The test these results are for; showJudged drops them when another test is shown by the time
    // they arrive.
    qint64 id = 0;
    TestDiagnosis now;
    // Looked for only for a curve with an engine code, in an open store.
    std::optional<KeptTest> reference;
};

// Handed to testLoaded by a load: the id asked for, the test if it was read, the fault if any, and
// the judgement made when it was read without one.
struct HistoryForm::LoadedTest {
    qint64 id = 0;
    std::optional<KeptTest> test;
    StoreError error;
    std::optional<Judged> judged;
};

namespace {

// A shared history whose connection could not be made (again) for a piece of work.
StoreError unreachable()
{
    // The fault is marked as passing, and showStore schedules a reconnect for a passing fault.
    StoreError e;
    e.fault = StoreFault::Unreachable;
    e.message = QCoreApplication::translate("vexa::history::HistoryStore", "the history's database could not be reached.");
    e.passing = true;
    return e;
}

// A write on the history's thread, within the store's answer limit: what went wrong, if anything
// (a limit that cut it short counts as a lost connection).
StoreError watchedWrite(HistoryStore& store, const std::function<StoreError()>& write)
{
    // A closed store is reported unreachable without WRITE being called.
    if (!store.isOpen())
        return unreachable();
    // The watch spans only the write; noteLostConnection is told whether it ran out and can change
    // E to a lost connection.
    const ServerWatch watch(store, store.answerLimit());
    StoreError e = write();
    noteLostConnection(store, watch.expired(), e);
    return e;
}

} // namespace

// The window opens empty and fills itself: the reload at the end opens the store, and each opened
// store gets a new list model through showStore.
HistoryForm::HistoryForm(StoreLocation location, QStringList makerAddress, int compressionWarnPercent, QWidget* parent)
    : QWidget(parent, Qt::Window), m_store(std::make_unique<HistoryStore>(location)),
      m_makerAddress(std::move(makerAddress)), m_warnPercent(compressionWarnPercent)
{
    setObjectName(QStringLiteral("HistoryForm"));
    setWindowTitle(QCoreApplication::translate("HistoryForm", "Test history"));
    // The default file question; each save button asks through this member, so it can be replaced.
    askSaveFileName = [this](const QString& caption, const QString& filter) {
        return QFileDialog::getSaveFileName(this, caption, QString(), filter);
    };

    // Filter row.
    edFilter = new QLineEdit(this);
    edFilter->setObjectName(QStringLiteral("edFilter"));
    edFilter->setPlaceholderText(QCoreApplication::translate("HistoryForm", "Search plate, customer, notes"));
    edFilter->setClearButtonEnabled(true);
    edFilter->setMinimumWidth(120);
    cbKind = new QComboBox(this);
    cbKind->setObjectName(QStringLiteral("cbKind"));
    // The value -1 marks "all tests"; filterChanged sets a kind only for data 0 or above.
    cbKind->addItem(QCoreApplication::translate("HistoryForm", "All tests"), -1);
    // Not as wide as the longest test's name: the row must fit a small screen.
    cbKind->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbKind->setMinimumContentsLength(12);
    for (const vexa::measurements::TestInfo& test : vexa::measurements::testCatalogue())
        cbKind->addItem(vexa::measurements::catalogueText(test.caption), int(test.kind));
    chkFrom = new QCheckBox(QCoreApplication::translate("HistoryForm", "&From"), this);
    chkTo = new QCheckBox(QCoreApplication::translate("HistoryForm", "&To"), this);
    edFrom = new QDateEdit(QDate::currentDate().addMonths(-1), this);
    edTo = new QDateEdit(QDate::currentDate(), this);
    for (QDateEdit* d : {edFrom, edTo}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    }
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(edFilter, 1);
    filterRow->addWidget(cbKind);
    filterRow->addWidget(chkFrom);
    filterRow->addWidget(edFrom);
    filterRow->addWidget(chkTo);
    filterRow->addWidget(edTo);

    // The list.
    m_model = new HistoryModel(nullptr, this);
    lvTests = new QTableView(this);
    lvTests->setObjectName(QStringLiteral("lvTests"));
    lvTests->setModel(m_model);
    lvTests->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvTests->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvTests->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvTests->setWordWrap(false);
    lvTests->verticalHeader()->hide();
    lvTests->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows have a fixed height of one text line plus 6 pixels.
    lvTests->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    lvTests->horizontalHeader()->setStretchLastSection(true);
    lvTests->setColumnWidth(HistoryModel::DateColumn, 120);
    lvTests->setColumnWidth(HistoryModel::KindColumn, 160);
    lvTests->setColumnWidth(HistoryModel::VehicleColumn, 170);
    lvTests->setColumnWidth(HistoryModel::CustomerColumn, 130);
    lblState = new QLabel(this);
    lblState->setObjectName(QStringLiteral("lblState"));
    lblState->setWordWrap(true);

    // Vehicle details of the chosen test.
    auto line = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        // Each field saves when it loses focus or Enter is pressed; saveDetails skips the write
        // when nothing has changed.
        connect(e, &QLineEdit::editingFinished, this, &HistoryForm::saveDetails);
        return e;
    };
    edPlate = line("edPlate");
    edVin = line("edVin");
    edMakeModel = line("edMakeModel");
    edMileage = line("edMileage");
    // Only whole numbers from 0 to 9999999 can be typed.
    edMileage->setValidator(new QIntValidator(0, 9999999, edMileage));
    edCustomer = line("edCustomer");
    edEngineCode = line("edEngineCode");
    edEngineCode->setToolTip(tr("The engine code selects the engine's limits and reference curves."));
    for (QLineEdit* e : {edPlate, edVin, edMakeModel, edCustomer, edEngineCode})
        e->setMaxLength(int(kFieldLimit));
    edNotes = new QPlainTextEdit(this);
    edNotes->setObjectName(QStringLiteral("edNotes"));
    edNotes->setMaximumHeight(60);
    // A plain text editor has no length of its own: what goes beyond the limit is taken out
    // where it came in (typed or pasted), the text around it stays.
    // (Noted while the document changes, cut once it has.)
    connect(edNotes->document(), &QTextDocument::contentsChange, this, [this](int position, int, int added) {
        // Only where the insertion ends and how long it is are noted here; the cut happens in
        // textChanged, once the document has finished changing.
        m_notesInsertEnd = position + added;
        m_notesInserted = added;
    });
    connect(edNotes, &QPlainTextEdit::textChanged, this, [this] {
        // characterCount includes the closing paragraph mark, hence the 1 taken off.
        const int over = edNotes->document()->characterCount() - 1 - int(kNotesLimit);
        // The inserted count is read and reset together, so a change that inserted nothing, such
        // as a deletion, never cuts text.
        const int added = std::exchange(m_notesInserted, 0);
        if (over <= 0 || added <= 0)
            return;
        QTextCursor c(edNotes->document());
        // The cut takes the smaller of the overflow and the insertion, counted back from its end:
        // pasting 20 characters that go 5 over the limit removes the last 5 pasted, and the text
        // before them stays.
        c.setPosition(m_notesInsertEnd - std::min(over, added));
        c.setPosition(m_notesInsertEnd, QTextCursor::KeepAnchor);
        c.removeSelectedText();
    });
    btnSaveDetails = button(QCoreApplication::translate("HistoryForm", "Save &details"), "btnSaveDetails", this);
    auto* details = new QFormLayout;
    details->addRow(QCoreApplication::translate("HistoryForm", "Registration &plate"), edPlate);
    details->addRow(QCoreApplication::translate("HistoryForm", "&VIN"), edVin);
    details->addRow(QCoreApplication::translate("HistoryForm", "&Make and model"), edMakeModel);
    details->addRow(QCoreApplication::translate("HistoryForm", "M&ileage"), edMileage);
    details->addRow(QCoreApplication::translate("HistoryForm", "C&ustomer"), edCustomer);
    btnEngineLimits = button(tr("&Limits..."), "btnEngineLimits", this);
    btnEngineLimits->setToolTip(tr("The workshop's own limits for this engine code"));
    auto* engineRow = new QHBoxLayout;
    engineRow->addWidget(edEngineCode, 1);
    engineRow->addWidget(btnEngineLimits);
    // A row of a field and a button: its label is given its field, which addRow does only for a
    // lone field (the "&" would show, and Alt with the letter would lead nowhere).
    auto* engineLabel = new QLabel(QCoreApplication::translate("HistoryForm", "Engine c&ode"), this);
    engineLabel->setBuddy(edEngineCode);
    details->addRow(engineLabel, engineRow);
    details->addRow(QCoreApplication::translate("HistoryForm", "&Notes"), edNotes);
    details->addRow(QString(), btnSaveDetails);
    lblTest = new QLabel(this);
    lblTest->setObjectName(QStringLiteral("lblTest"));
    lblTest->setWordWrap(true);
    lblAnalysis = new QLabel(this);
    lblAnalysis->setObjectName(QStringLiteral("lblAnalysis"));
    lblAnalysis->setTextFormat(Qt::RichText);
    auto* right = new QVBoxLayout;
    right->addWidget(lblTest);
    right->addLayout(details);
    right->addWidget(lblAnalysis);
    pnlDiagnosis = new DiagnosisPanel(this);
    pnlDiagnosis->setMinimumHeight(210);
    pnlDiagnosis->hide();
    right->addWidget(pnlDiagnosis, 1);
    right->addStretch(0);

    // The chart, at the main window's size, so the report's picture is the same.
    chart1 = new CompressionChart(this);
    chart1->setObjectName(QStringLiteral("chart1"));
    Chart2 = new CurveChart(this);
    Chart2->setObjectName(QStringLiteral("Chart2"));
    charts = new QStackedWidget(this);
    charts->addWidget(chart1);
    charts->addWidget(Chart2);
    charts->setFixedSize(561, 369);
    chart1->setFixedSize(561, 369);
    Chart2->setFixedSize(561, 369);

    btnReport = button(QCoreApplication::translate("HistoryForm", "&Report"), "btnReport", this);
    btnSavePdf = button(QCoreApplication::translate("HistoryForm", "&Save PDF"), "btnSavePdf", this);
    btnExportCsv = button(QCoreApplication::translate("HistoryForm", "E&xport CSV"), "btnExportCsv", this);
    btnSavePng = button(QCoreApplication::translate("HistoryForm", "Save PN&G"), "btnSavePng", this);
    btnSaveSvg = button(QCoreApplication::translate("HistoryForm", "S&ave SVG"), "btnSaveSvg", this);
    btnCompare = button(QCoreApplication::translate("HistoryForm", "&Compare"), "btnCompare", this);
    btnDelete = button(QCoreApplication::translate("HistoryForm", "D&elete"), "btnDelete", this);
    btnReference = button(tr("Mark as reference"), "btnReference", this);
    btnReference->setEnabled(false);
    btnVehicle = button(tr("Vehicle &history"), "btnVehicle", this);
    btnSettings = button(tr("Settings..."), "btnSettings", this);
    // Parts that can give way: the list and the details side by side, the chart below them, with
    // dividers the user can move; the details and the chart scroll rather than push the window
    // wider or taller, so it fits a small screen at any scaling and keeps its size on a selection.
    auto* listPane = new QWidget(this);
    auto* left = new QVBoxLayout(listPane);
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(lvTests, 1);
    left->addWidget(lblState);
    lvTests->setMinimumSize(200, 80);
    lblAnalysis->setWordWrap(true);
    auto* detailsPane = new QWidget;
    detailsPane->setLayout(right);
    auto* detailsScroll = new QScrollArea(this);
    detailsScroll->setObjectName(QStringLiteral("detailsScroll"));
    detailsScroll->setWidget(detailsPane);
    detailsScroll->setWidgetResizable(true);
    detailsScroll->setFrameShape(QFrame::NoFrame);
    detailsScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    detailsScroll->setMinimumWidth(240);
    auto* top = new QSplitter(Qt::Horizontal, this);
    top->setObjectName(QStringLiteral("splitTop"));
    top->setChildrenCollapsible(false);
    top->addWidget(listPane);
    top->addWidget(detailsScroll);
    top->setStretchFactor(0, 3);
    top->setStretchFactor(1, 2);
    auto* chartScroll = new QScrollArea(this);
    chartScroll->setObjectName(QStringLiteral("chartScroll"));
    chartScroll->setWidget(charts);
    chartScroll->setFrameShape(QFrame::NoFrame);
    chartScroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    chartScroll->setMinimumSize(120, 100);
    // The scroll area grows no larger than the chart plus two pixels, so no empty space opens
    // around the chart.
    chartScroll->setMaximumSize(charts->size() + QSize(2, 2));
    auto* bottomPane = new QWidget(this);
    auto* bottom = new QHBoxLayout(bottomPane);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addWidget(chartScroll, 1);
    // Two columns of buttons: eight in one would be taller than a small screen's chart area.
    auto* buttonColumn = new QGridLayout;
    int at = 0;
    // The buttons fill two columns row by row: the tenth lands in row 4, column 1.
    for (QPushButton* b : {btnReport, btnSavePdf, btnExportCsv, btnSavePng, btnSaveSvg, btnCompare, btnDelete, btnReference, btnVehicle, btnSettings}) {
        buttonColumn->addWidget(b, at / 2, at % 2);
        ++at;
    }
    // A stretching row under the last button keeps the buttons at the top: with ten buttons at
    // ends at 10, so row 5 stretches.
    buttonColumn->setRowStretch(at / 2, 1);
    bottom->addLayout(buttonColumn);
    bottom->addStretch(0);
    auto* split = new QSplitter(Qt::Vertical, this);
    split->setObjectName(QStringLiteral("splitMain"));
    split->setChildrenCollapsible(false);
    split->addWidget(top);
    split->addWidget(bottomPane);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 0);
    auto* all = new QVBoxLayout(this);
    all->addLayout(filterRow);
    all->addWidget(split, 1);
    // The window opens on its parent's screen, or on the primary screen when it has no parent;
    // with no screen at all a 1280 by 800 area is assumed.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    resize(initialSize(screen ? screen->availableSize() : QSize(1280, 800)));
    // The chart at its full height where there is room; on a small screen the list keeps close
    // to half of it.
    const int room = std::max(height() - 60, 2);
    // For example, a window 820 high gives a room of 760, and 55 % of that is 418, more than the
    // chart's 371, so the chart gets 371 and the list 389; at 500 high the room is 440 and the
    // chart gets 242.
    const int chartPart = std::min(charts->height() + 2, room * 55 / 100);
    split->setSizes({room - chartPart, chartPart});

    // The report engine of this window, with the main window's layouts and chart pictures.
    RvSystem = new vexa::reports::ReportSystem(this);
    // The compression project is kept so openReport can recognise it and fill in the cylinder
    // values.
    m_compression = RvSystem->addProject(QStringLiteral("ProjectCompression"));
    RvSystem->addProject(QStringLiteral("ProjectHighPressure"));
    // Each connection gives a graphic field and takes its picture from the chart when the report
    // asks for it, so the report shows what the chart holds at that moment.
    RvSystem->addConnection({QStringLiteral("RvCustomConnection1"),
                             [] { return vexa::reports::FieldDef{QStringLiteral("PieChart"), QStringLiteral("graphic"), 30, {}, {}}; },
                             [this] { return chart1->picture(); }});
    RvSystem->addConnection({QStringLiteral("RvCustomConnection2"),
                             [] { return vexa::reports::FieldDef{QStringLiteral("ChartAltaPresion"), QStringLiteral("graphic"), 30, {}, {}}; },
                             [this] { return Chart2->picture(); }});
    // Only MakerAddressText has a value, the maker address lines joined by line breaks; any other
    // setting reads as empty.
    RvSystem->setSettingsSource([this](const QString& name) {
        return name == QLatin1String("MakerAddressText") ? m_makerAddress.join(QLatin1Char('\n')) : QString();
    });

    connect(edFilter, &QLineEdit::textChanged, this, &HistoryForm::filterChanged);
    connect(cbKind, &QComboBox::currentIndexChanged, this, &HistoryForm::filterChanged);
    for (QCheckBox* c : {chkFrom, chkTo})
        connect(c, &QCheckBox::toggled, this, &HistoryForm::filterChanged);
    for (QDateEdit* d : {edFrom, edTo})
        connect(d, &QDateEdit::dateChanged, this, &HistoryForm::filterChanged);
    // This connects the first model's selection model; showStore connects each one made later.
    connect(lvTests->selectionModel(), &QItemSelectionModel::selectionChanged, this, &HistoryForm::selectionChanged);
    connect(btnSaveDetails, &QPushButton::clicked, this, &HistoryForm::saveDetails);
    connect(btnReport, &QPushButton::clicked, this, &HistoryForm::btnReportClick);
    connect(btnSettings, &QPushButton::clicked, this, [this] {
        if (openSettings)
            openSettings();
    });
    connect(btnSavePdf, &QPushButton::clicked, this, &HistoryForm::btnSavePdfClick);
    connect(btnExportCsv, &QPushButton::clicked, this, &HistoryForm::btnExportCsvClick);
    connect(btnSavePng, &QPushButton::clicked, this, &HistoryForm::btnSavePngClick);
    connect(btnSaveSvg, &QPushButton::clicked, this, &HistoryForm::btnSaveSvgClick);
    connect(btnCompare, &QPushButton::clicked, this, &HistoryForm::btnCompareClick);
    connect(btnDelete, &QPushButton::clicked, this, &HistoryForm::btnDeleteClick);
    connect(btnReference, &QPushButton::clicked, this, &HistoryForm::btnReferenceClick);
    connect(btnEngineLimits, &QPushButton::clicked, this, &HistoryForm::btnEngineLimitsClick);
    connect(btnVehicle, &QPushButton::clicked, this, &HistoryForm::btnVehicleClick);
    // The Delete key works only while the list has focus.
    auto* del = new QShortcut(QKeySequence::Delete, lvTests);
    connect(del, &QShortcut::activated, this, &HistoryForm::btnDeleteClick);

    // Only a shared PostgreSQL history gets a worker.
    if (location.kind == StoreLocation::Kind::PostgreSQL) {
        m_worker = new vexa::model::StoreWorker(location, this);
        m_worker->setAnswerLimit(m_answerLimitMs);
    }
    // The opener answers through storeOpened, which takes over the store it opened.
    m_opener = new StoreOpener(std::move(location), [this](std::unique_ptr<HistoryStore> store, const StoreError& e) {
        storeOpened(std::move(store), e);
    }, this);
    m_retry = new QTimer(this);
    // The timer is single shot: each fault queues one retry, and reload stops a pending one.
    m_retry->setSingleShot(true);
    m_retry->setInterval(kRetryMs);
    connect(m_retry, &QTimer::timeout, this, &HistoryForm::reload);
    reload();
}

HistoryForm::~HistoryForm()
{
    // The model reads through the store: it goes first.
    delete m_model;
    m_model = nullptr;
}

// The limit is kept for every store opened later, which storeOpened applies, and is passed on at
// once to the opener and the worker.
void HistoryForm::setAnswerLimit(int ms)
{
    m_answerLimitMs = ms;
    m_opener->setAnswerLimit(ms);
    if (m_worker)
        m_worker->setAnswerLimit(ms);
}

// Called at construction, by the retry timer and from outside. A shared history is opened in the
// background and comes back through storeOpened, and a call made while one is opening does
// nothing.
void HistoryForm::reload()
{
    m_retry->stop();
    if (m_store->location().kind == StoreLocation::Kind::PostgreSQL) {
        if (m_opener->busy())
            return;
        // After a fault, its message stays on show instead of the "opening" line.
        if (!m_faultShown)
            lblState->setText(tr("Opening the shared history on %1 ...").arg(m_store->location().host));
        m_opener->open();
        return;
    }
    // Any other store is opened here at once.
    showStore(m_store->open());
}

void HistoryForm::storeOpened(std::unique_ptr<HistoryStore> store, const StoreError& e)
{
    // The list goes first: its model reads through the store being replaced.
    delete m_model;
    m_model = nullptr;
    // The test in m_current was read through the old store and is dropped with it.
    m_current.reset();
    m_store = std::move(store);
    m_store->setAnswerLimit(m_answerLimitMs);
    showStore(e);
}

void HistoryForm::reconnectLater()
{
    // A history that is not shared is never retried.
    if (m_store->location().kind != StoreLocation::Kind::PostgreSQL)
        return;
    m_faultShown = true;
    // The store is closed and a retry is queued for kRetryMs later; reload then opens it again.
    m_store->close();
    m_retry->start();
}

// Rebuilds the list on the store now held and shows the store's state; it runs after every open,
// whether at once or through the opener.
void HistoryForm::showStore(const StoreError& e)
{
    m_faultShown = bool(e);
    delete m_model;
    m_reselect.reset();
    m_selectAfterRead.reset();
    // A closed store gets a model with an empty page reader.
    m_model = new HistoryModel(m_store->isOpen() ? pageReader() : HistoryModel::PageReader(), this);
    connect(m_model, &HistoryModel::pageRead, this, &HistoryForm::listRead);
    lvTests->setModel(m_model);
    // setModel gives the view a new selection model, so selectionChanged has to be connected again
    // each time.
    connect(lvTests->selectionModel(), &QItemSelectionModel::selectionChanged, this, &HistoryForm::selectionChanged);
    // The state line is the fault if there is one, else the read-only reason, else the shared
    // host; a writable local history shows nothing.
    if (e)
        m_stateText = QCoreApplication::translate("HistoryForm", "The history cannot be shown: %1").arg(e.message);
    else if (m_store->readOnly())
        m_stateText = QCoreApplication::translate("HistoryForm", "Shown read-only: %1").arg(m_store->readOnlyReason().message);
    else
        m_stateText = m_store->location().kind == StoreLocation::Kind::PostgreSQL
            ? QCoreApplication::translate("HistoryForm", "Shared history on %1").arg(m_store->location().host)
            : QString();
    lblState->setText(m_stateText);
    listenForChanges();
    // filterChanged starts the first read of the list.
    filterChanged();
    // A server that cannot be reached may be back soon: the window tries again by itself.
    if (e && (e.passing || e.fault == StoreFault::Unreachable))
        reconnectLater();
}

void HistoryForm::filterChanged()
{
    // Builds the filter from the fields: the text always, the kind only when one is chosen, and
    // each date only when its box is ticked.
    ListFilter f;
    f.text = edFilter->text();
    const int kind = cbKind->currentData().toInt();
    if (kind >= 0)
        f.kind = TestKind(kind);
    if (chkFrom->isChecked())
        f.from = edFrom->date();
    if (chkTo->isChecked())
        f.to = edTo->date();
    // Once the list has been read, listRead runs selectionChanged again, since the rows that were
    // selected may be gone.
    m_recheckSelection = true;
    m_model->setFilter(f);
    // While a fault is shown, its message stays instead of the reading line.
    if (m_model->reading() && !m_faultShown)
        lblState->setText(tr("Reading the history ..."));
}

HistoryModel::PageReader HistoryForm::pageReader()
{
    return [this](const ListFilter& filter, const std::optional<ListCursor>& cursor, std::function<void(ListPage)> done) {
        // A newer read of the list replaces one still waiting (a filter typed fast).
        ask<ListPage>(
            [filter, cursor](HistoryStore& store) {
                // A closed store answers with a page carrying an unreachable fault, so listRead
                // shows the fault and schedules a reconnect.
                if (!store.isOpen()) {
                    ListPage page;
                    page.error = unreachable();
                    return page;
                }
                return HistoryModel::readPage(store, filter, cursor);
            },
            std::move(done), QStringLiteral("list"));
    };
}

// Runs after each page the model reads.
void HistoryForm::listRead()
{
    // A fault of an earlier read goes once the list reads again.
    lblState->setText(m_model->lastError()
                          ? QCoreApplication::translate("HistoryForm", "The history cannot be read: %1").arg(m_model->lastError().message)
                          : m_stateText);
    if (m_model->lastError().fault == StoreFault::Unreachable)
        reconnectLater(); // the server stopped answering
    if (m_model->reading())
        return; // a page after this one is on its way
    // Once the whole read is done, in this order: rows remembered by testKept are selected again
    // by id, the selection is rechecked if that was asked for, and a test asked for by selectId is
    // selected.
    if (const auto selected = std::exchange(m_reselect, std::nullopt)) {
        for (qint64 s : *selected)
            if (const int row = m_model->rowOfId(s); row >= 0)
                lvTests->selectionModel()->select(m_model->index(row, 0),
                                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    if (std::exchange(m_recheckSelection, false))
        selectionChanged();
    if (const auto id = std::exchange(m_selectAfterRead, std::nullopt))
        selectId(*id);
}

// Called when a test has been stored or changed.
void HistoryForm::testKept(qint64 id)
{
    Q_UNUSED(id);
    // The rows stay on show until the list is read again: what is selected now is selected then.
    if (!m_reselect)
        m_reselect = selectedIds();
    // The list is read again; listRead restores the remembered selection when the read is done.
    m_model->refresh();
}

// The rows are sorted first, so the ids come in list order rather than in the order they were
// clicked.
QList<qint64> HistoryForm::selectedIds() const
{
    QList<int> rows;
    for (const QModelIndex& i : lvTests->selectionModel()->selectedRows())
        rows << i.row();
    std::sort(rows.begin(), rows.end());
    QList<qint64> ids;
    for (int r : rows)
        ids << m_model->idAt(r);
    return ids;
}

void HistoryForm::selectId(qint64 id)
{
    // A list being read is selected in once it is there; a test further down, once its page is.
    if (m_model->reading()) {
        m_selectAfterRead = id;
        return;
    }
    if (const int row = m_model->rowOfId(id); row >= 0) {
        lvTests->selectionModel()->select(m_model->index(row, 0),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        return;
    }
    // Only one more page is asked for; listRead then calls selectId with the same id, which asks
    // for the next page, until the test is found or the list has no more.
    if (m_model->canFetchMore({})) {
        m_selectAfterRead = id;
        m_model->fetchMore({});
    }
}

// Every detail widget and chart action follows ON; the edit fields and the save button are then
// turned off again on a read-only history, while the report and picture buttons stay on.
void HistoryForm::setDetailsEnabled(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{edPlate, edVin, edMakeModel, edMileage, edCustomer, edEngineCode,
                                                      edNotes, btnSaveDetails, btnReport, btnSavePdf, btnSavePng, btnSaveSvg})
        w->setEnabled(on);
    // Vehicle history needs a shown test that has a stored vehicle.
    btnVehicle->setEnabled(on && m_current && m_current->vehicleId != 0);
    const bool writable = on && !m_store->readOnly();
    for (QWidget* w : std::initializer_list<QWidget*>{edPlate, edVin, edMakeModel, edMileage, edCustomer, edEngineCode,
                                                      edNotes, btnSaveDetails})
        w->setEnabled(writable);
    // The reference button is turned on only by showJudged.
    if (!on)
        btnReference->setEnabled(false);
}

// Export and delete need at least one test, compare needs two; a damaged test in the selection
// turns all three off, and delete also waits for a running delete to end.
void HistoryForm::setActionsEnabled(const QList<qint64>& ids, bool readable)
{
    btnExportCsv->setEnabled(!ids.isEmpty() && readable);
    btnCompare->setEnabled(ids.size() >= 2 && readable);
    btnDelete->setEnabled(!ids.isEmpty() && readable && !m_store->readOnly() && !m_removing);
}

void HistoryForm::clearTest()
{
    m_current.reset();
    m_loadingId = 0; // an answer still to come is for a test no longer chosen
    // A report waiting for a test to load is dropped too.
    m_reportOnLoad = 0;
    lblTest->clear();
    lblAnalysis->clear();
    pnlDiagnosis->hide();
    for (QLineEdit* e : {edPlate, edVin, edMakeModel, edMileage, edCustomer, edEngineCode})
        e->clear();
    edNotes->clear();
    charts->hide();
    setDetailsEnabled(false);
}

void HistoryForm::selectionChanged()
{
    const QList<qint64> ids = selectedIds();
    // A test whose stored values no reading can have is neither drawn, exported nor deleted.
    bool readable = true;
    for (const QModelIndex& i : lvTests->selectionModel()->selectedRows())
        readable = readable && !m_model->summary(i.row()).damaged;
    setActionsEnabled(ids, readable);
    // A single selected test is opened unless it is already shown or being read; several selected
    // tests leave the shown test as it is; none clears the details.
    if (ids.size() == 1) {
        if ((!m_current || m_current->id != ids.first()) && m_loadingId != ids.first())
            openTest(ids.first());
        return;
    }
    if (ids.isEmpty())
        clearTest();
}

// Static, and given the store as a parameter, so it can run inside the work handed to ask; with a
// closed or missing store, diagnose is called with no store and still gives a verdict.
HistoryForm::Judged HistoryForm::judge(HistoryStore* store, const KeptTest& t, int warnPercent)
{
    Judged j;
    j.id = t.id;
    const bool open = store && store->isOpen();
    j.now = diagnose(open ? store : nullptr, t, warnPercent);
    // The reference of this kind and engine code, drawn in grey under the curve.
    if (j.now.curve && open && !t.vehicle.engineCode.trimmed().isEmpty())
        j.reference = j.now.reference ? j.now.reference : store->reference(t.kind, t.vehicle.engineCode);
    return j;
}

void HistoryForm::openTest(qint64 id)
{
    // A report waiting for another test is dropped; one waiting for this test stays for
    // testLoaded.
    if (m_reportOnLoad != id)
        m_reportOnLoad = 0;
    m_loadingId = id;
    const int warnPercent = m_warnPercent;
    ask<LoadedTest>(
        [id, warnPercent](HistoryStore& store) {
            // The test is read and judged in one piece of work, under one watch of the answer
            // limit.
            LoadedTest r;
            r.id = id;
            if (!store.isOpen()) {
                r.error = unreachable();
                return r;
            }
            const ServerWatch watch(store, store.answerLimit());
            r.test = store.load(id, &r.error);
            noteLostConnection(store, watch.expired(), r.error);
            // The test is judged only when it was read without a fault.
            if (r.test && !r.error)
                r.judged = judge(&store, *r.test, warnPercent);
            return r;
        },
        [this](LoadedTest r) { testLoaded(std::move(r)); }, QStringLiteral("load"));
    // When ask answered before returning, testLoaded has already set m_loadingId to 0.
    if (m_loadingId != id)
        return; // read at once
    // The server is slow: nothing of the test chosen before stays on show meanwhile.
    clearTest();
    // clearTest set m_loadingId to 0, and testLoaded needs it to accept the answer.
    m_loadingId = id;
    lblTest->setText(tr("Reading the test ..."));
}

void HistoryForm::testLoaded(LoadedTest r)
{
    if (r.id != m_loadingId)
        return; // another test was chosen meanwhile, or none
    m_loadingId = 0;
    const qint64 id = r.id;
    StoreError& e = r.error;
    m_current = std::move(r.test);
    // A missing test or a fault clears the details and turns the actions for that row off.
    if (!m_current || e) {
        clearTest();
        lblTest->setText(tr("This test cannot be read: %1").arg(e ? e.message : tr("it is gone.")));
        setActionsEnabled({id}, false);
        return;
    }
    const KeptTest& t = *m_current;
    // The program version is shown in hundredths with two decimals: 215 is shown as 2.15.
    lblTest->setText(QCoreApplication::translate("HistoryForm", "%1, %2 (tester firmware %3, program %4)")
                         .arg(t.takenUtc.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), kindName(t.kind))
                         .arg(t.firmwareVersion)
                         .arg(t.programVersion / 100.0, 0, 'f', 2));
    edPlate->setText(t.vehicle.plate);
    edVin->setText(t.vehicle.vin);
    edMakeModel->setText(t.vehicle.makeModel);
    edMileage->setText(t.vehicle.mileage ? QString::number(*t.vehicle.mileage) : QString());
    edCustomer->setText(t.vehicle.customer);
    edEngineCode->setText(t.vehicle.engineCode);
    edNotes->setPlainText(t.vehicle.notes);
    if (isCompression(t.kind)) {
        showKeptCompression(*chart1, t);
        charts->setCurrentWidget(chart1);
    } else {
        showKeptCurve(*Chart2, t);
        charts->setCurrentWidget(Chart2);
    }
    charts->show();
    showAnalysis();
    setDetailsEnabled(true);
    // The judgement made together with the load is shown without another query.
    if (r.judged)
        showJudged(*r.judged);
    // A report asked for this test before it was read is made now, once.
    if (std::exchange(m_reportOnLoad, 0) == id)
        btnReportClick();
}

// Judges the shown test again on the store's side, working on a copy so the shown test can change
// meanwhile; showJudged drops an answer meant for another test.
void HistoryForm::showDiagnosis()
{
    if (!m_current)
        return;
    const int warnPercent = m_warnPercent;
    ask<Judged>([t = *m_current, warnPercent](HistoryStore& store) { return judge(&store, t, warnPercent); },
                [this](Judged j) { showJudged(j); }, QStringLiteral("judge"));
}

void HistoryForm::showJudged(const Judged& j)
{
    if (!m_current || m_current->id != j.id)
        return; // judged for a test no longer shown
    const KeptTest& t = *m_current;
    const TestDiagnosis& now = j.now;
    // A kept verdict stays as it was made; one made without any rule is made again with what
    // the history holds today (limits or a reference entered since).
    const bool kept = t.verdict && t.verdict->level != vexa::measurements::Level::None;
    const vexa::measurements::Verdict& verdict = kept ? *t.verdict : now.verdict;
    QString note;
    m_currentIsReference = false;
    if (now.compression) {
        // The cylinder table is left out of the panel because showAnalysis already lists the
        // cylinders.
        pnlDiagnosis->showCompression(*now.compression, verdict, false);
    } else if (now.curve) {
        // One decimal when the test's samples scale below 1, none otherwise, as on the compare
        // chart.
        pnlDiagnosis->showCurve(*now.curve, verdict, sampleUnit(t.kind), sampleScale(t.kind) < 1 ? 1 : 0);
        // The reference of this kind and engine code, in grey under the curve (not itself).
        const std::optional<KeptTest>& reference = j.reference;
        QList<double> grey;
        if (reference && reference->id == t.id) {
            m_currentIsReference = true;
            note = tr("This curve is the reference for engine %1.")
                       .arg(vexa::measurements::normaliseEngineCode(t.vehicle.engineCode));
        } else if (reference) {
            grey.reserve(reference->samples.size());
            for (qsizetype i = 0; i < reference->samples.size(); ++i)
                grey.append(reference->sampleValue(i));
            note = tr("Grey: the reference for engine %1 (test of %2).")
                       .arg(vexa::measurements::normaliseEngineCode(t.vehicle.engineCode),
                            reference->takenUtc.toLocalTime().toString(QStringLiteral("yyyy-MM-dd")));
        }
        // An empty list clears any grey curve left over from an earlier test.
        Chart2->setReference(grey);
    }
    // A verdict made now with rules is marked as such, below any reference note.
    if (!kept && verdict.level != vexa::measurements::Level::None)
        note = (note.isEmpty() ? QString() : note + QLatin1Char('\n')) + tr("Judged now: kept without a verdict.");
    pnlDiagnosis->setNote(note);
    pnlDiagnosis->show();

    const bool curve = !isCompression(t.kind);
    const bool hasCode = !t.vehicle.engineCode.trimmed().isEmpty();
    btnReference->setText(m_currentIsReference ? tr("Unmark reference") : tr("Mark as reference"));
    // Only a curve on a writable history qualifies; marking also needs an engine code, unmarking
    // does not.
    btnReference->setEnabled(curve && !m_store->readOnly() && (m_currentIsReference || hasCode));
    btnReference->setToolTip(!curve     ? tr("Only a curve can be a reference.")
                             : !hasCode ? tr("Enter the vehicle's engine code first: a reference is kept per engine code.")
                                        : tr("A new curve of this kind for engine %1 is drawn over this one in grey.")
                                              .arg(vexa::measurements::normaliseEngineCode(t.vehicle.engineCode)));
}

// Marks or unmarks the shown curve as its engine's reference, then judges it again so the button,
// the note and the grey curve follow.
void HistoryForm::btnReferenceClick()
{
    if (!m_current || isCompression(m_current->kind) || m_store->readOnly())
        return;
    struct Marked {
        StoreError error;
        std::optional<Judged> judged;
    };
    const bool unmark = m_currentIsReference;
    const int warnPercent = m_warnPercent;
    ask<Marked>(
        [t = *m_current, unmark, warnPercent](HistoryStore& store) {
            Marked m;
            if (!store.isOpen()) {
                m.error = unreachable();
                return m;
            }
            const ServerWatch watch(store, store.answerLimit());
            m.error = unmark ? store.unmarkReference(t.id) : store.markReference(t.id);
            noteLostConnection(store, watch.expired(), m.error);
            // judged is filled only when there was no fault, so the answer checks the error first
            // and reads judged only after that.
            if (!m.error)
                m.judged = judge(&store, t, warnPercent);
            return m;
        },
        [this](Marked m) {
            if (m.error) {
                vexa::ui::showInformation(this, tr("The reference could not be changed: %1").arg(m.error.message));
                return;
            }
            showJudged(*m.judged);
        });
}

// Writes the per-cylinder table from the stored tenths of a bar and the warning percent; a curve,
// or no test at all, clears it.
void HistoryForm::showAnalysis()
{
    if (!m_current || !isCompression(m_current->kind)) {
        lblAnalysis->clear();
        return;
    }
    QString html = QCoreApplication::translate("HistoryForm", "<b>Compression analysis</b> (each cylinder against the highest; "
                                                          "below %1 % is flagged)")
                       .arg(m_warnPercent) +
                   QStringLiteral("<table>");
    const QLocale comma = vexa::measurements::chartLocale();
    for (const CylinderShare& s : analyseCompression(m_current->cylinderTenths, m_warnPercent)) {
        // A row gets the red "low" cell only when analyseCompression flagged that cylinder.
        html += (QStringLiteral("<tr><td>") + QCoreApplication::translate("HistoryForm", "Cyl # %1") +
                 QStringLiteral("</td><td align=right>&nbsp;%2 bar</td><td align=right>&nbsp;%3 %</td>%4</tr>"))
                    .arg(s.cylinder)
                    .arg(comma.toString(s.bar, 'f', 1), comma.toString(s.percentOfHighest, 'f', 0),
                         s.low ? QStringLiteral("<td><font color=#c00000>&nbsp;<b>%1</b></font></td>")
                                   .arg(QCoreApplication::translate("HistoryForm", "low")) : QString());
    }
    lblAnalysis->setText(html + QStringLiteral("</table>"));
}

// Reached by the button and by every detail field on losing focus.
void HistoryForm::saveDetails()
{
    if (!m_current || m_store->readOnly())
        return;
    Vehicle v;
    v.plate = edPlate->text().trimmed();
    v.vin = edVin->text().trimmed();
    v.makeModel = edMakeModel->text().trimmed();
    bool ok = false;
    // A mileage that is empty or not a number is left unset.
    const qint64 mileage = edMileage->text().trimmed().toLongLong(&ok);
    if (ok)
        v.mileage = mileage;
    v.customer = edCustomer->text().trimmed();
    v.engineCode = edEngineCode->text().trimmed();
    v.notes = edNotes->toPlainText();
    // When nothing changed there is no write, so focus leaving an untouched field costs no query.
    if (v == m_current->vehicle)
        return;
    // The id is kept apart because the shown test may change before the answer comes.
    const qint64 id = m_current->id;
    ask<StoreError>(
        [id, v](HistoryStore& store) { return watchedWrite(store, [&] { return store.updateVehicle(id, v); }); },
        [this, id, v](StoreError e) {
            if (e) {
                vexa::ui::showInformation(this, QCoreApplication::translate("HistoryForm", "The vehicle details could not be saved: %1").arg(e.message));
                return;
            }
            if (!m_current || m_current->id != id) {
                testKept(0); // saved as the user went on to another test: that one stays chosen
                return;
            }
            // The shown copy takes the saved details, and the list is refreshed with the test
            // selected again.
            m_current->vehicle = v;
            m_model->refresh();
            selectId(id);
            showDiagnosis(); // another engine code: other limits and reference
        });
}

// Reads all selected tests on the store's side and hands them to DONE; a closed store hands over
// an empty list.
void HistoryForm::readSelected(bool withReference, std::function<void(SelectedTests)> done)
{
    ask<SelectedTests>(
        [ids = selectedIds(), current = m_current, withReference](HistoryStore& store) {
            SelectedTests r;
            if (!store.isOpen())
                return r;
            const ServerWatch watch(store, store.answerLimit());
            // The shown test is used as it is rather than read again; tests that cannot be loaded,
            // or are of an unknown kind, are left out.
            for (qint64 id : ids)
                if (auto t = (current && current->id == id) ? current : store.load(id); t && t->knownKind)
                    r.tests << *t;
            // Curves of one engine are compared with its reference, when it has one.
            if (withReference && !r.tests.isEmpty() && !isCompression(r.tests.first().kind)) {
                const QString code = vexa::measurements::normaliseEngineCode(r.tests.first().vehicle.engineCode);
                const bool oneEngine = std::all_of(r.tests.begin(), r.tests.end(), [&](const KeptTest& t) {
                    return vexa::measurements::normaliseEngineCode(t.vehicle.engineCode) == code;
                });
                // A reference is looked up only for curves that all share one non-empty engine
                // code.
                if (!code.isEmpty() && oneEngine)
                    r.reference = store.reference(r.tests.first().kind, code);
            }
            return r;
        },
        std::move(done));
}

// Picks the report layout from the test's kind; returns null when no test is shown or the project
// cannot be opened, after telling the user.
vexa::reports::ReportProject* HistoryForm::openReport()
{
    if (!m_current)
        return nullptr;
    const vexa::measurements::TestInfo& test = vexa::measurements::testInfo(m_current->kind);
    vexa::reports::ReportProject* project = RvSystem->project(QLatin1StringView(test.reportLayout));
    if (project == m_compression) {
        // Only the compression layout takes parameters, one text for each cylinder.
        for (int n = 1; n <= vexa::measurements::kCylinders; ++n)
            project->SetParam(vexa::measurements::cylinderParamName(n),
                              vexa::measurements::cylinderReportText(n, m_current->cylinderBar(n)));
    }
    if (const vexa::reports::ReportError error = vexa::reports::openProjectAs(*project, vexa::measurements::catalogueText(test.reportTitle))) {
        vexa::ui::showInformation(this, QCoreApplication::translate("HistoryForm", "The report could not be opened.\r\n") + error.message);
        return nullptr;
    }
    return project;
}

void HistoryForm::btnReportClick()
{
    if (vexa::reports::ReportProject* project = openReport()) {
        RvSystem->execute(*project, this);
        // The project is closed after the report runs, so the next report opens it afresh.
        project->Close();
    }
}

bool HistoryForm::savePdf(const QString& fileName)
{
    vexa::reports::ReportProject* project = openReport();
    if (!project)
        return false;
    vexa::reports::ReportError error;
    // The PDF is written only when a document was made; a failure at either step ends in the same
    // message.
    if (const auto document = RvSystem->generateChosen(*project, &error))
        error = vexa::reports::ReportSystem::savePdf(*document, fileName);
    // The project is closed before the result is looked at, on both paths.
    project->Close();
    if (error) {
        vexa::ui::showInformation(this, QCoreApplication::translate("HistoryForm", "The report could not be saved.\r\n") + error.message);
        return false;
    }
    return true;
}

void HistoryForm::btnSavePdfClick()
{
    const QString name = askSaveFileName(QCoreApplication::translate("HistoryForm", "Save the report as PDF"), QStringLiteral("PDF (*.pdf)"));
    if (!name.isEmpty())
        savePdf(name);
}

bool HistoryForm::saveCsv(const QString& fileName, const QLocale& locale)
{
    // Shared, so the callback can record the result whether it runs at once or later.
    auto written = std::make_shared<std::optional<bool>>();
    readSelected(false, [this, fileName, locale, written](SelectedTests selected) {
        QSaveFile file(fileName);
        *written = !selected.tests.isEmpty() && file.open(QIODevice::WriteOnly) &&
                   file.write(exportTestsCsv(selected.tests, locale)) >= 0 && file.commit();
        // An empty selection also counts as a failure.
        if (!**written)
            vexa::ui::showInformation(this, QCoreApplication::translate("HistoryForm", "The tests could not be exported to %1.").arg(fileName));
    });
    // Gives the outcome if readSelected answered before returning, and true if the answer is still
    // to come.
    return written->value_or(true);
}

void HistoryForm::btnExportCsvClick()
{
    const QString name = askSaveFileName(QCoreApplication::translate("HistoryForm", "Export the selected tests"), QStringLiteral("CSV (*.csv)"));
    if (!name.isEmpty())
        saveCsv(name);
}

QPicture HistoryForm::chartPicture()
{
    // The picture of whichever chart is on show, compression or curve.
    return charts->currentWidget() == chart1 ? chart1->picture() : Chart2->picture();
}

bool HistoryForm::saveChartPng(const QString& fileName)
{
    if (!m_current)
        return false;
    QPicture picture = chartPicture();
    // The picture's bounding rectangle need not start at 0,0; translating by its top-left puts the
    // drawing at the image's origin.
    const QRect r = picture.boundingRect();
    // Twice the screen's size: sharp enough to print or mail.
    QImage image(r.size() * 2, QImage::Format_RGB32);
    // The image has no alpha channel and starts undefined, so it is filled white first.
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // The scale comes before the translation, so the translation is in picture units.
        p.scale(2, 2);
        p.translate(-r.topLeft());
        picture.play(&p);
    }
    if (!image.save(fileName, "PNG")) {
        vexa::ui::showInformation(this, QCoreApplication::translate("HistoryForm", "The chart could not be saved as %1.").arg(fileName));
        return false;
    }
    return true;
}

void HistoryForm::btnSavePngClick()
{
    const QString name = askSaveFileName(QCoreApplication::translate("HistoryForm", "Save the chart as PNG"), QStringLiteral("PNG (*.png)"));
    if (!name.isEmpty())
        saveChartPng(name);
}

bool HistoryForm::saveChartSvg(const QString& fileName)
{
    if (!m_current)
        return false;
    QPicture picture = chartPicture();
    const QRect r = picture.boundingRect();
    QSvgGenerator svg;
    svg.setFileName(fileName);
    // Size and view box both match the bounding rectangle, and the drawing is shifted by the same
    // offset as for the PNG.
    svg.setSize(r.size());
    svg.setViewBox(QRect(QPoint(0, 0), r.size()));
    svg.setResolution(vexa::reports::reportResolution()); // that of the recorded picture: no rescaling
    svg.setTitle(windowTitle());
    svg.setDescription(kindName(m_current->kind));
    QPainter p;
    if (!p.begin(&svg)) {
        vexa::ui::showInformation(this, QCoreApplication::translate("HistoryForm", "The chart could not be saved as %1.").arg(fileName));
        return false;
    }
    p.translate(-r.topLeft());
    picture.play(&p);
    p.end();
    return true;
}

void HistoryForm::btnSaveSvgClick()
{
    const QString name = askSaveFileName(QCoreApplication::translate("HistoryForm", "Save the chart as SVG"), QStringLiteral("SVG (*.svg)"));
    if (!name.isEmpty())
        saveChartSvg(name);
}

void HistoryForm::btnCompareClick()
{
    // The reference is read too; create draws it only when it fits the tests.
    readSelected(true, [this](SelectedTests selected) {
        QString why;
        CompareForm* form = CompareForm::create(selected.tests, this, &why, selected.reference);
        if (!form) {
            vexa::ui::showInformation(this, why);
            return;
        }
        // compareForm names the last window opened; the window deletes itself when closed.
        compareForm = form;
        form->show();
    });
}

void HistoryForm::btnDeleteClick()
{
    const QList<qint64> ids = selectedIds();
    // The checks are repeated here because the Delete shortcut calls this whatever the button's
    // state.
    if (ids.isEmpty() || m_store->readOnly() || m_removing)
        return;
    const QString text = ids.size() == 1
        ? QCoreApplication::translate("HistoryForm", "Delete this test and its vehicle details for good?")
        : QCoreApplication::translate("HistoryForm", "Delete these %1 tests and their vehicle details for good?").arg(ids.size());
    if (!vexa::ui::askQuestion(this, QCoreApplication::translate("HistoryForm", "Delete"), text))
        return;
    // Set before ask, so when the answer comes at once the callback has already cleared it by the
    // check below.
    m_removing = true;
    ask<StoreError>(
        [ids](HistoryStore& store) { return watchedWrite(store, [&] { return store.remove(ids); }); },
        [this](StoreError e) {
            m_removing = false;
            if (e) {
                // The "Deleting" line and the button state are restored only if they were shown.
                if (std::exchange(m_removeShown, false)) {
                    lblState->setText(m_stateText);
                    selectionChanged(); // the delete button again
                }
                vexa::ui::showInformation(this, QCoreApplication::translate("HistoryForm", "The tests could not be deleted: %1").arg(e.message));
                return;
            }
            m_removeShown = false;
            // The deleted test may be the shown one; after the list is read again,
            // selectionChanged opens whatever is then selected.
            m_current.reset();
            m_recheckSelection = true;
            m_model->refresh();
        });
    if (m_removing) {
        // The server is slow: the window says so and goes on; the tests stay until they are gone.
        m_removeShown = true;
        lblState->setText(tr("Deleting ..."));
        btnDelete->setEnabled(false);
    }
}

void HistoryForm::btnEngineLimitsClick()
{
    using vexa::measurements::EngineLimits;
    struct LimitsRead {
        std::optional<EngineLimits> limits;
        StoreError error;
    };
    // The dialog lives on the stack: when showEngineLimits is set it is handed the dialog,
    // otherwise exec runs it modally here.
    EngineLimitsDialog dialog(
        edEngineCode->text(),
        // Read and kept as the window's other queries are: on a shared history the dialog waits
        // for the answer with its event loop turning (Cancel closes it at once).
        [this](const QString& code, EngineLimitsDialog::LoadDone done) {
            ask<LimitsRead>(
                [code](HistoryStore& store) {
                    LimitsRead r;
                    if (!store.isOpen()) {
                        r.error = unreachable();
                        return r;
                    }
                    const ServerWatch watch(store, store.answerLimit());
                    r.limits = store.engineLimits(code, &r.error);
                    noteLostConnection(store, watch.expired(), r.error);
                    return r;
                },
                [done = std::move(done)](LimitsRead r) { done(r.limits, r.error ? r.error.message : QString()); },
                QStringLiteral("limits"));
        },
        [this](const EngineLimits& limits, EngineLimitsDialog::SaveDone done) {
            // A closed or read-only store is refused at once, before any work is queued.
            if (!m_store->isOpen() || m_store->readOnly()) {
                done(tr("the history cannot be written now."));
                return;
            }
            ask<StoreError>(
                [limits](HistoryStore& store) {
                    return watchedWrite(store, [&] { return store.setEngineLimits(limits); });
                },
                [done = std::move(done)](StoreError e) { done(e ? e.message : QString()); });
        },
        this);
    // A kept verdict stays as it was made; the limits judge the readings to come.
    if (showEngineLimits)
        showEngineLimits(dialog);
    else
        dialog.exec();
}
