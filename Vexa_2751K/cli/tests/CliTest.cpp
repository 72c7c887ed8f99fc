// vexa2751k as a user runs it: a separate process on the socket backend, against the tester
// emulator, with its results held against the window's for the same emulated tester.
#include "Form1Fixture.h"
#include "FlashTestSupport.h"

#include "BootloaderPersonality.h"
#include "Main.h"
#include "core/ImageLoader.h"
#include "history/HistoryDiagnosis.h"
#include "history/HistoryExport.h"
#include "history/HistoryStore.h"
#include "PgTestServer.h"
#include "TestReadings.h"
#include "TsCatalogue.h"
#include "readings/CurveDownload.h"
#include "tester/EepromDump.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace vexa::test {
namespace {

// A program of this build tree: this test lives in <build>/Vexa_2751K/cli/tests.
QString binary(const char* relative)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../../../") + QLatin1String(relative);
}

struct CliRun {
    int exit = -1;
    QString out;
    QString err;
    QStringList errLines() const { return err.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
};

QStringList readLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(f.readAll());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

struct CliFixture : Form1Fixture {
    // Starts the command line on this fixture's device folder.
    void start(QProcess& p, const QStringList& args)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VEXA_HID_SOCKET_DIR"), dir.path());
        env.insert(QStringLiteral("HOME"), dir.path()); // never the user's own settings
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        if (!lang.isEmpty()) {
            // The desktop's language as LANG alone gives it.
            for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
                env.remove(QLatin1String(name));
            env.insert(QStringLiteral("LANG"), lang);
        }
        p.setProcessEnvironment(env);
        p.start(binary("Vexa_2751K/cli/vexa2751k"), args);
        ASSERT_TRUE(p.waitForStarted());
    }
    CliRun cli(const QStringList& args, int timeoutMs = 20000)
    {
        QProcess p;
        start(p, args);
        CliRun r;
        if (!p.waitForFinished(timeoutMs)) {
            p.kill();
            p.waitForFinished();
            ADD_FAILURE() << "vexa2751k " << args.join(QLatin1Char(' ')).toStdString() << " did not end";
            return r;
        }
        r.exit = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
        r.err = QString::fromLocal8Bit(p.readAllStandardError());
        return r;
    }
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }
    QString lang; // LANG for the runs (the test's own environment when empty)
    // Runs the command line once per entry of RUNS (its arguments for sh, %1 standing for the
    // folder) in a folder that is a file system of 8 KiB of its own (a private mount), filled
    // up first: their error output, ending in "rc A B ... left FILES". Nothing, with WHY, where
    // no private mount is allowed.
    std::optional<QString> cliOnFullDisk(const QStringList& runs, QString* why)
    {
        const QString mount = path("small");
        QDir().mkpath(mount);
        QString script = QStringLiteral("mount -t tmpfs -o size=8k tmpfs '%1' || exit 77; "
                                        "head -c 65536 /dev/zero > '%1/fill' 2>/dev/null; ")
                             .arg(mount);
        QString codes;
        for (int i = 0; i < runs.size(); ++i) {
            script += QStringLiteral("'%1' %2; rc%3=$?; ")
                          .arg(binary("Vexa_2751K/cli/vexa2751k"), QString(runs[i]).arg(mount), QString::number(i));
            codes += QStringLiteral(" $rc%1").arg(i);
        }
        script += QStringLiteral("echo \"rc%1 left $(ls '%2')\" >&2").arg(codes, mount);
        QStringList unshare = {QStringLiteral("--mount")};
        if (::geteuid() != 0)
            unshare.prepend(QStringLiteral("--map-root-user")), unshare.prepend(QStringLiteral("--user"));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VEXA_HID_SOCKET_DIR"), dir.path());
        env.insert(QStringLiteral("HOME"), dir.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("unshare"), unshare + QStringList{QStringLiteral("sh"), QStringLiteral("-c"), script});
        if (!p.waitForFinished(60000)) {
            p.kill();
            p.waitForFinished();
            ADD_FAILURE() << "the runs on a full disk did not end";
        }
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        if (p.exitCode() == 77) {
            *why = err;
            return std::nullopt;
        }
        return err;
    }
    // The settings the command line reads name DB as the history.
    // EXTRA: more lines of the section.
    void configureHistory(const QString& db, const QString& extra = {})
    {
        QDir().mkpath(path("config/Vexa"));
        QFile ini(path("config/Vexa/Vexa_2751K.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[Vexa_2751K]\nHistoryDatabase=%1\n%2").arg(db, extra).toUtf8());
        ini.close();
        ini.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }

    // The window's log lines of one reading of `item` from the same emulated tester.
    QStringList windowReading(int item)
    {
        startForm();
        EXPECT_TRUE(waitConnected());
        EXPECT_TRUE(waitUntil([this] { return form->model().session().deviceFirmwareVersion() != 9999; }));
        form->setRadioGroup1ItemIndex(item);
        form->btnReaddataClick();
        EXPECT_TRUE(waitUntil([this] { return controlsOf(*form).btnReport->isEnabled(); }, 20000));
        return controlsOf(*form).Memo1->lines();
    }
};

emulator::TesterOptions shortCurves()
{
    emulator::TesterOptions o;
    o.hpSamples = o.turboSamples = o.fsiSamples = o.tdiSamples = 41;
    return o;
}

// --- readings: the same log lines and values as the window ---------------------------------

struct ReadCase {
    const char* test;
    int item;
};

struct ReadMatchesWindow : CliFixture, ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadMatchesWindow, LogLinesAndValuesAreTheWindows)
{
    const ReadCase c = GetParam();
    plugTester(shortCurves());
    const CliRun r = cli({QStringLiteral("read"), QLatin1String(c.test), QStringLiteral("--log-file"), path("cli.log"),
                       QStringLiteral("--json"), QStringLiteral("--csv"), path("out.csv")});
    ASSERT_EQ(r.exit, 0) << r.err.toStdString();

    // The command line logs the check-out and the version reply first, then what the window
    // logs from its "Read data" on.
    QStringList cliLog = readLines(path("cli.log"));
    ASSERT_GE(cliLog.size(), 3);
    EXPECT_EQ(cliLog[0], QStringLiteral("Vexa tester detected ..."));
    EXPECT_TRUE(cliLog[1].startsWith(QStringLiteral("2751K_VERS")));
    cliLog = cliLog.mid(2);
    const QStringList windowLog = windowReading(c.item);
    EXPECT_EQ(cliLog, windowLog);

    const QJsonObject json = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(json.value(QStringLiteral("test")).toString(), QLatin1String(c.test));
    EXPECT_EQ(json.value(QStringLiteral("firmware")).toInt(), 12);
    std::vector<double> windowValues;
    if (c.item <= 1) {
        const auto& v = c.item == 0 ? form->model().session().compressionValues(vexa::measurements::CompressionKind::Petrol) : form->model().session().compressionValues(vexa::measurements::CompressionKind::Diesel);
        windowValues.assign(v.begin(), v.end());
    } else {
        const auto test = *form->model().session().curve().test();
        if (measurements::curveTestInfo(test).tenths)
            windowValues.assign(form->model().session().curve().realSamples(test).begin(), form->model().session().curve().realSamples(test).end());
        else
            windowValues.assign(form->model().session().curve().intSamples(test).begin(), form->model().session().curve().intSamples(test).end());
        EXPECT_EQ(json.value(QStringLiteral("sample_count")).toInt(), 40);
    }
    const QJsonArray values =
        json.value(c.item <= 1 ? QStringLiteral("cylinders") : QStringLiteral("samples")).toArray();
    ASSERT_EQ(size_t(values.size()), windowValues.size());
    for (qsizetype i = 0; i < values.size(); ++i)
        EXPECT_DOUBLE_EQ(values[i].toDouble(), windowValues[size_t(i)]) << "value " << i;

    const QStringList csv = readLines(path("out.csv"));
    ASSERT_EQ(size_t(csv.size()), windowValues.size() + 1);
    EXPECT_EQ(csv[1].section(QLatin1Char(','), 1).toDouble(), windowValues[0]);
}

INSTANTIATE_TEST_SUITE_P(AllTests, ReadMatchesWindow,
                         ::testing::Values(ReadCase{"petrol", 0}, ReadCase{"diesel", 1}, ReadCase{"hp", 2},
                                           ReadCase{"turbo", 3}, ReadCase{"fsi", 4}, ReadCase{"tdi", 5}),
                         [](const auto& info) { return std::string(info.param.test); });

TEST_F(CliFixture, TextOutputIsTheCylinderLinesOrTheCountAndPeak)
{
    plugTester(shortCurves());
    const CliRun petrol = cli({QStringLiteral("read"), QStringLiteral("petrol"), QStringLiteral("--log-file"), path("p.log")});
    ASSERT_EQ(petrol.exit, 0) << petrol.err.toStdString();
    // Exactly the compression block of the log.
    const QStringList log = readLines(path("p.log"));
    const QStringList printed = petrol.out.chopped(1).split(QLatin1Char('\n'));
    ASSERT_EQ(printed.size(), 9);
    EXPECT_EQ(printed, log.mid(3, 9));

    const CliRun hp = cli({QStringLiteral("read"), QStringLiteral("hp")});
    ASSERT_EQ(hp.exit, 0) << hp.err.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^40 samples, peak \\d+ bar\n$")).match(hp.out).hasMatch())
        << hp.out.toStdString();
    // Not a terminal: plain progress lines, ending at 100 %.
    EXPECT_TRUE(hp.err.contains(QStringLiteral("downloading 100%"))) << hp.err.toStdString();
}

TEST_F(CliFixture, ReadingsGoIntoAnExistingHistoryOnly)
{
    plugTester(shortCurves());
    // No history yet and none configured: nothing is made.
    ASSERT_EQ(cli({QStringLiteral("read"), QStringLiteral("petrol")}).exit, 0);
    EXPECT_FALSE(QFileInfo::exists(path("data/Vexa/Vexa_2751K/history.sqlite")));
    EXPECT_FALSE(QFileInfo::exists(path(".local/share/Vexa/Vexa_2751K/history.sqlite")));

    // A configured history keeps each reading with the values the tester sent.
    const QString db = path("kept.sqlite");
    configureHistory(db);
    const CliRun petrol = cli({QStringLiteral("read"), QStringLiteral("petrol"), QStringLiteral("--json")});
    ASSERT_EQ(petrol.exit, 0) << petrol.err.toStdString();
    EXPECT_TRUE(petrol.err.contains(QStringLiteral("Kept in the test history"))) << petrol.err.toStdString();
    const CliRun hp = cli({QStringLiteral("read"), QStringLiteral("hp")});
    ASSERT_EQ(hp.exit, 0) << hp.err.toStdString();

    history::HistoryStore store(history::StoreLocation::fromSetting(db));
    ASSERT_FALSE(store.open());
    const QList<history::TestSummary> kept = store.list({}, 10);
    ASSERT_EQ(kept.size(), 2);
    const auto curve = store.load(kept[0].id); // newest first
    const auto compression = store.load(kept[1].id);
    ASSERT_TRUE(curve && compression);
    EXPECT_EQ(curve->kind, history::TestKind::HighPressure);
    EXPECT_EQ(curve->samples.size(), 40);
    EXPECT_EQ(compression->kind, history::TestKind::Petrol);
    // The JSON's cylinder values are the kept tenths divided by ten.
    const QJsonArray values = QJsonDocument::fromJson(petrol.out.toUtf8()).object().value(QStringLiteral("cylinders")).toArray();
    ASSERT_EQ(values.size(), 6) << petrol.out.toStdString();
    for (int n = 1; n <= 6; ++n)
        EXPECT_DOUBLE_EQ(compression->cylinderBar(n), values[n - 1].toDouble()) << n;
    EXPECT_EQ(curve->programVersion, 102);
}

// --- a history shared on a PostgreSQL server ---------------------------------------------

// The test server, or the test is skipped (not installed) or failed (installed but not started).
history::test::PgTestServer* pgServer()
{
    QString why;
    history::test::PgTestServer* pg = history::test::sharedPgServer(&why);
    if (!pg && !history::test::PgTestServer::binDir().isEmpty())
        ADD_FAILURE() << qPrintable(why);
    return pg;
}

QString pgSetting(const history::test::PgTestServer& pg, const QString& database)
{
    return QStringLiteral("postgresql://vexa@127.0.0.1:%1/%2").arg(pg.port()).arg(database);
}

// Twenty PCs, each with its tester, finish a reading at the same moment into a shared history
// that nobody has made yet: every one of them is kept, and each command says so.
TEST_F(CliFixture, TwentyReadingsAtOnceIntoANewSharedHistoryAreAllKept)
{
    history::test::PgTestServer* pg = pgServer();
    if (!pg)
        GTEST_SKIP() << "PostgreSQL server not installed";
    const QString database = QStringLiteral("twenty_%1").arg(::getpid());
    pg->newDatabase(database);

    struct Station {
        QTemporaryDir dir;
        std::unique_ptr<emulator::TesterPersonality> tester;
        std::unique_ptr<emulator::VirtualDevice> device;
        QProcess process;
    };
    constexpr int kStations = 20;
    std::vector<std::unique_ptr<Station>> stations;
    for (int i = 0; i < kStations; ++i) {
        auto st = std::make_unique<Station>();
        st->tester = std::make_unique<emulator::TesterPersonality>();
        st->device = std::make_unique<emulator::VirtualDevice>(st->dir.path().toStdString(), "tester", *st->tester);
        ASSERT_TRUE(st->device->plug());
        QDir().mkpath(st->dir.filePath(QStringLiteral("config/Vexa")));
        QFile ini(st->dir.filePath(QStringLiteral("config/Vexa/Vexa_2751K.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[Vexa_2751K]\nHistoryDatabase=%1\n").arg(pgSetting(*pg, database)).toUtf8());
        ini.close();
        ini.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VEXA_HID_SOCKET_DIR"), st->dir.path());
        env.insert(QStringLiteral("HOME"), st->dir.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), st->dir.filePath(QStringLiteral("config")));
        st->process.setProcessEnvironment(env);
        stations.push_back(std::move(st));
    }
    for (auto& st : stations)
        st->process.start(binary("Vexa_2751K/cli/vexa2751k"), {QStringLiteral("read"), QStringLiteral("petrol")});
    for (int i = 0; i < kStations; ++i) {
        QProcess& p = stations[size_t(i)]->process;
        ASSERT_TRUE(p.waitForFinished(180000)) << "station " << i << " did not end";
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << i;
        EXPECT_EQ(p.exitCode(), 0) << i << ": " << err.toStdString();
        EXPECT_TRUE(err.contains(QStringLiteral("Kept in the test history"))) << i << ": " << err.toStdString();
    }
    history::HistoryStore store(history::StoreLocation::fromSetting(pgSetting(*pg, database)));
    ASSERT_FALSE(store.open());
    EXPECT_EQ(store.count(), kStations);
}

// What the command line says of a shared history: a reading that could not be kept fails the
// command with one error line; the server's warnings (in several lines as it sends them) are
// one line each.
TEST_F(CliFixture, SharedHistoryFaultsAndWarningsAreOneLineEach)
{
    history::test::PgTestServer* pg = pgServer();
    if (!pg)
        GTEST_SKIP() << "PostgreSQL server not installed";
    const QString database = QStringLiteral("warns_%1").arg(::getpid());
    pg->newDatabase(database);
    {
        history::HistoryStore made(history::StoreLocation::fromSetting(pgSetting(*pg, database)));
        ASSERT_FALSE(made.open());
    }
    QString sqlError;
    ASSERT_TRUE(pg->exec(database, QStringLiteral(
        "CREATE FUNCTION warn_on_keep() RETURNS trigger AS $$ BEGIN "
        "RAISE WARNING 'kept on a watched history' USING DETAIL = E'first detail\\nsecond detail', "
        "HINT = 'ask the workshop'; RETURN NEW; END $$ LANGUAGE plpgsql"), &sqlError)) << qPrintable(sqlError);
    ASSERT_TRUE(pg->exec(database, QStringLiteral("CREATE TRIGGER warn BEFORE INSERT ON tests FOR EACH ROW "
                                                  "EXECUTE FUNCTION warn_on_keep()"), &sqlError)) << qPrintable(sqlError);
    plugTester();

    struct Case {
        QString setting;
        int exit;
        const char* expected; // in exactly one line of standard error, which starts "vexa2751k: "
    };
    const Case cases[] = {
        {pgSetting(*pg, database), 0, "kept on a watched history"},
        {QStringLiteral("postgresql://vexa@127.0.0.1:1/none"), 1, "could not be kept in the test history"},
    };
    for (const Case& c : cases) {
        configureHistory(c.setting);
        // JSON: the reading's verdict goes with the result on standard output, and standard
        // error holds only what the history said.
        const CliRun r = cli({QStringLiteral("read"), QStringLiteral("petrol"), QStringLiteral("--json")}, 60000);
        EXPECT_EQ(r.exit, c.exit) << qPrintable(c.setting) << "\n" << r.err.toStdString();
        const QStringList lines = r.errLines();
        const QStringList matching = lines.filter(QLatin1String(c.expected));
        ASSERT_EQ(matching.size(), 1) << r.err.toStdString();
        EXPECT_TRUE(matching[0].startsWith(QLatin1String("vexa2751k: "))) << matching[0].toStdString();
        // Nothing else but the note that it was kept: no continuation lines.
        for (const QString& line : lines)
            EXPECT_TRUE(line.startsWith(QLatin1String("vexa2751k: ")) || line.startsWith(QLatin1String("Kept in the test history as test ")))
                << "a line of its own: " << line.toStdString() << "\n" << r.err.toStdString();
    }
    // The detail of the warning is on its line, not on lines of its own.
    configureHistory(pgSetting(*pg, database));
    const CliRun warned = cli({QStringLiteral("read"), QStringLiteral("petrol")}, 60000);
    const QStringList warning = warned.errLines().filter(QStringLiteral("kept on a watched history"));
    ASSERT_EQ(warning.size(), 1) << warned.err.toStdString();
    EXPECT_TRUE(warning[0].contains(QStringLiteral("first detail second detail"))) << warning[0].toStdString();
    EXPECT_TRUE(warning[0].contains(QStringLiteral("ask the workshop"))) << warning[0].toStdString();
    EXPECT_TRUE(warned.errLines().filter(QStringLiteral("second detail")).size() == 1) << warned.err.toStdString();
}

TEST_F(CliFixture, SamplesTheTesterSkippedAreNotInTheCurveAsInTheWindow)
{
    emulator::TesterOptions o = shortCurves();
    o.fault = emulator::Fault::WrongIndex;
    o.faultAt = 8; // the count request is 1: the request for sample 7 is answered with sample 10
    o.wrongIndexJump = 3;
    plugTester(o);
    const QString db = path("kept.sqlite");
    configureHistory(db);
    const CliRun r = cli({QStringLiteral("read"), QStringLiteral("hp"), QStringLiteral("--json"), QStringLiteral("--csv"),
                          path("out.csv")});
    ASSERT_EQ(r.exit, 0) << r.err.toStdString();

    // Samples 1 to 6, then 10 to 40: 7 to 9 never arrived.
    const std::vector<int> stored = tester->curve('A');
    QList<double> expected;
    for (int i = 1; i <= 40; ++i)
        if (i < 7 || i > 9)
            expected.append(stored[size_t(i - 1)]);
    ASSERT_EQ(expected.size(), 37);

    const QJsonObject json = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(json.value(QStringLiteral("sample_count")).toInt(), 37);
    QList<double> jsonSamples;
    for (const QJsonValue v : json.value(QStringLiteral("samples")).toArray())
        jsonSamples.append(v.toDouble());
    EXPECT_EQ(jsonSamples, expected);

    const QStringList csv = readLines(path("out.csv"));
    ASSERT_EQ(csv.size(), 1 + 37);
    for (qsizetype k = 0; k < expected.size(); ++k)
        EXPECT_EQ(csv[k + 1], QStringLiteral("%1,%2").arg(k + 1).arg(expected[k])) << k;

    history::HistoryStore store(history::StoreLocation::fromSetting(db));
    ASSERT_FALSE(store.open());
    const QList<history::TestSummary> kept = store.list({}, 10);
    ASSERT_EQ(kept.size(), 1);
    const auto curve = store.load(kept[0].id);
    ASSERT_TRUE(curve);
    QList<double> keptSamples;
    for (qsizetype i = 0; i < curve->samples.size(); ++i)
        keptSamples.append(curve->sampleValue(i));
    EXPECT_EQ(keptSamples, expected);

    // The window, on a tester that skips the same samples, plots just these.
    plugTester(o);
    windowReading(2);
    EXPECT_EQ(form->model().session().curve().curveValues(), expected);
}

// --- measures and verdict ---------------------------------------------------------------------

QStringList ids(const QJsonValue& array)
{
    QStringList out;
    for (const QJsonValue v : array.toArray())
        out << v.toObject().value(QStringLiteral("id")).toString();
    return out;
}

// The emulator's stored petrol test reads 12,3 11,8 12,1 9,8 12,5 12,0 bar, its diesel test
// 28,5 29,1 27,9 28,8 26,2 28,4 bar: judged by the defaults or by an engine's limits in the history.
TEST_F(CliFixture, VerdictFollowsTheLimitsAndNeverTheExitStatus)
{
    plugTester(shortCurves());
    const QString db = path("kept.sqlite");
    configureHistory(db);
    {
        history::HistoryStore store(history::StoreLocation::fromSetting(db));
        ASSERT_FALSE(store.open());
        measurements::EngineLimits loose;
        loose.engineCode = QStringLiteral("AJM");
        loose.compressionMinimum = 9.0;
        loose.compressionSpread = 3.0;
        ASSERT_FALSE(store.setEngineLimits(loose));
        measurements::EngineLimits strict;
        strict.engineCode = QStringLiteral("BKD");
        strict.compressionMinimum = 13.0;
        ASSERT_FALSE(store.setEngineLimits(strict));
    }
    struct Case {
        const char* name;
        const char* test;
        const char* engine;
        const char* level;
        QStringList findings;
        QStringList hints;
        const char* sourceHas;
    };
    const Case cases[] = {
        {"petrol, defaults", "petrol", nullptr, "check", {"compression-minimum", "compression-spread"}, {"wet-test"}, "default"},
        {"diesel, defaults", "diesel", nullptr, "check", {"compression-spread"}, {"no-wet-test-diesel"}, "default"},
        {"petrol, an engine that allows it", "petrol", "ajm", "good", {}, {}, "AJM"},
        // Every cylinder is below this engine's minimum: no single cylinder to follow up.
        {"petrol, a strict engine", "petrol", "BKD", "fault", {"compression-minimum", "compression-spread"}, {}, "BKD"},
        {"petrol, an engine the history does not know", "petrol", "XYZ", "check",
         {"compression-minimum", "compression-spread"}, {"wet-test"}, "default"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList args{QStringLiteral("read"), QLatin1String(c.test), QStringLiteral("--json")};
        if (c.engine)
            args << QStringLiteral("--engine") << QLatin1String(c.engine);
        const CliRun r = cli(args);
        ASSERT_EQ(r.exit, 0) << r.err.toStdString();
        const QJsonObject json = QJsonDocument::fromJson(r.out.toUtf8()).object();
        const QJsonObject verdict = json.value(QStringLiteral("verdict")).toObject();
        EXPECT_EQ(verdict.value(QStringLiteral("level")).toString(), QLatin1String(c.level));
        EXPECT_EQ(ids(verdict.value(QStringLiteral("findings"))), c.findings);
        EXPECT_EQ(ids(verdict.value(QStringLiteral("hints"))), c.hints);
        const QJsonObject firstRule = verdict.value(QStringLiteral("rules")).toArray().at(0).toObject();
        EXPECT_TRUE(firstRule.value(QStringLiteral("source")).toString().contains(QLatin1String(c.sourceHas)))
            << firstRule.value(QStringLiteral("source")).toString().toStdString();
        for (const QJsonValue f : verdict.value(QStringLiteral("findings")).toArray()) {
            const QJsonObject o = f.toObject();
            EXPECT_FALSE(o.value(QStringLiteral("rule")).toString().isEmpty());
            EXPECT_TRUE(o.value(QStringLiteral("value")).isDouble());
            EXPECT_TRUE(o.value(QStringLiteral("limit")).isDouble());
            EXPECT_FALSE(o.value(QStringLiteral("source")).toString().isEmpty());
        }
        EXPECT_EQ(r.err.contains(QStringLiteral("holds no limits for engine XYZ")), QLatin1String(c.name).contains(QLatin1String("not know")));
    }
    // The measures of the petrol test: cylinder 4 lowest, cylinder 5 highest.
    const CliRun petrol = cli({QStringLiteral("read"), QStringLiteral("petrol"), QStringLiteral("--json")});
    const QJsonObject measures =
        QJsonDocument::fromJson(petrol.out.toUtf8()).object().value(QStringLiteral("measures")).toObject();
    EXPECT_EQ(measures.value(QStringLiteral("lowestCylinder")).toInt(), 4);
    EXPECT_EQ(measures.value(QStringLiteral("highestCylinder")).toInt(), 5);
    EXPECT_NEAR(measures.value(QStringLiteral("spread")).toDouble(), 2.7, 1e-9);
    EXPECT_NEAR(measures.value(QStringLiteral("lowestPercent")).toDouble(), 78.4, 1e-9);

    // Every reading was kept with the verdict it was given and the engine code it was judged for.
    history::HistoryStore store(history::StoreLocation::fromSetting(db));
    ASSERT_FALSE(store.open());
    const QList<history::TestSummary> kept = store.list({}, 10);
    ASSERT_EQ(kept.size(), 6);
    const auto strict = store.load(kept[2].id); // newest first: the strict engine's reading
    ASSERT_TRUE(strict && strict->verdict);
    EXPECT_EQ(strict->vehicle.engineCode, QStringLiteral("BKD"));
    EXPECT_EQ(strict->verdict->level, measurements::Level::Fault);
    EXPECT_EQ(kept[3].verdictLevel, measurements::Level::Good);
}

TEST_F(CliFixture, TextOutputGivesOneLinePerFinding)
{
    plugTester(shortCurves());
    const CliRun r = cli({QStringLiteral("read"), QStringLiteral("petrol")});
    ASSERT_EQ(r.exit, 0) << r.err.toStdString();
    const QStringList err = r.errLines();
    EXPECT_TRUE(err.contains(QStringLiteral("verdict: check"))) << r.err.toStdString();
    QStringList findings;
    for (const QString& line : err)
        if (line.startsWith(QLatin1String("check: ")) || line.startsWith(QLatin1String("fault: ")))
            findings << line;
    ASSERT_EQ(findings.size(), 2) << r.err.toStdString();
    EXPECT_TRUE(findings[0].startsWith(QStringLiteral("check: lowest cylinder at least 10,0 bar; measured 9,8 bar (cylinder 4)")))
        << findings[0].toStdString();
    EXPECT_TRUE(findings[1].startsWith(QStringLiteral("check: cylinders at most 1,0 bar apart; measured 2,7 bar")))
        << findings[1].toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("hint: Cylinder 4: try a wet test"))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("measures: lowest 9,8 bar (cylinder 4), highest 12,5 bar (cylinder 5), spread 2,7 bar")))
        << r.err.toStdString();

    // A curve without limits or reference: its measures and no verdict.
    const CliRun hp = cli({QStringLiteral("read"), QStringLiteral("hp")});
    ASSERT_EQ(hp.exit, 0) << hp.err.toStdString();
    EXPECT_TRUE(hp.err.contains(QStringLiteral("verdict: no verdict"))) << hp.err.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\nmeasures: peak [\\d.]+,\\d bar at sample \\d+, lowest .* over \\d+ samples\n"))
                    .match(hp.err)
                    .hasMatch())
        << hp.err.toStdString();
}

TEST_F(CliFixture, ACurveIsHeldAgainstItsEnginesReference)
{
    plugTester(shortCurves());
    const QString db = path("kept.sqlite");
    configureHistory(db);
    // The first reading becomes the reference of its engine.
    const CliRun first = cli({QStringLiteral("read"), QStringLiteral("hp"), QStringLiteral("--engine"), QStringLiteral("om-651")});
    ASSERT_EQ(first.exit, 0) << first.err.toStdString();
    {
        history::HistoryStore store(history::StoreLocation::fromSetting(db));
        ASSERT_FALSE(store.open());
        ASSERT_FALSE(store.markReference(store.list({}, 1).at(0).id));
    }
    const CliRun same = cli({QStringLiteral("read"), QStringLiteral("hp"), QStringLiteral("--json"), QStringLiteral("--engine"),
                             QStringLiteral("OM651")});
    ASSERT_EQ(same.exit, 0) << same.err.toStdString();
    QJsonObject verdict = QJsonDocument::fromJson(same.out.toUtf8()).object().value(QStringLiteral("verdict")).toObject();
    EXPECT_EQ(verdict.value(QStringLiteral("level")).toString(), QStringLiteral("good"));
    EXPECT_EQ(ids(verdict.value(QStringLiteral("rules"))), (QStringList{QStringLiteral("peak-reference"), QStringLiteral("stable-reference")}));

    // A reference at half the pressure: the same reading is now far off both.
    {
        history::HistoryStore store(history::StoreLocation::fromSetting(db));
        ASSERT_FALSE(store.open());
        auto ref = store.load(store.list({}, 1).at(0).id);
        ASSERT_TRUE(ref);
        for (qint32& v : ref->samples)
            v /= 2;
        ref->id = 0;
        ref->verdict.reset();
        const auto id = store.keep(*ref);
        ASSERT_TRUE(id);
        ASSERT_FALSE(store.markReference(*id));
    }
    const CliRun off = cli({QStringLiteral("read"), QStringLiteral("hp"), QStringLiteral("--json"), QStringLiteral("--engine"),
                            QStringLiteral("OM651")});
    ASSERT_EQ(off.exit, 0) << off.err.toStdString();
    verdict = QJsonDocument::fromJson(off.out.toUtf8()).object().value(QStringLiteral("verdict")).toObject();
    EXPECT_EQ(verdict.value(QStringLiteral("level")).toString(), QStringLiteral("fault"));
    EXPECT_EQ(ids(verdict.value(QStringLiteral("findings"))),
              (QStringList{QStringLiteral("peak-reference"), QStringLiteral("stable-reference")}));
    // Another engine code has no reference: no verdict for a curve.
    const CliRun other = cli({QStringLiteral("read"), QStringLiteral("hp"), QStringLiteral("--json"), QStringLiteral("--engine"),
                              QStringLiteral("K9K")});
    verdict = QJsonDocument::fromJson(other.out.toUtf8()).object().value(QStringLiteral("verdict")).toObject();
    EXPECT_EQ(verdict.value(QStringLiteral("level")).toString(), QStringLiteral("none"));
}

TEST_F(CliFixture, PdfIsTheWindowsOnePageReport)
{
    plugTester(shortCurves());
    struct Case {
        const char* test;
        QStringList expected;
    };
    const Case cases[] = {
        {"diesel", {QStringLiteral("COMPRESSION TEST"), QStringLiteral("Cylinder # 1:")}},
        {"fsi", {QStringLiteral("FSI PRESSURE")}},
    };
    for (const Case& c : cases) {
        const CliRun r = cli({QStringLiteral("read"), QLatin1String(c.test), QStringLiteral("--pdf"), path("report.pdf")});
        ASSERT_EQ(r.exit, 0) << r.err.toStdString();
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {path("report.pdf"), QStringLiteral("-")});
        ASSERT_TRUE(text.waitForFinished(10000));
        const QString content = QString::fromUtf8(text.readAllStandardOutput());
        EXPECT_EQ(content.count(QLatin1Char('\f')), 1) << "one page";
        for (const QString& e : c.expected)
            EXPECT_TRUE(content.contains(e)) << c.test << ": " << e.toStdString() << "\n" << content.toStdString();
    }
}

// --- the EEPROM dump: the window's 2,201 lines ---------------------------------------------

TEST_F(CliFixture, EepromDumpIsTheWindows)
{
    plugTester();
    const CliRun r = cli({QStringLiteral("eeprom"), QStringLiteral("--out"), path("eeprom.txt")}, 60000);
    ASSERT_EQ(r.exit, 0) << r.err.toStdString();
    const QStringList cliLines = readLines(path("eeprom.txt"));
    ASSERT_EQ(cliLines.size(), 2201);

    startForm();
    ASSERT_TRUE(waitConnected());
    form->btnEEPROMClick();
    ASSERT_TRUE(waitUntil([this] { return controlsOf(*form).Memo1->lines().size() >= 2201 &&
                                          controlsOf(*form).Memo1->lines().last().startsWith(QStringLiteral("2200 =")); },
                          60000));
    EXPECT_EQ(cliLines, controlsOf(*form).Memo1->lines().mid(controlsOf(*form).Memo1->lines().size() - 2201));
}

// --- faults: one line on standard error, exit 1 --------------------------------------------

struct FaultCase {
    const char* name;
    emulator::Fault fault;
    int faultAt;
    const char* test;
    const char* expected; // part of the one error line
};

struct ReadFaults : CliFixture, ::testing::WithParamInterface<FaultCase> {};

TEST_P(ReadFaults, EndInOneErrorLineAndExit1)
{
    const FaultCase c = GetParam();
    emulator::TesterOptions o = shortCurves();
    o.fault = c.fault;
    o.faultAt = c.faultAt;
    if (c.fault != emulator::Fault::None)
        plugTester(o);
    const CliRun r = cli({QStringLiteral("read"), QLatin1String(c.test)});
    EXPECT_EQ(r.exit, 1);
    const QStringList errors = r.errLines().filter(QStringLiteral("vexa2751k: "));
    ASSERT_EQ(errors.size(), 1) << r.err.toStdString();
    EXPECT_TRUE(errors[0].contains(QLatin1String(c.expected))) << errors[0].toStdString();
    EXPECT_TRUE(r.out.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ReadFaults,
    ::testing::Values(
        FaultCase{"NoTester", emulator::Fault::None, 0, "petrol", "no tester found"},
        FaultCase{"NoReply", emulator::Fault::NoReply, 1, "diesel", "No data has been received!"},
        FaultCase{"Garbage", emulator::Fault::Garbage, 1, "petrol", "could not be read"},
        FaultCase{"SilentMidCurve", emulator::Fault::NoReply, 10, "hp",
                  "the curve download has stopped: the tester did not answer for 2 seconds"},
        FaultCase{"UnplugMidCurve", emulator::Fault::Unplug, 10, "turbo", "unplugged during the download"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CliFixture, FirmwareGateRefusesAsTheWindow)
{
    emulator::TesterOptions o;
    o.firmwareVersion = 11;
    plugTester(o);
    for (const char* test : {"turbo", "fsi", "tdi"}) {
        const CliRun r = cli({QStringLiteral("read"), QLatin1String(test)});
        EXPECT_EQ(r.exit, 1) << test;
        EXPECT_TRUE(r.err.contains(QStringLiteral(
            "Option not available, 2751K firmware must be updated to enable this function.")))
            << r.err.toStdString();
    }
    // The gate lets the others through.
    EXPECT_EQ(cli({QStringLiteral("read"), QStringLiteral("petrol")}).exit, 0);
}

TEST_F(CliFixture, MissingVersionReplyCountsAsFirmware11)
{
    emulator::TesterOptions o;
    o.answerVersion = false;
    plugTester(o);
    const CliRun r = cli({QStringLiteral("read"), QStringLiteral("turbo")});
    EXPECT_EQ(r.exit, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("counts as firmware 11"))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("Option not available"))) << r.err.toStdString();
}

// The version reply comes after Timer2 has given up on it, so the reading's request is already
// out: that late reply stops Timer1, and the request itself is never answered. Nothing of the
// protocol ends that wait; the command line must, with one error line and exit 1.
struct StrayReplyCase {
    const char* name;
    const char* command;
};

struct StrayReplyThenSilence : CliFixture, ::testing::WithParamInterface<StrayReplyCase> {};

TEST_P(StrayReplyThenSilence, TheWaitEndsWithAnErrorAndExit1)
{
    emulator::TesterOptions o;
    o.latencyMs = 800; // over Timer2's 500 ms
    o.fault = emulator::Fault::NoReply;
    o.faultAt = 1;
    plugTester(o);
    const CliRun r = cli(QString::fromLatin1(GetParam().command).split(QLatin1Char(' ')), 15000);
    EXPECT_EQ(r.exit, 1);
    const QStringList errors = r.errLines().filter(QStringLiteral("vexa2751k: "));
    ASSERT_EQ(errors.size(), 1) << r.err.toStdString();
    EXPECT_TRUE(errors[0].contains(QLatin1String("No data has been received!"))) << errors[0].toStdString();
    EXPECT_TRUE(r.out.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Commands, StrayReplyThenSilence,
                         ::testing::Values(StrayReplyCase{"ReadPetrol", "read petrol"},
                                           StrayReplyCase{"Eeprom", "eeprom"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CliFixture, CtrlCStopsTheDownloadAtTheNextReport)
{
    emulator::TesterOptions o;
    o.hpSamples = 2000;
    o.latencyMs = 2;
    plugTester(o);
    QProcess p;
    start(p, {QStringLiteral("read"), QStringLiteral("hp")});
    ASSERT_TRUE(waitUntil([&] { return p.state() == QProcess::Running && device->received().size() > 20; }, 10000));
    ::kill(pid_t(p.processId()), SIGINT);
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitCode(), 1);
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    EXPECT_TRUE(err.contains(QStringLiteral("interrupted: the download stopped after sample"))) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("no request is outstanding"))) << err.toStdString();
    // Every request that went out was answered before the program left: nothing is outstanding.
    const auto sent = device->received();
    const QByteArray last(reinterpret_cast<const char*>(sent.back().data()) + 1, 17);
    EXPECT_TRUE(last.startsWith("2751K_GAVA|")) << last.constData();
    const int lastIndex = last.mid(11, 5).trimmed().toInt();
    EXPECT_TRUE(err.contains(QStringLiteral("after sample %1 of").arg(lastIndex))) << err.toStdString();
}

// Ctrl+C at any moment from the start on ends the command with exit 1 and the tester's state,
// never with a completed reading. Before main runs (the libraries still loading) the signal's
// default ends it; from main on it is the program's, even when the caller had it ignored.
TEST_F(CliFixture, CtrlCRightAfterTheStartIsNeverIgnored)
{
    emulator::TesterOptions o = shortCurves();
    o.latencyMs = 30;
    plugTester(o);
    // How long this machine takes to load the program and reach main.
    QElapsedTimer clock;
    clock.start();
    ASSERT_EQ(cli({QStringLiteral("--version")}).exit, 0);
    const int startMs = int(clock.elapsed());

    struct Attempt {
        int afterStartMs;
        bool ignoredByCaller;
    };
    int endedByUs = 0;
    for (const Attempt a : {Attempt{-10, false}, Attempt{0, false}, Attempt{5, false}, Attempt{10, false},
                            Attempt{20, false}, Attempt{40, false}, Attempt{80, false}, Attempt{160, false},
                            Attempt{100, true}, Attempt{200, true}}) {
        const int delayMs = std::max(0, startMs + a.afterStartMs);
        QProcess p;
        if (a.ignoredByCaller)
            p.setChildProcessModifier([] { ::signal(SIGINT, SIG_IGN); }); // a background job of a script
        start(p, {QStringLiteral("read"), QStringLiteral("hp")});
        clock.start();
        while (clock.elapsed() < delayMs) {
        }
        ::kill(pid_t(p.processId()), SIGINT);
        ASSERT_TRUE(p.waitForFinished(10000)) << delayMs;
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        EXPECT_TRUE(p.readAllStandardOutput().isEmpty()) << delayMs << " ms: the reading went on";
        if (p.exitStatus() == QProcess::CrashExit) {
            EXPECT_FALSE(a.ignoredByCaller) << delayMs;
            EXPECT_EQ(p.exitCode(), SIGINT) << delayMs;
            continue;
        }
        ++endedByUs;
        EXPECT_EQ(p.exitCode(), 1) << delayMs << " ms: " << err.toStdString();
        const QStringList errors = err.split(QLatin1Char('\n')).filter(QStringLiteral("vexa2751k: "));
        ASSERT_EQ(errors.size(), 1) << delayMs << " ms: " << err.toStdString();
        EXPECT_TRUE(errors[0].contains(QStringLiteral("interrupted"))) << errors[0].toStdString();
        EXPECT_TRUE(errors[0].contains(QStringLiteral("tester"))) << errors[0].toStdString();
    }
    EXPECT_GE(endedByUs, 3) << "interrupts well after the start are the program's to handle";
}

TEST_F(CliFixture, CtrlCStopsTheEepromDumpAtTheNextReport)
{
    emulator::TesterOptions o;
    o.latencyMs = 2;
    plugTester(o);
    QProcess p;
    start(p, {QStringLiteral("eeprom")});
    ASSERT_TRUE(waitUntil([&] { return device->received().size() > 20; }, 10000));
    ::kill(pid_t(p.processId()), SIGINT);
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_TRUE(p.readAllStandardOutput().isEmpty()); // no partial dump passed off as a whole one
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    const auto sent = device->received();
    const QByteArray last(reinterpret_cast<const char*>(sent.back().data()) + 1, 17);
    EXPECT_TRUE(err.contains(QStringLiteral("interrupted: the EEPROM dump stopped at address %1 of 2200")
                                 .arg(last.mid(11, 5).trimmed().toInt())))
        << err.toStdString() << last.constData();
}

TEST_F(CliFixture, BootloaderIsNotReadAndIsListed)
{
    emulator::BootloaderPersonality bootloader{emulator::BootloaderOptions{}};
    emulator::VirtualDevice boot(dir.path().toStdString(), "boot", bootloader);
    ASSERT_TRUE(boot.plug());
    const CliRun r = cli({QStringLiteral("read"), QStringLiteral("petrol")});
    EXPECT_EQ(r.exit, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("bootloader mode"))) << r.err.toStdString();
    EXPECT_TRUE(boot.received().empty()); // nothing was sent to it

    const CliRun d = cli({QStringLiteral("devices")});
    EXPECT_EQ(d.exit, 0) << d.err.toStdString();
    EXPECT_TRUE(d.out.contains(QStringLiteral("boot  bootloader  \"USB HID Bootloader\"  can be opened")))
        << d.out.toStdString();
}

// --- outputs that cannot be written -------------------------------------------------------

// Runs the command line with its standard output set up by SETUP (in the child, before exec).
CliRun runWithStdout(CliFixture& f, const QStringList& args, std::function<void()> setup)
{
    QProcess p;
    p.setChildProcessModifier(std::move(setup));
    f.start(p, args);
    CliRun r;
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished();
        ADD_FAILURE() << "vexa2751k " << args.join(QLatin1Char(' ')).toStdString() << " did not end";
        return r;
    }
    r.exit = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

struct OutputCase {
    const char* name;
    const char* command;
    enum { Open, DevFull, Closed } stdoutIs;
    const char* reason; // the system's, in the one error line
};

struct OutputFails : CliFixture, ::testing::WithParamInterface<OutputCase> {};

TEST_P(OutputFails, OneErrorLineAndExit1)
{
    const OutputCase c = GetParam();
    plugTester(shortCurves());
    const auto stdoutIs = c.stdoutIs;
    const CliRun r = runWithStdout(*this, QString::fromLatin1(c.command).split(QLatin1Char(' ')), [stdoutIs] {
        if (stdoutIs == OutputCase::Closed) {
            ::close(STDOUT_FILENO);
        } else if (stdoutIs == OutputCase::DevFull) {
            const int full = ::open("/dev/full", O_WRONLY);
            ::dup2(full, STDOUT_FILENO);
            ::close(full);
        }
    });
    EXPECT_EQ(r.exit, 1) << r.err.toStdString();
    const QStringList errors = r.errLines().filter(QStringLiteral("vexa2751k: "));
    ASSERT_EQ(errors.size(), 1) << r.err.toStdString();
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("vexa2751k: cannot write ")));
    EXPECT_TRUE(errors[0].endsWith(QLatin1String(c.reason))) << errors[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, OutputFails,
    ::testing::Values(OutputCase{"CsvToDevFull", "read hp --csv /dev/full", OutputCase::Open, "No space left on device"},
                      OutputCase{"EepromToFullStdout", "eeprom", OutputCase::DevFull, "No space left on device"},
                      OutputCase{"JsonToFullStdout", "read turbo --json", OutputCase::DevFull, "No space left on device"},
                      OutputCase{"TextToFullStdout", "read petrol", OutputCase::DevFull, "No space left on device"},
                      OutputCase{"EepromToClosedStdout", "eeprom", OutputCase::Closed, "Bad file descriptor"},
                      OutputCase{"JsonToClosedStdout", "read hp --json", OutputCase::Closed, "Bad file descriptor"},
                      OutputCase{"DevicesToClosedStdout", "devices", OutputCase::Closed, "Bad file descriptor"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CliFixture, AReaderThatLeavesEndsTheCommandQuietly)
{
    // `vexa2751k eeprom | head -c 10`, with a pipe smaller than the dump so that the reader
    // really leaves before the dump is written.
    plugTester();
    int fds[2];
    ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
    ASSERT_GE(::fcntl(fds[1], F_SETPIPE_SZ, 4096), 4096);
    QProcess p;
    const int writeEnd = fds[1];
    p.setChildProcessModifier([writeEnd] { ::dup2(writeEnd, STDOUT_FILENO); });
    start(p, {QStringLiteral("eeprom")});
    ::close(fds[1]);
    char head[10];
    qsizetype got = 0;
    while (got < qsizetype(sizeof head)) {
        const ssize_t n = ::read(fds[0], head + got, sizeof head - size_t(got));
        ASSERT_GT(n, 0);
        got += n;
    }
    ::close(fds[0]);
    ASSERT_TRUE(p.waitForFinished(20000));
    // Ended by SIGPIPE, as Unix tools are: not a success, and nothing said about it.
    EXPECT_EQ(p.exitStatus(), QProcess::CrashExit);
    EXPECT_FALSE(QString::fromLocal8Bit(p.readAllStandardError()).contains(QStringLiteral("vexa2751k:")));
}

TEST_F(CliFixture, FullDiskLeavesNoPartialFile)
{
    // A file system of 8 KiB of its own, filled up before the command writes.
    plugTester(shortCurves());
    QString why;
    const std::optional<QString> run =
        cliOnFullDisk({QStringLiteral("read hp --csv '%1/hp.csv'"), QStringLiteral("eeprom --out '%1/eeprom.txt'")}, &why);
    if (!run)
        GTEST_SKIP() << "no private mount allowed here: " << why.toStdString();
    const QString& err = *run;
    const QString mount = path("small");
    const QStringList errors = err.split(QLatin1Char('\n')).filter(QStringLiteral("vexa2751k: "));
    ASSERT_EQ(errors.size(), 2) << err.toStdString();
    EXPECT_EQ(errors[0], QStringLiteral("vexa2751k: cannot write %1/hp.csv: No space left on device").arg(mount));
    EXPECT_EQ(errors[1], QStringLiteral("vexa2751k: cannot write %1/eeprom.txt: No space left on device").arg(mount));
    EXPECT_TRUE(err.contains(QStringLiteral("rc 1 1 left fill\n"))) << err.toStdString();
}

// --- devices ---------------------------------------------------------------------------------

TEST_F(CliFixture, DevicesSaysWhatIsThereAndWhetherItOpens)
{
    CliRun r = cli({QStringLiteral("devices")});
    EXPECT_EQ(r.exit, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("no Vexa 2751K found"))) << r.err.toStdString();

    plugTester();
    r = cli({QStringLiteral("devices")});
    EXPECT_EQ(r.exit, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("tester  normal  \"Vexa 2751K\"  can be opened\n"));

    // A device listed but nobody behind its socket: found, cannot be opened, exit 1.
    device.reset();
    QFile json(path("ghost.json"));
    ASSERT_TRUE(json.open(QIODevice::WriteOnly));
    json.write(R"({"vendor_id": 1240, "product_id": 62356, "product": "Vexa 2751K",
                   "output_report_length": 65, "input_report_length": 65})");
    json.close();
    r = cli({QStringLiteral("devices")});
    EXPECT_EQ(r.exit, 1);
    EXPECT_TRUE(r.out.contains(QStringLiteral("ghost  normal  \"Vexa 2751K\"  cannot be opened: "))) << r.out.toStdString();
    EXPECT_EQ(r.errLines().size(), 1);
}

TEST_F(CliFixture, DevicesAndReadGiveUpOnADeviceThatNeverAccepts)
{
    // Listening, its backlog full, never accepting: a connect to it would block for good.
    const QByteArray sock = path("deaf.sock").toLocal8Bit();
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, sock.constData(), sizeof addr.sun_path - 1);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(::listen(listener, 0), 0);
    std::vector<int> queued;
    for (int i = 0; i < 16; ++i) {
        const int c = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        queued.push_back(c);
        if (::connect(c, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
            break;
    }
    QFile json(path("deaf.json"));
    ASSERT_TRUE(json.open(QIODevice::WriteOnly));
    json.write(R"({"vendor_id": 1240, "product_id": 62356, "product": "Vexa 2751K",
                   "output_report_length": 65, "input_report_length": 65})");
    json.close();

    const CliRun d = cli({QStringLiteral("devices")}, 15000);
    EXPECT_EQ(d.exit, 1);
    EXPECT_TRUE(d.out.contains(QStringLiteral("deaf  normal  \"Vexa 2751K\"  cannot be opened: ")))
        << d.out.toStdString();
    EXPECT_TRUE(d.out.contains(QStringLiteral("did not take the connection within 2 s"))) << d.out.toStdString();
    EXPECT_EQ(d.errLines().size(), 1) << d.err.toStdString();

    const CliRun r = cli({QStringLiteral("read"), QStringLiteral("petrol")}, 15000);
    EXPECT_EQ(r.exit, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("cannot be opened"))) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
    for (int c : queued)
        ::close(c);
    ::close(listener);
}

// --- usage ---------------------------------------------------------------------------------

TEST_F(CliFixture, UsageErrorsExit2AndHelpExits0)
{
    struct Case {
        QStringList args;
        int exit;
    };
    const Case cases[] = {
        {{}, 2},
        {{QStringLiteral("frobnicate")}, 2},
        {{QStringLiteral("read")}, 2},
        {{QStringLiteral("read"), QStringLiteral("nitro")}, 2},
        {{QStringLiteral("read"), QStringLiteral("petrol"), QStringLiteral("--bogus")}, 2},
        {{QStringLiteral("read"), QStringLiteral("petrol"), QStringLiteral("--csv")}, 2},
        {{QStringLiteral("eeprom"), QStringLiteral("extra")}, 2},
        {{QStringLiteral("flash")}, 2},
        {{QStringLiteral("flash"), QStringLiteral("x.hex"), QStringLiteral("--wait"), QStringLiteral("soon")}, 2},
        {{QStringLiteral("devices"), QStringLiteral("all")}, 2},
        // A repeated option is a mistake, not "the last one wins".
        {{QStringLiteral("read"), QStringLiteral("hp"), QStringLiteral("--csv"), QStringLiteral("a.csv"),
          QStringLiteral("--csv"), QStringLiteral("b.csv")},
         2},
        {{QStringLiteral("read"), QStringLiteral("hp"), QStringLiteral("--json"), QStringLiteral("--json")}, 2},
        {{QStringLiteral("eeprom"), QStringLiteral("--out"), QStringLiteral("a"), QStringLiteral("--out"),
          QStringLiteral("a")},
         2},
    };
    for (const Case& c : cases) {
        const CliRun r = cli(c.args);
        EXPECT_EQ(r.exit, c.exit) << c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_FALSE(r.err.isEmpty());
    }
    for (const char* command : {"devices", "read", "eeprom", "flash"}) {
        const CliRun r = cli({QLatin1String(command), QStringLiteral("--help")});
        EXPECT_EQ(r.exit, 0) << command;
        EXPECT_TRUE(r.out.startsWith(QStringLiteral("usage: vexa2751k %1").arg(QLatin1String(command))))
            << r.out.toStdString();
    }
    const CliRun v = cli({QStringLiteral("--version")});
    EXPECT_EQ(v.exit, 0);
    EXPECT_EQ(v.out, QStringLiteral("vexa2751k 1.02\n"));
}

// Where an option's description runs over several lines, the later lines start under its first
// word: the column after "  --name VALUE". A line of another indent there is a broken column.
void expectOptionColumnsAligned(const QString& help, const char* what)
{
    static const QRegularExpression optionLine(QStringLiteral("^(  --\\S+(?: [A-Z\\[][^ ]*)?\\s+)\\S"));
    qsizetype column = -1;
    for (const QString& line : help.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = optionLine.match(line);
        if (m.hasMatch()) {
            column = m.capturedLength(1);
            continue;
        }
        qsizetype indent = 0;
        while (indent < line.size() && line[indent] == QLatin1Char(' '))
            ++indent;
        if (column < 0 || line.trimmed().isEmpty() || indent < 3) {
            column = -1; // the list has ended
            continue;
        }
        EXPECT_EQ(indent, column) << what << ": \"" << line.toStdString() << "\"";
    }
}

// The option names a help lists, as typed on the command line.
QSet<QString> optionNames(const QString& help)
{
    static const QRegularExpression option(QStringLiteral("--[a-z][a-z-]*"));
    QSet<QString> names;
    for (const QRegularExpressionMatch& m : option.globalMatch(help))
        names.insert(m.captured());
    return names;
}

// Each command's --help in the desktop's language: every English text that has a translation is
// replaced by it, every option and command stays as typed, and the columns hold.
TEST_F(CliFixture, HelpSpeaksTheDesktopsLanguageAndKeepsEveryOption)
{
    const QList<QStringList> helps = {{QStringLiteral("--help")},
                                      {QStringLiteral("devices"), QStringLiteral("--help")},
                                      {QStringLiteral("read"), QStringLiteral("--help")},
                                      {QStringLiteral("read"), QStringLiteral("--pdf"), QStringLiteral("x.pdf"), QStringLiteral("--help")},
                                      {QStringLiteral("eeprom"), QStringLiteral("--help")},
                                      {QStringLiteral("flash"), QStringLiteral("--help")},
                                      {QStringLiteral("update"), QStringLiteral("--help")},
                                      {QStringLiteral("history"), QStringLiteral("--help")}};
    QList<QString> english;
    lang = QStringLiteral("en_GB.UTF-8");
    for (const QStringList& args : helps) {
        const CliRun r = cli(args);
        EXPECT_EQ(r.exit, 0);
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
        expectOptionColumnsAligned(r.out, "English");
        english.append(r.out);
    }
    for (const char* code : {"de", "hu"}) {
        const vexa::test::TsCatalogue ts =
            vexa::test::TsCatalogue::read(QStringLiteral(VEXA_SOURCE_DIR "/translations/vexa_%1.ts").arg(QLatin1String(code)));
        ASSERT_FALSE(ts.translation.isEmpty()) << code;
        lang = QStringLiteral("%1_%2.UTF-8").arg(QLatin1String(code), QString::fromLatin1(code).toUpper());
        for (qsizetype i = 0; i < helps.size(); ++i) {
            const std::string what = std::string(code) + " " + helps[i].join(QLatin1Char(' ')).toStdString();
            const CliRun r = cli(helps[i]);
            EXPECT_EQ(r.exit, 0) << what;
            EXPECT_TRUE(r.out.startsWith(ts.tr(QStringLiteral("usage:")) + QStringLiteral(" vexa2751k"))) << what;
            EXPECT_NE(ts.tr(QStringLiteral("usage:")), QStringLiteral("usage:")) << what;
            EXPECT_EQ(optionNames(r.out), optionNames(english[i])) << what;
            expectOptionColumnsAligned(r.out, what.c_str());
            // No line of the English help is left where the language has its own words for it.
            const QStringList translated = r.out.split(QLatin1Char('\n'));
            for (const QString& line : english[i].split(QLatin1Char('\n'))) {
                const QString words = line.trimmed();
                if (ts.isUntranslatedEnglish(words) || (words.size() > 40 && !words.contains(QLatin1String("vexa2751k")) &&
                                                         !words.contains(QLatin1String("  ")))) {
                    EXPECT_FALSE(translated.contains(line)) << what << ": \"" << line.toStdString() << "\"";
                }
            }
        }
    }
}

// --- vehicles and the kept history -----------------------------------------------------------

// The text of a PDF file as poppler reads it.
QString pdfText(const QString& file)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(10000))
        return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// A reading kept with the vehicle given on the command line, found again with any spelling of
// its plate; the other vehicles' tests and those of no vehicle stay out of its list.
TEST_F(CliFixture, ReadingKeptWithItsVehicleIsFoundByAnySpellingOfThePlate)
{
    plugTester(shortCurves());
    const QString db = path("kept.sqlite");
    configureHistory(db);
    const CliRun petrol = cli({QStringLiteral("read"), QStringLiteral("petrol"), QStringLiteral("--plate"),
                               QStringLiteral(" 1234 BCD "), QStringLiteral("--vin"), QStringLiteral("VF1AB000123456789"),
                               QStringLiteral("--customer"), QStringLiteral("José García"), QStringLiteral("--mileage"),
                               QStringLiteral("123456"), QStringLiteral("--engine"), QStringLiteral("K9K")});
    ASSERT_EQ(petrol.exit, 0) << petrol.err.toStdString();
    const CliRun other = cli({QStringLiteral("read"), QStringLiteral("hp"), QStringLiteral("--plate"), QStringLiteral("5678 XYZ")});
    ASSERT_EQ(other.exit, 0) << other.err.toStdString();
    const CliRun none = cli({QStringLiteral("read"), QStringLiteral("diesel")});
    ASSERT_EQ(none.exit, 0) << none.err.toStdString();

    history::HistoryStore store(history::StoreLocation::fromSetting(db));
    ASSERT_FALSE(store.open());
    const QList<history::TestSummary> all = store.list({}, 10);
    ASSERT_EQ(all.size(), 3);
    const qint64 petrolId = all[2].id;
    const auto kept = store.load(petrolId);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->kind, history::TestKind::Petrol);
    EXPECT_EQ(kept->vehicle.plate, QStringLiteral("1234 BCD"));
    EXPECT_EQ(kept->vehicle.vin, QStringLiteral("VF1AB000123456789"));
    EXPECT_EQ(kept->vehicle.customer, QStringLiteral("José García"));
    EXPECT_EQ(kept->vehicle.mileage, std::optional<qint64>(123456));
    EXPECT_EQ(kept->vehicle.engineCode, QStringLiteral("K9K"));
    EXPECT_TRUE(kept->verdict.has_value());

    for (const char* spelling : {"1234bcd", "1234-bcd", " 1234 BCD", "1234 bçd"}) {
        SCOPED_TRACE(spelling);
        const CliRun r = cli({QStringLiteral("history"), QStringLiteral("--plate"), QString::fromUtf8(spelling),
                              QStringLiteral("--json")});
        ASSERT_EQ(r.exit, 0) << r.err.toStdString();
        const QJsonArray list = QJsonDocument::fromJson(r.out.toUtf8()).array();
        ASSERT_EQ(list.size(), 1) << r.out.toStdString();
        const QJsonObject o = list[0].toObject();
        EXPECT_EQ(o.value(QStringLiteral("id")).toInteger(), petrolId);
        EXPECT_EQ(o.value(QStringLiteral("test")).toString(), QStringLiteral("petrol"));
        const QJsonObject v = o.value(QStringLiteral("vehicle")).toObject();
        EXPECT_EQ(v.value(QStringLiteral("plate")).toString(), QStringLiteral("1234 BCD"));
        EXPECT_EQ(v.value(QStringLiteral("customer")).toString(), QStringLiteral("José García"));
        EXPECT_EQ(v.value(QStringLiteral("mileage")).toInteger(), 123456);
    }
    // Text: one line per test, newest first; a plate nobody has lists nothing.
    const CliRun text = cli({QStringLiteral("history")});
    ASSERT_EQ(text.exit, 0) << text.err.toStdString();
    const QStringList lines = text.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << text.out.toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral(" diesel "))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral("5678 XYZ"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].contains(QStringLiteral("1234 BCD"))) << lines[2].toStdString();
    EXPECT_TRUE(lines[2].trimmed().startsWith(QString::number(petrolId) + QLatin1Char(' '))) << lines[2].toStdString();
    const CliRun hpOnly = cli({QStringLiteral("history"), QStringLiteral("--kind"), QStringLiteral("hp")});
    ASSERT_EQ(hpOnly.exit, 0);
    EXPECT_EQ(hpOnly.out.count(QLatin1Char('\n')), 1) << hpOnly.out.toStdString();
    const CliRun nobody = cli({QStringLiteral("history"), QStringLiteral("--plate"), QStringLiteral("0000 AAA")});
    EXPECT_EQ(nobody.exit, 0);
    EXPECT_TRUE(nobody.out.isEmpty()) << nobody.out.toStdString();
    // The workshop's report of a reading straight from the tester names the vehicle given.
    const CliRun report = cli({QStringLiteral("read"), QStringLiteral("diesel"), QStringLiteral("--plate"),
                               QStringLiteral("7777 KLM"), QStringLiteral("--customer"), QStringLiteral("Ana Núñez"),
                               QStringLiteral("--mileage"), QStringLiteral("45210"), QStringLiteral("--pdf"),
                               path("workshop.pdf"), QStringLiteral("--layout"), QStringLiteral("workshop")});
    ASSERT_EQ(report.exit, 0) << report.err.toStdString();
    const QString page = pdfText(path("workshop.pdf"));
    EXPECT_EQ(page.count(QLatin1Char('\f')), 1) << "one page";
    for (const char* expected : {"7777 KLM", "Ana Núñez", "45.210 km"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(expected))) << expected << "\n" << page.toStdString();
}

// Every value of TEST appears in CSV in order, as the text the export writes with point decimals.
bool valuesInOrder(const QString& csv, const QStringList& values)
{
    QStringList fields;
    for (const QString& line : csv.split(QStringLiteral("\r\n")))
        fields << line.split(QLatin1Char(','));
    qsizetype at = 0;
    for (const QString& v : values) {
        while (at < fields.size() && fields[at] != v)
            ++at;
        if (at == fields.size())
            return false;
        ++at;
    }
    return true;
}

// One kept test in full: the text for the person, JSON, the window's CSV export read back and
// the window's report as a PDF.
TEST_F(CliFixture, HistoryShowGivesOneKeptTest)
{
    const QString db = path("kept.sqlite");
    configureHistory(db, QStringLiteral("WorkshopName=Talleres Ruiz\nTechnician=Pau Serra\n"));
    history::KeptTest compression = history::test::compressionTest(
        history::TestKind::Petrol, {125, 131, 128, 98, 130, 127}, QDateTime(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC),
        history::test::plateOnly(QStringLiteral("1234 BCD")));
    compression.vehicle.customer = QStringLiteral("García");
    compression.vehicle.mileage = 98000;
    compression.vehicle.notes = QStringLiteral("noisy at idle");
    compression.verdict = history::diagnose(compression, 75, nullptr, nullptr).verdict;
    const history::KeptTest curve = history::test::curveTest(history::TestKind::FSI, history::test::curveSamples(500),
                                                             QDateTime(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC));
    qint64 compressionId = 0, curveId = 0;
    {
        history::HistoryStore store(history::StoreLocation::fromSetting(db));
        ASSERT_FALSE(store.open());
        compressionId = store.keep(compression).value_or(0);
        curveId = store.keep(curve).value_or(0);
        ASSERT_TRUE(compressionId && curveId);
    }

    const CliRun text = cli({QStringLiteral("history"), QStringLiteral("show"), QString::number(compressionId)});
    ASSERT_EQ(text.exit, 0) << text.err.toStdString();
    for (const char* expected : {"plate: 1234 BCD", "customer: García", "mileage: 98000 km", "cylinder 4: 9,8 bar",
                                 "cylinder 2: 13,1 bar", "verdict: ", "notes: noisy at idle"})
        EXPECT_TRUE(text.out.contains(QString::fromUtf8(expected))) << expected << "\n" << text.out.toStdString();

    const CliRun json = cli({QStringLiteral("history"), QStringLiteral("show"), QString::number(compressionId),
                             QStringLiteral("--json")});
    ASSERT_EQ(json.exit, 0) << json.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(json.out.toUtf8()).object();
    EXPECT_EQ(o.value(QStringLiteral("id")).toInteger(), compressionId);
    EXPECT_EQ(o.value(QStringLiteral("vehicle")).toObject().value(QStringLiteral("plate")).toString(), QStringLiteral("1234 BCD"));
    const QJsonArray cylinders = o.value(QStringLiteral("cylinders")).toArray();
    ASSERT_EQ(cylinders.size(), 6);
    for (int n = 1; n <= 6; ++n)
        EXPECT_DOUBLE_EQ(cylinders[n - 1].toDouble(), compression.cylinderBar(n)) << n;
    // The verdict shown is the one kept, not one made again now.
    EXPECT_EQ(o.value(QStringLiteral("verdict")).toObject().value(QStringLiteral("level")).toString(),
              measurements::levelName(compression.verdict->level));

    // CSV: the window's export of that test, every sample in order.
    const CliRun csv = cli({QStringLiteral("history"), QStringLiteral("show"), QString::number(curveId), QStringLiteral("--csv")});
    ASSERT_EQ(csv.exit, 0) << csv.err.toStdString();
    history::HistoryStore store(history::StoreLocation::fromSetting(db));
    ASSERT_FALSE(store.open());
    const auto loaded = store.load(curveId);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(csv.out, QString::fromLocal8Bit(history::exportCsv({*loaded}, QLocale::c())));
    QStringList samples;
    for (qsizetype i = 0; i < curve.samples.size(); ++i)
        samples << QString::number(curve.samples[i] / 10.0, 'f', 1);
    EXPECT_TRUE(valuesInOrder(csv.out, samples));
    QStringList wrong = samples;
    wrong.swapItemsAt(10, 400);
    EXPECT_FALSE(valuesInOrder(csv.out, wrong)) << "the read-back must see the order";

    // PDF: the window's one-page compression report with this test's cylinders.
    const CliRun pdf = cli({QStringLiteral("history"), QStringLiteral("show"), QString::number(compressionId),
                            QStringLiteral("--pdf"), path("kept.pdf")});
    ASSERT_EQ(pdf.exit, 0) << pdf.err.toStdString();
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {path("kept.pdf"), QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(10000));
    const QString content = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_EQ(content.count(QLatin1Char('\f')), 1) << "one page";
    EXPECT_TRUE(content.contains(QStringLiteral("COMPRESSION TEST"))) << content.toStdString();
    EXPECT_TRUE(content.contains(QStringLiteral("Cylinder # 1:"))) << content.toStdString();

    // The workshop's report: its name, the vehicle, the values and the notes on one page.
    const CliRun workshop = cli({QStringLiteral("history"), QStringLiteral("show"), QString::number(compressionId),
                                 QStringLiteral("--pdf"), path("workshop.pdf"), QStringLiteral("--layout"),
                                 QStringLiteral("workshop")});
    ASSERT_EQ(workshop.exit, 0) << workshop.err.toStdString();
    const QString page = pdfText(path("workshop.pdf"));
    EXPECT_EQ(page.count(QLatin1Char('\f')), 1) << "one page";
    for (const char* expected : {"Talleres Ruiz", "Pau Serra", "1234 BCD", "García", "98.000 km", "12,5", "9,8", "13,1",
                                 "noisy at idle", "01/03/2026"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(expected))) << expected << "\n" << page.toStdString();
    EXPECT_FALSE(page.contains(QStringLiteral("Cylinder # 1:"))) << "not the standard page";

    const CliRun missing = cli({QStringLiteral("history"), QStringLiteral("show"), QString::number(curveId + 100)});
    EXPECT_EQ(missing.exit, 1);
    EXPECT_EQ(missing.errLines().size(), 1) << missing.err.toStdString();
}

// The outputs of history are checked as every output: one error line, exit 1.
TEST_F(CliFixture, HistoryOutputsThatCannotBeWrittenFail)
{
    const QString db = path("kept.sqlite");
    configureHistory(db);
    {
        history::HistoryStore store(history::StoreLocation::fromSetting(db));
        ASSERT_FALSE(store.open());
        ASSERT_TRUE(store.keep(history::test::curveTest(history::TestKind::HighPressure, history::test::curveSamples(3000),
                                                        QDateTime::currentDateTimeUtc())));
    }
    struct Case {
        const char* args;
        bool closed; // or full
        const char* reason;
    };
    const Case cases[] = {
        {"history", false, "No space left on device"},
        {"history --json", true, "Bad file descriptor"},
        {"history --csv", false, "No space left on device"},
        {"history show 1 --csv", false, "No space left on device"},
        {"history show 1", true, "Bad file descriptor"},
        {"history show 1 --json", false, "No space left on device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const bool closed = c.closed;
        const CliRun r = runWithStdout(*this, QString::fromLatin1(c.args).split(QLatin1Char(' ')), [closed] {
            if (closed) {
                ::close(STDOUT_FILENO);
            } else {
                const int full = ::open("/dev/full", O_WRONLY);
                ::dup2(full, STDOUT_FILENO);
                ::close(full);
            }
        });
        EXPECT_EQ(r.exit, 1) << r.err.toStdString();
        const QStringList errors = r.errLines();
        ASSERT_EQ(errors.size(), 1) << r.err.toStdString();
        EXPECT_TRUE(errors[0].startsWith(QStringLiteral("vexa2751k: cannot write "))) << errors[0].toStdString();
        EXPECT_TRUE(errors[0].endsWith(QLatin1String(c.reason))) << errors[0].toStdString();
    }
}

// A report that does not fit on the disk: one error line, exit 1, and no partial file left.
TEST_F(CliFixture, HistoryReportOnAFullDiskLeavesNoPartialFile)
{
    const QString db = path("kept.sqlite");
    configureHistory(db);
    {
        history::HistoryStore store(history::StoreLocation::fromSetting(db));
        ASSERT_FALSE(store.open());
        ASSERT_TRUE(store.keep(history::test::curveTest(history::TestKind::HighPressure, history::test::curveSamples(3000),
                                                        QDateTime::currentDateTimeUtc(),
                                                        history::test::plateOnly(QStringLiteral("1234 BCD")))));
    }
    QString why;
    const std::optional<QString> run = cliOnFullDisk({QStringLiteral("history show 1 --pdf '%1/standard.pdf'"),
                                                      QStringLiteral("history show 1 --pdf '%1/workshop.pdf' --layout workshop")},
                                                     &why);
    if (!run)
        GTEST_SKIP() << "no private mount allowed here: " << why.toStdString();
    const QString& err = *run;
    const QStringList errors = err.split(QLatin1Char('\n')).filter(QStringLiteral("vexa2751k: "));
    ASSERT_EQ(errors.size(), 2) << err.toStdString();
    EXPECT_TRUE(errors[0].contains(QStringLiteral("standard.pdf"))) << errors[0].toStdString();
    EXPECT_TRUE(errors[1].contains(QStringLiteral("workshop.pdf"))) << errors[1].toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("rc 1 1 left fill\n"))) << err.toStdString();
}

// The move to a shared server: every test, curve, verdict, engine limit and reference, checked
// on the server byte for byte; a database that holds tests already is refused unless merged
// into; the password is never shown.
TEST_F(CliFixture, HistoryCopyMovesEverythingOntoTheServer)
{
    history::test::PgTestServer* pg = pgServer();
    if (!pg)
        GTEST_SKIP() << "PostgreSQL server not installed";
    const QString db = path("kept.sqlite");
    configureHistory(db);
    history::KeptTest compression = history::test::compressionTest(
        history::TestKind::Diesel, {281, 275, 290, 288, 279, 284}, QDateTime(QDate(2026, 1, 5), QTime(8, 0), Qt::UTC),
        history::test::plateOnly(QStringLiteral("1234 BCD")));
    compression.vehicle.customer = QStringLiteral("José García");
    compression.vehicle.mileage = 151000;
    compression.vehicle.vin = QStringLiteral("VF1AB000123456789");
    compression.vehicle.notes = QStringLiteral("injector 3 replaced");
    compression.verdict = history::diagnose(compression, 75, nullptr, nullptr).verdict;
    history::KeptTest curve = history::test::curveTest(history::TestKind::HighPressure,
                                                       history::test::curveSamples(30000, 1850, 7),
                                                       QDateTime(QDate(2026, 2, 9), QTime(11, 15), Qt::UTC),
                                                       history::test::plateOnly(QStringLiteral("1234 BCD")));
    curve.vehicle.engineCode = QStringLiteral("K9K");
    curve.verdict = history::diagnose(curve, 75, nullptr, nullptr).verdict;
    measurements::EngineLimits limits;
    limits.engineCode = QStringLiteral("K9K");
    limits.compressionMinimum = 24.0;
    limits.curves[measurements::CurveTest::HP].peakMin = 1500;
    qint64 curveId = 0;
    {
        history::HistoryStore source(history::StoreLocation::fromSetting(db));
        ASSERT_FALSE(source.open());
        ASSERT_TRUE(source.keep(compression));
        curveId = source.keep(curve).value_or(0);
        ASSERT_TRUE(curveId);
        ASSERT_FALSE(source.setEngineLimits(limits));
        ASSERT_FALSE(source.markReference(curveId));
        // The record edited since its last visit, and a vehicle not tested yet.
        std::optional<history::VehicleRecord> record = source.vehicleByPlate(QStringLiteral("1234bcd"));
        ASSERT_TRUE(record);
        record->contact = QStringLiteral("600 123 456");
        record->makeModel = QStringLiteral("Renault Mégane 1.5 dCi");
        ASSERT_FALSE(source.updateVehicle(*record, record->revision).error);
        history::VehicleRecord untested;
        untested.plate = QStringLiteral("9999 ZZZ");
        untested.customer = QStringLiteral("Łukasz Nowak");
        ASSERT_TRUE(source.addVehicle(untested));
    }
    const QString database = QStringLiteral("copy_%1").arg(::getpid());
    pg->newDatabase(database);
    const QString secret = QStringLiteral("Hunter2secret");
    const QString to = QStringLiteral("postgresql://vexa:%1@127.0.0.1:%2/%3").arg(secret).arg(pg->port()).arg(database);

    const CliRun copy = cli({QStringLiteral("history"), QStringLiteral("copy"), QStringLiteral("--to"), to}, 120000);
    ASSERT_EQ(copy.exit, 0) << copy.err.toStdString();
    EXPECT_FALSE((copy.out + copy.err).contains(secret)) << copy.out.toStdString() << copy.err.toStdString();
    EXPECT_TRUE(copy.out.startsWith(QStringLiteral("Copied 2 vehicles and 2 tests (1 curves checked byte for byte)")))
        << copy.out.toStdString();
    EXPECT_TRUE(copy.out.contains(QStringLiteral("HistoryDatabase=postgresql://vexa:****@127.0.0.1:%1/%2\n")
                                      .arg(pg->port())
                                      .arg(database)))
        << copy.out.toStdString();

    {
        history::HistoryStore server(history::StoreLocation::fromSetting(to));
        ASSERT_FALSE(server.open());
        const QList<history::TestSummary> there = server.list({}, 10);
        ASSERT_EQ(there.size(), 2);
        const auto copiedCurve = server.load(there[0].id);
        const auto copiedCompression = server.load(there[1].id);
        ASSERT_TRUE(copiedCurve && copiedCompression);
        EXPECT_EQ(copiedCurve->takenUtc, curve.takenUtc);
        EXPECT_EQ(copiedCurve->samples, curve.samples);
        EXPECT_EQ(copiedCurve->verdict, curve.verdict);
        EXPECT_EQ(copiedCurve->vehicle.engineCode, QStringLiteral("K9K"));
        EXPECT_EQ(copiedCompression->cylinderTenths, compression.cylinderTenths);
        EXPECT_EQ(copiedCompression->verdict, compression.verdict);
        EXPECT_EQ(copiedCompression->vehicle.customer, compression.vehicle.customer);
        EXPECT_EQ(copiedCompression->vehicle.vin, compression.vehicle.vin);
        EXPECT_EQ(copiedCompression->vehicle.mileage, compression.vehicle.mileage);
        EXPECT_EQ(copiedCompression->vehicle.notes, compression.vehicle.notes);
        // The curve as stored on the server, read with the server's own SQL, is the file's.
        QSqlQuery onServer(server.database());
        ASSERT_TRUE(onServer.exec(QStringLiteral("SELECT samples FROM curves WHERE test_id = %1").arg(there[0].id)) &&
                    onServer.next());
        const QByteArray serverBytes = onServer.value(0).toByteArray();
        onServer.finish();
        history::HistoryStore source(history::StoreLocation::fromSetting(db));
        ASSERT_FALSE(source.open());
        QSqlQuery inFile(source.database());
        ASSERT_TRUE(inFile.exec(QStringLiteral("SELECT samples FROM curves WHERE test_id = %1").arg(curveId)) && inFile.next());
        EXPECT_FALSE(serverBytes.isEmpty());
        EXPECT_EQ(serverBytes, inFile.value(0).toByteArray());
        inFile.finish();
        EXPECT_EQ(server.engineLimits(QStringLiteral("k9k")), std::optional<measurements::EngineLimits>(limits));
        const std::optional<history::VehicleRecord> car = server.vehicleByPlate(QStringLiteral("1234 bcd"));
        ASSERT_TRUE(car);
        EXPECT_EQ(car->contact, QStringLiteral("600 123 456"));
        EXPECT_EQ(car->makeModel, QStringLiteral("Renault Mégane 1.5 dCi"));
        EXPECT_EQ(car->customer, QStringLiteral("José García"));
        EXPECT_EQ(copiedCurve->vehicleId, car->id);
        EXPECT_EQ(copiedCompression->vehicleId, car->id);
        EXPECT_EQ(server.vehicleTests(car->id).size(), 2);
        const std::optional<history::VehicleRecord> untested = server.vehicleByPlate(QStringLiteral("9999-zzz"));
        ASSERT_TRUE(untested);
        EXPECT_EQ(untested->customer, QStringLiteral("Łukasz Nowak"));
        const QList<history::ReferenceMark> marks = server.references();
        ASSERT_EQ(marks.size(), 1);
        EXPECT_EQ(marks[0].testId, there[0].id);
    }

    // Again: refused, nothing added; merged: nothing copied twice; a new test goes across.
    const CliRun again = cli({QStringLiteral("history"), QStringLiteral("copy"), QStringLiteral("--to"), to}, 60000);
    EXPECT_EQ(again.exit, 1);
    ASSERT_EQ(again.errLines().size(), 1) << again.err.toStdString();
    EXPECT_TRUE(again.err.contains(QStringLiteral("already holds 2 tests"))) << again.err.toStdString();
    EXPECT_TRUE(again.out.isEmpty());
    EXPECT_FALSE(again.err.contains(secret));
    {
        history::HistoryStore source(history::StoreLocation::fromSetting(db));
        ASSERT_FALSE(source.open());
        ASSERT_TRUE(source.keep(history::test::compressionTest(history::TestKind::Petrol, {120, 121, 122, 123, 124, 125},
                                                               QDateTime(QDate(2026, 3, 3), QTime(9, 0), Qt::UTC))));
    }
    const CliRun merged = cli({QStringLiteral("history"), QStringLiteral("copy"), QStringLiteral("--to"), to,
                               QStringLiteral("--merge")}, 120000);
    ASSERT_EQ(merged.exit, 0) << merged.err.toStdString();
    EXPECT_TRUE(merged.out.contains(QStringLiteral(" and 1 tests ("))) << merged.out.toStdString();
    EXPECT_TRUE(merged.out.contains(QStringLiteral("2 tests were there already"))) << merged.out.toStdString();
    history::HistoryStore server(history::StoreLocation::fromSetting(to));
    ASSERT_FALSE(server.open());
    EXPECT_EQ(server.count(), 3);
    EXPECT_EQ(server.references().size(), 1);
}

// Wrong usages end before any history or tester is touched: one line, exit 2.
TEST_F(CliFixture, VehicleAndHistoryUsageErrorsExit2WithOneLine)
{
    const QString longPlate(201, QLatin1Char('A'));
    const QStringList cases[] = {
        {QStringLiteral("read"), QStringLiteral("petrol"), QStringLiteral("--mileage"), QStringLiteral("12.5")},
        {QStringLiteral("read"), QStringLiteral("petrol"), QStringLiteral("--mileage"), QStringLiteral("-3")},
        {QStringLiteral("read"), QStringLiteral("petrol"), QStringLiteral("--mileage"), QStringLiteral("10000000")},
        {QStringLiteral("read"), QStringLiteral("petrol"), QStringLiteral("--mileage"), QStringLiteral("12 km")},
        {QStringLiteral("read"), QStringLiteral("petrol"), QStringLiteral("--plate"), longPlate},
        {QStringLiteral("read"), QStringLiteral("petrol"), QStringLiteral("--customer"), QStringLiteral("  ")},
        {QStringLiteral("read"), QStringLiteral("petrol"), QStringLiteral("--vin")},
        {QStringLiteral("history"), QStringLiteral("--bogus")},
        {QStringLiteral("history"), QStringLiteral("everything")},
        {QStringLiteral("history"), QStringLiteral("--json"), QStringLiteral("--csv")},
        {QStringLiteral("history"), QStringLiteral("--kind"), QStringLiteral("nitro")},
        {QStringLiteral("history"), QStringLiteral("--plate"), QStringLiteral(" - ")},
        {QStringLiteral("history"), QStringLiteral("show")},
        {QStringLiteral("history"), QStringLiteral("show"), QStringLiteral("abc")},
        {QStringLiteral("history"), QStringLiteral("show"), QStringLiteral("1"), QStringLiteral("2")},
        {QStringLiteral("history"), QStringLiteral("show"), QStringLiteral("1"), QStringLiteral("--layout"), QStringLiteral("standard")},
        {QStringLiteral("history"), QStringLiteral("show"), QStringLiteral("1"), QStringLiteral("--pdf"), QStringLiteral("a.pdf"),
         QStringLiteral("--layout"), QStringLiteral("fancy")},
        {QStringLiteral("history"), QStringLiteral("show"), QStringLiteral("1"), QStringLiteral("--csv"), QStringLiteral("--json")},
        {QStringLiteral("read"), QStringLiteral("petrol"), QStringLiteral("--layout"), QStringLiteral("workshop")},
        {QStringLiteral("read"), QStringLiteral("petrol"), QStringLiteral("--pdf"), QStringLiteral("a.pdf"),
         QStringLiteral("--layout"), QStringLiteral("glossy")},
        {QStringLiteral("history"), QStringLiteral("copy")},
        {QStringLiteral("history"), QStringLiteral("copy"), QStringLiteral("--to"), QStringLiteral("/tmp/other.sqlite")},
        {QStringLiteral("history"), QStringLiteral("copy"), QStringLiteral("postgresql://vexa:Hunter2secret@host/db")},
        {QStringLiteral("history"), QStringLiteral("copy"), QStringLiteral("--to"), QStringLiteral("postgresql://a@h/d"),
         QStringLiteral("--to"), QStringLiteral("postgresql://a@h/d")},
    };
    for (const QStringList& args : cases) {
        SCOPED_TRACE(args.join(QLatin1Char(' ')).toStdString());
        const CliRun r = cli(args);
        EXPECT_EQ(r.exit, 2);
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        ASSERT_EQ(r.errLines().size(), 1) << r.err.toStdString();
        EXPECT_TRUE(r.errLines()[0].startsWith(QStringLiteral("vexa2751k: "))) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains(QStringLiteral("Hunter2secret"))) << r.err.toStdString();
    }
    const CliRun help = cli({QStringLiteral("history"), QStringLiteral("--help")});
    EXPECT_EQ(help.exit, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("usage: vexa2751k history"))) << help.out.toStdString();
    const CliRun readHelp = cli({QStringLiteral("read"), QStringLiteral("--help")});
    EXPECT_TRUE(readHelp.out.contains(QStringLiteral("--mileage KM")));
    // Without a history, listing it is a failure of its own, not a usage error.
    const CliRun noHistory = cli({QStringLiteral("history")});
    EXPECT_EQ(noHistory.exit, 1);
    EXPECT_EQ(noHistory.errLines().size(), 1) << noHistory.err.toStdString();
}

// --- flash: the updater's loader and sequence --------------------------------------------------

std::string smallImage()
{
    flashtest::Bytes data(3000);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = uint8_t(i * 7 + 1);
    return flashtest::dataRecords(0x1000, data) + flashtest::endRecord();
}

struct FlashFixture : CliFixture {
    QString writeHex(const std::string& text)
    {
        const QString p = path("Vexa2751K.hex");
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(text));
        return p;
    }
    // The emulator program in bootloader mode: it comes back in normal mode after the reset.
    void startBootloader(QProcess& emu, const QStringList& extra = {})
    {
        emu.start(binary("tools/tester_emulator/vexa-tester-emulator"),
                  QStringList{QStringLiteral("--dir"), dir.path(), QStringLiteral("--bootloader"),
                              QStringLiteral("--return-ms"), QStringLiteral("200")} + extra);
        ASSERT_TRUE(emu.waitForStarted());
        ASSERT_TRUE(emu.waitForReadyRead(5000));
    }
    static QString stopEmulator(QProcess& emu)
    {
        emu.terminate();
        emu.waitForFinished(5000);
        return QString::fromLocal8Bit(emu.readAll());
    }
};

TEST_F(FlashFixture, WritesTheImageAndEndsAsTheUpdater)
{
    const QString hex = writeHex(smallImage());
    QProcess emu;
    startBootloader(emu);
    const CliRun r = cli({QStringLiteral("flash"), hex, QStringLiteral("--wait"), QStringLiteral("10")});
    QString emuOut;
    // The emulator notes the reset once the bootloader has left.
    for (int i = 0; i < 50 && !emuOut.contains(QStringLiteral("blocks written")); ++i) {
        emu.waitForReadyRead(100);
        emuOut += QString::fromLocal8Bit(emu.readAll());
    }
    emuOut += stopEmulator(emu);
    ASSERT_EQ(r.exit, 0) << r.err.toStdString();
    const vexa::flash::FirmwareImage image = vexa::flash::loadImageFile(hex.toStdString());
    ASSERT_TRUE(image.ok());
    // The same prompt, steps and end as the updater's window (English texts).
    for (const char* text : {"Turn off the tester, then press power button until device is detected.",
                             "Waiting for device...", "Device Connected", "Erasing old program",
                             "Saving updated program 100%", "Update finished"})
        EXPECT_TRUE(r.err.contains(QLatin1String(text))) << text << "\n" << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QString::fromStdString(vexa::flash::totalBytesLine(image.ByteTotal))));
    const auto written = QRegularExpression(QStringLiteral("bootloader reset: (\\d+) blocks written")).match(emuOut);
    ASSERT_TRUE(written.hasMatch()) << emuOut.toStdString();
    EXPECT_GE(written.captured(1).toULongLong(), image.blockCount());
}

TEST_F(FlashFixture, CtrlCMidWriteSaysTheTesterStaysInBootloaderMode)
{
    flashtest::Bytes data(120000, 0x5A);
    const QString hex = writeHex(flashtest::dataRecords(0x1000, data) + flashtest::endRecord());
    QProcess emu;
    startBootloader(emu, {QStringLiteral("--latency-ms"), QStringLiteral("10")});
    QProcess p;
    start(p, {QStringLiteral("flash"), hex, QStringLiteral("--wait"), QStringLiteral("10")});
    QString err;
    ASSERT_TRUE(waitUntil([&] {
        err += QString::fromLocal8Bit(p.readAllStandardError());
        return err.contains(QStringLiteral("Saving updated program 10%"));
    }, 20000)) << err.toStdString();
    ::kill(pid_t(p.processId()), SIGINT);
    ASSERT_TRUE(p.waitForFinished(10000));
    err += QString::fromLocal8Bit(p.readAllStandardError());
    const QString emuOut = stopEmulator(emu);
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("vexa2751k: interrupted: the update stopped at \\d+ %; the tester "
                                                  "stays in bootloader mode"))
                    .match(err)
                    .hasMatch())
        << err.toStdString();
    EXPECT_FALSE(emuOut.contains(QStringLiteral("bootloader reset")));
}

TEST_F(FlashFixture, SendsTheUpdatersReportsByteForByte)
{
    const QString hex = writeHex(smallImage());
    // The command line against one emulated bootloader ...
    emulator::BootloaderPersonality cliBoot{emulator::BootloaderOptions{}};
    auto cliDevice = std::make_unique<emulator::VirtualDevice>(dir.path().toStdString(), "boot", cliBoot);
    ASSERT_TRUE(cliDevice->plug());
    const CliRun r = cli({QStringLiteral("flash"), hex, QStringLiteral("--wait"), QStringLiteral("10")});
    ASSERT_EQ(r.exit, 0) << r.err.toStdString();
    ASSERT_TRUE(cliBoot.resetSeen());
    const auto cliReports = cliDevice->received();
    cliDevice.reset();

    // ... and the updater's window against another, with the same file.
    QTemporaryDir windowDir;
    emulator::BootloaderPersonality windowBoot{emulator::BootloaderOptions{}};
    emulator::VirtualDevice windowDevice(windowDir.path().toStdString(), "boot", windowBoot);
    ASSERT_TRUE(windowDevice.plug());
    bool ended = false;
    PrincipalOptions o;
    o.imagePath = hex;
    o.backend = hid::makeSocketBackend(windowDir.path().toStdString());
    o.onEnd = [&ended] { ended = true; };
    TPrincipal window(std::move(o));
    ASSERT_TRUE(waitUntil([&] { return ended; }, 15000));

    EXPECT_EQ(cliReports, windowDevice.received());
    EXPECT_EQ(cliBoot.memory(), windowBoot.memory());
    EXPECT_EQ(cliBoot.imageMemory(), windowBoot.imageMemory());
}

TEST_F(FlashFixture, RefusedFileIsRefusedBeforeAnyTesterIsTouched)
{
    std::string text = smallImage();
    text.erase(text.rfind(":00000001FF")); // a truncated download: no end record
    const QString hex = writeHex(text);
    QProcess emu;
    startBootloader(emu);
    const CliRun r = cli({QStringLiteral("flash"), hex, QStringLiteral("--wait"), QStringLiteral("2")});
    const QString emuOut = stopEmulator(emu);
    EXPECT_EQ(r.exit, 1);
    const vexa::flash::FirmwareImage image = vexa::flash::loadImageFile(hex.toStdString());
    ASSERT_FALSE(image.ok());
    // The loader's own words, as `VexaFlash --check` prints them.
    EXPECT_EQ(r.err, QStringLiteral("vexa2751k: %1: refused: %2\n").arg(hex, QString::fromStdString(image.message)));
    EXPECT_FALSE(emuOut.contains(QStringLiteral("bootloader reset")));
}

TEST_F(FlashFixture, NoBootloaderWithinTheWaitAndAFailedUpdate)
{
    const QString hex = writeHex(smallImage());
    CliRun r = cli({QStringLiteral("flash"), hex, QStringLiteral("--wait"), QStringLiteral("1")});
    EXPECT_EQ(r.exit, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("no tester in bootloader mode appeared within 1 seconds")))
        << r.err.toStdString();

    // The bootloader leaves during the write: the updater's failure, and what state it is in.
    QProcess emu;
    startBootloader(emu, {QStringLiteral("--unplug-at-report"), QStringLiteral("20")});
    r = cli({QStringLiteral("flash"), hex, QStringLiteral("--wait"), QStringLiteral("10")});
    stopEmulator(emu);
    EXPECT_EQ(r.exit, 1);
    const QStringList errors = r.errLines().filter(QStringLiteral("vexa2751k: "));
    ASSERT_EQ(errors.size(), 1) << r.err.toStdString();
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("vexa2751k: Update failed: "))) << errors[0].toStdString();
    EXPECT_TRUE(errors[0].contains(QStringLiteral("stays in bootloader mode"))) << errors[0].toStdString();
}

} // namespace
} // namespace vexa::test
