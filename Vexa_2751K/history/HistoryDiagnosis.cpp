/*
 * Turns a kept test into measures and a verdict. Compression tests become six cylinder pressures
 * in bar and curves become their plotted values. The rules come from the engine limits and, for
 * curves, from a reference test. The store-based diagnose looks both up for the chosen engine code
 * and passes them as pointers to the plain one, where null means the defaults and no reference
 * rule.
 */
#include "HistoryDiagnosis.h"

#include <QCoreApplication>
#include <QLocale>

namespace vexa::history {

namespace m = vexa::measurements;

m::CompressionMeasures compressionMeasures(const KeptTest& test, std::optional<int> cylinderCount) {
    std::array<double, 6> bar{};
    // Cylinders 1 to 6 go into slots 0 to 5.
    for (int n = 1; n <= 6; ++n)
        bar[size_t(n - 1)] = test.cylinderBar(n);
    // A kind with no compression kind is measured as Petrol.
    const auto kind = m::testInfo(test.kind).compression.value_or(m::CompressionKind::Petrol);
    return m::compressionMeasures(kind, bar, cylinderCount);
}

m::CurveMeasures curveMeasures(const KeptTest& test) {
    QList<double> y(test.samples.size());
    for (qsizetype i = 0; i < y.size(); ++i)
        y[i] = test.sampleValue(i);
    return m::curveMeasures(y);
}

TestDiagnosis diagnose(const KeptTest& test, int warnPercent, const m::EngineLimits* engine,
                       const KeptTest* reference) {
    TestDiagnosis d;
    const m::TestInfo& info = m::testInfo(test.kind);
    // Compression tests return here, with no curve and no reference.
    if (info.compression) {
        d.compression = compressionMeasures(test);
        d.verdict = m::evaluate(*d.compression, m::compressionRules(*info.compression, warnPercent, engine));
        return d;
    }
    d.curve = curveMeasures(test);
    std::optional<m::Reference> ref;
    // A reference is used only if it is of the same kind and is not this test. A test with id 0
    // takes any reference.
    if (reference && reference->kind == test.kind && (test.id == 0 || reference->id != test.id)) {
        d.reference = *reference;
        const QString date =
            QLocale::c().toString(reference->takenUtc.toLocalTime(), QStringLiteral("yyyy-MM-dd"));
        ref = m::Reference{curveMeasures(*reference),
                           QCoreApplication::translate("Diagnosis", "reference: test %1 of %2")
                               .arg(reference->id)
                               .arg(date)};
    }
    d.verdict = m::evaluate(*d.curve, m::curveRules(*info.curve, engine, ref ? &*ref : nullptr),
                            QString::fromLatin1(info.unit));
    return d;
}

TestDiagnosis diagnose(HistoryStore* store, const KeptTest& test, int warnPercent,
                       const QString& engineCode) {
    // An argument that is blank after trimming falls back to the vehicle's code, and the code is
    // normalised before lookup.
    const QString code =
        m::normaliseEngineCode(engineCode.trimmed().isEmpty() ? test.vehicle.engineCode : engineCode);
    std::optional<m::EngineLimits> engine;
    std::optional<KeptTest> reference;
    // An empty code, or a missing or closed store, skips both lookups and leaves the defaults.
    if (store && store->isOpen() && !code.isEmpty()) {
        engine = store->engineLimits(code);
        if (!isCompression(test.kind))
            reference = store->reference(test.kind, code);
    }
    return diagnose(test, warnPercent, engine ? &*engine : nullptr, reference ? &*reference : nullptr);
}

} // namespace vexa::history
