#pragma once

// What of a long curve a plot can show: per pixel column, the first, lowest, highest and last
// sample, in their order, and the samples on either side of the lowest and the highest. The
// line through those points covers the same pixels as the line through every sample (a
// single-sample spike included: its strokes up and down are the full line's own segments), at
// a cost that follows the plot's width instead of the curve's length: at most 8 points a column.

#include <QList>
#include <QPointF>

namespace vexa::measurements {

// How X values fall on device pixel columns: X maps to left + (X - xMin) * width / (xMax - xMin),
// and a point lies in the column floor() of that.
struct PixelColumns {
    double xMin = 0;
    double xMax = 1;
    double left = 0;  // device pixels
    double width = 1; // device pixels
    // With the samples either side of each column's lowest and highest: exact to the pixel on
    // screen. Without, at most 4 points a column: for pictures drawn larger than their columns,
    // where a stroke a fraction of a column askew cannot be seen.
    bool extremeNeighbours = true;
};

// The points of the curve y[k] at X = k that a plot over `columns` needs: the samples of the
// visible range and a few columns beyond it, then the next one out on each side, summarised per
// column, or the samples themselves when there are fewer than about two per column.
QList<QPointF> columnSummary(const QList<double>& y, const PixelColumns& columns);

// Every sample as a point (k, y[k]), and a band of `count` points at `level`: one per sample.
QList<QPointF> samplePoints(const QList<double>& y);
QList<QPointF> levelPoints(qsizetype count, double level);

} // namespace vexa::measurements
