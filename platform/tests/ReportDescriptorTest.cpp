#include "hid/ReportDescriptor.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

using vexa::hid::parseReportDescriptor;

struct DescriptorCase {
    const char* name;
    std::vector<uint8_t> bytes;
    int input;
    int output;
    bool ids;
};

class ReportDescriptor : public ::testing::TestWithParam<DescriptorCase> {};

TEST_P(ReportDescriptor, GivesLongestReportWithIdByte)
{
    const auto& c = GetParam();
    const auto l = parseReportDescriptor(c.bytes.data(), c.bytes.size());
    EXPECT_EQ(l.input, c.input);
    EXPECT_EQ(l.output, c.output);
    EXPECT_EQ(l.usesReportIds, c.ids);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReportDescriptor,
    ::testing::Values(
        // A vendor-defined 64-byte in / 64-byte out device like the tester.
        DescriptorCase{"tester",
                       {0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x19, 0x01, 0x29, 0x40, 0x15, 0x00, 0x26,
                        0xFF, 0x00, 0x75, 0x08, 0x95, 0x40, 0x81, 0x00, 0x19, 0x01, 0x29, 0x40, 0x91, 0x00,
                        0xC0},
                       65, 65, false},
        // Two numbered reports: the longer one counts.
        DescriptorCase{"numbered",
                       {0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x85, 0x01, 0x75, 0x08, 0x95, 0x08, 0x91,
                        0x02, 0x85, 0x02, 0x95, 0x20, 0x91, 0x02, 0x95, 0x03, 0x81, 0x02, 0xC0},
                       4, 33, true},
        // Push/pop restores the report size.
        DescriptorCase{"push-pop",
                       {0x75, 0x08, 0x95, 0x02, 0xA4, 0x75, 0x10, 0xB4, 0x81, 0x02}, 3, 0, false},
        // A truncated item is ignored, never read past.
        DescriptorCase{"truncated", {0x75, 0x08, 0x95, 0x04, 0x81, 0x02, 0x26, 0xFF}, 5, 0, false},
        DescriptorCase{"empty", {}, 0, 0, false},
        // Crafted lengths: computed without overflow and capped at INT_MAX, never wrapped round to
        // a small (or negative) length. 8 bits x 0x7FFFFFFF gives 2^31 bytes with the ID byte.
        DescriptorCase{"int-max-plus-one", {0x75, 0x08, 0x97, 0xFF, 0xFF, 0xFF, 0x7F, 0x91, 0x02}, 0, INT_MAX, false},
        DescriptorCase{"32-by-32-bits",
                       {0x77, 0xFF, 0xFF, 0xFF, 0xFF, 0x97, 0xFF, 0xFF, 0xFF, 0xFF, 0x81, 0x02},
                       INT_MAX, 0, false},
        // Sums of huge items saturate instead of wrapping past 2^64.
        DescriptorCase{"sum-saturates",
                       {0x77, 0xFF, 0xFF, 0xFF, 0xFF, 0x97, 0xFF, 0xFF, 0xFF, 0xFF, 0x81, 0x02, 0x81, 0x02, 0x81,
                        0x02, 0x81, 0x02, 0x81, 0x02},
                       INT_MAX, 0, false},
        // 2 GiB of output in one report: a length the host must refuse, not allocate.
        DescriptorCase{"two-gib", {0x75, 0x08, 0x97, 0x00, 0x00, 0x00, 0x80, 0x91, 0x02}, 0, INT_MAX, false}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (ch == '-')
                ch = '_';
        return n;
    });
