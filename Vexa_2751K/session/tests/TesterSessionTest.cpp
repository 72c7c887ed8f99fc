// The tester session without a window: what goes out, what is logged, what the host is told.
#include "session/DeviceAccess.h"
#include "session/TesterSession.h"
#include "testsupport/TestSupport.h"

#include <cerrno>

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace vexa::test {
namespace {

using session::TesterSession;

struct RecordingHost : session::SessionHost {
    QStringList logLines;
    QStringList events;
    QString giveUpCause;
    void log(const QString& line) override { logLines.append(line); }
    void noReply() override { events.append(QStringLiteral("noReply")); }
    void versionMissing() override { events.append(QStringLiteral("versionMissing")); }
    void updateDue() override { events.append(QStringLiteral("updateDue")); }
    void replyUnreadable(const QString&) override { events.append(QStringLiteral("unreadable")); }
    void compressionRead(measurements::CompressionKind, const QString&, int readable) override
    {
        events.append(QStringLiteral("compression %1").arg(readable));
    }
    void noCurveData() override { events.append(QStringLiteral("noData")); }
    void curveStarted(measurements::CurveTest) override { events.append(QStringLiteral("started")); }
    void curveSample(const measurements::CurveDownload::SampleResult& r) override
    {
        if (r.complete)
            events.append(QStringLiteral("complete"));
    }
    void curveEnded() override { events.append(QStringLiteral("ended")); }
    void curveGivenUp(const QString& cause) override
    {
        events.append(QStringLiteral("gaveUp"));
        giveUpCause = cause;
    }
    void eepromRead(const QStringList&) override { events.append(QStringLiteral("eeprom")); }
};

QString sample(const char* tag, int index, int value)
{
    return QStringLiteral("%1|%2|%3").arg(QLatin1String(tag)).arg(index, 5).arg(value, 4, 10, QLatin1Char('0'));
}

// The command characters now in the output report (what SendCommand wrote last).
QString sent(const TesterSession& s, int n = 17)
{
    return QString::fromLatin1(reinterpret_cast<const char*>(s.OutputReport.data()) + 1, n);
}

struct SessionTest : ::testing::Test {
    RecordingHost host;
    TesterSession session{host};
    const measurements::ReadingChoice hp = *measurements::readingChoice(2);

    void startHpDownload(int count)
    {
        ASSERT_EQ(session.startReading(hp), TesterSession::ReadStart::Sent);
        ASSERT_EQ(sent(session, 10), QStringLiteral("2751K_GAMX"));
        session.dispatch(QStringLiteral("2751K_GAMX|%1|").arg(count, 5));
        ASSERT_TRUE(session.CurveState->running());
        ASSERT_EQ(sent(session), QStringLiteral("2751K_GAVA|    1|"));
    }
};

TEST_F(SessionTest, ANewReadingWaitsForTheRequestInFlightAndIgnoresItsReply)
{
    startHpDownload(11);
    session.dispatch(sample("2751K_GAVA", 1, 100));
    ASSERT_EQ(sent(session), QStringLiteral("2751K_GAVA|    2|"));

    // "Home", then "Read data" of the same test: the download ends, nothing new goes out yet.
    EXPECT_EQ(session.startReading(hp), TesterSession::ReadStart::Deferred);
    EXPECT_FALSE(session.CurveState->running());
    EXPECT_TRUE(session.CurveState->curvePoints().isEmpty());
    EXPECT_EQ(sent(session), QStringLiteral("2751K_GAVA|    2|"));
    EXPECT_FALSE(session.Timer1.enabled());
    EXPECT_TRUE(host.events.contains(QStringLiteral("ended")));

    // The late reply to sample 2 is a stray: no point, no follow-up; then the new request goes.
    session.dispatch(sample("2751K_GAVA", 2, 200));
    EXPECT_TRUE(session.CurveState->curvePoints().isEmpty());
    EXPECT_TRUE(host.logLines.contains(QStringLiteral("Muestra sin descarga en curso: 2")));
    EXPECT_EQ(sent(session, 10), QStringLiteral("2751K_GAMX"));
    EXPECT_TRUE(session.Timer1.enabled());
    EXPECT_FALSE(session.deferring());

    // The new download runs on its own: only its own samples make its curve.
    session.dispatch(QStringLiteral("2751K_GAMX|    3|"));
    session.dispatch(sample("2751K_GAVA", 1, 300));
    session.dispatch(sample("2751K_GAVA", 2, 400));
    ASSERT_EQ(session.CurveState->curvePoints().size(), 2);
    EXPECT_EQ(session.CurveState->curvePoints()[0].y(), 300);
    EXPECT_TRUE(host.events.contains(QStringLiteral("complete")));
}

TEST_F(SessionTest, ASilentTesterReleasesTheWaitingRequestAfterTheGiveUpInterval)
{
    session.CurveState->setGiveUpInterval(100);
    startHpDownload(11);
    EXPECT_EQ(session.startReading(*measurements::readingChoice(0)), TesterSession::ReadStart::Deferred);
    EXPECT_EQ(sent(session), QStringLiteral("2751K_GAVA|    1|"));
    ASSERT_TRUE(waitUntil([&] { return !session.deferring(); }, 2000));
    EXPECT_EQ(sent(session, 10), QStringLiteral("2751K_COMG"));
    EXPECT_TRUE(session.Timer1.enabled());
    EXPECT_FALSE(host.events.contains(QStringLiteral("gaveUp"))); // the ended download does not give up
}

TEST_F(SessionTest, TheGiveUpNamesItsCause)
{
    session.CurveState->setGiveUpInterval(150);
    startHpDownload(11);
    ASSERT_TRUE(waitUntil([&] { return host.events.contains(QStringLiteral("gaveUp")); }, 2000));
    EXPECT_EQ(host.giveUpCause, QStringLiteral("the tester did not answer for 2 seconds"));
    EXPECT_TRUE(host.logLines.contains(QStringLiteral("Descarga abandonada: sin respuesta del 2751K")));

    // It answers, but nothing it sends can be used: that is what the message says.
    host.events.clear();
    startHpDownload(11);
    session.dispatch(sample("2751K_GAVA", 99, 100)); // outside 1 to 10
    session.dispatch(sample("2751K_GTVA", 1, 100));  // another test's sample
    ASSERT_TRUE(waitUntil([&] { return host.events.contains(QStringLiteral("gaveUp")); }, 2000));
    EXPECT_EQ(host.giveUpCause, QStringLiteral("for 2 seconds the tester sent only replies that could not be used "
                                               "(2 replies, the last: \"2751K_GTVA|    1|0100\")"));
    EXPECT_TRUE(host.logLines.last().startsWith(QStringLiteral("Descarga abandonada: respuestas inservibles")));

    // A sample that is stored clears what came before it.
    host.events.clear();
    startHpDownload(11);
    session.dispatch(sample("2751K_GAVA", 99, 100));
    session.dispatch(sample("2751K_GAVA", 1, 100));
    ASSERT_TRUE(waitUntil([&] { return host.events.contains(QStringLiteral("gaveUp")); }, 2000));
    EXPECT_EQ(host.giveUpCause, QStringLiteral("the tester did not answer for 2 seconds"));
}

TEST_F(SessionTest, AStopEndsTheChainAtTheNextReply)
{
    startHpDownload(11);
    session.requestStop();
    session.dispatch(sample("2751K_GAVA", 1, 100));
    EXPECT_FALSE(session.CurveState->running());
    EXPECT_EQ(sent(session), QStringLiteral("2751K_GAVA|    1|")); // no request for sample 2
    EXPECT_TRUE(host.logLines.contains(QStringLiteral("Descarga detenida en la muestra 1")));

    session.readEeprom();
    EXPECT_FALSE(session.stopRequested()); // a new chain starts without the old stop
    session.requestStop();
    session.dispatch(QStringLiteral("2751K_EEPR|    0| 255"));
    EXPECT_FALSE(session.eepromRunning());
    EXPECT_EQ(sent(session), QStringLiteral("2751K_EEPR|00000|"));
}

// A backend whose devices never open, for the reason it is given.
struct RefusingBackend : hid::Backend {
    hid::OpenError refusal;
    std::vector<hid::DeviceInfo> enumerate() override { return {}; }
    std::unique_ptr<hid::Connection> open(const hid::DeviceInfo&, hid::OpenError& error) override
    {
        error = refusal;
        return nullptr;
    }
    bool watch(std::function<void()>, std::string&) override { return true; }
    const char* name() const override { return "refusing"; }
};

struct AccessCase {
    const char* name;
    hid::OpenError refusal;
    int reportLength;
    const char* reasonStart;
    const char* fixPart;
};

class DeviceAccess : public ::testing::TestWithParam<AccessCase> {};

TEST_P(DeviceAccess, TheReasonAndTheFixFitOnOneLine)
{
    const AccessCase& c = GetParam();
    RefusingBackend backend;
    backend.refusal = c.refusal;
    hid::DeviceInfo info;
    info.key = "/dev/hidraw-vexa-test";
    info.inputReportLength = info.outputReportLength = c.reportLength;
    const session::AccessCheck check = session::checkAccess(backend, info);
    EXPECT_FALSE(check.canOpen);
    EXPECT_TRUE(check.reason.startsWith(QLatin1String(c.reasonStart))) << check.reason.toStdString();
    EXPECT_TRUE(check.fix.contains(QLatin1String(c.fixPart))) << check.fix.toStdString();
    EXPECT_FALSE(check.fix.contains(QLatin1Char('\n')));
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, DeviceAccess,
    ::testing::Values(
        AccessCase{"permission", {hid::OpenErrorKind::PermissionDenied, EACCES, "Permission denied"}, 65,
                   "permission denied (Permission denied)", "sudo udevadm control --reload-rules && sudo udevadm trigger"},
        AccessCase{"busy", {hid::OpenErrorKind::Busy, EBUSY, "Device or resource busy"}, 65, "busy (", "close it"},
        AccessCase{"gone", {hid::OpenErrorKind::Gone, ENODEV, "No such device"}, 65, "gone (", "Plug it in again"},
        // A backend that fails without a reason still gets advice.
        AccessCase{"unexplained", {}, 65, "cannot be opened", "plug it in again"},
        // An impossible report length is refused before the device is opened at all.
        AccessCase{"length", {}, 1 << 20, "impossible report length", "not a working 2751K"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vexa::test
