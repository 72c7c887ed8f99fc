// The bootloader sequence against a recording host: the reports it writes, byte for byte, and
// how replies, time-outs and failed writes move it on or end it.
#include "FlashTestSupport.h"
#include "core/FlashSequence.h"

#include <gtest/gtest.h>

#include <string>

using namespace flashtest;
using vexa::flash::FirmwareImage;
using vexa::flash::FlashError;
using vexa::flash::FlashSequence;

namespace {

struct RecordingHost : vexa::flash::FlashHost {
    std::vector<Bytes> reports;
    std::vector<std::string> logs;
    std::vector<int> progress;
    int timerMs = -1; // armed time-out, -1 when stopped
    int erasing = 0, saving = 0;
    bool finished = false;
    std::string failure;
    int length = 65;
    int failWriteAt = 0; // 1-based number of the write that fails

    int reportLength() override { return length; }
    bool writeReport(const uint8_t* report, size_t n) override
    {
        if (int(reports.size()) + 1 == failWriteAt)
            return false;
        reports.emplace_back(report, report + n);
        return true;
    }
    void log(const char* line) override { logs.emplace_back(line); }
    void showErasing() override { ++erasing; }
    void showSaving() override { ++saving; }
    void showProgress(int percent) override { progress.push_back(percent); }
    void startReplyTimer(int ms) override { timerMs = ms; }
    void stopReplyTimer() override { timerMs = -1; }
    void flashFinished() override { finished = true; }
    void flashFailed(const std::string& reason) override { failure = reason; }
};

class FlashSequenceTest : public ::testing::Test {
protected:
    void load(const Bytes& raw)
    {
        raw_ = raw;
        image = vexa::flash::loadImageText(hexFile(raw));
        ASSERT_TRUE(image.ok()) << image.message;
    }
    void begin()
    {
        seq.sendSync();
        seq.start(image);
    }
    void reply(uint8_t code)
    {
        const uint8_t data[64] = {0x0F, code};
        seq.replyArrived(data, sizeof data);
    }
    // Answers every wait with the code of the command that opened it.
    int answerAll()
    {
        std::vector<uint8_t> codes = {0x03, 0x01, 0x15};
        codes.insert(codes.end(), image.blockCount(), 0x0B);
        codes.insert(codes.end(), {0x15, 0x0B});
        int replies = 0;
        while (seq.running() && host.timerMs >= 0 && size_t(replies) < codes.size())
            reply(codes[size_t(replies++)]);
        return replies;
    }

    RecordingHost host;
    FlashSequence seq{host};
    FirmwareImage image;
    Bytes raw_;
};

TEST_F(FlashSequenceTest, TwoBlockImageSendsTheWholeStreamByteForByte)
{
    load(firmware(4096, {0x00, 0x02, 0x04, 0x00, 0x00, 0x00}));
    ASSERT_EQ(image.DeviceImage.size(), 3072u);
    begin();
    EXPECT_EQ(answerAll(), 7); // sync, 0x01, erase, two blocks, redirect erase, redirect block
    ASSERT_TRUE(host.finished);
    EXPECT_TRUE(seq.updateFinished());

    const std::vector<Bytes> expected = expectedStream(raw_, packed(raw_));
    ASSERT_EQ(expected.size(), 81u);
    ASSERT_EQ(host.reports.size(), 81u);
    for (size_t i = 0; i < expected.size(); ++i)
        ASSERT_EQ(host.reports[i], expected[i]) << "report " << i;

    // The spots that matter most, checked against the literal bytes as well.
    EXPECT_EQ(host.reports[1], cat({0x00, 0x0F, 0x01}, Bytes(62, 0)));
    EXPECT_EQ(Bytes(host.reports[5].begin(), host.reports[5].begin() + 7), Bytes({0, 0x00, 0x40, 0x04, 0x05, 0, 0}));
    EXPECT_EQ(Bytes(host.reports[29].begin() + 1, host.reports[29].begin() + 9),
              Bytes({0x0F, 0x0B, 0x00, 0x04, 0x00, 0x00, 0x00, 0x06}));
    const Bytes& lastRedirect = host.reports[79];
    EXPECT_EQ(Bytes(lastRedirect.end() - 6, lastRedirect.end()), Bytes({0x00, 0x02, 0x04, 0x00, 0x00, 0x00}));
    const Bytes& reset = host.reports[80];
    EXPECT_EQ(Bytes(reset.begin(), reset.begin() + 3), Bytes({0x00, 0x0F, 0x04}));
    EXPECT_EQ(Bytes(reset.begin() + 3, reset.begin() + 59), Bytes(56, 0xFF));
    EXPECT_EQ(Bytes(reset.begin() + 59, reset.end()), Bytes({0x00, 0x02, 0x04, 0x00, 0x00, 0x00}));

    const std::vector<std::string> logs = {"Sincronizamos", "Borrando Memoria", "Borrado", "Borrado", "Grabando",
                                           "Borrando Memoria redireccionamiento", "Grabando redireccionamiento",
                                           "Reseteando dispositivo", "Dispositivo reseteado"};
    EXPECT_EQ(host.logs, logs);
    EXPECT_EQ(host.erasing, 1);
    EXPECT_EQ(host.saving, 1);
}

TEST_F(FlashSequenceTest, ProgressRisesOnlyByWholePercentages)
{
    load(firmware(4096));
    begin();
    answerAll();
    std::vector<int> expected;
    for (int n = 1; n <= 48; ++n)
        expected.push_back((25 * n + 11) / 12);
    EXPECT_EQ(host.progress, expected);
    EXPECT_EQ(seq.lastPercent(), 100);

    // A bigger image: at most one change per percent, ending at 100.
    RecordingHost big;
    FlashSequence bigSeq{big};
    const FirmwareImage bigImage = vexa::flash::loadImageText(hexFile(firmware(40960)));
    bigSeq.sendSync();
    bigSeq.start(bigImage);
    while (bigSeq.running()) {
        const uint8_t data[2] = {0x0F, 0x0B};
        bigSeq.replyArrived(data, 2);
    }
    EXPECT_EQ(big.progress.size(), 100u);
    EXPECT_EQ(big.progress.back(), 100);
}

TEST_F(FlashSequenceTest, BlockFiveGoesToAddress1400)
{
    load(firmware(4096 * 3)); // six blocks
    begin();
    answerAll();
    ASSERT_TRUE(host.finished);
    const size_t blockFive = 4 + 5 * 25;
    EXPECT_EQ(Bytes(host.reports[blockFive].begin() + 1, host.reports[blockFive].begin() + 9),
              Bytes({0x0F, 0x0B, 0x00, 0x14, 0x00, 0x00, 0x00, 0x06}));
}

TEST_F(FlashSequenceTest, TheFirstBlockFollowsTheSecondEraseWithoutAReply)
{
    load(firmware(4096));
    begin();
    reply(0x03);
    reply(0x01);
    ASSERT_EQ(host.reports.size(), 3u);
    EXPECT_EQ(host.timerMs, 30000); // the erase wait
    reply(0x15);
    // The second erase and block 0 (its command and 24 data reports) go out at once.
    ASSERT_EQ(host.reports.size(), 4u + 25u);
    EXPECT_EQ(host.reports[3], host.reports[2]);
    EXPECT_EQ(host.reports[4][2], 0x0B);
    EXPECT_EQ(host.timerMs, 5000);
}

TEST_F(FlashSequenceTest, AnyReplyEndsAWait)
{
    load(firmware(4096));
    begin();
    reply(0x00); // not the sync's code
    ASSERT_EQ(host.reports.size(), 2u);
    EXPECT_EQ(host.reports[1][2], 0x01);
    const uint8_t noCode[1] = {0x0F}; // too short to carry a code
    seq.replyArrived(noCode, 1);
    ASSERT_EQ(host.reports.size(), 3u);
    reply(0x15);
    reply(0x42); // block 0 answered with a stranger's code: block 1 follows
    EXPECT_EQ(host.reports.size(), 4u + 50u);
    EXPECT_EQ(seq.replyCode(), 255); // the wait was cleared
    EXPECT_FALSE(seq.replyPending());
}

TEST_F(FlashSequenceTest, TimeOutEndsTheUpdate)
{
    seq.setTimeouts({300, 100});
    load(firmware(4096));
    begin();
    EXPECT_EQ(host.timerMs, 100);
    reply(0x03);
    reply(0x01);
    EXPECT_EQ(host.timerMs, 300);
    reply(0x15);
    const size_t sent = host.reports.size();
    seq.timeout();
    EXPECT_FALSE(seq.running());
    EXPECT_EQ(seq.lastError(), FlashError::Timeout);
    EXPECT_NE(host.failure.find("did not answer"), std::string::npos);
    EXPECT_EQ(host.timerMs, -1);
    // A late reply changes nothing.
    reply(0x0B);
    EXPECT_EQ(host.reports.size(), sent);
    EXPECT_FALSE(host.finished);
    EXPECT_FALSE(seq.updateFinished());
}

TEST_F(FlashSequenceTest, AFailedWriteEndsTheUpdateAtOnce)
{
    load(firmware(4096));
    host.failWriteAt = 10; // inside block 0
    begin();
    reply(0x03);
    reply(0x01);
    reply(0x15);
    EXPECT_FALSE(seq.running());
    EXPECT_EQ(seq.lastError(), FlashError::WriteFailed);
    EXPECT_EQ(host.reports.size(), 9u);
    EXPECT_FALSE(host.failure.empty());
}

TEST_F(FlashSequenceTest, DeviceLostEndsTheUpdateAndARetryStartsAfresh)
{
    load(firmware(4096));
    begin();
    reply(0x03);
    reply(0x01);
    reply(0x15);
    seq.deviceLost();
    EXPECT_EQ(seq.lastError(), FlashError::DeviceLost);
    EXPECT_FALSE(seq.running());

    reply(0x03); // a late answer from the failed attempt
    host.reports.clear();
    host.progress.clear();
    begin();
    ASSERT_EQ(host.reports.size(), 1u); // the sync waits for its own reply
    EXPECT_GE(host.timerMs, 0);
    answerAll();
    EXPECT_TRUE(host.finished);
    EXPECT_EQ(host.reports.size(), 81u);
    EXPECT_EQ(host.progress.front(), 3);
}

// A retry after a failed attempt sends exactly what a first attempt sends: the report starts
// from zeros again, whatever the failed attempt left in it.
struct FailedAttempt {
    const char* name;
    int replies;     // replies given before the failure, each with its wait's own code
    FlashError kind; // Timeout or DeviceLost after those replies; WriteFailed at failWriteAt
    int failWriteAt = 0;
};

const std::vector<FailedAttempt>& failedAttempts()
{
    static const std::vector<FailedAttempt> cases = {
        {"TimeOutInTheEraseWait", 2, FlashError::Timeout},
        {"TesterLeftMidImage", 4, FlashError::DeviceLost},
        {"WriteFailedMidBlock", 3, FlashError::WriteFailed, 17},
        {"WriteFailedInTheRedirectBlock", 6, FlashError::WriteFailed, 70},
        {"TimeOutAfterTheRedirectBlock", 6, FlashError::Timeout},
    };
    return cases;
}

class RetryAfterAFailedAttempt : public FlashSequenceTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(RetryAfterAFailedAttempt, SendsTheStreamOfAFirstAttempt)
{
    const FailedAttempt& c = failedAttempts()[GetParam()];
    load(firmware(4096, {0x00, 0x02, 0x04, 0x00, 0x00, 0x00}));
    host.failWriteAt = c.failWriteAt;
    begin();
    const std::vector<uint8_t> codes = {0x03, 0x01, 0x15, 0x0B, 0x0B, 0x15, 0x0B};
    for (int r = 0; r < c.replies && seq.running(); ++r)
        reply(codes[size_t(r)]);
    if (c.kind == FlashError::Timeout)
        seq.timeout();
    else if (c.kind == FlashError::DeviceLost)
        seq.deviceLost();
    ASSERT_FALSE(seq.running());
    ASSERT_EQ(seq.lastError(), c.kind);
    // The failed attempt left more than a sync command in the report, or the case proves nothing.
    Bytes leftover(seq.flashReport().begin(), seq.flashReport().end());
    EXPECT_NE(Bytes(leftover.begin() + 3, leftover.end()), Bytes(62, 0));

    host = RecordingHost{};
    begin();
    answerAll();
    ASSERT_TRUE(host.finished);
    const std::vector<Bytes> expected = expectedStream(raw_, packed(raw_));
    ASSERT_EQ(host.reports.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        ASSERT_EQ(host.reports[i], expected[i]) << "report " << i;
}

INSTANTIATE_TEST_SUITE_P(FlashSequence, RetryAfterAFailedAttempt, ::testing::Range<size_t>(0, failedAttempts().size()),
                         [](const auto& info) { return std::string(failedAttempts()[info.param].name); });

TEST_F(FlashSequenceTest, ARecordOverTheFlashEndNeverMakesA337thBlock)
{
    // A full image whose last record runs 8 bytes past the end of the device's flash.
    image = vexa::flash::loadImageText(dataRecords(0, firmware(0xA8000 - 8)) + dataRecords(0xA7FF8, firmware(16)) +
                                       endRecord());
    ASSERT_TRUE(image.ok()) << image.message;
    begin();
    answerAll();
    ASSERT_TRUE(host.finished);
    // sync, 0x01, two erases, 336 blocks of 25 reports, redirect erase, redirect block, reset
    ASSERT_EQ(host.reports.size(), 4u + 336u * 25u + 1u + 25u + 1u);
    auto address = [](const Bytes& r) {
        return uint32_t(r[3]) | uint32_t(r[4]) << 8 | uint32_t(r[5]) << 16 | uint32_t(r[6]) << 24;
    };
    const Bytes& lastBlock = host.reports[4 + 335 * 25];
    EXPECT_EQ(Bytes(lastBlock.begin() + 1, lastBlock.begin() + 3), Bytes({0x0F, 0x0B}));
    EXPECT_EQ(address(lastBlock), 335u * 1024u);
    const Bytes& redirectErase = host.reports[4 + 336 * 25];
    EXPECT_EQ(Bytes(redirectErase.begin() + 1, redirectErase.begin() + 3), Bytes({0x0F, 0x15}));
}

} // namespace
