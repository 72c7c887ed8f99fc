/*
 * Gives the charts shared fonts, axis ranges and colours. niceAxis uses niceStep to pick a round
 * label step and widens the range to whole steps, and decimalsFor counts the decimals that step
 * needs. Colours travel as one ChartColours set: chartColoursOf reads a chart's current set,
 * darkChartColours supplies the dark one, and applyChartColours writes either back.
 */
#include "ChartStyle.h"

#include <QAbstractAxis>
#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <utility>

namespace vexa::measurements {

QFont chartFont(int pixelHeight, bool bold)
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(pixelHeight);
    f.setBold(bold);
    return f;
}

double niceStep(double span, int maxIntervals)
{
    // A zero, negative or NaN span, or fewer than one interval, falls back to a step of 1.
    if (!(span > 0) || maxIntervals < 1)
        return 1;
    const double raw = span / maxIntervals;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    // Takes the smallest of 1, 2, 5 or 10 times the power of ten that reaches the raw step; for
    // example, a span of 37 over 8 intervals gives raw 4.625, power 1 and step 5.
    for (double m : {1.0, 2.0, 5.0, 10.0}) {
        if (m * power >= raw * (1 - 1e-9))
            return m * power;
    }
    return 10 * power;
}

AxisSteps niceAxis(double lo, double hi, int maxIntervals, double minStep)
{
    AxisSteps s;
    if (hi < lo)
        std::swap(lo, hi);
    // Equal ends still get a range: 0 to 0 with minStep 1 takes step 1, and the check below then
    // makes max 1.
    const double span = hi - lo > 0 ? hi - lo : 1;
    s.step = std::max(niceStep(span, maxIntervals), minStep);
    s.min = std::floor(lo / s.step) * s.step;
    s.max = std::ceil(hi / s.step) * s.step;
    if (s.max <= s.min)
        s.max = s.min + s.step;
    return s;
}

int decimalsFor(double step)
{
    if (!(step > 0) || step >= 1)
        return 0;
    // The 1e-9 stops an exact power of ten from rounding up, so 0.1 gives 1 decimal and 0.05 gives
    // 2.
    return int(std::ceil(-std::log10(step) - 1e-9));
}

ChartColours chartColoursOf(const QChart* chart)
{
    ChartColours c;
    c.panel = chart->backgroundBrush();
    c.border = chart->backgroundPen().color();
    c.title = chart->titleBrush();
    const QList<QAbstractAxis*> axes = chart->axes();
    if (!axes.isEmpty()) {
        c.labels = axes.first()->labelsBrush();
        c.grid = axes.first()->gridLineColor();
        c.axisLine = axes.first()->linePenColor();
    }
    // Bar labels fall back to the axis label colour; in the loop below, the last bar series that
    // has sets decides.
    c.barLabels = c.labels.color();
    for (QAbstractSeries* s : chart->series()) {
        if (auto* bars = qobject_cast<QAbstractBarSeries*>(s); bars && !bars->barSets().isEmpty())
            c.barLabels = bars->barSets().first()->labelColor();
    }
    return c;
}

ChartColours darkChartColours()
{
    const QColor text(0xE8, 0xE8, 0xE8);
    return {QBrush(QColor(0x26, 0x26, 0x26)), QColor(0x5A, 0x5A, 0x5A), QBrush(text), QBrush(text),
            QColor(0x48, 0x48, 0x48), QColor(0x8A, 0x8A, 0x8A), text};
}

bool isDarkPalette(const QPalette& palette) { return palette.color(QPalette::Window).lightness() < 128; }

void applyChartColours(QChart* chart, const ChartColours& colours)
{
    chart->setBackgroundBrush(colours.panel);
    QPen border = chart->backgroundPen();
    border.setColor(colours.border);
    chart->setBackgroundPen(border);
    chart->setTitleBrush(colours.title);
    for (QAbstractAxis* axis : chart->axes()) {
        axis->setLabelsBrush(colours.labels);
        axis->setTitleBrush(colours.labels);
        axis->setGridLineColor(colours.grid);
        axis->setLinePenColor(colours.axisLine);
    }
    for (QAbstractSeries* s : chart->series()) {
        if (auto* bars = qobject_cast<QAbstractBarSeries*>(s)) {
            for (QBarSet* set : bars->barSets())
                set->setLabelColor(colours.barLabels);
        }
    }
}

} // namespace vexa::measurements
