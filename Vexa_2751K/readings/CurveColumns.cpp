#include "CurveColumns.h"

#include <algorithm>
#include <cmath>

namespace vexa::measurements {

namespace {

// Columns beyond the plot's edges whose samples are kept (the line pen is 2 pixels wide).
constexpr double kEdgeColumns = 3;

} // namespace

QList<QPointF> columnSummary(const QList<double>& y, const PixelColumns& columns)
{
    QList<QPointF> out;
    const qsizetype n = y.size();
    if (n == 0)
        return out;
    const auto clampIndex = [n](double x) {
        if (!(x > 0))
            return qsizetype(0);
        return x >= double(n - 1) ? n - 1 : qsizetype(x);
    };
    const double span = columns.xMax - columns.xMin;
    const double width = std::max(1.0, std::ceil(columns.width));
    // The samples a little beyond each end too: the line is clipped at the plot's edge, but a
    // wide pen just outside it still reaches in, and the segments from outside run into it.
    const double margin = span > 0 && columns.width > 0 ? kEdgeColumns * span / columns.width : 0;
    const qsizetype lo = clampIndex(std::floor(columns.xMin - margin));
    const qsizetype hi = std::max(lo, clampIndex(std::ceil(columns.xMax + margin)));
    if (double(hi - lo + 1) <= 2 * width || !(span > 0)) {
        out.reserve(hi - lo + 1);
        for (qsizetype k = lo; k <= hi; ++k)
            out.append(QPointF(double(k), y[k]));
        return out;
    }

    const double scale = columns.width / span;
    const double origin = columns.left - columns.xMin * scale;
    out.reserve(qsizetype(4 * (width + 2)));
    qsizetype k = lo;
    while (k <= hi) {
        // One column: the samples from k up to the first one that falls in the next column.
        const double column = std::floor(origin + double(k) * scale);
        // The first X past this column's right edge; samples below it share the column.
        const double nextX = (column + 1 - origin) / scale;
        qsizetype end = std::min(hi + 1, std::max(k + 1, qsizetype(std::ceil(nextX))));
        // Rounding can put the boundary sample on either side: settle it the way the mapping does.
        while (end <= hi && std::floor(origin + double(end) * scale) <= column)
            ++end;
        while (end - 1 > k && std::floor(origin + double(end - 1) * scale) > column)
            --end;
        qsizetype lowest = k, highest = k;
        for (qsizetype j = k + 1; j < end; ++j) {
            if (y[j] < y[lowest])
                lowest = j;
            if (y[j] > y[highest])
                highest = j;
        }
        const qsizetype last = end - 1;
        // With the samples next to each extreme, the steep strokes into and out of a spike are
        // the very segments of the full line, not a slant across the column.
        const qsizetype reach = columns.extremeNeighbours ? 1 : 0;
        qsizetype picks[8] = {k,       lowest - reach,  lowest,  lowest + reach, highest - reach,
                              highest, highest + reach, last};
        for (qsizetype& p : picks)
            p = std::clamp(p, k, last);
        std::sort(std::begin(picks), std::end(picks));
        qsizetype previous = -1;
        for (qsizetype p : picks) {
            if (p != previous)
                out.append(QPointF(double(p), y[p]));
            previous = p;
        }
        k = end;
    }
    return out;
}

QList<QPointF> samplePoints(const QList<double>& y)
{
    QList<QPointF> out;
    out.reserve(y.size());
    for (qsizetype k = 0; k < y.size(); ++k)
        out.append(QPointF(double(k), y[k]));
    return out;
}

QList<QPointF> levelPoints(qsizetype count, double level)
{
    QList<QPointF> out;
    out.reserve(count);
    for (qsizetype k = 0; k < count; ++k)
        out.append(QPointF(double(k), level));
    return out;
}

} // namespace vexa::measurements
