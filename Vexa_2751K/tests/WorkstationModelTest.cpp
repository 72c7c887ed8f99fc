// The workstation model without a window: one reading of the settings serves every part, and
// the session it owns talks to the tester through the model's link.
#include "Form1Fixture.h"
#include "history/HistoryKeeper.h"
#include "history/HistoryStore.h"
#include "model/StoreWorker.h"
#include "model/WorkstationModel.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <semaphore>

namespace vexa::test {
namespace {

struct QuietHost : session::SessionHost {
    QStringList logLines;
    void log(const QString& line) override { logLines.append(line); }
    void noReply() override {}
    void versionMissing() override {}
    void updateDue() override {}
    void replyUnreadable(const QString&) override {}
    void compressionRead(measurements::CompressionKind, const QString&, int) override {}
    void noCurveData() override {}
    void curveStarted(measurements::CurveTest) override {}
    void curveSample(const measurements::CurveDownload::SampleResult&) override {}
    void curveEnded() override {}
    void curveGivenUp(const QString&) override {}
    void eepromRead(const QStringList&) override {}
};

TEST_F(Form1Fixture, ModelKeepsAHistoryOnlyWhereTheSettingsNameOne)
{
    const struct {
        const char* name;
        QString lines;
        bool keeps;
    } cases[] = {{"named", QStringLiteral("HistoryDatabase=%1\nCompressionWarnPercent=60\n")
                               .arg(dir.filePath(QStringLiteral("kept.sqlite"))),
                  true},
                 {"none", QStringLiteral("CompressionWarnPercent=60\n"), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".ini"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("[Vexa_2751K]\n" + c.lines).toUtf8());
        f.close();
        QuietHost host;
        model::ModelOptions o;
        o.settingsFile = path;
        o.backend = hid::makeSocketBackend(dir.path().toStdString());
        model::WorkstationModel m(std::move(o), host);
        EXPECT_EQ(m.settings().compressionWarnPercent, 60);
        ASSERT_EQ(m.historyKeeper() != nullptr, c.keeps);
        if (c.keeps) {
            EXPECT_EQ(m.historyKeeper()->location().file, dir.filePath(QStringLiteral("kept.sqlite")));
        }
    }
}

TEST_F(Form1Fixture, ModelTellsTheUpdaterTheLanguageOfTheDesktopOrTheSetting)
{
    // The desktop's variables as a session sets them; what the updater is started with.
    const struct {
        const char* language; // LANGUAGE
        const char* lang;     // LANG
        const char* setting;  // Language=
        const char* word;
    } cases[] = {
        {"", "en_US.UTF-8", "", "English"},      {"", "es_ES.UTF-8", "", "Spanish"},
        {"", "it_IT.UTF-8", "", "Italian"},      {"", "fr_FR.UTF-8", "", "French"},
        {"", "pl_PL.UTF-8", "", "Polish"},       {"", "nl_NL.UTF-8", "", "Dutch"},
        {"", "pt_PT.UTF-8", "", "Portuguese"},   {"", "de_DE.UTF-8", "", "German"},
        {"", "hu_HU.UTF-8", "", "Hungarian"},    {"", "sv_SE.UTF-8", "", "English"},
        {"de:es", "fr_FR.UTF-8", "", "German"},  {"", "de_DE.UTF-8", "French", "French"},
        {"", "de_DE.UTF-8", "english", "English"}, {"", "fr_FR.UTF-8", "Latin", "French"},
    };
    const QByteArray savedLanguage = qgetenv("LANGUAGE"), savedLang = qgetenv("LANG"), savedAll = qgetenv("LC_ALL"),
                     savedMessages = qgetenv("LC_MESSAGES");
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " " + c.language + " " + c.setting);
        qputenv("LANGUAGE", c.language);
        qputenv("LANG", c.lang);
        const QString path = dir.filePath(QStringLiteral("language.ini"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray("[Vexa_2751K]\nLanguage=") + c.setting + '\n');
        f.close();
        QuietHost host;
        model::ModelOptions o;
        o.settingsFile = path;
        o.backend = hid::makeSocketBackend(dir.path().toStdString());
        model::WorkstationModel m(std::move(o), host);
        EXPECT_EQ(m.updaterLanguage(), QLatin1String(c.word));
    }
    qputenv("LANGUAGE", savedLanguage);
    qputenv("LANG", savedLang);
    if (!savedAll.isEmpty())
        qputenv("LC_ALL", savedAll);
    if (!savedMessages.isEmpty())
        qputenv("LC_MESSAGES", savedMessages);
}

TEST_F(Form1Fixture, ModelSessionTalksToTheTesterItsLinkHolds)
{
    plugTester();
    QuietHost host;
    model::ModelOptions o;
    o.settingsFile = dir.filePath(QStringLiteral("settings.ini"));
    o.backend = hid::makeSocketBackend(dir.path().toStdString());
    model::WorkstationModel m(std::move(o), host);
    QObject::connect(&m.link(), &link::TesterLink::testerFound, [&] { m.session().queryVersion(); });
    QObject::connect(&m.link(), &link::TesterLink::devicesChanged, [&] { m.link().lookForTester(); });
    // The version query goes out through the link; its reply comes back to the session, with no
    // window in between.
    ASSERT_TRUE(waitUntil([&] { return m.session().deviceFirmwareVersion() == 12; }));
    EXPECT_TRUE(m.testerHeld());
    EXPECT_TRUE(std::any_of(host.logLines.begin(), host.logLines.end(),
                            [](const QString& l) { return l.startsWith(QStringLiteral("2751K_VERS| 12")); }));
}

// A history worker that goes while its work waits (on a server that stopped answering) does not
// hold its window up: it returns at once, the work ends later on its own thread, what it gives
// back and the work still queued are dropped, and the thread is joined once it has ended.
TEST_F(Form1Fixture, StoreWorkerGoneWhileItsWorkWaitsReturnsAtOnceAndIsJoinedLater)
{
    const auto location = history::StoreLocation::fromSetting(dir.filePath(QStringLiteral("worker.sqlite")));
    std::binary_semaphore answer(0); // the "server" answers when the test says so
    std::atomic<bool> started{false}, ended{false}, queuedRan{false};
    bool handedBack = false;
    auto* worker = new model::StoreWorker(location);
    worker->ask<int>(
        [&](history::HistoryStore&) {
            started = true;
            answer.acquire();
            ended = true;
            return 1;
        },
        [&](int) { handedBack = true; });
    worker->ask<int>(
        [&](history::HistoryStore&) {
            queuedRan = true;
            return 2;
        },
        [&](int) { handedBack = true; });
    ASSERT_TRUE(waitUntil([&] { return started.load(); }));

    QElapsedTimer gone;
    gone.start();
    delete worker;
    EXPECT_LT(gone.elapsed(), 1000) << "the worker waited for its work to end";
    EXPECT_FALSE(ended);
    EXPECT_FALSE(model::StoreWorker::finishAbandoned(0)) << "a thread at work counts as left running";

    answer.release();
    EXPECT_TRUE(model::StoreWorker::finishAbandoned(10000));
    EXPECT_TRUE(ended);
    QTest::qWait(50); // an answer handed back would run now
    EXPECT_FALSE(handedBack);
    EXPECT_FALSE(queuedRan);
}

} // namespace
} // namespace vexa::test
