#pragma once

// A finished reading on the charts, drawn the one way the window draws it: the window after a
// reading, the history for a kept one and the command line for its report all call these.

#include "readings/Compression.h"

#include <QList>

#include <array>

namespace vexa::measurements {

class CompressionChart;
class CurveChart;

// Six bars (cylinder 1 on top) under the test's title.
void showCompressionBars(CompressionChart& chart, CompressionKind kind, const std::array<double, 6>& values);

// The left-axis range, title and value format of test KIND, when it sets them (the curve tests).
void setUpCurveChart(CurveChart& chart, TestKind kind);

// The curve of test KIND; the common-rail curve gets its band under every sample.
void showCurve(CurveChart& chart, TestKind kind, const QList<double>& values);

} // namespace vexa::measurements
