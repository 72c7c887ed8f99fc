// Measures and verdict of the longest curve the tester sends (99,998 samples), with an engine's
// limits and a reference, and of a compression result. Prints best and median of many runs
// against the target of 5 ms a curve.
#include "readings/Diagnosis.h"
#include "readings/Measures.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace vexa::measurements;

namespace {

// A rail pressure: a ramp, a plateau with ripple and spikes, then a leak-down.
QList<double> railCurve(qsizetype n) {
    QList<double> y(n);
    for (qsizetype k = 0; k < n; ++k) {
        const double t = double(k) / double(n);
        double v = t < 0.1   ? 3000 * t
                   : t < 0.8 ? 300 + 6 * std::sin(double(k) * 0.05)
                             : 300 * (1 - (t - 0.8) * 5);
        if (k % 9973 == 0)
            v += 400;
        y[k] = v;
    }
    return y;
}

template <typename F> std::pair<double, double> timeRuns(int runs, F&& f) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        f();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    return {ms.front(), ms[ms.size() / 2]};
}

} // namespace

int main() {
    constexpr qsizetype kSamples = 99998;
    const QList<double> curve = railCurve(kSamples);
    EngineLimits engine;
    engine.engineCode = QStringLiteral("BENCH");
    engine.curves[CurveTest::HP] = CurveLimits{250.0, 1900.0, 280.0, 320.0};
    const Reference reference{curveMeasures(curve), QStringLiteral("reference")};

    Verdict last;
    const auto [best, median] = timeRuns(200, [&] {
        const CurveMeasures m = curveMeasures(curve);
        last = evaluate(m, curveRules(CurveTest::HP, &engine, &reference));
    });
    const CurveMeasures m = curveMeasures(curve);
    std::printf("curve of %lld samples, measures and verdict: best %.3f ms, median %.3f ms (target 5 ms)\n",
                static_cast<long long>(kSamples), best, median);
    std::printf("  peak %.1f at %lld, stable %.1f over %lld samples, verdict %s with %lld findings\n", m.peak,
                static_cast<long long>(m.peakIndex), m.stableLevel, static_cast<long long>(m.stableLength),
                qPrintable(levelName(last.level)), static_cast<long long>(last.findings.size()));

    const std::array<double, 6> bar{12.5, 8.8, 8.9, 12.4, 0, 0};
    const auto [cbest, cmedian] = timeRuns(2000, [&] {
        last = evaluate(compressionMeasures(CompressionKind::Petrol, bar),
                        compressionRules(CompressionKind::Petrol, 75));
    });
    std::printf("compression, measures and verdict: best %.4f ms, median %.4f ms\n", cbest, cmedian);
    return 0;
}
