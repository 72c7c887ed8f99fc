/*
 * Puts a finished reading on the charts: compression values become six labelled bars under the
 * kind's title, and a test's curve is shown after the test's axis range, title and value format
 * are applied.
 */
#include "ReadingCharts.h"

#include "CompressionChart.h"
#include "CurveChart.h"
#include "readings/CurveDownload.h"
#include "readings/TestKind.h"

namespace vexa::measurements {

void showCompressionBars(CompressionChart& chart, CompressionKind kind, const std::array<double, 6>& values)
{
    chart.clearBars();
    // Cylinder 6 first: the first bar takes the bottom slot, so cylinder 1 ends up on top.
    for (int n = kCylinders; n >= 1; --n)
        chart.addBar(values[size_t(n - 1)], cylinderBarLabel(n));
    chart.setTitleText(compressionChartTitle(kind));
}

void setUpCurveChart(CurveChart& chart, TestKind kind)
{
    const TestInfo& test = testInfo(kind);
    // Tests that do not set the curve chart leave its range, title and value format as they were.
    if (test.setsCurveChart) {
        chart.setLeftAxisRange(test.axisMin, test.axisMax);
        chart.setTitleText(catalogueText(test.chartTitle));
        chart.setValueFormat(QString::fromLatin1(test.unit), test.tenths ? 1 : 0);
    }
}

void showCurve(CurveChart& chart, TestKind kind, const QList<double>& values)
{
    setUpCurveChart(chart, kind);
    // A band test gets one band sample per value at the download's band level; other tests get no
    // band.
    chart.setCurve(values, testInfo(kind).band ? values.size() : 0, CurveDownload::kBandLevel);
}

} // namespace vexa::measurements
