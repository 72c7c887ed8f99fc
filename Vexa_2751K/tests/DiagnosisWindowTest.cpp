// Measures and verdicts in the windows, with the emulated tester and a real SQLite history: the
// main window's panel after each reading (the level as a word and an icon, the findings and
// hints listed), the verdict kept with the test, and in the history window the engine code, the
// reference mark and the reference drawn in grey under a curve of the same kind and engine.
#include "DiagnosisPanel.h"
#include "EngineLimitsDialog.h"
#include "Form1Fixture.h"
#include "HistoryForm.h"

#include "charts/CurveChart.h"
#include "history/HistoryKeeper.h"
#include "history/HistoryStore.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QChart>
#include <QChartView>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>

using namespace vexa::history;
using vexa::measurements::Level;

namespace vexa::test {
namespace {

struct DiagnosisWindow : Form1Fixture {
    QString db() const { return dir.filePath(QStringLiteral("history.sqlite")); }

    void SetUp() override {
        Form1Fixture::SetUp();
        QFile f(dir.filePath(QStringLiteral("settings.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("[Vexa_2751K]\nHistoryDatabase=%1\n").arg(db()).toUtf8());
    }
    void start(emulator::TesterOptions o = {}) {
        plugTester(o);
        startForm();
        ASSERT_TRUE(waitConnected());
        ASSERT_TRUE(waitUntil([this] { return form->model().session().deviceFirmwareVersion() == 12; }));
    }
    bool read(int item) {
        form->btnHomeClick();
        form->setRadioGroup1ItemIndex(item);
        controlsOf(*form).btnReaddata->click();
        QWidget* chart =
            item < 2 ? static_cast<QWidget*>(controlsOf(*form).chart1) : controlsOf(*form).Chart2;
        return waitUntil([this, chart] { return chart->isVisibleTo(form.get()); }, 10000);
    }
    DiagnosisPanel* panel() const {
        return form->findChild<DiagnosisPanel*>(QStringLiteral("DiagnosisPanel"));
    }
    // The newest kept test, once the keeper has saved it.
    std::optional<KeptTest> newestKept() {
        form->model().historyKeeper()->waitIdle(10000);
        QCoreApplication::processEvents();
        HistoryStore s(StoreLocation::fromSetting(db()));
        if (s.open())
            return std::nullopt;
        const QList<TestSummary> list = s.list({}, 1);
        return list.isEmpty() ? std::nullopt : s.load(list.first().id);
    }
    HistoryForm* openHistory() {
        form->btnHistoryClick();
        return form->findChild<HistoryForm*>();
    }
    static void selectRow(HistoryForm* h, int row) {
        h->lvTests->selectionModel()->clearSelection();
        h->lvTests->selectionModel()->select(h->model()->index(row, 0),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    static void setEngineCode(HistoryForm* h, const QString& code) {
        h->edEngineCode->setText(code);
        h->saveDetails();
    }
};

struct PanelCase {
    const char* name;
    int item; // 0 petrol, 1 diesel
    std::array<int, 6> tenths;
    Level level;
    const char* word;
    int findings;         // lines starting with the level's word
    const char* mustList; // a text the findings or hints must hold (empty: none)
    int notMeasured;      // cylinders shown as not measured
};

void PrintTo(const PanelCase& c, std::ostream* os) {
    *os << c.name;
}

class DiagnosisPanelAfterReading : public DiagnosisWindow, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(DiagnosisPanelAfterReading, ShowsLevelWordIconFindingsAndKeepsTheVerdict) {
    const PanelCase& c = GetParam();
    emulator::TesterOptions o;
    (c.item == 0 ? o.petrol : o.diesel) = c.tenths;
    start(o);
    DiagnosisPanel* p = panel();
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->isVisible());
    ASSERT_TRUE(read(c.item));
    ASSERT_TRUE(p->isVisibleTo(form.get()));
    // In the left column under "Select function", clear of the chart and the buttons.
    EXPECT_TRUE(QRect(8, 206, 186, 235).contains(p->geometry()))
        << p->geometry().x() << "," << p->geometry().y();

    EXPECT_EQ(p->level(), c.level);
    // Not by colour alone: the word and an icon.
    EXPECT_EQ(p->lblVerdict->text(), QString::fromLatin1(c.word));
    ASSERT_FALSE(p->lblVerdictIcon->pixmap().isNull());
    const QStringList lines = p->listedLines();
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^(check|fault): "))).size(), c.findings)
        << qPrintable(lines.join(QLatin1Char('\n')));
    if (*c.mustList) {
        EXPECT_TRUE(lines.join(QLatin1Char('\n')).contains(QLatin1String(c.mustList)))
            << qPrintable(lines.join(QLatin1Char('\n')));
    }
    // Every finding readable from the tooltip too.
    for (const QString& line : lines)
        EXPECT_TRUE(p->toolTip().contains(line));
    EXPECT_EQ(p->lblMeasures->text().count(QLatin1String("not measured")), c.notMeasured);

    // The verdict is kept with the test, with the rules it applied.
    const auto kept = newestKept();
    ASSERT_TRUE(kept);
    ASSERT_TRUE(kept->verdict);
    EXPECT_EQ(kept->verdict->level, c.level);
    EXPECT_EQ(kept->verdict->findings.size(), c.findings);
    EXPECT_FALSE(kept->verdict->rules.isEmpty());

    // "Home" and the next reading start without it.
    form->btnHomeClick();
    EXPECT_FALSE(p->isVisibleTo(form.get()));
}

INSTANTIATE_TEST_SUITE_P(
    Compression, DiagnosisPanelAfterReading,
    ::testing::Values(
        PanelCase{"petrol_all_good", 0, {123, 118, 121, 119, 125, 120}, Level::Good, "Good", 0, "", 0},
        // 6,8 bar: below the minimum, 54 % of the highest, 5,7 bar apart.
        PanelCase{
            "petrol_one_low", 0, {123, 118, 121, 68, 125, 120}, Level::Fault, "Fault", 3, "wet test", 0},
        PanelCase{"petrol_two_neighbours_low",
                  0,
                  {123, 80, 82, 121, 125, 120},
                  Level::Fault,
                  "Fault",
                  3,
                  "head gasket",
                  0},
        // 9,8 bar is below the check limit of 10 bar, nothing else.
        PanelCase{
            "petrol_just_under_check", 0, {123, 118, 121, 98, 125, 120}, Level::Check, "Check", 2, "", 0},
        PanelCase{"petrol_four_cylinders", 0, {123, 118, 121, 119, 0, 0}, Level::Good, "Good", 0, "", 2},
        PanelCase{
            "diesel_one_low", 1, {285, 291, 200, 288, 282, 284}, Level::Fault, "Fault", 3, "not advised", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DiagnosisWindow, ACurveShowsItsMeasuresAndNoVerdictWithoutLimits) {
    emulator::TesterOptions o;
    o.hpSamples = 400;
    start(o);
    ASSERT_TRUE(read(2));
    DiagnosisPanel* p = panel();
    ASSERT_TRUE(p->isVisibleTo(form.get()));
    EXPECT_EQ(p->level(), Level::None);
    EXPECT_EQ(p->lblVerdict->text(), QStringLiteral("No verdict"));
    const std::vector<int> curve = tester->curve('A');
    const int peak = *std::max_element(curve.begin(), curve.end());
    const QString measures = p->lblMeasures->text();
    EXPECT_TRUE(measures.contains(QLocale(QLocale::German).toString(peak) + QStringLiteral(" bar")))
        << qPrintable(measures);
    EXPECT_TRUE(measures.contains(QStringLiteral("399"))) << qPrintable(measures); // samples
    ASSERT_EQ(p->listedLines().size(), 1);
    EXPECT_TRUE(p->listedLines().first().contains(QLatin1String("engine code")));
    // The chart marks the same peak.
    EXPECT_EQ(controlsOf(*form).Chart2->peakText(),
              QStringLiteral("Peak %1 bar").arg(QLocale(QLocale::German).toString(peak)));
}

TEST_F(DiagnosisWindow, AReferenceIsMarkedDrawnInGreyUnderItsEngineAndUnmarked) {
    emulator::TesterOptions o;
    o.hpSamples = 500;
    start(o);
    // A known-good curve kept earlier for engine AJM-1, 25 % below the tester's: the new reading
    // is more than 20 % away from it.
    const std::vector<int> curve = tester->curve('A');
    {
        HistoryStore s(StoreLocation::fromSetting(db()));
        ASSERT_FALSE(s.open());
        KeptTest good;
        good.takenUtc = QDateTime::currentDateTimeUtc().addDays(-7);
        good.kind = TestKind::HighPressure;
        for (int v : curve)
            good.samples.append(qint32(v * 0.75));
        good.vehicle.engineCode = QStringLiteral("AJM-1");
        const auto id = s.keep(good);
        ASSERT_TRUE(id);
    }
    ASSERT_TRUE(read(2));
    ASSERT_TRUE(read(0)); // a compression test beside them
    ASSERT_TRUE(newestKept());
    HistoryForm* h = openHistory();
    ASSERT_TRUE(h);
    ASSERT_EQ(h->model()->rowCount(), 3); // newest first: petrol, hp, the old hp

    // A compression test cannot be a reference.
    selectRow(h, 0);
    EXPECT_FALSE(h->btnReference->isEnabled());
    // The old curve was kept with its engine code: mark it.
    selectRow(h, 2);
    ASSERT_EQ(h->edEngineCode->text(), QStringLiteral("AJM-1"));
    ASSERT_TRUE(h->btnReference->isEnabled());
    h->btnReference->click();
    EXPECT_EQ(h->btnReference->text(), QStringLiteral("Unmark reference"));
    EXPECT_TRUE(h->Chart2->referenceValues().isEmpty()); // not drawn under itself

    // The new curve, before it has an engine code: no reference, no verdict, cannot be marked.
    selectRow(h, 1);
    EXPECT_TRUE(h->Chart2->referenceValues().isEmpty());
    EXPECT_FALSE(h->btnReference->isEnabled());
    EXPECT_EQ(h->pnlDiagnosis->level(), Level::None);
    // The same engine written another way: the reference is drawn in grey and judges the curve.
    setEngineCode(h, QStringLiteral(" ajm1 "));
    ASSERT_EQ(h->Chart2->referenceValues().size(), qsizetype(curve.size()));
    EXPECT_EQ(h->Chart2->referenceValues().at(10), double(qint32(curve[10] * 0.75)));
    EXPECT_EQ(h->pnlDiagnosis->level(), Level::Fault);
    EXPECT_TRUE(h->pnlDiagnosis->listedLines().join(QLatin1Char('\n')).contains(QLatin1String("reference")));
    EXPECT_TRUE(h->pnlDiagnosis->lblNote->text().contains(QLatin1String("AJM1")));
    // ... and it is in the chart's picture, which the report prints.
    EXPECT_GT(h->Chart2->Reference->count(), 0);

    // Unmarked: the old test stays, the new curve is drawn alone again.
    selectRow(h, 2);
    h->btnReference->click();
    EXPECT_EQ(h->btnReference->text(), QStringLiteral("Mark as reference"));
    selectRow(h, 1);
    EXPECT_TRUE(h->Chart2->referenceValues().isEmpty());
    EXPECT_EQ(h->Chart2->Reference->count(), 0);
    EXPECT_EQ(h->model()->rowCount(), 3);
}

// The workshop's limits for an engine, typed in the history: refused with the reason while a field
// is not a limit or a minimum is above its maximum, kept for the normalised code, shown again
// when the dialog opens, and judging the engine's curves.
TEST_F(DiagnosisWindow, WorkshopLimitsForAnEngineAreEnteredCheckedAndJudgeItsCurves) {
    plugTester();
    startForm();
    ASSERT_TRUE(waitConnected());
    ASSERT_TRUE(read(2));
    ASSERT_TRUE(newestKept());
    HistoryForm* h = openHistory();
    ASSERT_TRUE(h);
    selectRow(h, 0);
    setEngineCode(h, QStringLiteral("ajm 1"));
    const auto kept = [this] {
        HistoryStore s(StoreLocation::fromSetting(db()));
        EXPECT_FALSE(s.open());
        return s.engineLimits(QStringLiteral("AJM1"));
    };
    int shown = 0;
    h->showEngineLimits = [&](QDialog& d) {
        auto& dialog = static_cast<EngineLimitsDialog&>(d);
        QPushButton* save = dialog.buttons->button(QDialogButtonBox::Save);
        QLineEdit* peakMin = dialog.curveFields[0][0]; // common rail
        QLineEdit* peakMax = dialog.curveFields[0][1];
        if (shown++ == 0) {
            EXPECT_EQ(dialog.edCode->text(), QStringLiteral("ajm 1"));
            EXPECT_EQ(dialog.edMinimum->text(), QString());
            dialog.edMinimum->setText(QStringLiteral("nine"));
            save->click();
            EXPECT_NE(dialog.result(), int(QDialog::Accepted));
            EXPECT_TRUE(dialog.lblProblem->text().contains(QLatin1String("\"nine\""))) << dialog.lblProblem->text().toStdString();
            EXPECT_FALSE(kept());
            dialog.edMinimum->setText(QStringLiteral("9,5"));
            peakMin->setText(QStringLiteral("1.900"));
            peakMax->setText(QStringLiteral("1.800"));
            save->click();
            EXPECT_NE(dialog.result(), int(QDialog::Accepted));
            EXPECT_TRUE(dialog.lblProblem->text().contains(QLatin1String("peak"))) << dialog.lblProblem->text().toStdString();
            EXPECT_FALSE(kept());
            peakMax->setText(QStringLiteral("2500"));
            save->click();
            EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
        } else {
            // Typed back as kept, in the program's number format.
            EXPECT_EQ(dialog.edMinimum->text(), QStringLiteral("9,5"));
            EXPECT_EQ(peakMin->text(), QStringLiteral("1900"));
            EXPECT_EQ(peakMax->text(), QStringLiteral("2500"));
            EXPECT_EQ(dialog.curveFields[1][0]->text(), QString());
            dialog.reject();
        }
    };
    h->btnEngineLimits->click();
    const auto limits = kept();
    ASSERT_TRUE(limits);
    EXPECT_EQ(limits->compressionMinimum, 9.5);
    ASSERT_EQ(limits->curves.count(vexa::measurements::CurveTest::HP), 1u);
    EXPECT_EQ(limits->curves.at(vexa::measurements::CurveTest::HP).peakMin, 1900);
    EXPECT_EQ(limits->curves.at(vexa::measurements::CurveTest::HP).peakMax, 2500);
    h->btnEngineLimits->click();
    EXPECT_EQ(shown, 2);
    // The emulator's common-rail peak (1.762 bar) is below the engine's lowest: a fault.
    setEngineCode(h, QStringLiteral("AJM-1"));
    EXPECT_EQ(h->pnlDiagnosis->level(), Level::Fault);
    EXPECT_TRUE(h->pnlDiagnosis->listedLines().join(QLatin1Char('\n')).contains(QLatin1String("peak at least 1.900,0 bar; measured 1.762,0 bar")))
        << h->pnlDiagnosis->listedLines().join(QLatin1Char('\n')).toStdString();
}

// Curves of one engine compared in the history: its reference is drawn with them, in grey and
// dashed, named as the reference; curves of another engine are compared alone.
TEST_F(DiagnosisWindow, ComparedCurvesOfAnEngineShowItsReference) {
    emulator::TesterOptions o;
    o.hpSamples = 300;
    start(o);
    {
        HistoryStore s(StoreLocation::fromSetting(db()));
        ASSERT_FALSE(s.open());
        KeptTest good;
        good.takenUtc = QDateTime::currentDateTimeUtc().addDays(-7);
        good.kind = TestKind::HighPressure;
        for (int v : tester->curve('A'))
            good.samples.append(qint32(v * 0.9));
        good.vehicle.engineCode = QStringLiteral("AJM-1");
        const auto id = s.keep(good);
        ASSERT_TRUE(id);
        ASSERT_FALSE(s.markReference(*id));
    }
    ASSERT_TRUE(read(2));
    ASSERT_TRUE(read(2));
    ASSERT_TRUE(newestKept());
    HistoryForm* h = openHistory();
    ASSERT_TRUE(h);
    ASSERT_EQ(h->model()->rowCount(), 3); // the two readings, then the reference
    const auto compare = [h](const QString& engine) -> QList<QLineSeries*> {
        for (int row : {0, 1}) {
            selectRow(h, row);
            setEngineCode(h, engine);
        }
        h->lvTests->selectionModel()->clearSelection();
        for (int row : {0, 1})
            h->lvTests->selectionModel()->select(h->model()->index(row, 0),
                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
        h->btnCompare->click();
        if (!h->compareForm)
            return {};
        QList<QLineSeries*> lines;
        for (QAbstractSeries* series : h->compareForm->chartView->chart()->series())
            if (auto* line = qobject_cast<QLineSeries*>(series))
                lines << line;
        h->compareForm->close();
        return lines;
    };
    const QList<QLineSeries*> withReference = compare(QStringLiteral("ajm 1"));
    ASSERT_EQ(withReference.size(), 3);
    QLineSeries* reference = withReference.first();
    EXPECT_TRUE(reference->name().startsWith(QLatin1String("Reference: "))) << reference->name().toStdString();
    EXPECT_EQ(reference->pen().style(), Qt::DashLine);
    EXPECT_EQ(reference->pen().color(), QColor(0x90, 0x90, 0x90));
    ASSERT_GT(reference->count(), 0);
    // Its points are the kept reference's, not a reading's.
    double highest = 0;
    for (const QPointF& p : reference->points())
        highest = std::max(highest, p.y());
    int peak = 0;
    for (int v : tester->curve('A'))
        peak = std::max(peak, v);
    EXPECT_EQ(highest, double(qint32(peak * 0.9)));
    EXPECT_FALSE(withReference[1]->name().startsWith(QLatin1String("Reference")));
    // Another engine has no reference: the two readings alone.
    EXPECT_EQ(compare(QStringLiteral("CAYC")).size(), 2);
}

} // namespace
} // namespace vexa::test
