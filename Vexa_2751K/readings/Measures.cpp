/*
 * Turns raw readings into the figures shown for a result. compressionMeasures walks the six
 * cylinder places once, tracking the highest and lowest, then derives the spread and each
 * cylinder's share of the highest. curveMeasures makes one pass for the peak, the lowest, the mean
 * and the longest stable stretch. Neither function keeps state between calls.
 */
#include "Measures.h"

#include <cmath>

namespace vexa::measurements {

CompressionMeasures compressionMeasures(CompressionKind kind, std::span<const double, 6> bar,
                                        std::optional<int> cylinderCount) {
    CompressionMeasures m;
    m.kind = kind;
    for (int i = 0; i < 6; ++i) {
        CylinderMeasure& c = m.cylinders[size_t(i)];
        c.cylinder = i + 1;
        c.bar = bar[size_t(i)];
        // Without a cylinder count an empty place reads 0; with one, a 0 inside the count is a
        // dead cylinder and must be judged.
        c.measured = cylinderCount ? (i < *cylinderCount) : (c.bar != 0);
        if (!c.measured)
            continue;
        // The first measured cylinder seeds both extremes. Strict comparisons keep the
        // lowest-numbered cylinder on ties, so readings of 12 and 12 give highestCylinder 1.
        if (m.measuredCount == 0 || c.bar > m.highest) {
            m.highest = c.bar;
            m.highestCylinder = c.cylinder;
        }
        if (m.measuredCount == 0 || c.bar < m.lowest) {
            m.lowest = c.bar;
            m.lowestCylinder = c.cylinder;
        }
        ++m.measuredCount;
    }
    if (m.measuredCount == 0)
        return m;
    m.spread = m.highest - m.lowest;
    // If every measured cylinder reads 0, dividing would be by zero, so the shares then stay 0.
    if (m.highest > 0) {
        for (CylinderMeasure& c : m.cylinders)
            if (c.measured)
                c.percentOfHighest = c.bar * 100.0 / m.highest;
        m.lowestPercent = m.lowest * 100.0 / m.highest;
    }
    return m;
}

CurveMeasures curveMeasures(std::span<const double> y) {
    CurveMeasures m;
    const qsizetype n = qsizetype(y.size());
    m.sampleCount = n;
    if (n == 0)
        return m;
    m.peak = m.lowest = y[0];
    double sum = 0;
    // The stretch being grown: its first sample, length and sum.
    qsizetype runStart = 0;
    qsizetype runLength = 0;
    double runSum = 0;
    double bestSum = 0;
    for (qsizetype k = 0; k < n; ++k) {
        const double v = y[size_t(k)];
        sum += v;
        if (v > m.peak) {
            m.peak = v;
            m.peakIndex = k;
        }
        if (v < m.lowest) {
            m.lowest = v;
            m.lowestIndex = k;
        }
        if (runLength > 0) {
            const double runMean = runSum / double(runLength);
            // A sample ends the stretch when it lies more than 5 % from the stretch's mean so far.
            // After 100 and 102 (mean 101), 106 stays in the stretch and 107 breaks it.
            if (std::abs(v - runMean) > kStableTolerance * std::abs(runMean)) {
                // Strict > keeps the earlier of equally long stretches.
                if (runLength > m.stableLength) {
                    m.stableStart = runStart;
                    m.stableLength = runLength;
                    bestSum = runSum;
                }
                // The breaking sample opens the next stretch; it is added just below.
                runStart = k;
                runLength = 0;
                runSum = 0;
            }
        }
        runSum += v;
        ++runLength;
    }
    // The last stretch never meets a breaking sample, so it is compared here.
    if (runLength > m.stableLength) {
        m.stableStart = runStart;
        m.stableLength = runLength;
        bestSum = runSum;
    }
    m.mean = sum / double(n);
    m.stableLevel = bestSum / double(m.stableLength);
    return m;
}

CurveMeasures curveMeasures(const QList<double>& y) {
    return curveMeasures(std::span<const double>(y.constData(), size_t(y.size())));
}

} // namespace vexa::measurements
