#pragma once

// Verdicts with their reasons: a few rules, each with a limit for "check" and one for "fault",
// evaluated on the measures. Every rule that fires gives a finding that names the rule, the
// measured value, the limit and where the limit came from; a verdict also keeps every rule it
// applied, so a kept verdict can be shown later exactly as it was made.

#include "Measures.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

namespace vexa::measurements {

// Ordered: a verdict is the worst level of its findings.
enum class Level { None, Good, Check, Fault };

// Stable names ("none", "good", "check", "fault") for files and the command line.
QString levelName(Level level);
std::optional<Level> levelNamed(QStringView name);
// For people: "no verdict", "good", "check", "fault" (translated).
QString levelText(Level level);

// What a rule looks at.
enum class RuleKind {
    CompressionMinimum, // lowest measured cylinder, bar: fires below
    CompressionPercent, // lowest measured cylinder as % of the highest: fires below
    CompressionSpread,  // highest minus lowest, bar: fires above
    PeakMinimum,        // curve peak: fires below
    PeakMaximum,        // curve peak: fires above
    StableMinimum,      // level of the longest stable stretch: fires below
    StableMaximum,      // fires above
    PeakReference,      // peak, % away from the reference's peak: fires above
    StableReference,    // stable level, % away from the reference's: fires above
};

// Stable names ("compression-minimum", ...) for files and the command line.
QString ruleKindName(RuleKind kind);
std::optional<RuleKind> ruleKindNamed(QStringView name);

struct Rule {
    RuleKind kind = RuleKind::CompressionMinimum;
    std::optional<double> check; // the limit past which the result is "check"
    std::optional<double> fault; // the limit past which the result is "fault"
    double reference = 0;        // reference rules: the reference's value the deviation is taken from
    QString source;              // where the limits come from, in words ("default: ...", "engine AJM", ...)
    bool operator==(const Rule&) const = default;
};

// The rule in plain words with its limits, e.g. "lowest cylinder at least 7,0 bar (check below 10,0 bar)".
QString ruleText(const Rule& rule, const QString& unit);
// The unit a rule's values carry: "bar", "%", or UNIT for curve rules.
QString ruleUnit(RuleKind kind, const QString& curveUnit);

struct Finding {
    RuleKind rule = RuleKind::CompressionMinimum;
    Level level = Level::Check; // check or fault
    double value = 0;           // the measured value (reference rules: the deviation in %)
    double limit = 0;           // the limit it passed
    double reference = 0;       // reference rules: the reference's value
    QString unit;               // of value and limit
    QString source;             // the rule's source
    QList<int> cylinders;       // compression: the cylinders concerned (the lowest ones)
    bool operator==(const Finding&) const = default;
};

// The rule a finding broke in plain words with the limit it passed: "lowest cylinder at least
// 7,0 bar", "stable level within ±20 % of the reference's 300,0 bar" (translated).
QString findingRule(const Finding& finding);
// One line for people: "fault: lowest cylinder at least 7,0 bar; measured 6,5 bar (cylinder 4);
// limit from ..." (translated).
QString findingText(const Finding& finding);

enum class HintKind {
    WetTest,         // petrol, one low cylinder: a wet test, a rise points at rings, none at valves
    NoWetTestDiesel, // diesel, low cylinder: a wet test is not advised
    HeadGasket,      // two neighbouring low cylinders: the head gasket between them
};

struct Hint {
    HintKind kind = HintKind::WetTest;
    QList<int> cylinders;
    bool operator==(const Hint&) const = default;
};

QString hintText(const Hint& hint); // translated

struct Verdict {
    Level level = Level::None; // None when no rule was applied
    QList<Rule> rules;         // every rule applied, with its limits
    QList<Finding> findings;   // one per rule that fired, in the order of RULES
    QList<Hint> hints;
    bool operator==(const Verdict&) const = default;
};

// Limits a workshop enters for one engine code. Each is the maker's limit: passing it is a fault.
struct CurveLimits {
    std::optional<double> peakMin;
    std::optional<double> peakMax;
    std::optional<double> stableMin;
    std::optional<double> stableMax;
    bool empty() const { return !peakMin && !peakMax && !stableMin && !stableMax; }
    bool operator==(const CurveLimits&) const = default;
};

struct EngineLimits {
    QString engineCode;                       // normalised (see normaliseEngineCode)
    std::optional<double> compressionMinimum; // bar, lowest cylinder: fault below
    std::optional<double> compressionSpread;  // bar, highest minus lowest: fault above
    std::map<CurveTest, CurveLimits> curves;
    bool operator==(const EngineLimits&) const = default;
};

// Engine codes are compared without case, blanks or dashes: " ajm-1 " is "AJM1".
QString normaliseEngineCode(const QString& code);

// A limit as the workshop types it: empty is "not set"; a number in bar with a comma or a point,
// from 0 up to what a tester can show. False (with nothing set) for anything else.
bool limitFromText(const QString& text, std::optional<double>* limit);
// The limit as it is typed back: the comma, no needless decimals ("7,5", "1800").
QString limitText(const std::optional<double>& limit);
// What is wrong with LIMITS in plain words (a minimum above its maximum), or nothing.
QString limitsProblem(const EngineLimits& limits);

// A known-good curve of the same kind for the same engine code.
struct Reference {
    CurveMeasures measures;
    QString source; // "reference: test 12 of 2026-03-01"
};

// The reference rules: this % away from the reference is "check", this is "fault".
inline constexpr double kReferenceCheckPercent = 10;
inline constexpr double kReferenceFaultPercent = 20;

// The default compression rules of a kind (CompressionWarnPercent gives the check limit of the
// share rule). With ENGINE limits, its minimum and spread replace the defaults' minimum and spread rules.
QList<Rule> compressionRules(CompressionKind kind, int warnPercent, const EngineLimits* engine = nullptr);
// Curves have no built-in rule: the engine's limits of that kind, and the reference rules.
QList<Rule> curveRules(CurveTest test, const EngineLimits* engine = nullptr,
                       const Reference* reference = nullptr);

// Applies RULES to the measures: the verdict with its findings and hints. No rule: Level::None.
// A compression without a measured cylinder gives no verdict either.
Verdict evaluate(const CompressionMeasures& measures, const QList<Rule>& rules);
// UNIT: the curve's ("bar", "mbar"), written with the values and limits of the findings.
Verdict evaluate(const CurveMeasures& measures, const QList<Rule>& rules, const QString& unit = {});

// The verdict as kept in the history and written by the command line (numbers, stable names,
// and the texts of findings and hints for people reading the file).
QJsonObject verdictJson(const Verdict& verdict);
std::optional<Verdict> verdictFromJson(const QJsonObject& json);
QJsonObject measuresJson(const CompressionMeasures& measures);
QJsonObject measuresJson(const CurveMeasures& measures);

} // namespace vexa::measurements
