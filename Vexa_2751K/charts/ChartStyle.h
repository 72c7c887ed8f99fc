#pragma once

// Looks shared by the two charts.

#include <QBrush>
#include <QColor>
#include <QFont>

class QChart;
class QPalette;

namespace vexa::measurements {

// The colour a series takes when none is given (the chart theme's first colour).
inline const QColor kAutomaticSeriesColor = QColor(0x20, 0x9f, 0xdf);

// The window's font family at a height in pixels.
QFont chartFont(int pixelHeight, bool bold);

struct AxisSteps {
    double min = 0;
    double max = 1;
    double step = 1;
};

// A label step of 1, 2 or 5 times a power of ten, at least minStep, giving at most about
// maxIntervals intervals; min and max rounded outwards to whole steps.
AxisSteps niceAxis(double lo, double hi, int maxIntervals, double minStep);
// Just the step for a fixed range.
double niceStep(double span, int maxIntervals);
// Decimals needed to write multiples of step.
int decimalsFor(double step);

// The colours of a chart's panel and writing. A chart keeps the ones it was designed with (light)
// and takes the dark ones on a dark desktop; pictures for reports and files are always light.
struct ChartColours {
    QBrush panel; // the light theme's panel is a gradient
    QColor border;
    QBrush title;
    QBrush labels;
    QColor grid;
    QColor axisLine;
    QColor barLabels;
};

// What CHART shows now.
ChartColours chartColoursOf(const QChart* chart);
// The colours for a dark palette: light writing on dark grey, faint grid.
ChartColours darkChartColours();
// A palette whose windows are dark.
bool isDarkPalette(const QPalette& palette);
// Gives CHART's panel, title, axes and bar values these colours.
void applyChartColours(QChart* chart, const ChartColours& colours);

} // namespace vexa::measurements
