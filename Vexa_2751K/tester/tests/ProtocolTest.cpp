/*
 * Tests the tester protocol helpers against fixed cases: reading numeric fields, matching the
 * ten-character tags, turning report bytes into a string through Windows-1252, five-wide number
 * formatting, escaping log lines and filling the output report. It also checks that ReplyTimer's
 * start() keeps a running deadline, which needs a running event loop, driven here by the test
 * support's spin and waitUntil.
 */
#include "tester/OutputReport.h"
#include "tester/Protocol.h"
#include "tester/ReplyTimer.h"
#include "testsupport/TestSupport.h"

#include <gtest/gtest.h>

using namespace vexa::tester;

// pos and len select the field inside message; expected is the number read, or nullopt when the
// field is refused.
struct FieldCase {
    const char* name;
    QString message;
    int pos, len;
    std::optional<qint32> expected;
};

class NumericField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(NumericField, ReadsLikeTheTesterWritesThem)
{
    const auto& c = GetParam();
    EXPECT_EQ(readNumericField(c.message, c.pos, c.len), c.expected);
}

static QString withNul(const char* text, int nulAt)
{
    QString s = QString::fromLatin1(text);
    // Places a NUL inside the field so a case can check that the field ends at a zero character.
    s[nulAt] = QChar(u'\0');
    return s;
}

// pos counts from 1: in "2751K_COMG|0123|" position 12 is the '0' after the bar, so 4 characters
// give "0123" and 123. A field holds leading blanks, an optional sign and digits, and it stops at
// a NUL or at the end of the message. Trailing blanks, letters, a lone sign or no digits give
// nullopt. "12xxx" with a NUL at index 13 reads 12.
INSTANTIATE_TEST_SUITE_P(
    Table, NumericField,
    ::testing::Values(
        FieldCase{"version_blank_padded", "2751K_VERS| 12", 12, 3, 12},
        FieldCase{"leading_zeros", "2751K_COMG|0123|", 12, 4, 123},
        FieldCase{"blanks_then_digits", "2751K_GAVA|    7|  45", 18, 4, 45},
        FieldCase{"digits_then_nul", withNul("2751K_GAMX|12xxx|", 13), 12, 5, 12},
        FieldCase{"sign_minus", "2751K_EEPR|   -3|0001", 12, 5, -3},
        FieldCase{"sign_plus", "2751K_EEPR|  +17|0001", 12, 5, 17},
        FieldCase{"digits_then_letter", "2751K_GAMX|12a  |", 12, 5, std::nullopt},
        FieldCase{"trailing_blank", "2751K_COMG|012 |", 12, 4, std::nullopt},
        FieldCase{"blanks_only", "2751K_GAMX|     |", 12, 5, std::nullopt},
        FieldCase{"empty_past_end", "2751K_GAMX", 12, 5, std::nullopt},
        FieldCase{"short_field_is_whole", "2751K_GAMX|42", 12, 5, 42},
        FieldCase{"sign_alone", "2751K_GAMX|-    ", 12, 5, std::nullopt},
        FieldCase{"all_nul", QString(20, QChar(u'\0')), 12, 5, std::nullopt},
        FieldCase{"all_ff", QString(20, QChar(0xFF)), 12, 5, std::nullopt},
        FieldCase{"five_nines", "2751K_GAMX|99999|", 12, 5, 99999}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Tags, MatchExactlyWithCaseInTableOrder)
{
    EXPECT_EQ(matchTag(QStringLiteral("2751K_VERS| 12")), Tag::VERS);
    EXPECT_EQ(matchTag(QStringLiteral("2751K_GDVA|    1|0007")), Tag::GDVA);
    EXPECT_EQ(matchTag(QStringLiteral("2751K_EEPR")), Tag::EEPR) << "exactly ten characters is enough";
    EXPECT_FALSE(matchTag(QStringLiteral("2751K_vers| 12"))) << "letter case matters";
    EXPECT_FALSE(matchTag(QStringLiteral("2751K_VER")));
    EXPECT_FALSE(matchTag(QStringLiteral("2751K_XXXX|")));
    EXPECT_FALSE(matchTag(QString()));
    // Each tag in the table must match its own text when other characters follow it.
    for (int i = 0; i < kTagCount; ++i)
        EXPECT_EQ(matchTag(tagText(Tag(i)) + QStringLiteral("|anything")), Tag(i));
}

TEST(MessageString, OneCharacterPerByteThroughWindows1252)
{
    // Bytes below 0x80 and from 0xA0 up keep their value. 0x80 and 0x9F go through the code page.
    // 0x81, which has no meaning there, stays a control code.
    const uint8_t bytes[] = {'2', 0x00, 0x7F, 0x80, 0x81, 0x9F, 0xA0, 0xBA, 0xFF, 0x00};
    const QString m = messageFromBytes(bytes, sizeof bytes);
    ASSERT_EQ(m.size(), 10) << "zero bytes are characters too";
    EXPECT_EQ(m[0], QChar(u'2'));
    EXPECT_EQ(m[1], QChar(u'\0'));
    EXPECT_EQ(m[2].unicode(), 0x7F);
    EXPECT_EQ(m[3].unicode(), 0x20AC); // euro sign
    EXPECT_EQ(m[4].unicode(), 0x0081); // undefined in 1252: kept as the control code
    EXPECT_EQ(m[5].unicode(), 0x0178);
    EXPECT_EQ(m[6].unicode(), 0x00A0);
    EXPECT_EQ(m[7].unicode(), 0x00BA); // the "º" of the log lines
    EXPECT_EQ(m[8].unicode(), 0x00FF);
    // A null pointer with length zero gives an empty string.
    EXPECT_TRUE(messageFromBytes(nullptr, 0).isEmpty());
}

TEST(Format5u, RightAlignedInFiveWithBlanks)
{
    // format5u pads on the left with blanks to five characters.
    EXPECT_EQ(format5u(1), QStringLiteral("    1"));
    EXPECT_EQ(format5u(2200), QStringLiteral(" 2200"));
    EXPECT_EQ(format5u(99999), QStringLiteral("99999"));
    EXPECT_EQ(format5u(100000), QStringLiteral("100000")) << "wider numbers are not cut";
}

TEST(PrintableLogLine, ControlCharactersAreWrittenEscapedTheRestAsItIs)
{
    const QString nul(QChar(u'\0'));
    // ESC, CR, LF, BS, DEL and the C1 code 0x9B come out as \x and two lowercase hex digits. NUL,
    // TAB and printable characters, including the euro sign, pass unchanged.
    const struct {
        QString line;
        QString logged;
    } cases[] = {
        {QStringLiteral("2751K_VERS| 12") + QString(50, QChar(u'\0')), QStringLiteral("2751K_VERS| 12") + QString(50, QChar(u'\0'))},
        {QStringLiteral("Ya está conectado Vexa \u20ac\tok"), QStringLiteral("Ya está conectado Vexa \u20ac\tok")},
        {QStringLiteral("\x1b[2J\x1b]0;title\x07"), QStringLiteral("\\x1b[2J\\x1b]0;title\\x07")},
        {QStringLiteral("a\rb\nc\x08") + nul + QStringLiteral("d"), QStringLiteral("a\\x0db\\x0ac\\x08") + nul + QStringLiteral("d")},
        {QStringLiteral("del\x7f c1") + QChar(0x9b) + QStringLiteral("31m"), QStringLiteral("del\\x7f c1\\x9b31m")},
        {QString(), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vexa::tester::printableLogLine(c.line), c.logged) << c.line.toStdString();
}

TEST(OutputReport, LongerCommandsLeaveTheirTail)
{
    // setCommand writes characters from byte 1 and leaves the later bytes as they were. So
    // "2751K_COMG" written over "2751K_GAVA|    1|" leaves "2751K_COMG|    1|".
    OutputReport r;
    r.setCommand(QStringLiteral("2751K_GAVA|    1|"));
    r.setCommand(QStringLiteral("2751K_COMG"));
    const std::string expected = "2751K_COMG|    1|";
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(r[i + 1], uint8_t(expected[i])) << "byte " << i + 1;
    EXPECT_EQ(r[0], 0) << "the report ID is never written";
    for (size_t i = expected.size() + 1; i < OutputReport::kSize; ++i)
        EXPECT_EQ(r[i], 0);

    // Longer than the buffer: cut at 64 characters, nothing written past the end.
    OutputReport big;
    // 100 characters fill bytes 1 to 64 and the rest is dropped; byte 0 stays zero.
    big.setCommand(QString(100, QChar(u'Z')));
    EXPECT_EQ(big[0], 0);
    EXPECT_EQ(big[64], 'Z');
    // Only the low 8 bits of a character go out.
    OutputReport wide;
    wide.setCommand(QString(QChar(0x20AC)));
    // U+20AC keeps only its low byte, 0xAC.
    EXPECT_EQ(wide[1], 0xAC);
}

TEST(ReplyTimer, StartingARunningTimerKeepsItsDeadline)
{
    // The handler stops the timer, so the timer fires only once. Because the second start() at
    // about 120 ms changes nothing, the handler runs near 200 ms, before the 300 ms bound.
    ReplyTimer t(200);
    int fired = 0;
    QElapsedTimer clock;
    qint64 firedAt = 0;
    t.setHandler([&] {
        t.stop();
        ++fired;
        firedAt = clock.elapsed();
    });
    clock.start();
    t.start();
    vexa::test::spin(120);
    t.start(); // a restart would push the deadline to about 320 ms
    ASSERT_TRUE(vexa::test::waitUntil([&] { return fired == 1; }, 2000));
    EXPECT_LT(firedAt, 300);
    EXPECT_FALSE(t.enabled());
}
