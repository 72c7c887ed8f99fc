// Measures and verdicts: compression cases a mechanic meets, curve measures against values worked
// out by hand, and the rules that come from an engine's limits or a reference.
#include "readings/Diagnosis.h"
#include "readings/Measures.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <array>

using namespace vexa::measurements;

namespace {

// One finding the verdict must hold at the same position. Rule and level must match, the value
// must lie within 0.05 and the limit must be exact. Cylinders are 1-based numbers, listed in the
// order given.
struct ExpectedFinding {
    RuleKind rule;
    Level level;
    double value;
    double limit;
    QList<int> cylinders;
};

// Turns a verdict into one line: the level, each finding in square brackets and each hint in
// braces. A failing case's trace then shows everything evaluate produced, not just the field that
// differed.
std::string describe(const Verdict& v) {
    std::string s = levelName(v.level).toStdString() + ":";
    for (const Finding& f : v.findings)
        s += " [" + findingText(f).toStdString() + "]";
    for (const Hint& h : v.hints)
        s += " {" + hintText(h).toStdString() + "}";
    return s;
}

} // namespace

TEST(CompressionVerdict, CasesGiveTheirLevelFindingsAndHints) {
    // This engine entry lowers the absolute minimum to 8.5 bar. "tight" copies it and adds a 0.2
    // bar spread, so readings of 9.0 to 9.3 pass the minimum but fail on spread alone (9.3 − 9.0 =
    // 0.3 > 0.2).
    EngineLimits ajm;
    ajm.engineCode = QStringLiteral("AJM");
    ajm.compressionMinimum = 8.5;
    EngineLimits tight = ajm;
    tight.compressionSpread = 0.2;

    // A zero in bar means an unmeasured cylinder unless cylinderCount reaches it. A null engine
    // means the built-in petrol or diesel limits apply.
    struct Case {
        const char* name;
        CompressionKind kind;
        std::array<double, 6> bar;
        std::optional<int> cylinderCount;
        const EngineLimits* engine;
        Level level;
        QList<ExpectedFinding> findings;
        QList<Hint> hints;
    };
    using R = RuleKind;
    // Worked numbers for the defaults: in "one low" the highest cylinder is 12.5, so 9.0 is 72 %
    // of it (below 75) and 3.5 bar under it (over the 3.0 fault). In every case here the verdict's
    // level is its worst finding's. In "two neighbouring low", 8.8 is 70.4 % and 3.7 bar under,
    // and the spread finding names only cylinder 2, the lowest. With a count of 6, the empty
    // cylinders 5 and 6 read as 0 bar, 12.0 under the rest.
    const Case cases[] = {
        {"all good, four cylinders",
         CompressionKind::Petrol,
         {12.0, 12.5, 12.2, 12.4, 0, 0},
         {},
         nullptr,
         Level::Good,
         {},
         {}},
        {"one low",
         CompressionKind::Petrol,
         {12.5, 12.5, 9.0, 12.4, 12.3, 12.5},
         {},
         nullptr,
         Level::Fault,
         {{R::CompressionMinimum, Level::Check, 9.0, 10.0, {3}},
          {R::CompressionPercent, Level::Check, 72.0, 75.0, {3}},
          {R::CompressionSpread, Level::Fault, 3.5, 3.0, {3}}},
         {{HintKind::WetTest, {3}}}},
        {"two neighbouring low",
         CompressionKind::Petrol,
         {12.5, 8.8, 8.9, 12.4, 0, 0},
         {},
         nullptr,
         Level::Fault,
         {{R::CompressionMinimum, Level::Check, 8.8, 10.0, {2, 3}},
          {R::CompressionPercent, Level::Check, 70.4, 75.0, {2, 3}},
          {R::CompressionSpread, Level::Fault, 3.7, 3.0, {2}}},
         {{HintKind::HeadGasket, {2, 3}}}},
        {"below the absolute minimum, all alike",
         CompressionKind::Petrol,
         {6.5, 6.6, 6.8, 6.7, 0, 0},
         {},
         nullptr,
         Level::Fault,
         {{R::CompressionMinimum, Level::Fault, 6.5, 7.0, {1, 2, 3, 4}}},
         {}},
        {"empty 5 and 6 counted by the cylinder count",
         CompressionKind::Petrol,
         {12.0, 12.0, 12.0, 12.0, 0, 0},
         6,
         nullptr,
         Level::Fault,
         {{R::CompressionMinimum, Level::Fault, 0, 7.0, {5, 6}},
          {R::CompressionPercent, Level::Fault, 0, 70.0, {5, 6}},
          {R::CompressionSpread, Level::Fault, 12.0, 3.0, {5}}},
         {{HintKind::HeadGasket, {5, 6}}}},
        {"empty 5 and 6 left out by a count of 4",
         CompressionKind::Petrol,
         {12.0, 12.0, 12.0, 12.0, 0, 0},
         4,
         nullptr,
         Level::Good,
         {},
         {}},
        {"low by the defaults",
         CompressionKind::Petrol,
         {9.0, 9.2, 9.1, 9.3, 0, 0},
         {},
         nullptr,
         Level::Check,
         {{R::CompressionMinimum, Level::Check, 9.0, 10.0, {1, 2, 3, 4}}},
         {}},
        {"good by the engine's minimum",
         CompressionKind::Petrol,
         {9.0, 9.2, 9.1, 9.3, 0, 0},
         {},
         &ajm,
         Level::Good,
         {},
         {}},
        {"the engine's spread",
         CompressionKind::Petrol,
         {9.0, 9.2, 9.1, 9.3, 0, 0},
         {},
         &tight,
         Level::Fault,
         {{R::CompressionSpread, Level::Fault, 0.3, 0.2, {1}}},
         {{HintKind::WetTest, {1}}}},
        {"diesel, one low",
         CompressionKind::Diesel,
         {27.0, 27.5, 23.0, 27.0, 0, 0},
         {},
         nullptr,
         Level::Fault,
         {{R::CompressionMinimum, Level::Check, 23.0, 24.0, {3}},
          {R::CompressionSpread, Level::Fault, 4.5, 3.0, {3}}},
         {{HintKind::NoWetTestDiesel, {3}}}},
        {"diesel, 2.5 bar apart",
         CompressionKind::Diesel,
         {30.0, 30.5, 28.0, 30.0, 29.5, 30.0},
         {},
         nullptr,
         Level::Check,
         {{R::CompressionSpread, Level::Check, 2.5, 2.0, {3}}},
         {{HintKind::NoWetTestDiesel, {3}}}},
        {"nothing measured", CompressionKind::Petrol, {0, 0, 0, 0, 0, 0}, {}, nullptr, Level::None, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CompressionMeasures m = compressionMeasures(c.kind, c.bar, c.cylinderCount);
        // 75 is the percentage below which a cylinder gets a Check; the defaults test shows the
        // passed value as rule 1's check level. In "diesel, one low", 23.0 is 83.6 % of 27.5, so
        // only minimum and spread fire. In "diesel, 2.5 bar apart", 30.5 − 28.0 = 2.5 lies between
        // the diesel spread check 2.0 and fault 3.0, hence Check.
        const Verdict v = evaluate(m, compressionRules(c.kind, 75, c.engine));
        SCOPED_TRACE(describe(v));
        EXPECT_EQ(v.level, c.level);
        // ASSERT rather than EXPECT, so the loop below never indexes past the verdict's findings.
        ASSERT_EQ(v.findings.size(), c.findings.size());
        for (qsizetype i = 0; i < c.findings.size(); ++i) {
            const Finding& f = v.findings[i];
            const ExpectedFinding& e = c.findings[i];
            EXPECT_EQ(f.rule, e.rule) << i;
            EXPECT_EQ(f.level, e.level) << i;
            // A tolerance is used because values such as 3.7 (12.5 − 8.8) come from floating-point
            // subtraction.
            EXPECT_NEAR(f.value, e.value, 0.05) << i;
            EXPECT_DOUBLE_EQ(f.limit, e.limit) << i;
            EXPECT_EQ(f.cylinders, e.cylinders) << i;
            // Every finding must name where its limit came from, whether that is the default or
            // the engine entry.
            EXPECT_FALSE(f.source.isEmpty());
        }
        EXPECT_EQ(v.hints, c.hints);
        // The three rules are minimum, percent of highest and spread, and all are present whenever
        // anything was measured. With nothing measured, the verdict keeps no rules.
        EXPECT_EQ(v.rules.size(), c.level == Level::None ? 0 : 3);
    }
}

TEST(CompressionVerdict, SourcesNameTheEngineOrTheDefault) {
    EngineLimits e;
    e.engineCode = QStringLiteral("CAYC");
    e.compressionMinimum = 20;
    // Default diesel rules, in order minimum, percent, spread: 24 bar check with 18 fault, the
    // passed 80 with 70 fault, and 2 bar check with 3 bar fault.
    const QList<Rule> defaults = compressionRules(CompressionKind::Diesel, 80);
    const QList<Rule> engine = compressionRules(CompressionKind::Diesel, 80, &e);
    ASSERT_EQ(defaults.size(), 3);
    ASSERT_EQ(engine.size(), 3);
    EXPECT_EQ(defaults[0].check, 24.0);
    EXPECT_EQ(defaults[0].fault, 18.0);
    EXPECT_EQ(defaults[1].check, 80.0); // CompressionWarnPercent
    EXPECT_EQ(defaults[1].fault, 70.0);
    EXPECT_EQ(defaults[2].check, 2.0);
    EXPECT_EQ(defaults[2].fault, 3.0);
    // The engine's 20 bar minimum replaces the default pair as the fault level and leaves no check
    // level.
    EXPECT_EQ(engine[0].fault, 20.0);
    EXPECT_FALSE(engine[0].check);
    // The engine code appears only in the source of rules taken from the engine entry.
    EXPECT_TRUE(engine[0].source.contains(QLatin1String("CAYC")));
    EXPECT_FALSE(defaults[0].source.contains(QLatin1String("CAYC")));
    EXPECT_EQ(engine[2], defaults[2]); // no spread for this engine: the default stays
}

TEST(CompressionMeasuresTest, SharesOfTheHighestAndSpread) {
    // Cylinder 3 reads 0 and is skipped, leaving three measured. The highest is 12.5 on cylinder 2
    // and the lowest 10.0 on cylinder 1, so the spread is 2.5. The shares are 10/12.5 = 80 % and
    // 11/12.5 = 88 %, and the unmeasured cylinder keeps 0 %.
    const std::array<double, 6> bar{10.0, 12.5, 0, 11.0, 0, 0};
    const CompressionMeasures m = compressionMeasures(CompressionKind::Petrol, bar);
    EXPECT_EQ(m.measuredCount, 3);
    EXPECT_EQ(m.highestCylinder, 2);
    EXPECT_EQ(m.lowestCylinder, 1);
    EXPECT_DOUBLE_EQ(m.spread, 2.5);
    EXPECT_DOUBLE_EQ(m.cylinders[0].percentOfHighest, 80.0);
    EXPECT_DOUBLE_EQ(m.cylinders[3].percentOfHighest, 88.0);
    EXPECT_FALSE(m.cylinders[2].measured);
    EXPECT_DOUBLE_EQ(m.cylinders[2].percentOfHighest, 0);
}

TEST(CurveMeasuresTest, HandComputedFixtures) {
    struct Case {
        const char* name;
        QList<double> y;
        CurveMeasures expected;
    };
    // {count, peak, peakIndex, lowest, lowestIndex, mean, stableLevel, stableStart, stableLength}
    const Case cases[] = {
        // 100, 101, 99, 100, 102 each lie within 5 % of the mean before them; 50 does not.
        {"plateau", {0, 10, 100, 101, 99, 100, 102, 50, 0}, {9, 102, 6, 0, 0, 562.0 / 9, 100.4, 2, 5}},
        // The spike breaks the first run of 5s; the longer second run wins.
        {"spike", {5, 5, 5, 40, 5, 5, 5, 5}, {8, 40, 3, 5, 0, 9.375, 5, 4, 4}},
        // 96 is within 5 % of 100, 92 is 6 away from their mean 98; later runs are no longer.
        {"decay", {100, 96, 92, 88, 84}, {5, 100, 0, 84, 4, 92, 98, 0, 2}},
        {"flat zero", {0, 0, 0, 0}, {4, 0, 0, 0, 0, 0, 0, 0, 4}},
        {"one sample", {7}, {1, 7, 0, 7, 0, 7, 7, 0, 1}},
        {"empty", {}, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"negative plateau", {-10, -10.4, -9.7, 0}, {4, 0, 3, -10.4, 1, -30.1 / 4, -30.1 / 3, 0, 3}},
    };
    // Worked figures: the plateau's mean is 562 / 9 over all nine samples. Its stable level is the
    // mean of 100, 101, 99, 100, 102, which is 100.4, from index 2 for 5 samples. The spike's mean
    // is (7·5 + 40) / 8 = 9.375. In the negative plateau the first three sum to −30.1 and the
    // trailing 0 is both peak and outside the run. An empty list leaves every measure at zero.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CurveMeasures m = curveMeasures(c.y);
        EXPECT_EQ(m.sampleCount, c.expected.sampleCount);
        EXPECT_DOUBLE_EQ(m.peak, c.expected.peak);
        EXPECT_EQ(m.peakIndex, c.expected.peakIndex);
        EXPECT_DOUBLE_EQ(m.lowest, c.expected.lowest);
        EXPECT_EQ(m.lowestIndex, c.expected.lowestIndex);
        // Means and stable levels use a tolerance because fractions such as 562 / 9 and −30.1 / 3
        // are not exact in binary.
        EXPECT_NEAR(m.mean, c.expected.mean, 1e-9);
        EXPECT_NEAR(m.stableLevel, c.expected.stableLevel, 1e-9);
        EXPECT_EQ(m.stableStart, c.expected.stableStart);
        EXPECT_EQ(m.stableLength, c.expected.stableLength);
    }
}

TEST(CurveVerdict, EngineLimitsAndReference) {
    EngineLimits e;
    e.engineCode = QStringLiteral("OM651");
    // The cases read these four values as a peak range of 250 to 1900 and a stable range of 280 to
    // 320. A stable level of 330 breaks the maximum, and 200 breaks both minimums.
    e.curves[CurveTest::HP] = CurveLimits{250.0, 1900.0, 280.0, 320.0};
    // The reference is a measured curve plus its label. Its stable level of 300 and peak of 600
    // are the bases for the percentage rules below.
    Reference ref{curveMeasures(QList<double>{300, 300, 300, 600}), QStringLiteral("reference: test 7")};
    ASSERT_DOUBLE_EQ(ref.measures.stableLevel, 300);
    ASSERT_DOUBLE_EQ(ref.measures.peak, 600);

    struct Case {
        const char* name;
        QList<double> y;
        const EngineLimits* engine;
        const Reference* reference;
        Level level;
        QList<std::pair<RuleKind, Level>> findings;
    };
    // Against the reference, 310 is 3.3 % over and passes, 336 is 12 % over and gives a Check, and
    // 225 is 25 % under and gives a Fault. In that last case the 690 peak is also 15 % over 600, a
    // Check. With neither engine nor reference there are no rules, and an empty curve gets no
    // level even with both.
    const Case cases[] = {
        {"no rules for a curve", {300, 300, 600}, nullptr, nullptr, Level::None, {}},
        {"within the engine's limits", {300, 300, 600}, &e, nullptr, Level::Good, {}},
        {"stable level too high",
         {330, 330, 600},
         &e,
         nullptr,
         Level::Fault,
         {{RuleKind::StableMaximum, Level::Fault}}},
        {"peak too low and stable too low",
         {200, 200, 200},
         &e,
         nullptr,
         Level::Fault,
         {{RuleKind::PeakMinimum, Level::Fault}, {RuleKind::StableMinimum, Level::Fault}}},
        {"like the reference", {310, 310, 310, 620}, nullptr, &ref, Level::Good, {}},
        {"stable 12 % over the reference",
         {336, 336, 336, 620},
         nullptr,
         &ref,
         Level::Check,
         {{RuleKind::StableReference, Level::Check}}},
        {"stable 25 % under, peak 15 % over",
         {225, 225, 225, 690},
         nullptr,
         &ref,
         Level::Fault,
         {{RuleKind::PeakReference, Level::Check}, {RuleKind::StableReference, Level::Fault}}},
        {"an empty curve gets no verdict", {}, &e, &ref, Level::None, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Verdict v = evaluate(curveMeasures(c.y), curveRules(CurveTest::HP, c.engine, c.reference));
        SCOPED_TRACE(describe(v));
        EXPECT_EQ(v.level, c.level);
        ASSERT_EQ(v.findings.size(), c.findings.size());
        for (qsizetype i = 0; i < c.findings.size(); ++i) {
            EXPECT_EQ(v.findings[i].rule, c.findings[i].first);
            EXPECT_EQ(v.findings[i].level, c.findings[i].second);
        }
        // No curve case expects a hint.
        EXPECT_TRUE(v.hints.isEmpty());
    }
    // A 12 % deviation is told as such, against the reference's value.
    const Verdict v =
        evaluate(curveMeasures(QList<double>{336, 336, 336, 620}), curveRules(CurveTest::HP, nullptr, &ref));
    ASSERT_EQ(v.findings.size(), 1);
    // The value is the deviation in percent, (336 − 300) / 300 = 12, against a 10 % limit. The
    // reference's stable level and label are carried along with it.
    EXPECT_NEAR(v.findings[0].value, 12.0, 1e-9);
    EXPECT_DOUBLE_EQ(v.findings[0].limit, 10.0);
    EXPECT_DOUBLE_EQ(v.findings[0].reference, 300.0);
    EXPECT_EQ(v.findings[0].source, QStringLiteral("reference: test 7"));
    // Another engine code's limits give no rule to this one's kind.
    e.curves.clear();
    e.curves[CurveTest::TDI] = CurveLimits{1.0, 2.0, {}, {}};
    EXPECT_TRUE(curveRules(CurveTest::HP, &e).isEmpty());
}

TEST(VerdictJson, KeepsEveryRuleFindingAndHint) {
    const std::array<double, 6> bar{12.5, 8.8, 8.9, 12.4, 0, 0};
    // The same readings as "two neighbouring low", so the round trip has to carry three findings
    // and a hint.
    const Verdict compression = evaluate(compressionMeasures(CompressionKind::Petrol, bar),
                                         compressionRules(CompressionKind::Petrol, 75));
    Reference ref{curveMeasures(QList<double>{300, 300, 600}), QStringLiteral("reference")};
    const Verdict curve =
        evaluate(curveMeasures(QList<double>{200, 200, 700}), curveRules(CurveTest::HP, nullptr, &ref));
    // A default-constructed verdict must survive the round trip as well.
    for (const Verdict& v : {compression, curve, Verdict{}}) {
        const auto back = verdictFromJson(verdictJson(v));
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, v);
    }
    EXPECT_EQ(compression.level, Level::Fault);
    const QJsonObject json = verdictJson(compression);
    EXPECT_EQ(json.value(QLatin1String("level")).toString(), QStringLiteral("fault"));
    const QJsonObject first = json.value(QLatin1String("findings")).toArray().at(0).toObject();
    // Rule text is written with the program's decimal comma.
    EXPECT_EQ(first.value(QLatin1String("rule")).toString(),
              QStringLiteral("lowest cylinder at least 10,0 bar"));
    EXPECT_DOUBLE_EQ(first.value(QLatin1String("value")).toDouble(), 8.8);
    EXPECT_DOUBLE_EQ(first.value(QLatin1String("limit")).toDouble(), 10.0);
    // An unknown level name makes the whole object unreadable.
    EXPECT_FALSE(verdictFromJson(QJsonObject{{QLatin1String("level"), QStringLiteral("splendid")}}));
}

TEST(EngineCode, NormalisedWithoutCaseBlanksOrDashes) {
    // Blanks and dashes are dropped and letters upper-cased; an empty code stays empty.
    const std::pair<const char*, const char*> cases[] = {
        {" ajm-1 ", "AJM1"}, {"OM 651", "OM651"}, {"", ""}, {"cayc", "CAYC"}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(normaliseEngineCode(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

// Limits as a workshop types them, in the program's own number format.
TEST(EngineLimitText, ReadAsTheProgramWritesNumbers) {
    // A comma is the decimal sign and a dot groups thousands, so 1.800 is 1800. The cases accept 0
    // to 9999 and blank text, which means no limit. They reject negatives, 10000, trailing units,
    // nan and inf.
    const struct {
        const char* text;
        bool ok;
        std::optional<double> value;
    } cases[] = {
        {"", true, std::nullopt},      {"   ", true, std::nullopt}, {"7,5", true, 7.5},   {"7.5", true, 7.5},
        {" 12 ", true, 12},            {"1.800", true, 1800},       {"1.800,5", true, 1800.5},
        {"12.345", false, std::nullopt},       {"0", true, 0},              {"9999", true, 9999}, {"-1", false, std::nullopt},
        {"10000", false, std::nullopt}, {"abc", false, std::nullopt}, {"7,5 bar", false, std::nullopt},
        {"nan", false, std::nullopt},  {"inf", false, std::nullopt},
    };
    for (const auto& c : cases) {
        // Starting from 42 shows that both a blank entry and a rejected one leave the limit empty
        // rather than untouched.
        std::optional<double> v = 42.0;
        EXPECT_EQ(limitFromText(QString::fromUtf8(c.text), &v), c.ok) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
    // Written back so that reading it again gives the same limit.
    for (const double v : {7.5, 1800.0, 0.25, 9999.0}) {
        std::optional<double> back;
        ASSERT_TRUE(limitFromText(limitText(v), &back)) << v;
        EXPECT_EQ(back, v);
    }
    // Whole numbers get no decimal part, and a missing limit gives an empty string.
    EXPECT_EQ(limitText(7.5), QStringLiteral("7,5"));
    EXPECT_EQ(limitText(1800.0), QStringLiteral("1800"));
    EXPECT_EQ(limitText(std::nullopt), QString());

    EngineLimits l;
    // A peak pair whose first value exceeds its second is reported under the test's caption. A
    // stable pair the wrong way round is reported as such, and an ordered set gives no problem
    // text.
    l.curves[CurveTest::Turbo] = {1.2, 1.0, std::nullopt, std::nullopt};
    EXPECT_TRUE(limitsProblem(l).contains(QStringLiteral("Turbo pressure"))) << limitsProblem(l).toStdString();
    l.curves[CurveTest::Turbo] = {1.0, 1.2, 2.0, 1.5};
    EXPECT_TRUE(limitsProblem(l).contains(QStringLiteral("stable level"))) << limitsProblem(l).toStdString();
    l.curves[CurveTest::Turbo] = {1.0, 1.2, 1.0, 1.5};
    EXPECT_EQ(limitsProblem(l), QString());
}
