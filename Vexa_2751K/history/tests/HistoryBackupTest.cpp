// Copies of a SQLite history: taken while another process saves, restored and compared test by
// test; a damaged or foreign copy refused with the history left as it was; the daily copies.
#include "TestReadings.h"
#include "history/HistoryBackup.h"
#include "history/HistoryStore.h"
#include "testsupport/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vexa::history;
using namespace vexa::history::test;

namespace {

// The owner's, the group's and the others' bits of QFile::Permissions.
constexpr int kOwnerGroupOther = 0x7077;

const QDateTime kStart(QDate(2026, 3, 2), QTime(8, 0), Qt::UTC);

struct Backups : ::testing::Test {
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QString live() const { return path("history.sqlite"); }
    static QString writer() { return QCoreApplication::applicationDirPath() + QStringLiteral("/history_writer"); }

    void fill(const QString& file, int n)
    {
        HistoryStore s(StoreLocation::fromSetting(file));
        ASSERT_FALSE(s.open());
        for (int i = 0; i < n; ++i) {
            const KeptTest t = i % 2 ? curveTest(TestKind::Turbo, curveSamples(20000 + i, 1500, i), kStart.addSecs(i),
                                                 plateOnly(QStringLiteral("B-%1").arg(i)))
                                     : compressionTest(TestKind::Diesel, {300, 301, 302, 303, 304, i}, kStart.addSecs(i));
            ASSERT_TRUE(s.keep(t));
        }
    }
    // Every test of FILE by id, and each curve's stored bytes.
    struct Content {
        QMap<qint64, KeptTest> tests;
        QMap<qint64, QByteArray> curveBytes;
    };
    static Content content(const QString& file)
    {
        Content c;
        HistoryStore s(StoreLocation::fromSetting(file));
        EXPECT_FALSE(s.open());
        for (const TestSummary& sum : s.list({}, 100000)) {
            const auto t = s.load(sum.id);
            EXPECT_TRUE(t) << sum.id;
            if (t)
                c.tests.insert(sum.id, *t);
        }
        QSqlQuery q(s.database());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT test_id, samples FROM curves")));
        while (q.next())
            c.curveBytes.insert(q.value(0).toLongLong(), q.value(1).toByteArray());
        return c;
    }
    static void expectSame(const KeptTest& a, const KeptTest& b)
    {
        EXPECT_EQ(a.takenUtc, b.takenUtc) << a.id;
        EXPECT_EQ(a.kind, b.kind) << a.id;
        EXPECT_EQ(a.cylinderTenths, b.cylinderTenths) << a.id;
        EXPECT_EQ(a.samples, b.samples) << a.id;
        EXPECT_EQ(a.vehicle.plate, b.vehicle.plate) << a.id;
    }
    // Files a backup or a restore left half-done in the folder.
    QStringList leftovers() const
    {
        QStringList odd;
        for (const QString& f : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
            if (f.contains(QLatin1String("partial")) || f.contains(QLatin1String("restoring")) ||
                f.contains(QLatin1String("before-restore")))
                odd << f;
        return odd;
    }
};

TEST_F(Backups, CopyTakenWhileAnotherProcessSavesIsConsistentAndRestoresByteForByte)
{
    fill(live(), 12);
    QProcess saver;
    saver.start(writer(), {QStringLiteral("loop"), live()});
    ASSERT_TRUE(saver.waitForStarted());
    QByteArray said;
    auto keptAtLeast = [&](const char* n) {
        return vexa::test::waitUntil([&] {
            saver.waitForReadyRead(10);
            said += saver.readAllStandardOutput();
            return said.contains(n);
        }, 30000);
    };
    ASSERT_TRUE(keptAtLeast("kept 2\n"));
    // Two copies while the saves go on, so at least one falls between saves.
    const BackupOutcome first = HistoryBackup::backup(live(), path("copy1.sqlite"));
    ASSERT_TRUE(keptAtLeast("kept 6\n"));
    const BackupOutcome second = HistoryBackup::backup(live(), path("copy2.sqlite"));
    saver.kill();
    ASSERT_TRUE(saver.waitForFinished(5000));
    ASSERT_FALSE(first.error) << first.error.detail.toStdString();
    ASSERT_FALSE(second.error) << second.error.detail.toStdString();
    EXPECT_GT(second.tests, first.tests) << "the saves went on during the copies";
    EXPECT_EQ(QFile::permissions(path("copy1.sqlite")) & kOwnerGroupOther, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(u' ').toStdString();

    // Each copy is a snapshot: intact, and every test in it is the one in the history.
    const Content now = content(live());
    for (const QString& copy : {path("copy1.sqlite"), path("copy2.sqlite")}) {
        const BackupOutcome checked = HistoryBackup::check(copy);
        ASSERT_FALSE(checked.error) << checked.error.detail.toStdString();
        const Content c = content(copy);
        EXPECT_EQ(checked.tests, c.tests.size());
        for (auto it = c.tests.cbegin(); it != c.tests.cend(); ++it) {
            ASSERT_TRUE(now.tests.contains(it.key()));
            expectSame(it.value(), now.tests[it.key()]);
        }
        for (auto it = c.curveBytes.cbegin(); it != c.curveBytes.cend(); ++it)
            EXPECT_EQ(it.value(), now.curveBytes.value(it.key())) << it.key();
    }

    // A program holding the history open (the saver of a running window) goes on with the
    // restored tests.
    HistoryStore running(StoreLocation::fromSetting(live()));
    ASSERT_FALSE(running.open());
    ASSERT_GT(running.count(), first.tests);
    const BackupOutcome restored = HistoryBackup::restore(path("copy1.sqlite"), live());
    ASSERT_FALSE(restored.error) << restored.error.detail.toStdString();
    EXPECT_EQ(running.count(), first.tests);
    const Content back = content(live());
    const Content copy = content(path("copy1.sqlite"));
    ASSERT_EQ(back.tests.keys(), copy.tests.keys());
    for (auto it = copy.tests.cbegin(); it != copy.tests.cend(); ++it)
        expectSame(back.tests[it.key()], it.value());
    EXPECT_EQ(back.curveBytes, copy.curveBytes);
    const auto id = running.keep(compressionTest(TestKind::Petrol, {1, 2, 3, 4, 5, 6}, kStart));
    EXPECT_TRUE(id);
    EXPECT_EQ(running.count(), first.tests + 1);
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(u' ').toStdString();
}

// Asked for right after the first reading, before its save has made the tables: a copy of no
// tests, said as such (a count that could not be read used to reach the message as -1).
TEST_F(Backups, CopyOfAHistoryWithoutTablesYetHoldsNoTests)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("no-tables"));
        db.setDatabaseName(live());
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = 0")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("no-tables"));
    ASSERT_TRUE(QFileInfo::exists(live()));
    const BackupOutcome out = HistoryBackup::backup(live(), path("copy.sqlite"));
    ASSERT_FALSE(out.error) << qPrintable(out.error.detail);
    EXPECT_EQ(out.tests, 0);
    EXPECT_TRUE(QFileInfo::exists(path("copy.sqlite")));
}

TEST_F(Backups, RestoreRefusesWhatIsNoGoodCopyAndLeavesTheHistoryAsItWas)
{
    fill(live(), 6);
    fill(path("good.sqlite"), 9);
    ASSERT_FALSE(HistoryBackup::backup(path("good.sqlite"), path("damaged.sqlite")).error);
    {
        // Pages in the middle overwritten: the header still says SQLite.
        QFile f(path("damaged.sqlite"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_GT(f.size(), 40000);
        f.seek(f.size() / 2 - 8192);
        f.write(QByteArray(16384, '\x5a'));
    }
    {
        QFile f(path("text.sqlite"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("plate;customer\nAB-123;Ruiz\n");
    }
    {
        // Another program's database.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("foreign"));
        db.setDatabaseName(path("foreign.sqlite"));
        ASSERT_TRUE(db.open());
        QSqlQuery(db).exec(QStringLiteral("CREATE TABLE invoices (id INTEGER PRIMARY KEY, total REAL)"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("foreign"));
    ASSERT_FALSE(HistoryBackup::backup(path("good.sqlite"), path("newer.sqlite")).error);
    {
        HistoryStore s(StoreLocation::fromSetting(path("newer.sqlite")));
        ASSERT_FALSE(s.open());
        QSqlQuery(s.database()).exec(QStringLiteral("UPDATE history_meta SET value = '99' WHERE name = 'schema_version'"));
    }
    {
        // A test whose curve is gone: the file is intact, the test cannot be read.
        ASSERT_FALSE(HistoryBackup::backup(path("good.sqlite"), path("curveless.sqlite")).error);
        HistoryStore s(StoreLocation::fromSetting(path("curveless.sqlite")));
        ASSERT_FALSE(s.open());
        QSqlQuery q(s.database());
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA foreign_keys = OFF")));
        ASSERT_TRUE(q.exec(QStringLiteral("DELETE FROM curves WHERE test_id = (SELECT MIN(test_id) FROM curves)")));
    }

    const Content before = content(live());
    const QByteArray beforeBytes = [&] {
        HistoryStore s(StoreLocation::fromSetting(live())); // checkpointed into the file on close
        s.open();
        s.close();
        QFile f(live());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    const struct {
        const char* file;
        StoreFault fault;
    } cases[] = {
        {"damaged.sqlite", StoreFault::Corrupt},  {"text.sqlite", StoreFault::Corrupt},
        {"foreign.sqlite", StoreFault::Corrupt},  {"newer.sqlite", StoreFault::NewerSchema},
        {"curveless.sqlite", StoreFault::Corrupt}, {"missing.sqlite", StoreFault::Unreachable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const BackupOutcome r = HistoryBackup::restore(path(c.file), live());
        EXPECT_EQ(r.error.fault, c.fault) << r.error.detail.toStdString();
        EXPECT_FALSE(r.error.message.isEmpty());
        QFile f(live());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), beforeBytes);
        EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(u' ').toStdString();
    }
    EXPECT_EQ(content(live()).tests.keys(), before.tests.keys());
    // The good copy goes in.
    const BackupOutcome r = HistoryBackup::restore(path("good.sqlite"), live());
    ASSERT_FALSE(r.error) << r.error.detail.toStdString();
    EXPECT_EQ(r.tests, 9);
    EXPECT_EQ(content(live()).tests.size(), 9);
}

// The check of a copy tells how far it is, up to the copy's number of tests; stopped through its
// progress, a restore changes nothing.
TEST_F(Backups, TheCheckOfACopyTellsItsProgressAndCancelledLeavesTheHistoryAsItWas)
{
    constexpr int kTests = 2 * HistoryBackup::kProgressStep + 10;
    {
        HistoryStore s(StoreLocation::fromSetting(path("copy.sqlite")));
        ASSERT_FALSE(s.open());
        QSqlQuery(s.database()).exec(QStringLiteral("PRAGMA synchronous = OFF")); // a fixture: no need to wait for the disk
        for (int i = 0; i < kTests; ++i)
            ASSERT_TRUE(s.keep(compressionTest(TestKind::Petrol, {120, 121, 122, 123, 124, i % 200}, kStart.addSecs(i))));
    }
    fill(live(), 3);
    const Content before = content(live());

    QList<std::pair<qint64, qint64>> calls;
    const BackupOutcome checked = HistoryBackup::check(path("copy.sqlite"), [&](qint64 n, qint64 total) {
        calls.append({n, total});
        return true;
    });
    ASSERT_FALSE(checked.error) << checked.error.detail.toStdString();
    EXPECT_EQ(checked.tests, kTests);
    const QList<std::pair<qint64, qint64>> expected = {
        {0, kTests}, {HistoryBackup::kProgressStep, kTests}, {2 * HistoryBackup::kProgressStep, kTests}, {kTests, kTests}};
    EXPECT_EQ(calls, expected);

    // Cancelled at the start and half-way: refused as cancelled, the live history untouched.
    for (const qint64 stopAt : {qint64(0), qint64(HistoryBackup::kProgressStep)}) {
        SCOPED_TRACE(stopAt);
        qint64 last = -1;
        const BackupOutcome r = HistoryBackup::restore(path("copy.sqlite"), live(), [&](qint64 n, qint64) {
            last = n;
            return n != stopAt;
        });
        EXPECT_TRUE(r.error);
        EXPECT_TRUE(HistoryBackup::cancelled(r)) << r.error.detail.toStdString();
        EXPECT_FALSE(r.error.message.isEmpty());
        EXPECT_EQ(last, stopAt);
        EXPECT_EQ(content(live()).tests.keys(), before.tests.keys());
        EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(u' ').toStdString();
    }
    // A fault of another kind is not a cancel.
    EXPECT_FALSE(HistoryBackup::cancelled(HistoryBackup::check(path("missing.sqlite"))));
    const BackupOutcome r = HistoryBackup::restore(path("copy.sqlite"), live(), [](qint64, qint64) { return true; });
    ASSERT_FALSE(r.error) << r.error.detail.toStdString();
    EXPECT_EQ(content(live()).tests.size(), kTests);
}

TEST_F(Backups, DailyCopyAtMostOnceADayAndTheLastSevenKept)
{
    fill(live(), 3);
    const QString folder = path("data/backups");
    const QDateTime day0(QDate(2026, 12, 1), QTime(9, 30));
    QStringList written;
    for (int d = 0; d < 10; ++d) {
        const BackupOutcome out = HistoryBackup::backupIfDue(live(), folder, day0.addDays(d));
        ASSERT_FALSE(out.error) << out.error.detail.toStdString();
        EXPECT_EQ(out.file, QDir(folder).filePath(HistoryBackup::dailyName(day0.addDays(d).date())));
        // Later the same day, and with the clock put back: nothing more.
        EXPECT_TRUE(HistoryBackup::backupIfDue(live(), folder, day0.addDays(d).addSecs(14 * 3600 - 1)).file.isEmpty());
        EXPECT_TRUE(HistoryBackup::backupIfDue(live(), folder, day0.addDays(d - 3)).file.isEmpty());
        written << HistoryBackup::dailyName(day0.addDays(d).date());
    }
    const QStringList kept = QDir(folder).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(kept, written.mid(3));
    EXPECT_EQ(QFile::permissions(folder) & kOwnerGroupOther, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_FALSE(HistoryBackup::check(QDir(folder).filePath(kept.last())).error);
    // No history yet: nothing to copy and nothing wrong.
    const BackupOutcome none = HistoryBackup::backupIfDue(path("none.sqlite"), path("other"), day0);
    EXPECT_FALSE(none.error);
    EXPECT_TRUE(none.file.isEmpty());
}

} // namespace
