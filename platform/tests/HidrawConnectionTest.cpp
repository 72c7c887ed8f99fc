// The real backend's I/O path without hardware: a socket pair stands where the hidraw node would
// be. SOCK_SEQPACKET keeps report boundaries as hidraw does (one report per read and write).
#include "hid/HidBackend.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <atomic>
#include <chrono>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace vexa;
using Result = hid::Connection::ReadResult;

namespace {

struct Node : ::testing::Test {
    int device = -1; // the device's end
    std::unique_ptr<hid::Connection> connection;

    void open(int inputLength, bool usesReportIds)
    {
        int fds[2];
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, fds), 0);
        device = fds[1];
        connection = hid::makeHidrawConnection(fds[0], inputLength, usesReportIds);
    }
    void TearDown() override
    {
        connection.reset();
        if (device >= 0)
            ::close(device);
    }
    void deviceSends(std::vector<uint8_t> bytes) { ASSERT_EQ(::send(device, bytes.data(), bytes.size(), 0), ssize_t(bytes.size())); }
    std::vector<uint8_t> deviceReceives()
    {
        std::vector<uint8_t> buffer(70000);
        const ssize_t n = ::recv(device, buffer.data(), buffer.size(), 0);
        buffer.resize(size_t(std::max<ssize_t>(n, 0)));
        return buffer;
    }
};

std::vector<uint8_t> bytes(size_t n, uint8_t first)
{
    std::vector<uint8_t> b(n);
    for (size_t i = 0; i < n; ++i)
        b[i] = uint8_t(first + i);
    return b;
}

} // namespace

// What a read gives for what the node delivers, with and without report IDs.
struct ReadCase {
    const char* name;
    bool usesReportIds;
    int inputLength; // report ID byte included
    size_t delivered;
    size_t expected; // length of the report handed on, ID byte included
};

class NodeRead : public Node, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(NodeRead, ReportKeepsItsIdByteAndItsBounds)
{
    const auto& c = GetParam();
    open(c.inputLength, c.usesReportIds);
    const auto sent = bytes(c.delivered, 7);
    deviceSends(sent);
    std::vector<uint8_t> report;
    ASSERT_EQ(connection->read(report, 1000), Result::Report);
    ASSERT_EQ(report.size(), c.expected);
    if (c.usesReportIds) {
        EXPECT_TRUE(std::equal(report.begin(), report.end(), sent.begin())) << "numbered: byte 0 is the device's";
    } else {
        EXPECT_EQ(report[0], 0) << "unnumbered: a 0 is put in front";
        EXPECT_TRUE(std::equal(report.begin() + 1, report.end(), sent.begin()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NodeRead,
    ::testing::Values(ReadCase{"unnumbered_whole", false, 65, 64, 65},
                      ReadCase{"unnumbered_short", false, 65, 10, 11},
                      // hidraw hands on at most the room given; the rest of a long report is cut.
                      ReadCase{"unnumbered_too_long", false, 65, 200, 66},
                      ReadCase{"numbered_whole", true, 33, 33, 33},
                      ReadCase{"numbered_too_long", true, 33, 100, 33},
                      // A crafted length is capped: no huge buffer.
                      ReadCase{"length_capped", false, 1 << 30, 100, 101}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Node, WriteSendsTheReportAsGivenIdByteIncluded)
{
    open(65, false);
    auto out = bytes(65, 0);
    EXPECT_EQ(connection->write(out.data(), out.size()), 65);
    EXPECT_EQ(deviceReceives(), out);
}

TEST_F(Node, NothingToReadIsATimeout)
{
    open(65, false);
    std::vector<uint8_t> report;
    EXPECT_EQ(connection->read(report, 30), Result::Timeout);
}

TEST_F(Node, DeviceVanishingMidReadEndsTheReadAsGone)
{
    open(65, false);
    std::atomic<int> result{-1};
    std::thread reader([&] {
        std::vector<uint8_t> report;
        result = int(connection->read(report, 5000));
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ::close(device);
    device = -1;
    reader.join();
    EXPECT_EQ(result.load(), int(Result::Gone));
    auto out = bytes(65, 0);
    EXPECT_LT(connection->write(out.data(), out.size()), 0);
}

TEST_F(Node, InterruptEndsAWaitingRead)
{
    open(65, false);
    std::atomic<int> result{-1};
    std::thread reader([&] {
        std::vector<uint8_t> report;
        result = int(connection->read(report, 5000));
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    connection->interrupt();
    reader.join();
    EXPECT_EQ(result.load(), int(Result::Gone));
}

// The reader thread reads while the GUI thread writes, as the controller uses a connection.
TEST_F(Node, WritesRacingReadsLoseAndMixNothing)
{
    open(65, false);
    constexpr int kCount = 300;
    std::thread echo([this] {
        for (int i = 0; i < kCount; ++i) {
            auto r = deviceReceives();
            if (r.empty())
                return;
            r.erase(r.begin()); // the device answers with the data bytes (unnumbered)
            ::send(device, r.data(), r.size(), 0);
        }
    });
    std::vector<std::vector<uint8_t>> got;
    std::thread reader([&] {
        std::vector<uint8_t> report;
        while (got.size() < size_t(kCount) && connection->read(report, 2000) == Result::Report)
            got.push_back(report);
    });
    for (int i = 0; i < kCount; ++i) {
        std::vector<uint8_t> out(65, uint8_t(i));
        out[0] = 0;
        ASSERT_EQ(connection->write(out.data(), out.size()), 65);
    }
    reader.join();
    echo.join();
    ASSERT_EQ(got.size(), size_t(kCount));
    for (int i = 0; i < kCount; ++i) {
        std::vector<uint8_t> expected(65, uint8_t(i));
        expected[0] = 0;
        ASSERT_EQ(got[size_t(i)], expected) << "report " << i;
    }
}

TEST_F(Node, WriteToANodeThatTakesNothingGivesUpAfterASecond)
{
    open(65, false);
    std::vector<uint8_t> out(60000, 1);
    out[0] = 0;
    QElapsedTimer clock;
    long n = 0;
    qint64 longest = 0;
    for (int i = 0; i < 200 && n >= 0; ++i) {
        clock.start();
        n = connection->write(out.data(), out.size());
        longest = std::max(longest, clock.elapsed());
    }
    EXPECT_EQ(n, hid::Connection::kWriteTimedOut);
    EXPECT_GE(longest, 900);
    EXPECT_LE(longest, 2000);
    std::vector<uint8_t> report;
    EXPECT_EQ(connection->read(report, 1000), Result::Gone) << "a device that does not take reports is gone";
    connection.reset(); // the writer stuck in the node is left to finish on its own,
    std::vector<uint8_t> sink(70000);
    for (int i = 0; i < 20; ++i) { // which it does once the node takes its report
        while (::recv(device, sink.data(), sink.size(), MSG_DONTWAIT) > 0) {
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}
