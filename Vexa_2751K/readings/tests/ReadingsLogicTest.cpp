// The reading logic without a window: reading choices, compression fields, and the curve
// download state machine.
#include "readings/Compression.h"
#include "readings/CurveDownload.h"
#include "readings/Readings.h"
#include "readings/TestKind.h"
#include "testsupport/TestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vexa::measurements;

namespace {

// A compression reply with `field` in cylinder n's place and "0000" elsewhere.
QString compressionReply(const char* tag, int n, const QString& field)
{
    // The reply is the tag, then for each of the kCylinders cylinders a '|' and a four-character
    // field. Only cylinder n gets the given field.
    QString m = QLatin1String(tag);
    for (int c = 1; c <= kCylinders; ++c)
        m += QLatin1Char('|') + (c == n ? field : QStringLiteral("0000"));
    // The reply is padded with NULs to 64 characters. A 10-character tag plus 6 × 5 field
    // characters makes 40, so 24 NULs follow. A reply already 64 long or longer gets none.
    return m + QString(64 - m.size() > 0 ? 64 - m.size() : 0, QChar(u'\0'));
}

// A count reply is the tag, '|', the five-character count field and a closing '|'.
QString countReply(const char* tag, const QString& field) { return QLatin1String(tag) + QLatin1Char('|') + field + QLatin1Char('|'); }

QString sampleReply(const char* tag, int index, const QString& value)
{
    // The index is right-aligned in five places, so the value starts at position 17 after a
    // 10-character tag. 43 NULs follow it.
    return QLatin1String(tag) + QLatin1Char('|') + QStringLiteral("%1").arg(index, 5) + QLatin1Char('|') + value +
           QString(43, QChar(u'\0'));
}

} // namespace

// ---- reading choices ----

TEST(MeasureReadingChoices, TableGivesRequestsRangesTitlesAndGate)
{
    struct Row {
        int item;
        const char* request;
        bool curve;
        double min, max;
        const char* title;
        bool gated;
    };
    // Items 0 and 1 are the compression readings and set no curve chart. Items 2 to 5 are curves
    // with an axis range and title, and the last three are refused for 11.
    const Row rows[] = {
        {0, "2751K_COMG", false, 0, 0, "", false},
        {1, "2751K_COMD", false, 0, 0, "", false},
        {2, "2751K_GAMX", true, 0, 2000, "Common rail high pressure (Bar)", false},
        {3, "2751K_GTMX", true, 0, 3000, "Turbo pressure (mBar)", true},
        {4, "2751K_GFMX", true, 0, 200, "FSI Pressure (Bar)", true},
        {5, "2751K_GDMX", true, 0, 10, "TDI Pressure (Bar)", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.item);
        const auto c = readingChoice(r.item);
        ASSERT_TRUE(c);
        EXPECT_STREQ(c->request, r.request);
        EXPECT_EQ(c->setsCurveChart, r.curve);
        // Only curve choices carry an axis range and chart title.
        if (r.curve) {
            EXPECT_EQ(c->axisMin, r.min);
            EXPECT_EQ(c->axisMax, r.max);
            EXPECT_STREQ(c->chartTitle, r.title);
        }
        // 11 is too old for the gated items; 12 and the unknown 9999 pass everything.
        EXPECT_EQ(readingRefused(*c, 11), r.gated);
        EXPECT_FALSE(readingRefused(*c, 12));
        EXPECT_FALSE(readingRefused(*c, 9999));
    }
    // Items outside 0 to 5 have no choice.
    EXPECT_FALSE(readingChoice(-1));
    EXPECT_FALSE(readingChoice(6));
}

// ---- the test catalogue ----

TEST(MeasureTestCatalogue, EveryTestOnceWithItsNameCaptionUnitScaleAndReport)
{
    struct Row {
        TestKind kind;
        const char* name;
        const char* caption;
        const char* unit;
        double scale;
        std::optional<CompressionKind> compression;
        std::optional<CurveTest> curve;
        const char* layout;
        const char* title;
    };
    const Row rows[] = {
        {TestKind::Petrol, "petrol", "Petrol Compression", "bar", 1, CompressionKind::Petrol, {}, "ProjectCompression", ""},
        {TestKind::Diesel, "diesel", "Diesel Compression", "bar", 1, CompressionKind::Diesel, {}, "ProjectCompression", ""},
        {TestKind::HighPressure, "hp", "High pressure common rail", "bar", 1, {}, CurveTest::HP, "ProjectHighPressure", ""},
        {TestKind::Turbo, "turbo", "Turbo pressure", "mbar", 1, {}, CurveTest::Turbo, "ProjectHighPressure",
         "TURBO PRESSURE"},
        {TestKind::FSI, "fsi", "FSI", "bar", 0.1, {}, CurveTest::FSI, "ProjectHighPressure", "FSI PRESSURE"},
        {TestKind::TDI, "tdi", "TDI", "bar", 0.1, {}, CurveTest::TDI, "ProjectHighPressure", "TDI PRESSURE"},
    };
    // The row count must equal the catalogue size, so a catalogue entry without a row here fails.
    ASSERT_EQ(std::size(rows), testCatalogue().size());
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const TestInfo& t = testInfo(r.kind);
        EXPECT_EQ(t.kind, r.kind);
        EXPECT_STREQ(t.name, r.name);
        EXPECT_STREQ(t.caption, r.caption);
        EXPECT_STREQ(t.unit, r.unit);
        EXPECT_EQ(t.sampleScale(), r.scale);
        EXPECT_EQ(t.compression, r.compression);
        EXPECT_EQ(t.curve, r.curve);
        EXPECT_STREQ(t.reportLayout, r.layout);
        EXPECT_STREQ(t.reportTitle, r.title);
        // Every way in leads to the same entry.
        EXPECT_EQ(testKindNamed(QString::fromLatin1(r.name)), r.kind);
        EXPECT_EQ(readingChoice(readingItem(r.kind))->kind, r.kind);
        if (r.compression) {
            EXPECT_EQ(testInfo(*r.compression).kind, r.kind);
        }
        if (r.curve) {
            EXPECT_EQ(testInfo(*r.curve).kind, r.kind);
            EXPECT_EQ(curveTestForSampleTag(t.sampleTag), r.curve);
            // A sample request for index 1 must begin with the catalogue's sample tag, tying
            // request text to tag.
            EXPECT_EQ(vexa::tester::matchTag(sampleRequest(*r.curve, 1)), t.sampleTag);
        }
        // The main request text must likewise match the test's main tag.
        EXPECT_EQ(vexa::tester::matchTag(QLatin1String(t.request)), t.tag);
    }
    // Lookup is by exact name: "HP" does not find "hp", and an empty name finds nothing.
    EXPECT_FALSE(testKindNamed(u"HP"));
    EXPECT_FALSE(testKindNamed(u""));
    EXPECT_EQ(testNamesText(), QStringLiteral("petrol, diesel, hp, turbo, fsi or tdi"));
}

// ---- compression fields ----

struct CylinderCase {
    // The four characters placed in the reply.
    const char* field;
    const char* logText; // between the prefix and " Bar"
    // The field read as tenths.
    double value;
    const char* reportText; // between "Cylinder # n: " and " Bar"
};

// Makes gtest print a case as its quoted field instead of raw struct bytes.
void PrintTo(const CylinderCase& c, std::ostream* os) { *os << '"' << c.field << '"'; }

class MeasureCylinderField : public ::testing::TestWithParam<CylinderCase> {};

TEST_P(MeasureCylinderField, LogValueAndReportTextForEveryCylinder)
{
    const CylinderCase& c = GetParam();
    // Every cylinder position, under both compression tags, must read the same field alike.
    for (int n = 1; n <= kCylinders; ++n) {
        SCOPED_TRACE(n);
        for (const char* tag : {"2751K_COMG", "2751K_COMD"}) {
            const QString reply = compressionReply(tag, n, QLatin1String(c.field));
            // The log text copies the field with a comma before its last character, so "0123"
            // becomes "012,3". Blanks and sign stay where they were.
            EXPECT_EQ(cylinderLogLine(reply, n),
                      QStringLiteral("Cylinder nº %1..: %2 Bar").arg(n).arg(QLatin1String(c.logText)));
            const auto value = cylinderValue(reply, n);
            ASSERT_TRUE(value);
            EXPECT_DOUBLE_EQ(*value, c.value);
            // The report text is formatted from the value to width 4, so 9.8 becomes " 9,8", while
            // 100.0 runs past the width as "100,0".
            EXPECT_EQ(cylinderReportText(n, *value),
                      QStringLiteral("Cylinder # %1: %2 Bar").arg(n).arg(QLatin1String(c.reportText)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, MeasureCylinderField,
                         ::testing::Values(CylinderCase{"0123", "012,3", 12.3, "12,3"},
                                           CylinderCase{"0098", "009,8", 9.8, " 9,8"},
                                           CylinderCase{"0100", "010,0", 10.0, "10,0"},
                                           CylinderCase{"0000", "000,0", 0.0, " 0,0"},
                                           CylinderCase{"1000", "100,0", 100.0, "100,0"},
                                           CylinderCase{"0999", "099,9", 99.9, "99,9"},
                                           // leading blanks and a sign are accepted
                                           CylinderCase{"  45", "  4,5", 4.5, " 4,5"},
                                           CylinderCase{"-012", "-01,2", -1.2, "-1,2"},
                                           CylinderCase{"9999", "999,9", 999.9, "999,9"}),
                         [](const auto& info) {
                             // Parameter names may hold only letters, digits and underscores, so
                             // blanks become '_' and a minus becomes 'm'. For example, "  45"
                             // gives Field__45 and "-012" gives Fieldm012.
                             std::string name = "Field";
                             for (const char* c = info.param.field; *c; ++c)
                                 name += *c == ' ' ? '_' : *c == '-' ? 'm' : *c;
                             return name;
                         });

TEST(MeasureCylinderFieldErrors, FieldsThatDoNotConvert)
{
    // An all-blank field, a trailing blank, letters and a dot all fail to convert. The leading
    // blanks and sign shown above are accepted.
    for (const char* field : {"    ", "012 ", "01a3", "x123", "12.3"}) {
        SCOPED_TRACE(field);
        EXPECT_FALSE(cylinderValue(compressionReply("2751K_COMG", 3, QLatin1String(field)), 3));
    }
    // A field cut off by the end of the reply.
    EXPECT_FALSE(cylinderValue(QStringLiteral("2751K_COMG|0123"), 2));
}

TEST(MeasureCompressionLog, BlockHasHeadingAndCopiesCharactersOfShortReplies)
{
    const QString reply = compressionReply("2751K_COMD", 1, QStringLiteral("0285"));
    const QStringList lines = compressionLogLines(reply, CompressionKind::Diesel);
    // Nine lines: a blank, the heading, a blank, then one line per cylinder.
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[0], QStringLiteral(" "));
    EXPECT_EQ(lines[1], QStringLiteral("Diesel compression"));
    EXPECT_EQ(lines[2], QStringLiteral(" "));
    EXPECT_EQ(lines[3], QStringLiteral("Cylinder nº 1..: 028,5 Bar"));
    EXPECT_EQ(lines[8], QStringLiteral("Cylinder nº 6..: 000,0 Bar"));
    // The heading names the compression kind passed in, not the one in the reply's tag.
    EXPECT_EQ(compressionLogLines(reply, CompressionKind::Petrol)[1], QStringLiteral("Petrol compression"));

    // Short reply: shorter lines, never an error.
    const QString shortReply = QStringLiteral("2751K_COMG|0123|04");
    EXPECT_EQ(cylinderLogLine(shortReply, 1), QStringLiteral("Cylinder nº 1..: 012,3 Bar"));
    // Only the characters present are copied, so "04" gives "04," and a cylinder past the end
    // gives just the comma.
    EXPECT_EQ(cylinderLogLine(shortReply, 2), QStringLiteral("Cylinder nº 2..: 04, Bar"));
    EXPECT_EQ(cylinderLogLine(shortReply, 6), QStringLiteral("Cylinder nº 6..: , Bar"));
}

TEST(MeasureCompressionText, DecimalFormatGroupsAndPads)
{
    struct Row {
        double value;
        int width;
        const char* text;
    } rows[] = {{12.3, 4, "12,3"}, {9.8, 4, " 9,8"}, {0.0, 4, " 0,0"}, {1234.5, 4, "1.234,5"},
                {1234567.0, 1, "1.234.567,0"}, {-5.0, 4, "-5,0"}, {0.06, 4, " 0,1"}, {99.95, 1, "100,0"}};
    // Values get one decimal after a comma and dots every three integer digits. They are rounded
    // first, then left-padded to the width, so 0.06 gives 0,1 and 99.95 gives 100,0. A width of 1
    // never pads.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(formatDecimal1(r.value, r.width), QLatin1String(r.text));
    }
    EXPECT_EQ(compressionChartTitle(CompressionKind::Petrol), QStringLiteral("Petrol Compression"));
    // Parameter names use "Cilindro_n"; bar labels use "Cyl # n".
    EXPECT_EQ(cylinderParamName(4), QStringLiteral("Cilindro_4"));
    EXPECT_EQ(cylinderBarLabel(6), QStringLiteral("Cyl # 6"));
}

// ---- curve download ----

TEST(MeasureCurveProgress, PercentSequences)
{
    // The expected percents are 100·i/n rounded up. For example, 1 of 3 is 33.3 → 34, 3 of 200 is
    // 1.5 → 2, and 1 of 99998 is just above 0, giving 1.
    const std::vector<int> three = {34, 67, 100};
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(progressPercent(i, 3), three[size_t(i - 1)]);
    EXPECT_EQ(progressPercent(1, 200), 1);
    EXPECT_EQ(progressPercent(2, 200), 1);
    EXPECT_EQ(progressPercent(3, 200), 2);
    EXPECT_EQ(progressPercent(200, 200), 100);
    EXPECT_EQ(progressPercent(1, 1), 100);
    EXPECT_EQ(progressPercent(99998, 99998), 100);
    EXPECT_EQ(progressPercent(1, 99998), 1);
    EXPECT_EQ(progressPercent(1, 0), 0); // no division by zero
}

TEST(MeasureCurveRequests, SampleRequestTexts)
{
    // A sample request is the sample tag, '|', the index right-aligned in five places, and '|'.
    EXPECT_EQ(sampleRequest(CurveTest::HP, 1), QStringLiteral("2751K_GAVA|    1|"));
    EXPECT_EQ(sampleRequest(CurveTest::Turbo, 1), QStringLiteral("2751K_GTVA|    1|"));
    EXPECT_EQ(sampleRequest(CurveTest::FSI, 42), QStringLiteral("2751K_GFVA|   42|"));
    EXPECT_EQ(sampleRequest(CurveTest::TDI, 99998), QStringLiteral("2751K_GDVA|99998|"));
    // The same as the tag, "|", "%5u" and "|" for every index a count can lead to.
    for (quint32 i = 0; i <= 99999; i += (i < 1100 ? 1 : 997)) {
        // The loop checks every index up to 1100, then every 997th, up to 99999.
        ASSERT_EQ(sampleRequest(CurveTest::HP, i), QStringLiteral("2751K_GAVA|") + vexa::tester::format5u(i) +
                                                       QLatin1Char('|'))
            << i;
    }
}

TEST(MeasureCurveCount, CountFieldTable)
{
    // A count of n gives samples 1 to n − 1: 2 → last 1, 600 → 599, 99999 → 99998. A count of 1 or
    // less means no data, and a blank or non-numeric field is unreadable.
    struct Row {
        const char* field;
        CurveDownload::CountResult::Kind kind;
        quint32 last;
    } rows[] = {
        {"    2", CurveDownload::CountResult::Kind::Started, 1},
        {"  600", CurveDownload::CountResult::Kind::Started, 599},
        {"99999", CurveDownload::CountResult::Kind::Started, 99998},
        {"    1", CurveDownload::CountResult::Kind::NoData, 0},
        {"    0", CurveDownload::CountResult::Kind::NoData, 0},
        {"   -7", CurveDownload::CountResult::Kind::NoData, 0},
        {"  x12", CurveDownload::CountResult::Kind::Unreadable, 0},
        {"     ", CurveDownload::CountResult::Kind::Unreadable, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.field);
        // Each row uses a fresh download, so every count is handled starting from idle.
        CurveDownload d;
        const auto result = d.onCountReply(CurveTest::FSI, countReply("2751K_GFMX", QLatin1String(r.field)));
        EXPECT_EQ(result.kind, r.kind);
        // Only a started count leaves the download running.
        EXPECT_EQ(d.running(), r.kind == CurveDownload::CountResult::Kind::Started);
        if (r.kind == CurveDownload::CountResult::Kind::Started) {
            EXPECT_EQ(result.firstRequest, QStringLiteral("2751K_GFVA|    1|"));
            EXPECT_EQ(d.lastIndex(), r.last);
            EXPECT_EQ(d.nextIndex(), 1);
            // Storage is sized to the last index, one slot for each sample from 1 to last.
            EXPECT_EQ(d.realSamples(CurveTest::FSI).size(), size_t(r.last));
        }
    }
}

namespace {

// Runs a download of `test` with L samples, answering each request with its own index.
struct DownloadRun {
    std::vector<int> percents;
    QStringList requests;
    int completions = 0;
};

// Answers each request with a sample reply for the index the request names. It stops when the
// download asks for nothing more or a reply is not stored, and it records percent and completion
// for each stored reply.
DownloadRun runDownload(CurveDownload& d, CurveTest test, const char* countTag, const char* sampleTag, int n,
                const std::function<QString(int)>& value)
{
    DownloadRun run;
    auto count = d.onCountReply(test, countReply(countTag, QStringLiteral("%1").arg(n, 5)));
    // A count that did not start leaves the run empty.
    if (count.kind != CurveDownload::CountResult::Kind::Started)
        return run;
    QString request = count.firstRequest;
    while (!request.isEmpty()) {
        run.requests.append(request);
        // The index is the five characters after the 10-character tag and its '|'.
        const int index = request.mid(11, 5).trimmed().toInt();
        const auto r = d.onSampleReply(test, sampleReply(sampleTag, index, value(index)));
        if (r.kind != CurveDownload::SampleResult::Kind::Stored)
            break;
        run.percents.push_back(r.percent);
        run.completions += r.complete ? 1 : 0;
        // An absent next request ends the loop, as happens after the last sample.
        request = r.nextRequest.value_or(QString());
    }
    return run;
}

} // namespace

TEST(MeasureCurveSamples, TwoCountsMeansOneSampleAndCompletesAtOnce)
{
    CurveDownload d;
    // A count of 2 means the single sample 1, so the first reply already completes at 100 %.
    const DownloadRun run = runDownload(d, CurveTest::HP, "2751K_GAMX", "2751K_GAVA", 2, [](int) { return QStringLiteral("1500"); });
    EXPECT_EQ(run.requests, QStringList{QStringLiteral("2751K_GAVA|    1|")});
    EXPECT_EQ(run.percents, std::vector<int>{100});
    EXPECT_EQ(run.completions, 1);
    EXPECT_FALSE(d.running());
    ASSERT_EQ(d.curvePoints().size(), 1);
    // Points take x from their order of arrival, so sample 1 sits at 0.
    EXPECT_EQ(d.curvePoints()[0], QPointF(0, 1500));
    // The band point for 1500 is 1050, 70 % of it. In ConversionPerTest only HP gets a band.
    EXPECT_EQ(d.bandPoints(), QList<QPointF>{QPointF(0, 1050)});
}

TEST(MeasureCurveSamples, PercentagesForThreeAndTwoHundredSamples)
{
    CurveDownload d;
    auto value = [](int) { return QStringLiteral("0100"); };
    // The same object serves both runs: the count of 4 (three samples) completes, and a new count
    // restarts it.
    EXPECT_EQ(runDownload(d, CurveTest::Turbo, "2751K_GTMX", "2751K_GTVA", 4, value).percents,
              (std::vector<int>{34, 67, 100}));
    // 201 gives 200 samples. Since ceil(i/2) reaches each whole percent from 1 to 100 twice, the
    // percentage rises exactly 100 times.
    const DownloadRun run = runDownload(d, CurveTest::Turbo, "2751K_GTMX", "2751K_GTVA", 201, value);
    ASSERT_EQ(run.percents.size(), 200u);
    EXPECT_EQ(run.percents[0], 1);
    EXPECT_EQ(run.percents[1], 1);
    EXPECT_EQ(run.percents[2], 2);
    EXPECT_EQ(run.percents.back(), 100);
    // The bar is repainted only when the whole percentage rises: 100 rises, never backwards.
    int shown = 0, rises = 0;
    for (int p : run.percents) {
        ASSERT_GE(p, shown);
        if (p > shown) {
            shown = p;
            ++rises;
        }
    }
    EXPECT_EQ(rises, 100);
    EXPECT_EQ(run.requests.size(), 200);
    EXPECT_EQ(run.requests[199], QStringLiteral("2751K_GTVA|  200|"));
    // Completion is reported once, by the last sample.
    EXPECT_EQ(run.completions, 1);
}

TEST(MeasureCurveSamples, ConversionPerTest)
{
    struct Row {
        CurveTest test;
        const char* countTag;
        const char* sampleTag;
        const char* field;
        double y;
        bool band;
    } rows[] = {
        {CurveTest::FSI, "2751K_GFMX", "2751K_GFVA", "0123", 12.3, false},
        {CurveTest::FSI, "2751K_GFMX", "2751K_GFVA", "  45", 4.5, false},
        {CurveTest::TDI, "2751K_GDMX", "2751K_GDVA", "0007", 0.7, false},
        {CurveTest::Turbo, "2751K_GTMX", "2751K_GTVA", "2500", 2500, false},
        {CurveTest::HP, "2751K_GAMX", "2751K_GAVA", "1234", 1234, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.field);
        CurveDownload d;
        // A count of 4 gives three samples, all carrying the same field.
        const DownloadRun run = runDownload(d, r.test, r.countTag, r.sampleTag, 4, [&](int) { return QLatin1String(r.field); });
        ASSERT_EQ(run.completions, 1);
        ASSERT_EQ(d.curvePoints().size(), 3);
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(d.curvePoints()[x], QPointF(x, r.y));
        // FSI and TDI fields are tenths ("0123" → 12.3, "0007" → 0.7), while Turbo and HP are
        // whole numbers. Only HP adds band points.
        EXPECT_EQ(d.bandPoints().size(), r.band ? 3 : 0);
        // Turbo and HP keep integer samples; FSI and TDI keep real ones.
        if (r.test == CurveTest::HP || r.test == CurveTest::Turbo)
            EXPECT_EQ(d.intSamples(r.test), std::vector<qint32>(3, qint32(r.y)));
        else
            EXPECT_DOUBLE_EQ(d.realSamples(r.test)[2], r.y);
    }
}

TEST(MeasureCurveSamples, NextIndexFollowsTheReply)
{
    CurveDownload d;
    // A count of 21 gives samples 1 to 20. Six replies come in order, then request 7 is answered
    // with index 10.
    ASSERT_EQ(d.onCountReply(CurveTest::HP, countReply("2751K_GAMX", QStringLiteral("   21"))).kind,
              CurveDownload::CountResult::Kind::Started);
    for (int i = 1; i <= 6; ++i)
        ASSERT_TRUE(d.onSampleReply(CurveTest::HP, sampleReply("2751K_GAVA", i, QStringLiteral("0100"))).nextRequest);
    // Request 7 answered with index 10: stored as sample 10, plotted as the seventh point, next is 11.
    const auto r = d.onSampleReply(CurveTest::HP, sampleReply("2751K_GAVA", 10, QStringLiteral("0777")));
    EXPECT_EQ(r.kind, CurveDownload::SampleResult::Kind::Stored);
    EXPECT_EQ(r.nextRequest, QStringLiteral("2751K_GAVA|   11|"));
    EXPECT_EQ(d.nextIndex(), 11);
    // The percent follows the replied index (10 of 20 = 50), not the seven replies received.
    EXPECT_EQ(r.percent, 50);
    // Storage is zero-based, so index 10 lands at [9] and sample 7's slot stays 0.
    EXPECT_EQ(d.intSamples(CurveTest::HP)[9], 777);
    EXPECT_EQ(d.intSamples(CurveTest::HP)[6], 0); // sample 7 never fetched
    EXPECT_EQ(d.curvePoints().back(), QPointF(6, 777));
}

TEST(MeasureCurveSamples, TheCurveHoldsOnlyTheSamplesThatArrived)
{
    // Request 7 answered with index 10: samples 7 to 9 are never fetched and never made up.
    for (const CurveTest test : {CurveTest::HP, CurveTest::FSI}) {
        SCOPED_TRACE(int(test));
        const TestInfo& info = testInfo(test);
        const QString countTag = vexa::tester::tagText(info.tag);
        const QString sampleTag = vexa::tester::tagText(info.sampleTag);
        CurveDownload d;
        ASSERT_EQ(d.onCountReply(test, countReply(qPrintable(countTag), QStringLiteral("   21"))).kind,
                  CurveDownload::CountResult::Kind::Started);
        QList<double> expected;
        bool complete = false;
        // Indices run 1 to 6, then 10 to 20, for 6 + 11 = 17 replies.
        for (int i = 1; i <= 20; i = i == 6 ? 10 : i + 1) {
            // Each value is 100 + i in four digits, such as 0110 for i = 10, so no stored value is
            // zero.
            const QString value = QStringLiteral("%1").arg(100 + i, 4, 10, QLatin1Char('0'));
            const auto r = d.onSampleReply(test, sampleReply(qPrintable(sampleTag), i, value));
            ASSERT_EQ(r.kind, CurveDownload::SampleResult::Kind::Stored);
            expected.append(info.tenths ? (100 + i) / 10.0 : double(100 + i)); // divided, as the download does
            complete = r.complete;
        }
        EXPECT_TRUE(complete);
        // curveValues holds only the arrived samples in arrival order, divided by ten for tests
        // marked tenths.
        EXPECT_EQ(d.curveValues(), expected);
        EXPECT_EQ(d.curveValues().size(), 17);
        EXPECT_FALSE(d.curveValues().contains(0.0));
    }
}

TEST(MeasureCurveSamples, OutOfRangeIndicesTouchNothing)
{
    CurveDownload d;
    // A count of 11 makes 1 to 10 the valid indices.
    ASSERT_EQ(d.onCountReply(CurveTest::TDI, countReply("2751K_GDMX", QStringLiteral("   11"))).kind,
              CurveDownload::CountResult::Kind::Started);
    ASSERT_TRUE(d.onSampleReply(CurveTest::TDI, sampleReply("2751K_GDVA", 1, QStringLiteral("0005"))).nextRequest);
    const auto before = d.realSamples(CurveTest::TDI);
    const quint64 revision = d.pointsRevision();
    // 0, −1 and anything above 10 are out of range, up to the largest five-digit index.
    for (int index : {0, -1, 11, 12, 99999}) {
        SCOPED_TRACE(index);
        const auto r = d.onSampleReply(CurveTest::TDI, sampleReply("2751K_GDVA", index, QStringLiteral("0009")));
        EXPECT_EQ(r.kind, CurveDownload::SampleResult::Kind::OutOfRange);
        EXPECT_FALSE(r.nextRequest);
        EXPECT_FALSE(r.complete);
    }
    EXPECT_EQ(d.realSamples(CurveTest::TDI), before);
    // An unchanged revision means the plotted points were not touched.
    EXPECT_EQ(d.pointsRevision(), revision);
    EXPECT_EQ(d.curvePoints().size(), 1);
    // A reply with a bad index is dropped, and the download keeps running.
    EXPECT_TRUE(d.running());
    // The download carries on with the next good reply.
    const auto r = d.onSampleReply(CurveTest::TDI, sampleReply("2751K_GDVA", 2, QStringLiteral("0006")));
    EXPECT_EQ(r.kind, CurveDownload::SampleResult::Kind::Stored);
    EXPECT_EQ(r.nextRequest, QStringLiteral("2751K_GDVA|    3|"));
}

TEST(MeasureCurveSamples, RepliesOutsideARunningDownloadAreDropped)
{
    CurveDownload d;
    // Nothing started.
    EXPECT_EQ(d.onSampleReply(CurveTest::HP, sampleReply("2751K_GAVA", 1, QStringLiteral("0100"))).kind,
              CurveDownload::SampleResult::Kind::NotRunning);
    ASSERT_EQ(d.onCountReply(CurveTest::HP, countReply("2751K_GAMX", QStringLiteral("    5"))).kind,
              CurveDownload::CountResult::Kind::Started);
    // Another test's sample while HP runs.
    EXPECT_EQ(d.onSampleReply(CurveTest::FSI, sampleReply("2751K_GFVA", 1, QStringLiteral("0100"))).kind,
              CurveDownload::SampleResult::Kind::NotRunning);
    // Neither dropped reply added a point.
    EXPECT_TRUE(d.curvePoints().isEmpty());
}

TEST(MeasureCurveSamples, UnreadableFieldsEndTheDownload)
{
    // A letter in the value, a letter in the index, and a missing value each end the download with
    // nothing plotted.
    for (const QString& reply : {QStringLiteral("2751K_GAVA|    1|12x4"), QStringLiteral("2751K_GAVA|  x 1|1234"),
                                 QStringLiteral("2751K_GAVA|    1|")}) {
        SCOPED_TRACE(reply.toStdString());
        CurveDownload d;
        ASSERT_EQ(d.onCountReply(CurveTest::HP, countReply("2751K_GAMX", QStringLiteral("    5"))).kind,
                  CurveDownload::CountResult::Kind::Started);
        const auto r = d.onSampleReply(CurveTest::HP, reply);
        EXPECT_EQ(r.kind, CurveDownload::SampleResult::Kind::Unreadable);
        EXPECT_FALSE(r.nextRequest);
        EXPECT_FALSE(d.running());
        EXPECT_TRUE(d.curvePoints().isEmpty());
    }
}

TEST(MeasureCurveGiveUp, FiresOnlyWhenTheLatestRequestIsUnansweredForTheInterval)
{
    CurveDownload d;
    // The give-up interval is 400 ms, while the replies below come every 100 ms.
    d.setGiveUpInterval(400);
    QSignalSpy gaveUp(&d, &CurveDownload::gaveUp);
    ASSERT_EQ(d.onCountReply(CurveTest::HP, countReply("2751K_GAMX", QStringLiteral("  100"))).kind,
              CurveDownload::CountResult::Kind::Started);
    // Replies every 100 ms keep it alive well past one interval.
    for (int i = 1; i <= 6; ++i) {
        vexa::test::spin(100);
        ASSERT_EQ(d.onSampleReply(CurveTest::HP, sampleReply("2751K_GAVA", i, QStringLiteral("0100"))).kind,
                  CurveDownload::SampleResult::Kind::Stored);
    }
    EXPECT_EQ(gaveUp.count(), 0);
    QElapsedTimer silence;
    silence.start();
    // Waits up to three seconds for the signal once replies stop.
    ASSERT_TRUE(vexa::test::waitUntil([&] { return gaveUp.count() > 0; }, 3000));
    // The signal must not come much before one interval has passed since the last reply; 390 ms
    // leaves 10 ms of slack.
    EXPECT_GE(silence.elapsed(), 390);
    EXPECT_FALSE(d.running());
    vexa::test::spin(500);
    // Giving up stops the download, so the signal fires only once.
    EXPECT_EQ(gaveUp.count(), 1);
}

TEST(MeasureCurveGiveUp, CompletedDownloadDoesNotGiveUp)
{
    CurveDownload d;
    // The interval is 100 ms. After completion, 250 ms (two and a half intervals) pass without the
    // signal.
    d.setGiveUpInterval(100);
    QSignalSpy gaveUp(&d, &CurveDownload::gaveUp);
    const DownloadRun run = runDownload(d, CurveTest::FSI, "2751K_GFMX", "2751K_GFVA", 3, [](int) { return QStringLiteral("0010"); });
    ASSERT_EQ(run.completions, 1);
    vexa::test::spin(250);
    EXPECT_EQ(gaveUp.count(), 0);
}
