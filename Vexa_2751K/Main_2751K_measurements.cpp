// Readings: "Read data", compression replies, curve downloads, the two charts.
#include "Main_2751K.h"

#include "ui/Announce.h"

#include "DiagnosisPanel.h"

#include "charts/CompressionChart.h"
#include "charts/CurveChart.h"
#include "charts/ReadingCharts.h"
#include "history/KeptTest.h"
#include "readings/Compression.h"
#include "readings/CurveDownload.h"
#include "readings/Readings.h"
#include "reports/ReportProject.h"
#include "tester/Protocol.h"
#include "ui/Dialogs.h"
#include "ui/LogMemo.h"
#include "widgets/GradientProgressBar.h"

#include <algorithm>

using namespace vexa::measurements;

void TForm1::setupMeasurements()
{
    // Both charts cover the maker's logo; Chart2 comes later, so it is on top.
    chart1 = new CompressionChart(Panel);
    chart1->setObjectName(QStringLiteral("chart1"));
    chart1->setGeometry(224, 24, 561, 369);
    chart1->hide();

    Chart2 = new CurveChart(Panel);
    Chart2->setObjectName(QStringLiteral("Chart2"));
    Chart2->setGeometry(224, 24, 561, 369);
    Chart2->hide();

    // Under "Select function": the measures and verdict of the reading on the chart.
    pnlDiagnosis = new DiagnosisPanel(Panel);
    pnlDiagnosis->setGeometry(8, 206, 185, 234);
    pnlDiagnosis->hide();
}

void TForm1::btnReaddataClick()
{
    Memo1->clearLog();
    btnReaddata->setEnabled(false);
    pnlDiagnosis->hide(); // it belongs to the reading before
    const auto choice = readingChoice(RadioGroup1ItemIndex());
    if (!choice) {
        btnReaddata->setEnabled(true);
        return;
    }
    const auto started = m_model->session().startReading(*choice);
    // The old curve goes before the new range is set, which spares the chart redoing the old
    // curve's geometry for a range it will not be shown in.
    syncChart2();
    // Set whether or not the firmware check refuses: a refused reading still leaves them on Chart2.
    setUpCurveChart(*Chart2, choice->kind);
    if (started == vexa::session::TesterSession::ReadStart::Refused) {
        vexa::ui::showInformation(
            this, tr("Option not available, 2751K firmware must be updated to enable this function."));
        btnReaddata->setEnabled(true);
    }
}

void TForm1::compressionRead(CompressionKind kind, const QString&, int readable)
{
    chart1->clearBars();
    const std::array<double, 6>& values = m_model->session().compressionValues(kind);
    for (int n = 1; n <= readable; ++n)
        RvProject1->SetParam(cylinderParamName(n), cylinderReportText(n, values[size_t(n - 1)]));
    if (readable < kCylinders)
        return; // what was done so far stays; the chart is not shown
    showCompressionBars(*chart1, kind, values);
    describeCompressionChart(kind, values);
    chart1->show();
    btnReport->setEnabled(true);
    // A late reply (after the no-reply message re-enabled it) still ends in the result view.
    btnReaddata->setEnabled(false);
    judgeAndKeep(vexa::history::keptReading(testInfo(kind).kind, values, m_model->session().deviceFirmwareVersion(),
                                            ProgramVersion));
}

void TForm1::noCurveData()
{
    // "Read data" stays disabled until "Home", as after any finished reading.
    vexa::ui::showInformation(this, tr("No data available !"));
}

void TForm1::curveStarted(CurveTest)
{
    pb1->show(); // the percentage is left as it is
}

void TForm1::curveSample(const CurveDownload::SampleResult& result)
{
    // Repainted only when the whole percentage rises: never backwards, at most 100 times.
    if (result.percent > pb1->percent())
        pb1->setPercent(result.percent);
    if (result.complete) {
        syncChart2();
        describeCurveChart();
        Chart2->show();
        btnReport->setEnabled(true);
        btnReaddata->setEnabled(false);
        endCurveProgress();
        if (const auto test = m_model->session().curve().test()) {
            // Every sample of the curve, in order.
            const QList<double>& values = m_model->session().curve().curveValues();
            judgeAndKeep(vexa::history::keptReading(testInfo(*test).kind, std::span(values.constData(), size_t(values.size())),
                                                    m_model->session().deviceFirmwareVersion(), ProgramVersion));
        }
    }
}

void TForm1::curveEnded() { endCurveProgress(); }

void TForm1::syncChart2()
{
    const CurveDownload& curve = m_model->session().curve();
    if (m_chart2Revision == curve.pointsRevision())
        return;
    m_chart2Revision = curve.pointsRevision();
    Chart2->setCurve(curve.curveValues(), curve.bandCount(), CurveDownload::kBandLevel);
}

void TForm1::endCurveProgress()
{
    pb1->hide();
    pb1->setPercent(0);
}

void TForm1::curveGivenUp(const QString& cause)
{
    endCurveProgress();
    vexa::ui::showInformation(this, tr("The curve download has stopped: %1.\r\nSelect USB>PC function "
                                       "in 2751K and read the data again.")
                                        .arg(cause));
    btnReaddata->setEnabled(m_model->testerHeld());
}

void TForm1::btn1Click()
{
    chart1->clearBars();
    const std::pair<const char*, double> bars[] = {{"Cyl #1", 30},   {"Cyl #2", 40.2}, {"Cyl #3", 50},
                                                   {"Cyl #4", 60},   {"Cyl #5", 70},   {"Cyl #6", 20}};
    for (const auto& [label, value] : bars)
        chart1->addBar(value, QString::fromLatin1(label));
}

void TForm1::hideCharts()
{
    chart1->hide();
    Chart2->hide();
    pnlDiagnosis->hide();
}

QPicture TForm1::chart1Picture() { return chart1->picture(); }

QPicture TForm1::Chart2Picture()
{
    syncChart2();
    return Chart2->picture();
}

// What the charts show, for screen readers: the test and its values with the comma.
void TForm1::describeCompressionChart(CompressionKind kind, const std::array<double, 6>& values)
{
    QStringList cylinders;
    for (int n = 1; n <= kCylinders; ++n)
        cylinders << QStringLiteral("%1: %2").arg(n).arg(formatDecimal1(values[size_t(n - 1)], 1));
    chart1->setAccessibleName(catalogueText(testInfo(kind).caption));
    // Told to screen readers as it appears: the reading is done.
    vexa::ui::announce(chart1, tr("%1, cylinders in bar: %2")
                                   .arg(catalogueText(testInfo(kind).caption), cylinders.join(QStringLiteral("; "))));
}

void TForm1::describeCurveChart()
{
    const CurveDownload& curve = m_model->session().curve();
    const auto test = curve.curveTest();
    const QList<double>& values = curve.curveValues();
    if (!test || values.isEmpty())
        return;
    const TestInfo& info = testInfo(*test);
    const auto [lowest, peak] = std::minmax_element(values.begin(), values.end());
    Chart2->setAccessibleName(catalogueText(info.caption));
    vexa::ui::announce(Chart2, tr("%1: peak %2 %3, lowest %4 %3, %5 samples")
                                   .arg(catalogueText(info.caption), formatDecimal1(*peak, 1),
                                        QString::fromLatin1(info.unit), formatDecimal1(*lowest, 1))
                                   .arg(values.size()));
}
