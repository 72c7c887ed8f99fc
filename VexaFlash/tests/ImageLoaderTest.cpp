// The HEX loader: the images it builds from good files, and the files it refuses.
#include "FlashTestSupport.h"
#include "core/ImageLoader.h"

#include <gtest/gtest.h>

#include <functional>

using namespace flashtest;
using vexa::flash::FirmwareImage;
using vexa::flash::LoadError;
using vexa::flash::loadImageText;

namespace {

// The six bytes every device image must start with: packed() writes them over the first two packed
// groups whatever the file holds there, so they never come from the file.
const Bytes kHead = {0x00, 0x40, 0x04, 0x05, 0x00, 0x00};

// One accepted file: a name for the test, a generator for its HEX text, the ByteTotal and
// DeviceImage size it must load to, and checks on the image beyond those shared by all cases.
struct GoodCase {
    const char* name;
    std::function<std::string()> text;
    uint32_t byteTotal;
    size_t deviceSize;
    std::function<void(const FirmwareImage&)> check;
};

// The ASSERT_GE comes first so that the six-byte comparison never reads past a shorter image; as
// an ASSERT in a void helper it returns only from this function, and the calling test goes on.
void expectDeviceHead(const FirmwareImage& image)
{
    ASSERT_GE(image.DeviceImage.size(), 6u);
    EXPECT_EQ(Bytes(image.DeviceImage.begin(), image.DeviceImage.begin() + 6), kHead);
}

// Function-local static, so the table is built once and is already filled when
// INSTANTIATE_TEST_SUITE_P below asks for its size and names at registration.
const std::vector<GoodCase>& goodCases()
{
    static const std::vector<GoodCase> cases = {
        {"Total4096TwoBlocksNoPadding", [] { return hexFile(firmware(4096, {1, 2, 3, 4, 5, 6})); }, 4096, 3072,
         [](const FirmwareImage& image) {
             // 4096 raw bytes are 1024 groups of four, so 3072 packed bytes: exactly two 1536-byte
             // blocks, with no padding.
             EXPECT_EQ(image.DeviceImage, packed(firmware(4096, {1, 2, 3, 4, 5, 6})));
             // The raw image keeps the file's own first bytes, the dropped fourth one included.
             EXPECT_EQ(Bytes(image.RawImage.begin(), image.RawImage.begin() + 6), Bytes({1, 2, 3, 4, 5, 6}));
         }},
        {"Total4100PaddedWithFF", [] { return hexFile(firmware(4100)); }, 4100, 4608,
         [](const FirmwareImage& image) {
             // 4100 bytes are 1025 groups, so 3075 packed bytes, rounded up to three blocks
             // (4608); bytes 3075 to 4607 are therefore all padding.
             EXPECT_EQ(image.DeviceImage, packed(firmware(4100)));
             for (size_t i = 3075; i < 4608; ++i)
                 ASSERT_EQ(image.DeviceImage[i], 0xFF) << i;
         }},
        {"LowerCaseDigitsGiveTheSameImage", [] { return lowerCase(hexFile(firmware(4096))); }, 4096, 3072,
         [](const FirmwareImage& image) { EXPECT_EQ(image.DeviceImage, packed(firmware(4096))); }},
        {"RecordAtA7FFCKeptAndA8000Skipped",
         [] {
             // 0xA8000 is the limit: the record at 0xA7FFC ends just below it and is kept, while
             // those at 0xA8000 and 0xB0000 are dropped, so ByteTotal is 0xA8000. The device size
             // is 0xA8000 / 4 * 3 = 516096, exactly 336 blocks.
             return dataRecords(0, firmware(8)) + dataRecords(0xA7FFC, {0x11, 0x22, 0x33, 0x44}) +
                    dataRecords(0xA8000, {0x55, 0x66, 0x77, 0x88}) + dataRecords(0xB0000, {0x99, 0x99}) +
                    endRecord();
         },
         0xA8000, 0xA8000 / 4 * 3 / 1536 * 1536,
         [](const FirmwareImage& image) {
             EXPECT_EQ(image.RawImage[0xA7FFC], 0x11);
             EXPECT_EQ(image.RawImage[0xA7FFF], 0x44);
             EXPECT_EQ(image.RawImage[100], 0xFF); // the gap reads as erased flash
             // 0xA7FFC is the start of a group of four, so its first byte packs to 0xA7FFC / 4 *
             // 3.
             EXPECT_EQ(image.DeviceImage[0xA7FFC / 4 * 3], 0x11);
         }},
        {"RecordRunningOverTheLimitKeepsOnlyItsBytesBelowIt",
         [] { return dataRecords(0, firmware(8)) + dataRecords(0xA7FFC, firmware(8)) + endRecord(); }, 0xA8000,
         336 * 1536,
         [](const FirmwareImage& image) {
             const Bytes record = firmware(8);
             // Of the eight bytes at 0xA7FFC only the first four lie below 0xA8000, so the raw
             // image ends with exactly those four.
             EXPECT_EQ(Bytes(image.RawImage.end() - 4, image.RawImage.end()),
                       Bytes(record.begin(), record.begin() + 4));
         }},
        {"FullImageWithARecordOverTheLimitStaysAt336Blocks",
         [] {
             // The first record set covers 0 to 0xA7FF7, and the 16-byte record at 0xA7FF8
             // continues it with no overlap; only its first eight bytes fall below the limit, and
             // its first three are replaced by 9, 8, 7.
             return dataRecords(0, firmware(0xA8000 - 8)) + dataRecords(0xA7FF8, firmware(16, {9, 8, 7}), 16) +
                    endRecord();
         },
         0xA8000, 336 * 1536,
         [](const FirmwareImage& image) {
             EXPECT_EQ(image.blockCount(), 336u);
             EXPECT_EQ(image.RawImage[0xA7FF8], 9);
             // Index 7 of the record is raw 0xA7FFF; the group 0xA7FFC to 0xA7FFF holds record
             // bytes 4 to 7, and packing keeps bytes 4, 5 and 6, so index 6 ends the device image.
             EXPECT_EQ(image.RawImage[0xA7FFF], firmware(16)[7]);
             // The last group of four packs into the last three bytes of block 335.
             EXPECT_EQ(image.DeviceImage.back(), firmware(16)[6]);
         }},
        {"SegmentZeroRecordsChangeNothing",
         [] {
             // Type 02 records with value zero leave addresses unchanged, so the second data run
             // continues at 64. In total there are 96 raw bytes, 72 packed, one block.
             return record(0x02, 0, {0x00, 0x00}) + dataRecords(0, firmware(64)) + record(0x02, 0, {0x00, 0x00}) +
                    dataRecords(64, firmware(32)) + endRecord();
         },
         96, 1536,
         [](const FirmwareImage& image) {
             EXPECT_EQ(Bytes(image.RawImage.begin() + 64, image.RawImage.end()), firmware(32));
         }},
        {"EndOfFileCharacterAfterTheEndRecord", [] { return hexFile(firmware(64)) + "\x1A"; }, 64, 1536,
         [](const FirmwareImage& image) { EXPECT_EQ(image.DeviceImage, packed(firmware(64))); }},
        {"EndOfFileCharacterRightAfterTheEndRecordsChecksum",
         [] {
             std::string t = hexFile(firmware(64));
             // 0x1A then directly follows the end record's checksum digits, with no line break
             // after it.
             t.back() = '\x1A'; // instead of the last line break
             return t;
         },
         64, 1536, [](const FirmwareImage& image) { EXPECT_EQ(image.DeviceImage, packed(firmware(64))); }},
        {"BlankLinesWhiteSpaceAndEndOfFileCharactersAfterTheEndRecord",
         [] { return hexFile(firmware(64)) + "\r\n  \t\r\n\n" + std::string(2, '\x1A') + "\r\n \n"; }, 64, 1536,
         [](const FirmwareImage& image) { EXPECT_EQ(image.DeviceImage, packed(firmware(64))); }},
        {"EmptyLinesAndCrLfAreIgnored",
         [] {
             std::string t;
             // Each LF becomes two CRLF pairs and the text starts with an empty line, so CR
             // characters and empty lines both appear around every record.
             for (char c : hexFile(firmware(64)))
                 t += c == '\n' ? std::string("\r\n\r\n") : std::string(1, c);
             return "\n" + t;
         },
         64, 1536, [](const FirmwareImage& image) { EXPECT_EQ(image.DeviceImage, packed(firmware(64))); }},
        {"StartAddressRecordsAreIgnored",
         [] {
             // Type 03 and 05 records carry start addresses; the expected image is the same as for
             // the file without them.
             return record(0x03, 0, {0, 0, 0, 0}) + dataRecords(0, firmware(64)) + record(0x05, 0, {0, 0, 1, 0}) +
                    endRecord();
         },
         64, 1536, [](const FirmwareImage& image) { EXPECT_EQ(image.DeviceImage, packed(firmware(64))); }},
        {"ShortLastGroupReadsMissingBytesAsFF", [] { return hexFile(firmware(4098)); }, 4098, 4608,
         [](const FirmwareImage& image) {
             // 4098 bytes leave a last group of two: raw 4096 and 4097 pack to device 3072 and
             // 3073, and the missing third byte reads 0xFF.
             EXPECT_EQ(image.DeviceImage[3072], firmware(4098)[4096]);
             EXPECT_EQ(image.DeviceImage[3073], firmware(4098)[4097]);
             EXPECT_EQ(image.DeviceImage[3074], 0xFF);
         }},
        {"NoByteLostWhenTheLastGroupStartsANewBlock", [] { return hexFile(firmware(2049)); }, 2049, 3072,
         [](const FirmwareImage& image) { EXPECT_EQ(image.DeviceImage[1536], firmware(2049)[2048]); }},
        {"NotStartingAtZeroSizedByHighestAddress", [] { return dataRecords(0x10, firmware(16)) + endRecord(); },
         32, 1536,
         [](const FirmwareImage& image) {
             // Data begins at 0x10, yet ByteTotal is 32 (highest address plus one), and the
             // sixteen bytes below 0x10 read as 0xFF.
             for (size_t i = 0; i < 16; ++i)
                 ASSERT_EQ(image.RawImage[i], 0xFF);
             EXPECT_EQ(image.RawImage[0x10], firmware(16)[0]);
             expectDeviceHead(image);
         }},
        {"IdenticalOverlapIsAccepted",
         [] {
             const Bytes fw = firmware(32);
             // The second run rewrites bytes 8 to 31 with the values they already hold.
             return dataRecords(0, fw) + dataRecords(8, Bytes(fw.begin() + 8, fw.end())) + endRecord();
         },
         32, 1536, [](const FirmwareImage& image) { EXPECT_EQ(image.RawImage, firmware(32)); }},
        {"TinyImageStillHasRoomForTheHead", [] { return dataRecords(0, {0xAB}) + endRecord(); }, 1, 1536,
         [](const FirmwareImage& image) {
             expectDeviceHead(image);
             // The test expects rawAt(5) to give 0xFF even though RawImage holds only one byte.
             EXPECT_EQ(image.rawAt(5), 0xFF);
         }},
    };
    return cases;
}

class GoodFiles : public ::testing::TestWithParam<size_t> {};

TEST_P(GoodFiles, GiveTheExpectedImage)
{
    // Each parameter is an index into goodCases(), so the checks below apply to every case before
    // its own check runs.
    const GoodCase& c = goodCases()[GetParam()];
    const FirmwareImage image = loadImageText(c.text());
    ASSERT_TRUE(image.ok()) << image.message;
    EXPECT_EQ(image.ByteTotal, c.byteTotal);
    EXPECT_EQ(image.RawImage.size(), c.byteTotal);
    EXPECT_EQ(image.DeviceImage.size(), c.deviceSize);
    EXPECT_EQ(image.DeviceImage.size() % 1536, 0u);
    expectDeviceHead(image);
    c.check(image);
}

// Each instance is named after its case, and the table is read again by index when the test runs.
INSTANTIATE_TEST_SUITE_P(ImageLoader, GoodFiles, ::testing::Range<size_t>(0, goodCases().size()),
                         [](const auto& info) { return std::string(goodCases()[info.param].name); });

struct BadCase {
    const char* name;
    std::function<std::string()> text;
    LoadError error;
};

std::string withLine(const std::string& line) { return dataRecords(0, firmware(32)) + line + "\n" + endRecord(); }

const std::vector<BadCase>& badCases()
{
    static const std::vector<BadCase> cases = {
        {"ChecksumMismatch",
         [] {
             std::string t = hexFile(firmware(64));
             // The first line is the 04 record, so the second line break ends the first data
             // record; eol - 1 is its last checksum digit.
             const size_t eol = t.find('\n', t.find('\n') + 1); // end of the first data record
             // Flipping between '0' and '1' always changes the digit, whatever it was.
             t[eol - 1] = t[eol - 1] == '0' ? '1' : '0';
             return t;
         },
         LoadError::BadChecksum},
        {"NoColon", [] { return withLine("10000000000102030405060708090A0B0C0D0E0F78"); }, LoadError::MalformedLine},
        {"NotHex", [] { return withLine(":0400000000G1020300"); }, LoadError::MalformedLine},
        {"OddDigitCount", [] { return withLine(":0400000000010203040"); }, LoadError::MalformedLine},
        {"ShortLine", [] { return withLine(":0000"); }, LoadError::MalformedLine},
        {"ShortTypeField", [] { return withLine(":00000"); }, LoadError::MalformedLine},
        {"ByteCountAboveData",
         [] {
             // LL says 16, 15 bytes follow; the checksum is right for what is there.
             std::string r = record(0x00, 0x40, firmware(15));
             r.replace(1, 2, "10");
             // Raising LL from 0x0F to 0x10 adds 1 to the byte sum, so the checksum drops by 1
             // modulo 256; the two digits sit just before the trailing newline.
             const unsigned fixed = (std::stoul(r.substr(r.size() - 3, 2), nullptr, 16) + 0x100 - 1) & 0xFF;
             r.replace(r.size() - 3, 2, hexByte(fixed));
             // The newline is cut off because withLine adds its own.
             return withLine(r.substr(0, r.size() - 1));
         },
         LoadError::ByteCountMismatch},
        {"NoEndRecord", [] { return dataRecords(0, firmware(64)); }, LoadError::MissingEndRecord},
        {"EmptyFile", [] { return std::string(); }, LoadError::MissingEndRecord},
        {"DataAfterEndRecord", [] { return hexFile(firmware(64)) + dataRecords(64, firmware(16)); },
         LoadError::RecordAfterEnd},
        {"ConflictingOverlap", [] { return dataRecords(0, firmware(32)) + dataRecords(8, {0xEE}) + endRecord(); },
         LoadError::ConflictingOverlap},
        {"SegmentAddressRecordOtherThanZero", [] { return record(0x02, 0, {0x10, 0x00}) + hexFile(firmware(32)); },
         LoadError::SegmentAddress},
        {"SegmentZeroBetweenDataThenAnotherSegment",
         [] { return withLine(record(0x02, 0, {0x00, 0x00}) + record(0x02, 0, {0x00, 0x01})); },
         LoadError::SegmentAddress},
        {"SegmentAddressRecordOfOneByte", [] { return withLine(record(0x02, 0, {0x00})); },
         LoadError::MalformedLine},
        {"EndOfFileCharacterBeforeTheEndRecord", [] { return withLine(std::string(1, '\x1A')); },
         LoadError::MalformedLine},
        {"RecordAfterTheEndOfFileCharacter",
         [] { return hexFile(firmware(64)) + std::string(1, '\x1A') + "\n" + dataRecords(64, firmware(16)); },
         LoadError::RecordAfterEnd},
        {"OnlyAnEndRecord", [] { return endRecord(); }, LoadError::NoData},
        {"AllDataAboveTheLimit", [] { return dataRecords(0xA8000, firmware(32)) + endRecord(); }, LoadError::NoData},
    };
    return cases;
}

class RefusedFiles : public ::testing::TestWithParam<size_t> {};

TEST_P(RefusedFiles, AreRefusedWithAReason)
{
    const BadCase& c = badCases()[GetParam()];
    // Every refusal must carry the expected LoadError, a message that is not empty, and an empty
    // DeviceImage.
    const FirmwareImage image = loadImageText(c.text());
    EXPECT_EQ(image.error, c.error) << image.message;
    EXPECT_FALSE(image.message.empty());
    EXPECT_TRUE(image.DeviceImage.empty());
}

INSTANTIATE_TEST_SUITE_P(ImageLoader, RefusedFiles, ::testing::Range<size_t>(0, badCases().size()),
                         [](const auto& info) { return std::string(badCases()[info.param].name); });

TEST(ImageLoader, RefusalNamesTheLine)
{
    const FirmwareImage image = loadImageText(withLine(":0000"));
    EXPECT_NE(image.message.find("line 4"), std::string::npos) << image.message; // 04 record + 2 data + it
}

TEST(ImageLoader, MissingFileIsUnreadable)
{
    const FirmwareImage image = vexa::flash::loadImageFile("/nonexistent/Vexa2751K.hex");
    EXPECT_EQ(image.error, LoadError::Unreadable);
    EXPECT_NE(image.message.find("/nonexistent/Vexa2751K.hex"), std::string::npos);
}

TEST(ImageLoader, TotalLine)
{
    // Decimal, then eight upper-case hex digits: 344064 is 0x54000.
    EXPECT_EQ(vexa::flash::totalBytesLine(4096), "TotalBytesRead = 4096 - 00001000");
    EXPECT_EQ(vexa::flash::totalBytesLine(344064), "TotalBytesRead = 344064 - 00054000");
}

} // namespace
