#pragma once

// Looks shared by the two charts.

#include <QColor>
#include <QFont>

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

} // namespace vexa::measurements
