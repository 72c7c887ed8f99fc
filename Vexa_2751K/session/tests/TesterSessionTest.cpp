// The tester session without a window: what goes out, what is logged, what the host is told.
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
    return QString::fromLatin1(reinterpret_cast<const char*>(s.outputReport().data()) + 1, n);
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
        ASSERT_TRUE(session.curve().running());
        ASSERT_EQ(sent(session), QStringLiteral("2751K_GAVA|    1|"));
    }
};

// What a device sends reaches the log printable: an escape sequence cannot drive the terminal
// that shows a log file; the zero characters that pad a reply stay as they are.
TEST_F(SessionTest, RepliesAreLoggedWithTheirControlCharactersEscaped)
{
    const QString padded = QStringLiteral("2751K_VERS| 12") + QString(50, QChar(u'\0'));
    session.dispatch(padded);
    session.dispatch(QStringLiteral("\x1b]0;owned\x07\x1b[2J2751K_GAVA|    1|0100"));
    ASSERT_GE(host.logLines.size(), 2);
    EXPECT_EQ(host.logLines[0], padded);
    EXPECT_TRUE(host.logLines.contains(QStringLiteral("\\x1b]0;owned\\x07\\x1b[2J2751K_GAVA|    1|0100")))
        << host.logLines.join(QLatin1Char('|')).toStdString();
    for (const QString& line : host.logLines)
        for (const QChar c : line)
            EXPECT_TRUE(c.unicode() >= 0x20 || c.unicode() == 0) << line.toStdString();
}

TEST_F(SessionTest, ANewReadingWaitsForTheRequestInFlightAndIgnoresItsReply)
{
    startHpDownload(11);
    session.dispatch(sample("2751K_GAVA", 1, 100));
    ASSERT_EQ(sent(session), QStringLiteral("2751K_GAVA|    2|"));

    // "Home", then "Read data" of the same test: the download ends, nothing new goes out yet.
    EXPECT_EQ(session.startReading(hp), TesterSession::ReadStart::Deferred);
    EXPECT_FALSE(session.curve().running());
    EXPECT_TRUE(session.curve().curvePoints().isEmpty());
    EXPECT_EQ(sent(session), QStringLiteral("2751K_GAVA|    2|"));
    EXPECT_FALSE(session.timer1().enabled());
    EXPECT_TRUE(host.events.contains(QStringLiteral("ended")));

    // The late reply to sample 2 is a stray: no point, no follow-up; then the new request goes.
    session.dispatch(sample("2751K_GAVA", 2, 200));
    EXPECT_TRUE(session.curve().curvePoints().isEmpty());
    EXPECT_TRUE(host.logLines.contains(QStringLiteral("Muestra sin descarga en curso: 2")));
    EXPECT_EQ(sent(session, 10), QStringLiteral("2751K_GAMX"));
    EXPECT_TRUE(session.timer1().enabled());
    EXPECT_FALSE(session.deferring());

    // The new download runs on its own: only its own samples make its curve.
    session.dispatch(QStringLiteral("2751K_GAMX|    3|"));
    session.dispatch(sample("2751K_GAVA", 1, 300));
    session.dispatch(sample("2751K_GAVA", 2, 400));
    ASSERT_EQ(session.curve().curvePoints().size(), 2);
    EXPECT_EQ(session.curve().curvePoints()[0].y(), 300);
    EXPECT_TRUE(host.events.contains(QStringLiteral("complete")));
}

TEST_F(SessionTest, ASilentTesterReleasesTheWaitingRequestAfterTheGiveUpInterval)
{
    session.setGiveUpInterval(100);
    startHpDownload(11);
    EXPECT_EQ(session.startReading(*measurements::readingChoice(0)), TesterSession::ReadStart::Deferred);
    EXPECT_EQ(sent(session), QStringLiteral("2751K_GAVA|    1|"));
    ASSERT_TRUE(waitUntil([&] { return !session.deferring(); }, 2000));
    EXPECT_EQ(sent(session, 10), QStringLiteral("2751K_COMG"));
    EXPECT_TRUE(session.timer1().enabled());
    EXPECT_FALSE(host.events.contains(QStringLiteral("gaveUp"))); // the ended download does not give up
}

TEST_F(SessionTest, TheGiveUpNamesItsCause)
{
    session.setGiveUpInterval(150);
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
    EXPECT_FALSE(session.curve().running());
    EXPECT_EQ(sent(session), QStringLiteral("2751K_GAVA|    1|")); // no request for sample 2
    EXPECT_TRUE(host.logLines.contains(QStringLiteral("Descarga detenida en la muestra 1")));

    session.readEeprom();
    EXPECT_FALSE(session.stopRequested()); // a new chain starts without the old stop
    session.requestStop();
    session.dispatch(QStringLiteral("2751K_EEPR|    0| 255"));
    EXPECT_FALSE(session.eepromRunning());
    EXPECT_EQ(sent(session), QStringLiteral("2751K_EEPR|00000|"));
}

} // namespace
} // namespace vexa::test
