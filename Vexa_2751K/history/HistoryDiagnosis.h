#pragma once

// A kept test judged with what the history holds: the limits of the vehicle's engine code and the
// reference curve of its kind for that code.

#include "HistoryStore.h"
#include "KeptTest.h"

#include "readings/Diagnosis.h"

#include <optional>

namespace vexa::history {

struct TestDiagnosis {
    std::optional<vexa::measurements::CompressionMeasures> compression; // compression tests
    std::optional<vexa::measurements::CurveMeasures> curve;             // curves
    vexa::measurements::Verdict verdict;
    std::optional<KeptTest> reference; // curves: the known-good one the verdict compared with
};

// The measures of TEST: cylinders in bar, or the curve as plotted.
vexa::measurements::CompressionMeasures compressionMeasures(const KeptTest& test,
                                                            std::optional<int> cylinderCount = std::nullopt);
vexa::measurements::CurveMeasures curveMeasures(const KeptTest& test);

// Judges TEST with ENGINE's limits (none: the defaults) and, for a curve, REFERENCE (a kept test
// of the same kind; itself gives no reference rule). WARNPERCENT is CompressionWarnPercent.
TestDiagnosis diagnose(const KeptTest& test, int warnPercent, const vexa::measurements::EngineLimits* engine,
                       const KeptTest* reference);

// The same with the limits and the reference the history holds for ENGINECODE, or, when that is
// empty, for the test's vehicle's engine code. STORE may be null or closed: the defaults.
TestDiagnosis diagnose(HistoryStore* store, const KeptTest& test, int warnPercent,
                       const QString& engineCode = {});

} // namespace vexa::history
