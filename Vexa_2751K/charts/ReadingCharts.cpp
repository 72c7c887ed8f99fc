#include "ReadingCharts.h"

#include "CompressionChart.h"
#include "CurveChart.h"
#include "readings/CurveDownload.h"
#include "readings/Readings.h"

namespace vexa::measurements {

void showCompressionBars(CompressionChart& chart, CompressionKind kind, const std::array<double, 6>& values)
{
    chart.clearBars();
    // Cylinder 6 first: the first bar takes the bottom slot, so cylinder 1 ends up on top.
    for (int n = kCylinders; n >= 1; --n)
        chart.addBar(values[size_t(n - 1)], cylinderBarLabel(n));
    chart.setTitleText(compressionChartTitle(kind));
}

void setUpCurveChart(CurveChart& chart, int item)
{
    const auto choice = readingChoice(item);
    if (choice && choice->setsCurveChart) {
        chart.setLeftAxisRange(choice->axisMin, choice->axisMax);
        chart.setTitleText(QString::fromLatin1(choice->chartTitle));
    }
}

void showCurve(CurveChart& chart, int item, const QList<double>& values)
{
    setUpCurveChart(chart, item);
    constexpr int kCommonRailItem = 2;
    chart.setCurve(values, item == kCommonRailItem ? values.size() : 0, CurveDownload::kBandLevel);
}

} // namespace vexa::measurements
