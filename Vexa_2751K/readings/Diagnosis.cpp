/*
 * Turns compression and pressure-curve measures into a verdict. Rule lists come from built-in
 * defaults, an engine's own limits or a reference reading. Each rule is judged against one
 * measure, and the findings set the overall level. Low compression cylinders also yield follow-up
 * hints. The same verdict is written to and read back from JSON through fixed names. The file also
 * builds the translated texts for rules, findings and hints, and reads and writes limits as the
 * user types them.
 */
#include "Diagnosis.h"

#include "Compression.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <set>

namespace vexa::measurements {

namespace {

// Every number in rule and finding texts goes through here: one decimal, a comma as separator and
// no padding, so 12.3 reads "12,3".
QString number(double v) {
    return formatDecimal1(v, 0);
}

struct LevelName {
    Level level;
    const char* name;
};
// Fixed names of the levels as stored in JSON. levelName and levelNamed walk this table in both
// directions, so a name not listed reads back as no level.
constexpr LevelName kLevelNames[] = {
    {Level::None, "none"}, {Level::Good, "good"}, {Level::Check, "check"}, {Level::Fault, "fault"}};

// Per rule kind: its JSON id, the direction judge() tests, and whether its limits are percentages
// away from a reference value instead of values in the measure's unit.
struct RuleName {
    RuleKind kind;
    const char* name;
    bool above;     // fires above its limits (below otherwise)
    bool reference; // its limits are % away from a reference
};
constexpr RuleName kRuleNames[] = {
    {RuleKind::CompressionMinimum, "compression-minimum", false, false},
    {RuleKind::CompressionPercent, "compression-percent", false, false},
    {RuleKind::CompressionSpread, "compression-spread", true, false},
    {RuleKind::PeakMinimum, "peak-minimum", false, false},
    {RuleKind::PeakMaximum, "peak-maximum", true, false},
    {RuleKind::StableMinimum, "stable-minimum", false, false},
    {RuleKind::StableMaximum, "stable-maximum", true, false},
    {RuleKind::PeakReference, "peak-reference", true, true},
    {RuleKind::StableReference, "stable-reference", true, true},
};

// A linear search of the table. A kind missing from it gets the first entry,
// compression-minimum's, so that entry's name and its below-limit direction.
const RuleName& ruleInfo(RuleKind kind) {
    for (const RuleName& r : kRuleNames)
        if (r.kind == kind)
            return r;
    return kRuleNames[0];
}

struct HintName {
    HintKind kind;
    const char* name;
};
constexpr HintName kHintNames[] = {{HintKind::WetTest, "wet-test"},
                                   {HintKind::NoWetTestDiesel, "no-wet-test-diesel"},
                                   {HintKind::HeadGasket, "head-gasket"}};

// Hint kinds map to their JSON ids in both directions. An unknown id reads as nullopt, which makes
// verdictFromJson reject the whole object.
QString hintKindName(HintKind kind) {
    for (const HintName& h : kHintNames)
        if (h.kind == kind)
            return QLatin1String(h.name);
    return {};
}

std::optional<HintKind> hintKindNamed(QStringView name) {
    for (const HintName& h : kHintNames)
        if (name == QLatin1String(h.name))
            return h.kind;
    return std::nullopt;
}

// The level a value reaches under RULE, and the limit it passed.
std::optional<std::pair<Level, double>> judge(const Rule& rule, double value) {
    const bool above = ruleInfo(rule.kind).above;
    const auto passes = [&](double limit) { return above ? value > limit : value < limit; };
    // The fault limit is tested first, so a value past both limits is reported once, as a Fault at
    // the fault limit. The comparisons are strict: a value equal to a limit fires nothing. With
    // check 10 and fault 7 on a below rule, 8,5 gives Check at 10, 6,5 gives Fault at 7, and 10
    // gives nothing.
    if (rule.fault && passes(*rule.fault))
        return std::pair{Level::Fault, *rule.fault};
    if (rule.check && passes(*rule.check))
        return std::pair{Level::Check, *rule.check};
    return std::nullopt;
}

// Joins cylinder numbers for display: {2, 3} gives "2, 3", and an empty list gives an empty
// string.
QString cylinderList(const QList<int>& cylinders) {
    QStringList parts;
    for (int c : cylinders)
        parts.append(QString::number(c));
    return parts.join(QStringLiteral(", "));
}

QJsonArray intArray(const QList<int>& values) {
    QJsonArray a;
    for (int v : values)
        a.append(v);
    return a;
}

// A value that is not an array reads as an empty list, and an entry that is not a number becomes
// 0.
QList<int> intList(const QJsonValue& value) {
    QList<int> out;
    for (const QJsonValue& v : value.toArray())
        out.append(v.toInt());
    return out;
}

// A limit that is not set is left out of the object. getOptional turns a missing or non-numeric
// key back into nullopt, so unset limits survive the round trip.
void putOptional(QJsonObject& o, const char* key, const std::optional<double>& v) {
    if (v)
        o.insert(QLatin1String(key), *v);
}

std::optional<double> getOptional(const QJsonObject& o, const char* key) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isDouble())
        return std::nullopt;
    return v.toDouble();
}

Verdict finish(QList<Rule> rules, QList<Finding> findings, QList<Hint> hints) {
    Verdict v;
    // When no rule was applied there is no verdict (None). With at least one rule, the level
    // starts at Good and rises to the greatest finding level in the enum's order, so one Check
    // among passing rules gives Check.
    v.level = rules.isEmpty() ? Level::None : Level::Good;
    for (const Finding& f : findings)
        v.level = std::max(v.level, f.level);
    v.rules = std::move(rules);
    v.findings = std::move(findings);
    v.hints = std::move(hints);
    return v;
}

} // namespace

QString levelName(Level level) {
    for (const LevelName& l : kLevelNames)
        if (l.level == level)
            return QLatin1String(l.name);
    return {};
}

std::optional<Level> levelNamed(QStringView name) {
    for (const LevelName& l : kLevelNames)
        if (name == QLatin1String(l.name))
            return l.level;
    return std::nullopt;
}

QString levelText(Level level) {
    // These are display texts, translated under the "Diagnosis" context. The stored names stay
    // fixed in kLevelNames.
    switch (level) {
    case Level::None:
        return QCoreApplication::translate("Diagnosis", "no verdict");
    case Level::Good:
        return QCoreApplication::translate("Diagnosis", "good");
    case Level::Check:
        return QCoreApplication::translate("Diagnosis", "check");
    case Level::Fault:
        return QCoreApplication::translate("Diagnosis", "fault");
    }
    return {};
}

QString ruleKindName(RuleKind kind) {
    return QLatin1String(ruleInfo(kind).name);
}

std::optional<RuleKind> ruleKindNamed(QStringView name) {
    for (const RuleName& r : kRuleNames)
        if (name == QLatin1String(r.name))
            return r.kind;
    return std::nullopt;
}

// Compression minimum and spread are in bar, and the percent and reference kinds in %. The curve
// kinds take the unit of the curve being judged.
QString ruleUnit(RuleKind kind, const QString& curveUnit) {
    switch (kind) {
    case RuleKind::CompressionMinimum:
    case RuleKind::CompressionSpread:
        return QStringLiteral("bar");
    case RuleKind::CompressionPercent:
    case RuleKind::PeakReference:
    case RuleKind::StableReference:
        return QStringLiteral("%");
    default:
        return curveUnit;
    }
}

namespace {

// "lowest cylinder at least %1": the rule's words around one limit.
QString ruleWords(RuleKind kind, double limit, double reference, const QString& unit) {
    // The reference kinds show the reference value in place of a unit, so `unit` is read only by
    // the other kinds.
    const QString l = number(limit);
    switch (kind) {
    case RuleKind::CompressionMinimum:
        return QCoreApplication::translate("Diagnosis", "lowest cylinder at least %1 %2").arg(l, unit);
    case RuleKind::CompressionPercent:
        return QCoreApplication::translate("Diagnosis", "lowest cylinder at least %1 % of the highest")
            .arg(l);
    case RuleKind::CompressionSpread:
        return QCoreApplication::translate("Diagnosis", "cylinders at most %1 %2 apart").arg(l, unit);
    case RuleKind::PeakMinimum:
        return QCoreApplication::translate("Diagnosis", "peak at least %1 %2").arg(l, unit);
    case RuleKind::PeakMaximum:
        return QCoreApplication::translate("Diagnosis", "peak at most %1 %2").arg(l, unit);
    case RuleKind::StableMinimum:
        return QCoreApplication::translate("Diagnosis", "stable level at least %1 %2").arg(l, unit);
    case RuleKind::StableMaximum:
        return QCoreApplication::translate("Diagnosis", "stable level at most %1 %2").arg(l, unit);
    case RuleKind::PeakReference:
        return QCoreApplication::translate("Diagnosis", "peak within ±%1 % of the reference's %2")
            .arg(l, number(reference));
    case RuleKind::StableReference:
        return QCoreApplication::translate("Diagnosis", "stable level within ±%1 % of the reference's %2")
            .arg(l, number(reference));
    }
    return {};
}

} // namespace

QString ruleText(const Rule& rule, const QString& unit) {
    const QString u = ruleUnit(rule.kind, unit);
    // Each set limit gets its own clause, check before fault, followed by the source in brackets.
    // The petrol default minimum reads "check: lowest cylinder at least 10,0 bar; fault: lowest
    // cylinder at least 7,0 bar (default: …)". A rule with neither limit gives only the bracketed
    // source.
    QStringList parts;
    if (rule.check)
        parts.append(QCoreApplication::translate("Diagnosis", "check: %1")
                         .arg(ruleWords(rule.kind, *rule.check, rule.reference, u)));
    if (rule.fault)
        parts.append(QCoreApplication::translate("Diagnosis", "fault: %1")
                         .arg(ruleWords(rule.kind, *rule.fault, rule.reference, u)));
    return parts.join(QStringLiteral("; ")) + QStringLiteral(" (") + rule.source + QLatin1Char(')');
}

// Gives the wording of the one limit a finding passed. Reference kinds get an empty unit, since
// their words carry the reference value instead.
QString findingRule(const Finding& finding) {
    return ruleWords(finding.rule, finding.limit, finding.reference,
                     finding.rule == RuleKind::PeakReference || finding.rule == RuleKind::StableReference
                         ? QString()
                         : finding.unit);
}

QString findingText(const Finding& finding) {
    // Example: a Check on compression-minimum at limit 10, with 8,5 bar measured in cylinder 3,
    // reads "check: lowest cylinder at least 10,0 bar; measured 8,5 bar (cylinder 3); limit from
    // …". Reference findings add "away" after the measured distance.
    QString measured = number(finding.value) + QLatin1Char(' ') + finding.unit;
    if (ruleInfo(finding.rule).reference)
        measured = QCoreApplication::translate("Diagnosis", "%1 away").arg(measured);
    if (!finding.cylinders.isEmpty())
        measured += QStringLiteral(" (") +
                    (finding.cylinders.size() == 1 ? QCoreApplication::translate("Diagnosis", "cylinder %1")
                                                   : QCoreApplication::translate("Diagnosis", "cylinders %1"))
                        .arg(cylinderList(finding.cylinders)) +
                    QLatin1Char(')');
    return QCoreApplication::translate("Diagnosis", "%1: %2; measured %3; limit from %4")
        .arg(levelText(finding.level), findingRule(finding), measured, finding.source);
}

QString hintText(const Hint& hint) {
    // Each hint names the cylinders it holds; the head-gasket text expects two neighbours.
    switch (hint.kind) {
    case HintKind::WetTest:
        return QCoreApplication::translate("Diagnosis", "Cylinder %1: try a wet test (a little oil in the "
                                                        "cylinder, then measure again): a rise points at the "
                                                        "rings, no rise at the valves.")
            .arg(cylinderList(hint.cylinders));
    case HintKind::NoWetTestDiesel:
        return QCoreApplication::translate(
                   "Diagnosis",
                   "Cylinder %1: on a diesel a wet test is not advised (oil can damage the engine and the "
                   "result is "
                   "not conclusive); look at the valves, the rings and the injector seal instead.")
            .arg(cylinderList(hint.cylinders));
    case HintKind::HeadGasket:
        return QCoreApplication::translate(
                   "Diagnosis",
                   "Cylinders %1 are neighbours and both low: check the head gasket between them.")
            .arg(cylinderList(hint.cylinders));
    }
    return {};
}

// Drops whitespace and hyphens and upper-cases the rest, so " ab-12 c" and "AB12C" compare equal.
QString normaliseEngineCode(const QString& code) {
    QString out;
    for (QChar c : code)
        if (!c.isSpace() && c != QLatin1Char('-'))
            out.append(c.toUpper());
    return out;
}

QList<Rule> compressionRules(CompressionKind kind, int warnPercent, const EngineLimits* engine) {
    const bool petrol = kind == CompressionKind::Petrol;
    // Always returns three rules, one of each compression kind, in the order minimum, percent,
    // spread. An engine's own minimum or spread becomes a fault-only rule. The defaults carry both
    // a check and a fault limit, in bar.
    QList<Rule> rules;
    // The rule fields in order are kind, check, fault, reference and source. The engine's value is
    // the fault limit and there is no check.
    if (engine && engine->compressionMinimum)
        rules.append(
            {RuleKind::CompressionMinimum, std::nullopt, *engine->compressionMinimum, 0,
             QCoreApplication::translate("Diagnosis", "engine limits for %1").arg(engine->engineCode)});
    else if (petrol)
        rules.append({RuleKind::CompressionMinimum, 10.0, 7.0, 0,
                      QCoreApplication::translate(
                          "Diagnosis", "default: petrol service-manual minimums run from 6,9 to 10,8 bar")});
    else
        rules.append({RuleKind::CompressionMinimum, 24.0, 18.0, 0,
                      QCoreApplication::translate(
                          "Diagnosis", "default: diesel service-manual limits run from 18 to 24 bar")});
    // The percent rule is added whatever the engine: check below warnPercent of the highest
    // cylinder, fault below 70 %. With warnPercent under 70, any value under the check limit is
    // also under the fault limit, so only a Fault can come of it.
    rules.append(
        {RuleKind::CompressionPercent, double(warnPercent), 70.0, 0,
         QCoreApplication::translate(
             "Diagnosis",
             "default: manuals ask 70 to 75 % of the highest; check at CompressionWarnPercent (%1 %)")
             .arg(warnPercent)});
    if (engine && engine->compressionSpread)
        rules.append(
            {RuleKind::CompressionSpread, std::nullopt, *engine->compressionSpread, 0,
             QCoreApplication::translate("Diagnosis", "engine limits for %1").arg(engine->engineCode)});
    else if (petrol)
        rules.append(
            {RuleKind::CompressionSpread, 1.0, 3.0, 0,
             QCoreApplication::translate(
                 "Diagnosis",
                 "default: manuals allow 1 to 3 bar between cylinders; within 10 % is good practice")});
    else
        rules.append({RuleKind::CompressionSpread, 2.0, 3.0, 0,
                      QCoreApplication::translate(
                          "Diagnosis", "default: diesel manuals allow 2 to 3 bar between cylinders")});
    return rules;
}

QList<Rule> curveRules(CurveTest test, const EngineLimits* engine, const Reference* reference) {
    QList<Rule> rules;
    // Engine limits for this test become fault-only rules, one for each limit that is set. A test
    // absent from engine->curves adds none.
    if (engine) {
        const auto it = engine->curves.find(test);
        if (it != engine->curves.end()) {
            const CurveLimits& c = it->second;
            const QString source =
                QCoreApplication::translate("Diagnosis", "engine limits for %1").arg(engine->engineCode);
            const std::pair<RuleKind, std::optional<double>> limits[] = {
                {RuleKind::PeakMinimum, c.peakMin},
                {RuleKind::PeakMaximum, c.peakMax},
                {RuleKind::StableMinimum, c.stableMin},
                {RuleKind::StableMaximum, c.stableMax}};
            for (const auto& [kind, limit] : limits)
                if (limit)
                    rules.append({kind, std::nullopt, *limit, 0, source});
        }
    }
    // A reference at 0 gives no share to compare against.
    if (reference && reference->measures.sampleCount > 0) {
        // Each reference rule carries the reference's own measure, which evaluate() divides by.
        // Its check and fault are percentages away from that measure.
        if (reference->measures.peak != 0)
            rules.append({RuleKind::PeakReference, kReferenceCheckPercent, kReferenceFaultPercent,
                          reference->measures.peak, reference->source});
        if (reference->measures.stableLevel != 0)
            rules.append({RuleKind::StableReference, kReferenceCheckPercent, kReferenceFaultPercent,
                          reference->measures.stableLevel, reference->source});
    }
    return rules;
}

Verdict evaluate(const CompressionMeasures& m, const QList<Rule>& rules) {
    // With no measured cylinder there is nothing to judge: a default Verdict comes back and no
    // rule is recorded.
    if (m.measuredCount == 0)
        return {};
    QList<Finding> findings;
    std::set<int> low;
    for (const Rule& rule : rules) {
        double value = 0;
        switch (rule.kind) {
        case RuleKind::CompressionMinimum:
            value = m.lowest;
            break;
        case RuleKind::CompressionPercent:
            value = m.lowestPercent;
            break;
        case RuleKind::CompressionSpread:
            value = m.spread;
            break;
        default:
            // Curve rules in the list are skipped here and are also left out of the verdict's
            // rules.
            continue;
        }
        const auto judged = judge(rule, value);
        if (!judged)
            continue;
        // The reference stays 0, and the unit is bar or %, from ruleUnit with no curve unit.
        Finding f{rule.kind, judged->first,           value,       judged->second,
                  0,         ruleUnit(rule.kind, {}), rule.source, {}};
        // The cylinders that pass the same limit; for the spread, the lowest one.
        for (const CylinderMeasure& c : m.cylinders) {
            if (!c.measured)
                continue;
            // Cylinders are matched against the limit that fired, not against both. With check 10,
            // fault 7 and cylinders at 9, 6,5 and 11 bar, the finding is a Fault at 7 that lists
            // only the 6,5 bar cylinder, although 9 is under the check limit.
            const bool passes = rule.kind == RuleKind::CompressionMinimum   ? c.bar < f.limit
                                : rule.kind == RuleKind::CompressionPercent ? c.percentOfHighest < f.limit
                                                                            : c.cylinder == m.lowestCylinder;
            if (passes)
                f.cylinders.append(c.cylinder);
        }
        // low gathers the cylinders of every finding, without duplicates, for the hints below.
        low.insert(f.cylinders.begin(), f.cylinders.end());
        findings.append(f);
    }
    QList<Hint> hints;
    std::set<int> paired;
    // Each pair of numbers c and c + 1 that are both low gives a head-gasket hint, so low
    // cylinders 2, 3 and 4 give two hints, {2, 3} and {3, 4}.
    for (int c : low)
        if (low.count(c + 1)) {
            hints.append({HintKind::HeadGasket, {c, c + 1}});
            paired.insert(c);
            paired.insert(c + 1);
        }
    QList<int> alone;
    for (int c : low)
        if (!paired.count(c))
            alone.append(c);
    // The low cylinders in no pair share one hint: a wet test on petrol, or advice against one on
    // diesel. Low {1, 2, 5} gives a head-gasket hint for 1 and 2 and a wet-test hint for 5.
    if (!alone.isEmpty())
        hints.append(
            {m.kind == CompressionKind::Petrol ? HintKind::WetTest : HintKind::NoWetTestDiesel, alone});
    // A whole engine low gives no single cylinder to follow up.
    if (int(low.size()) == m.measuredCount && m.measuredCount > 1)
        hints.clear();
    // Only compression rules count as applied, so a list holding curve rules alone gives level
    // None.
    QList<Rule> applied;
    for (const Rule& r : rules)
        if (r.kind == RuleKind::CompressionMinimum || r.kind == RuleKind::CompressionPercent ||
            r.kind == RuleKind::CompressionSpread)
            applied.append(r);
    return finish(applied, findings, hints);
}

Verdict evaluate(const CurveMeasures& m, const QList<Rule>& rules, const QString& unit) {
    // With no samples there is nothing to judge: a default Verdict comes back.
    if (m.sampleCount == 0)
        return {};
    QList<Finding> findings;
    QList<Rule> applied;
    for (const Rule& rule : rules) {
        double value = 0;
        switch (rule.kind) {
        case RuleKind::PeakMinimum:
        case RuleKind::PeakMaximum:
            value = m.peak;
            break;
        case RuleKind::StableMinimum:
        case RuleKind::StableMaximum:
            value = m.stableLevel;
            break;
        case RuleKind::PeakReference:
            // This is the distance from the reference as a percentage of it, with the sign
            // dropped. A peak of 1100 against a reference of 1000 gives 10, and so does 900.
            // Reference rules fire above their limits.
            value = std::abs(m.peak - rule.reference) * 100.0 / std::abs(rule.reference);
            break;
        case RuleKind::StableReference:
            value = std::abs(m.stableLevel - rule.reference) * 100.0 / std::abs(rule.reference);
            break;
        default:
            continue;
        }
        // Every curve rule counts as applied whether or not it fires, so a curve within all its
        // limits gets Good.
        applied.append(rule);
        const auto judged = judge(rule, value);
        if (!judged)
            continue;
        // Reference findings are in %, the others in the curve's unit. Cylinders stay empty for
        // curves.
        findings.append({rule.kind,
                         judged->first,
                         value,
                         judged->second,
                         rule.reference,
                         ruleInfo(rule.kind).reference ? QStringLiteral("%") : unit,
                         rule.source,
                         {}});
    }
    return finish(applied, findings, {});
}

// check and fault are written only when set, and reference only for reference kinds. A finding's
// "rule" and a hint's "text" are translated words for readers. verdictFromJson does not read them
// back; it rebuilds them from the ids.
QJsonObject verdictJson(const Verdict& v) {
    QJsonObject o;
    o.insert(QLatin1String("level"), levelName(v.level));
    QJsonArray rules;
    for (const Rule& r : v.rules) {
        QJsonObject j{{QLatin1String("id"), ruleKindName(r.kind)}, {QLatin1String("source"), r.source}};
        putOptional(j, "check", r.check);
        putOptional(j, "fault", r.fault);
        if (ruleInfo(r.kind).reference)
            j.insert(QLatin1String("reference"), r.reference);
        rules.append(j);
    }
    o.insert(QLatin1String("rules"), rules);
    QJsonArray findings;
    for (const Finding& f : v.findings) {
        QJsonObject j{{QLatin1String("id"), ruleKindName(f.rule)},
                      {QLatin1String("rule"), findingRule(f)},
                      {QLatin1String("level"), levelName(f.level)},
                      {QLatin1String("value"), f.value},
                      {QLatin1String("limit"), f.limit},
                      {QLatin1String("unit"), f.unit},
                      {QLatin1String("source"), f.source}};
        if (ruleInfo(f.rule).reference)
            j.insert(QLatin1String("reference"), f.reference);
        if (!f.cylinders.isEmpty())
            j.insert(QLatin1String("cylinders"), intArray(f.cylinders));
        findings.append(j);
    }
    o.insert(QLatin1String("findings"), findings);
    QJsonArray hints;
    for (const Hint& h : v.hints)
        hints.append(QJsonObject{{QLatin1String("id"), hintKindName(h.kind)},
                                 {QLatin1String("cylinders"), intArray(h.cylinders)},
                                 {QLatin1String("text"), hintText(h)}});
    o.insert(QLatin1String("hints"), hints);
    return o;
}

std::optional<Verdict> verdictFromJson(const QJsonObject& o) {
    Verdict v;
    // Any unknown level, rule id or hint id rejects the whole object. Missing arrays just give no
    // rules, findings or hints. A missing reference reads as 0 and a missing source as an empty
    // string.
    const auto level = levelNamed(o.value(QLatin1String("level")).toString());
    if (!level)
        return std::nullopt;
    v.level = *level;
    for (const QJsonValue& value : o.value(QLatin1String("rules")).toArray()) {
        const QJsonObject j = value.toObject();
        const auto kind = ruleKindNamed(j.value(QLatin1String("id")).toString());
        if (!kind)
            return std::nullopt;
        v.rules.append({*kind, getOptional(j, "check"), getOptional(j, "fault"),
                        j.value(QLatin1String("reference")).toDouble(),
                        j.value(QLatin1String("source")).toString()});
    }
    for (const QJsonValue& value : o.value(QLatin1String("findings")).toArray()) {
        const QJsonObject j = value.toObject();
        const auto kind = ruleKindNamed(j.value(QLatin1String("id")).toString());
        const auto fl = levelNamed(j.value(QLatin1String("level")).toString());
        if (!kind || !fl)
            return std::nullopt;
        v.findings.append(
            {*kind, *fl, j.value(QLatin1String("value")).toDouble(),
             j.value(QLatin1String("limit")).toDouble(), j.value(QLatin1String("reference")).toDouble(),
             j.value(QLatin1String("unit")).toString(), j.value(QLatin1String("source")).toString(),
             intList(j.value(QLatin1String("cylinders")))});
    }
    for (const QJsonValue& value : o.value(QLatin1String("hints")).toArray()) {
        const QJsonObject j = value.toObject();
        const auto kind = hintKindNamed(j.value(QLatin1String("id")).toString());
        if (!kind)
            return std::nullopt;
        v.hints.append({*kind, intList(j.value(QLatin1String("cylinders")))});
    }
    return v;
}

QJsonObject measuresJson(const CompressionMeasures& m) {
    QJsonArray cylinders;
    for (const CylinderMeasure& c : m.cylinders) {
        QJsonObject j{{QLatin1String("cylinder"), c.cylinder},
                      {QLatin1String("bar"), c.bar},
                      {QLatin1String("measured"), c.measured}};
        // percentOfHighest is written only for measured cylinders, while bar and measured are
        // always written.
        if (c.measured)
            j.insert(QLatin1String("percentOfHighest"), c.percentOfHighest);
        cylinders.append(j);
    }
    return QJsonObject{{QLatin1String("cylinders"), cylinders},
                       {QLatin1String("measuredCount"), m.measuredCount},
                       {QLatin1String("highest"), m.highest},
                       {QLatin1String("highestCylinder"), m.highestCylinder},
                       {QLatin1String("lowest"), m.lowest},
                       {QLatin1String("lowestCylinder"), m.lowestCylinder},
                       {QLatin1String("lowestPercent"), m.lowestPercent},
                       {QLatin1String("spread"), m.spread}};
}

QJsonObject measuresJson(const CurveMeasures& m) {
    // Counts and indices go out as doubles, the number type JSON values hold.
    return QJsonObject{{QLatin1String("sampleCount"), double(m.sampleCount)},
                       {QLatin1String("peak"), m.peak},
                       {QLatin1String("peakIndex"), double(m.peakIndex)},
                       {QLatin1String("lowest"), m.lowest},
                       {QLatin1String("lowestIndex"), double(m.lowestIndex)},
                       {QLatin1String("mean"), m.mean},
                       {QLatin1String("stableLevel"), m.stableLevel},
                       {QLatin1String("stableStart"), double(m.stableStart)},
                       {QLatin1String("stableLength"), double(m.stableLength)}};
}

bool limitFromText(const QString& text, std::optional<double>* limit)
{
    *limit = std::nullopt;
    // A blank text is accepted as no limit: the function returns true with *limit nullopt. On a
    // rejected text *limit stays nullopt as well.
    QString t = text.trimmed();
    if (t.isEmpty())
        return true;
    // Written as the program writes numbers: a comma before the decimals, points between groups
    // of three digits ("1.800" is what the chart shows for 1800); a lone point is also taken
    // as the decimals' mark ("7.5").
    static const QRegularExpression grouped(QStringLiteral("^\\d{1,3}(\\.\\d{3})+$"));
    // "1.800" matches the grouped form and becomes 1800. "1.234,5" has a comma, so its points go
    // and it becomes 1234.5. "7.5" is neither, so it stays 7.5. "12.345" matches, becomes 12345
    // and is then rejected as above 9999.
    if (t.contains(QLatin1Char(',')) || grouped.match(t).hasMatch())
        t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    // The highest a tester shows is 9999 in its unit; a limit beyond it could never be met.
    if (!ok || !std::isfinite(v) || v < 0 || v > 9999)
        return false;
    *limit = v;
    return true;
}

QString limitText(const std::optional<double>& limit)
{
    if (!limit)
        return {};
    // Uses three decimals, then cuts trailing zeros and a bare point: 7.5 gives "7.500", then
    // "7,5". The loop stops once the point is gone, so 1800 keeps its zeros. A fourth decimal is
    // lost to rounding: 7.1234 gives "7,123", which limitFromText reads back as 7.123.
    QString t = QString::number(*limit, 'f', 3);
    while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.'))))
        t.chop(1);
    // No group marks: "1800" reads back the same in any form.
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString limitsProblem(const EngineLimits& limits)
{
    // Returns the first inconsistency met while walking the tests, or an empty string. A minimum
    // equal to its maximum is accepted, and a limit missing on either side is never a problem.
    for (const auto& [test, c] : limits.curves) {
        const QString caption = catalogueText(testInfo(test).caption);
        if (c.peakMin && c.peakMax && *c.peakMin > *c.peakMax)
            return QCoreApplication::translate("vexa::measurements", "%1: the lowest peak is above the highest.").arg(caption);
        if (c.stableMin && c.stableMax && *c.stableMin > *c.stableMax)
            return QCoreApplication::translate("vexa::measurements", "%1: the lowest stable level is above the highest.")
                .arg(caption);
    }
    return {};
}

} // namespace vexa::measurements
