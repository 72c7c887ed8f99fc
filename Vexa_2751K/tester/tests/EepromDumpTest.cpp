/*
 * Checks the EEPROM dump chain. Each reply stores the low 8 bits of its value at the address it
 * names and yields the request for the next address. The reply for address 2200 yields the whole
 * table as text lines and ends the chain. A reply with an out-of-range or unreadable field stores
 * nothing, ends the chain and leaves earlier values as they were.
 */
#include "tester/EepromDump.h"

#include <gtest/gtest.h>

using vexa::tester::EepromDump;

static QString reply(const char* address, const char* value)
{
    // Joins the tag, the address field and the value field with '|', so each case chooses its own
    // padding.
    return QStringLiteral("2751K_EEPR|%1|%2").arg(QLatin1String(address), QLatin1String(value));
}

TEST(EepromDump, RequestsFollowTheAddressInTheReply)
{
    EXPECT_EQ(EepromDump::firstRequest(), QStringLiteral("2751K_EEPR|00000|"));
    EepromDump d;
    auto o = d.onReply(reply("    7", "0300"));
    EXPECT_TRUE(o.stored);
    // 300 is 256 + 44, so keeping the low 8 bits leaves 44.
    EXPECT_EQ(d.at(7), 44) << "only the low 8 bits are kept";
    EXPECT_EQ(o.nextRequest, QStringLiteral("2751K_EEPR|    8|"));
    EXPECT_TRUE(o.lines.isEmpty());
}

TEST(EepromDump, LastAddressWritesAllLinesWithWhatTheTableHolds)
{
    EepromDump d;
    d.onReply(reply("   17", " 255"));
    const auto o = d.onReply(reply(" 2200", "0001"));
    EXPECT_FALSE(o.nextRequest);
    // Addresses 0 to 2200 give 2201 lines; address 17 holds 255, and addresses never answered read
    // 0.
    ASSERT_EQ(o.lines.size(), 2201);
    EXPECT_EQ(o.lines.first(), QStringLiteral("0 =     0"));
    EXPECT_EQ(o.lines[17], QStringLiteral("17 =   255"));
    EXPECT_EQ(o.lines.last(), QStringLiteral("2200 =     1"));
}

struct RejectCase {
    const char* address;
    const char* value;
    bool unreadable;
};

class EepromReject : public ::testing::TestWithParam<RejectCase> {};

TEST_P(EepromReject, NothingStoredAndTheChainEnds)
{
    EepromDump d;
    d.onReply(reply("    0", "0009"));
    const auto o = d.onReply(reply(GetParam().address, GetParam().value));
    EXPECT_FALSE(o.stored);
    EXPECT_FALSE(o.nextRequest);
    EXPECT_TRUE(o.lines.isEmpty());
    EXPECT_EQ(o.unreadable, GetParam().unreadable);
    EXPECT_EQ(d.at(0), 9);
}

// The first three addresses are numbers outside 0 to 2200, so they are refused but not unreadable;
// a letter in the address, a blank value or a blank address makes the reply unreadable.
INSTANTIATE_TEST_SUITE_P(Cases, EepromReject,
                         ::testing::Values(RejectCase{" 2201", "0001", false}, RejectCase{"   -1", "0001", false},
                                           RejectCase{"99999", "0001", false}, RejectCase{"   1x", "0001", true},
                                           RejectCase{"    1", "    ", true}, RejectCase{"     ", "0001", true}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });
