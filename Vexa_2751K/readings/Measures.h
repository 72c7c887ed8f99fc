#pragma once

// The numbers a mechanic reads off a result: per cylinder in bar and as a share of the highest,
// and for a curve its peak, lowest, mean and the level it settles at. Computed once, shown by the
// window, the history, the report and the command line alike.

#include "TestKind.h"

#include <QList>

#include <array>
#include <optional>
#include <span>

namespace vexa::measurements {

struct CylinderMeasure {
    int cylinder = 0; // 1..6
    double bar = 0;
    double percentOfHighest = 0; // 0 when not measured or when every measured cylinder reads 0
    bool measured = false;       // false: an empty place (a four-cylinder engine leaves 5 and 6 at 0)
};

struct CompressionMeasures {
    CompressionKind kind = CompressionKind::Petrol;
    std::array<CylinderMeasure, 6> cylinders{};
    int measuredCount = 0;
    // Over the measured cylinders only; 0 (and cylinder 0) when none is measured.
    double highest = 0;
    int highestCylinder = 0;
    double lowest = 0;
    int lowestCylinder = 0;
    double spread = 0;        // highest minus lowest, in bar
    double lowestPercent = 0; // the lowest as % of the highest
};

// BAR: the six cylinders, cylinder 1 first. A cylinder reading 0 is not measured, unless
// CYLINDERCOUNT says the engine has it (then cylinders 1..count are measured, the rest are not).
CompressionMeasures compressionMeasures(CompressionKind kind, std::span<const double, 6> bar,
                                        std::optional<int> cylinderCount = std::nullopt);

// Two samples belong to one stable stretch while each new one lies within this share of the
// mean of the stretch so far.
inline constexpr double kStableTolerance = 0.05;

struct CurveMeasures {
    qsizetype sampleCount = 0; // 0: an empty curve, every other figure 0
    double peak = 0;
    qsizetype peakIndex = 0; // the first sample at the peak
    double lowest = 0;
    qsizetype lowestIndex = 0;
    double mean = 0;
    // The longest stable stretch (the first of equally long ones): its mean, first sample, length.
    double stableLevel = 0;
    qsizetype stableStart = 0;
    qsizetype stableLength = 0;
};

// Y: the curve's values as plotted (sample k at index k). One pass over the samples.
CurveMeasures curveMeasures(std::span<const double> y);
CurveMeasures curveMeasures(const QList<double>& y);

} // namespace vexa::measurements
