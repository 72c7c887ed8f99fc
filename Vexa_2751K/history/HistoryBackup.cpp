/*
 * Makes, checks and restores copies of a SQLite history through the online backup API of the
 * sqlite3 handle beneath Qt's driver. Each file is opened through a Connection, a uniquely named
 * Qt connection that is removed again when it goes out of scope. copyPages moves the pages, and
 * copyTo wraps it to make a standalone file and count its tests. backup writes beside the target
 * and renames. check reads every test of a temporary copy through HistoryStore. restore checks,
 * then overwrites the live file, keeping the old pages aside. BackupJob runs such work on a
 * detached thread.
 */
#include "HistoryBackup.h"

#include <algorithm>

#include "thread/Inbox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

namespace vexa::history {

namespace {

constexpr QFile::Permissions kOwnerOnlyFile = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions kOwnerOnlyDir = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
// A step that finds the file locked (a save committing) tries again this often, this far apart.
constexpr int kBusyTries = 400;
// With kBusyTries this allows about two seconds (400 × 5 ms) of locked steps in a row before a
// copy gives up. copyPages starts the count again after each step that gets through.
constexpr int kBusyPauseMs = 5;
// The detail of a check stopped by its caller.
constexpr const char* kCancelled = "check cancelled";

QString text(const char* source) { return QCoreApplication::translate("vexa::history::HistoryBackup", source); }

StoreError makeError(StoreFault fault, const QString& message, const QString& detail)
{
    StoreError e;
    e.fault = fault;
    e.message = message;
    e.detail = detail;
    return e;
}

// A fault of SQLite itself, in the words the store uses for the same fault.
StoreError sqliteError(int code, const QString& detail)
{
    // The SQLite code travels as the native error code, so classify can read it the way it reads
    // errors from Qt's driver.
    return HistoryStore::classify(QSqlError(detail, QString(), QSqlError::StatementError, QString::number(code)), false);
}

QString uniqueName()
{
    // Atomic because jobs open connections on their own threads. A Qt connection name must be
    // unique, and adding a name already in use would replace that connection.
    static QAtomicInteger<int> counter;
    return QStringLiteral("vexa-backup-%1").arg(counter.fetchAndAddRelaxed(1));
}

// One connection of Qt's SQLite driver, whose sqlite3 handle the backup works through.
class Connection {
public:
    Connection(const QString& file, bool readOnly) : m_name(uniqueName())
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(file);
        // Read-only opens add QSQLITE_OPEN_READONLY. Every connection waits up to the store's busy
        // timeout on a locked file before a statement fails.
        db.setConnectOptions(QStringLiteral("%1QSQLITE_BUSY_TIMEOUT=%2")
                                 .arg(readOnly ? QStringLiteral("QSQLITE_OPEN_READONLY;") : QString())
                                 .arg(HistoryStore::kBusyTimeoutMs));
        // A failed open is kept in m_error, so each caller tests error() before using the
        // connection.
        if (!db.open())
            m_error = HistoryStore::classify(db.lastError(), false);
    }
    ~Connection()
    {
        {
            // The inner scope drops this QSqlDatabase copy before removeDatabase, which Qt expects
            // to run with no handle to the connection left.
            QSqlDatabase db = database();
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const StoreError& error() const { return m_error; }
    QSqlDatabase database() const { return QSqlDatabase::database(m_name, false); }
    sqlite3* handle() const
    {
        const QVariant v = database().driver()->handle();
        // The driver hands its handle out as a QVariant typed "sqlite3*". Any other type gives
        // null, which check() treats as a file that is not a history.
        if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
            return nullptr;
        return *static_cast<sqlite3* const*>(v.constData());
    }
    // The single value of SQL, or an invalid one.
    QVariant value(const QString& sql) const
    {
        QSqlQuery q(database());
        if (!q.exec(sql) || !q.next())
            return {};
        const QVariant v = q.value(0);
        // finish() ends the statement, so no read lock outlives the value. In backup() it is the
        // open transaction that holds the WAL snapshot instead.
        q.finish();
        return v;
    }

private:
    QString m_name;
    StoreError m_error;
};

// Copies the database of FROM into TO: STEP pages at a time (-1: all in one), waiting out the
// short locks of saves that commit meanwhile.
StoreError copyPages(sqlite3* to, sqlite3* from, int step)
{
    sqlite3_backup* b = sqlite3_backup_init(to, "main", from, "main");
    if (!b)
        return sqliteError(sqlite3_extended_errcode(to), QString::fromUtf8(sqlite3_errmsg(to)));
    int rc = SQLITE_OK;
    int busy = 0;
    while (true) {
        // A step of -1 copies every remaining page in one call. With 64 pages a step, a 640-page
        // file takes ten OK steps and then DONE.
        rc = sqlite3_backup_step(b, step);
        if (rc == SQLITE_DONE)
            break;
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
            // Only busy steps in a row count here. After the last try the loop leaves with rc
            // still BUSY or LOCKED, and that code is reported below.
            if (++busy > kBusyTries)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(kBusyPauseMs));
            continue;
        }
        // Any other code ends the copy at once and is reported as it is.
        if (rc != SQLITE_OK)
            break;
        busy = 0;
        // Between steps the saving thread and the window get the processor and the file.
        if (step > 0)
            std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    // finish runs on every path out of the loop, freeing the backup object. The outcome is judged
    // from the last step's code.
    sqlite3_backup_finish(b);
    if (rc == SQLITE_DONE)
        return {};
    return sqliteError(rc, QStringLiteral("backup: %1").arg(QString::fromUtf8(sqlite3_errstr(rc))));
}

bool syncFile(const QString& file)
{
    // A read-only descriptor is enough for fsync. backup() also passes a folder here, so that the
    // rename itself reaches the disk.
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// A name beside TARGET for a file that becomes TARGET once complete.
QString partialName(const QString& target, const char* what)
{
    // QTemporaryFile replaces XXXXXX with random characters and creates the file empty, so two
    // copies aimed at one target never share a partial name.
    QTemporaryFile f(QStringLiteral("%1.%2-XXXXXX").arg(target, QLatin1String(what)));
    // The file has to outlive f because the caller fills it through SQLite, which opens an empty
    // file as an empty database. An empty return tells the caller that the folder takes no new
    // file.
    f.setAutoRemove(false);
    if (!f.open())
        return {};
    f.setPermissions(kOwnerOnlyFile);
    return f.fileName();
}

// Also removes the WAL, shared-memory and rollback-journal files that SQLite may leave beside a
// database.
void removeDatabaseFile(const QString& file)
{
    QFile::remove(file);
    QFile::remove(file + QStringLiteral("-wal"));
    QFile::remove(file + QStringLiteral("-shm"));
    QFile::remove(file + QStringLiteral("-journal"));
}

qint64 testCount(const Connection& c)
{
    const QVariant v = c.value(QStringLiteral("SELECT COUNT(*) FROM tests"));
    // Gives -1 when the query fails, for instance when there is no tests table.
    return v.isValid() ? v.toLongLong() : -1;
}

// Writes a whole copy of SOURCE (open) to the new file TARGET, in steps from one snapshot.
BackupOutcome copyTo(const Connection& source, const QString& target, int step)
{
    BackupOutcome out;
    // TARGET is opened read-write because the pages are written into it.
    Connection to(target, false);
    if (to.error()) {
        out.error = to.error();
        return out;
    }
    if (StoreError e = copyPages(to.handle(), source.handle(), step)) {
        out.error = e;
        return out;
    }
    // One file that stands alone, whatever journal the history keeps.
    to.value(QStringLiteral("PRAGMA journal_mode = DELETE"));
    // A history whose first reading is still being saved has no tables yet: a copy of no tests.
    out.tests = std::max<qint64>(0, testCount(to));
    return out;
}

} // namespace

BackupOutcome HistoryBackup::backup(const QString& source, const QString& target)
{
    BackupOutcome out;
    // A missing source is reported before any file is made beside the target.
    if (!QFileInfo::exists(source)) {
        out.error = makeError(StoreFault::Unreachable, text(QT_TRANSLATE_NOOP("vexa::history::HistoryBackup", "there is no history file to copy yet.")), source);
        return out;
    }
    const QString partial = partialName(target, "partial");
    if (partial.isEmpty()) {
        out.error = makeError(StoreFault::ReadOnly, text(QT_TRANSLATE_NOOP("vexa::history::HistoryBackup", "the copy cannot be written in that folder.")), target);
        return out;
    }
    {
        // The source is opened read-only, so the copy never writes to the live history.
        Connection from(source, true);
        if (from.error()) {
            out.error = from.error();
            QFile::remove(partial);
            return out;
        }
        // In WAL mode one read transaction holds a snapshot through every step while saves
        // go on beside it; with a rollback journal a step's lock is short and saves that land
        // between steps make SQLite start again.
        QSqlDatabase db = from.database();
        const bool wal = from.value(QStringLiteral("PRAGMA journal_mode")).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
        if (wal) {
            // SQLite defers BEGIN: the SELECT that follows is what takes the read snapshot that
            // every later step of the copy sees.
            db.transaction();
            from.value(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
        }
        out = copyTo(from, partial, kPagesPerStep);
        // The commit only ends the read transaction; nothing was written through it.
        if (wal)
            db.commit();
    }
    // The file is synced before the rename, so the name TARGET never points at pages not yet on
    // disk. A failed sync is reported as a full disk.
    if (!out.error && !syncFile(partial))
        out.error = makeError(StoreFault::Full, text(QT_TRANSLATE_NOOP("vexa::history::HistoryBackup", "the copy could not be written completely.")), partial);
    // POSIX rename replaces an existing TARGET in one step. The partial file sits in the same
    // folder, so the rename never crosses file systems.
    if (!out.error && ::rename(QFile::encodeName(partial).constData(), QFile::encodeName(target).constData()) != 0)
        out.error = makeError(StoreFault::ReadOnly, text(QT_TRANSLATE_NOOP("vexa::history::HistoryBackup", "the copy cannot be written in that folder.")),
                              QString::fromLocal8Bit(std::strerror(errno)));
    if (out.error) {
        // Removes the partial file and any journal files SQLite made beside it.
        removeDatabaseFile(partial);
        return out;
    }
    // Set again on the final name; the partial file was already made owner-only.
    QFile::setPermissions(target, kOwnerOnlyFile);
    // Syncing the folder makes the new directory entry durable. The copy is already complete and
    // renamed, so the result of this call is not checked.
    syncFile(QFileInfo(target).absolutePath());
    out.file = target;
    return out;
}

BackupOutcome HistoryBackup::check(const QString& file, const Progress& progress)
{
    BackupOutcome out;
    // Made once here because several paths below report a file that is not a history.
    const StoreError foreign = makeError(StoreFault::Corrupt, text(QT_TRANSLATE_NOOP("vexa::history::HistoryBackup", "the file is not a copy of a test history.")), file);
    if (!QFileInfo(file).isFile()) {
        out.error = makeError(StoreFault::Unreachable, text(QT_TRANSLATE_NOOP("vexa::history::HistoryBackup", "the file could not be found.")), file);
        return out;
    }
    // Checked on a copy of its own: opening upgrades an older schema, and the file stays as it is.
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("check.sqlite"));
    {
        Connection from(file, true);
        if (from.error() || !from.handle()) {
            out.error = foreign;
            out.error.detail = from.error().detail;
            return out;
        }
        QSqlQuery q(from.database());
        // integrity_check returns a single row "ok" when the file is intact; otherwise its rows
        // describe the damage, and only the first is kept as detail.
        if (!q.exec(QStringLiteral("PRAGMA integrity_check")) || !q.next()) {
            // Not a database at all, or one so damaged that SQLite cannot even check it.
            const bool notADatabase = (q.lastError().nativeErrorCode().toInt() & 0xff) == SQLITE_NOTADB;
            out.error = notADatabase ? foreign : makeError(StoreFault::Corrupt, text(QT_TRANSLATE_NOOP("vexa::history::HistoryBackup", "the copy is damaged.")), QString());
            out.error.detail = q.lastError().text();
            return out;
        }
        const QString integrity = q.value(0).toString();
        q.finish();
        if (integrity != QLatin1String("ok")) {
            out.error = makeError(StoreFault::Corrupt, text(QT_TRANSLATE_NOOP("vexa::history::HistoryBackup", "the copy is damaged.")), integrity);
            return out;
        }
        // Both tables must exist once each, so an intact SQLite file made by another program stops
        // here.
        if (from.value(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'history_meta'")).toInt() != 1 ||
            from.value(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'tests'")).toInt() != 1) {
            out.error = foreign;
            return out;
        }
        const BackupOutcome copied = copyTo(from, copy, -1);
        if (copied.error) {
            out.error = copied.error;
            return out;
        }
    }
    HistoryStore store(StoreLocation::fromSetting(copy));
    if (StoreError e = store.open()) {
        out.error = e;
        return out;
    }
    // A store that opens read-only is taken as one with a newer schema, the case this message
    // names.
    if (store.readOnly()) {
        out.error = makeError(StoreFault::NewerSchema, text(QT_TRANSLATE_NOOP("vexa::history::HistoryBackup", "the copy was made by a newer version of this program.")),
                              store.readOnlyReason().detail);
        return out;
    }
    qint64 total = 0;
    // The total is counted only when someone is watching; otherwise it stays 0.
    if (progress) {
        StoreError e;
        total = store.count(&e);
        if (e) {
            out.error = e;
            return out;
        }
    }
    // Reports out.tests of total. A refusal marks out.error with kCancelled as its detail, which
    // is what cancelled() looks for.
    const auto stopped = [&] {
        if (!progress || progress(out.tests, total))
            return false;
        out.error = makeError(StoreFault::Other, text(QT_TRANSLATE_NOOP("vexa::history::HistoryBackup", "the check of the copy was cancelled.")),
                              QLatin1String(kCancelled));
        return true;
    };
    // The first report, at 0, lets the caller cancel before any test is read.
    if (stopped())
        return out;
    std::optional<ListCursor> after;
    while (true) {
        StoreError e;
        const QList<TestSummary> page = store.list({}, 500, after, &e);
        if (e) {
            out.error = e;
            return out;
        }
        for (const TestSummary& s : page) {
            StoreError le;
            // Every test is loaded in full, and any failure names the id of the test.
            const std::optional<KeptTest> t = store.load(s.id, &le);
            if (!t || le) {
                out.error = makeError(StoreFault::Corrupt, text(QT_TRANSLATE_NOOP("vexa::history::HistoryBackup", "test %1 of the copy cannot be read.")).arg(s.id), le.detail);
                return out;
            }
            ++out.tests;
            if (out.tests % kProgressStep == 0 && stopped())
                return out;
        }
        // A short page is the last one. A full page goes on after its last (takenMs, id), so a
        // count that is an exact multiple of 500 ends with one empty page.
        if (page.size() < 500)
            break;
        after = ListCursor{page.last().takenMs, page.last().id};
    }
    // Example: 600 tests report at 0, 250, 500 and 600. With 500 tests the report at 500 was
    // already the last, so none is repeated here.
    if (out.tests % kProgressStep != 0 && stopped())
        return out;
    out.file = file;
    return out;
}

bool HistoryBackup::cancelled(const BackupOutcome& outcome)
{
    // Only the detail set by check's stopped() matches; every other fault carries a different
    // detail.
    return outcome.error && outcome.error.detail == QLatin1String(kCancelled);
}

BackupOutcome HistoryBackup::restore(const QString& backupFile, const QString& target, const Progress& progress)
{
    // check's count stays in out.tests to compare with the restored history later. Its file is
    // cleared so that a failure below reports none.
    BackupOutcome out = check(backupFile, progress);
    if (out.error)
        return out;
    out.file.clear();
    const QString incoming = partialName(target, "restoring");
    if (incoming.isEmpty()) {
        out.error = makeError(StoreFault::ReadOnly, text(QT_TRANSLATE_NOOP("vexa::history::HistoryBackup", "the history's folder takes no changes.")), target);
        return out;
    }
    // Removes the incoming file and its sidecar files on every return. On success the copy has
    // already been renamed or copied into the target, so only leftovers go.
    struct Cleanup {
        QString file;
        ~Cleanup() { removeDatabaseFile(file); }
    } cleanIncoming{incoming};
    {
        // The copy is taken afresh from BACKUPFILE, because check()'s copy was in a temporary
        // folder that is gone by now.
        Connection from(backupFile, true);
        if (from.error()) {
            out.error = from.error();
            return out;
        }
        if (BackupOutcome c = copyTo(from, incoming, -1); c.error) {
            out.error = c.error;
            return out;
        }
    }
    if (!QFileInfo::exists(target)) {
        // No history yet: the checked copy becomes it.
        if (!syncFile(incoming) || !QFile::rename(incoming, target)) {
            out.error = makeError(StoreFault::ReadOnly, text(QT_TRANSLATE_NOOP("vexa::history::HistoryBackup", "the history's folder takes no changes.")), target);
            return out;
        }
    } else {
        // The current history aside, then the copy's pages written into it as one transaction:
        // a program that has it open (the saver) goes on with the restored tests, not a lost file.
        const QString aside = partialName(target, "before-restore");
        if (aside.isEmpty()) {
            out.error = makeError(StoreFault::ReadOnly, text(QT_TRANSLATE_NOOP("vexa::history::HistoryBackup", "the history's folder takes no changes.")), target);
            return out;
        }
        Cleanup cleanAside{aside};
        {
            // The current history is opened read-write: first the aside copy is taken from it,
            // then it is overwritten.
            Connection current(target, false);
            if (current.error()) {
                out.error = current.error();
                return out;
            }
            // The aside copy is taken before anything is overwritten; it is the only way back.
            if (BackupOutcome a = copyTo(current, aside, -1); a.error) {
                out.error = a.error;
                return out;
            }
            Connection from(incoming, true);
            if (from.error()) {
                out.error = from.error();
                return out;
            }
            if (StoreError e = copyPages(current.handle(), from.handle(), -1)) {
                out.error = e;
                return out;
            }
        }
        // The target is opened the way the program opens it, so an older schema in the copy
        // upgrades and the count is read through the store. It is closed before the comparison.
        HistoryStore restored(StoreLocation::fromSetting(target));
        StoreError e = restored.open();
        qint64 count = e ? -1 : restored.count(&e);
        restored.close();
        // Example: check read 1200 tests and the store now counts 1199. The aside pages are copied
        // back and the detail reads "1199 of 1200". Whether that copy-back succeeds is not
        // reported.
        if (e || count != out.tests) {
            // Put back as it was.
            Connection current(target, false);
            Connection before(aside, true);
            if (!current.error() && !before.error())
                copyPages(current.handle(), before.handle(), -1);
            out.error = e ? e
                          : makeError(StoreFault::Other, text(QT_TRANSLATE_NOOP("vexa::history::HistoryBackup", "the restored history did not hold every test of the copy.")),
                                      QStringLiteral("%1 of %2").arg(count).arg(out.tests));
            return out;
        }
    }
    out.file = target;
    return out;
}

QString HistoryBackup::dailyFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Vexa/Vexa_2751K/backups"));
}

QString HistoryBackup::dailyName(const QDate& day)
{
    // Qt::ISODate gives yyyy-MM-dd, which the pattern in backupIfDue matches character for
    // character.
    return QStringLiteral("history-%1.sqlite").arg(day.toString(Qt::ISODate));
}

BackupOutcome HistoryBackup::backupIfDue(const QString& source, const QString& folder, const QDateTime& now, int keep)
{
    BackupOutcome out;
    // With no source yet, the outcome has neither an error nor a file.
    if (!QFileInfo::exists(source))
        return out;
    QDir dir(folder);
    if (!dir.exists()) {
        if (!QDir().mkpath(folder)) {
            out.error = makeError(StoreFault::ReadOnly, text(QT_TRANSLATE_NOOP("vexa::history::HistoryBackup", "the folder of the daily copies cannot be made.")), folder);
            return out;
        }
        // Only a folder made here is set owner-only.
        QFile::setPermissions(folder, kOwnerOnlyDir);
    }
    const QString pattern = QStringLiteral("history-\?\?\?\?-\?\?-\?\?.sqlite");
    // ISO dates sort as the days do.
    QStringList copies = dir.entryList({pattern}, QDir::Files, QDir::Name);
    const QString today = dailyName(now.date());
    // The names compare as dates do. A last copy from today or from a later day (after the clock
    // was put back) means no copy is due.
    if (!copies.isEmpty() && copies.last() >= today)
        return out;
    out = backup(source, dir.filePath(today));
    if (out.error)
        return out;
    copies = dir.entryList({pattern}, QDir::Files, QDir::Name);
    // Example: with keep 7 and 9 copies after today's, i = 0 and i = 1 remove the two oldest
    // names.
    for (qsizetype i = 0; i + keep < copies.size(); ++i)
        QFile::remove(dir.filePath(copies[i]));
    return out;
}

struct BackupJob::Shared {
    std::mutex mutex;
    vexa::thread::Inbox* results = nullptr; // under mutex; cleared when the job goes
};

BackupJob::BackupJob(std::function<BackupOutcome()> work, Done done, QObject* parent)
    : QObject(parent), m_shared(std::make_shared<Shared>()), m_done(std::move(done))
{
    // The Inbox is a child of the job, so it is destroyed along with the job.
    m_shared->results = new vexa::thread::Inbox(this);
    // The thread holds shared by value, so the mutex outlives the job. this is touched only inside
    // the posted function, which runs only while the inbox still exists.
    std::thread([shared = m_shared, work = std::move(work), this] {
        pthread_setname_np(pthread_self(), "history-backup");
        // Background work: the window and the saver come first when the processor is busy.
        ::setpriority(PRIO_PROCESS, pid_t(::gettid()), 19);
        const BackupOutcome outcome = work();
        // The lock is held through post, so the destructor cannot clear results while an outcome
        // is being handed over.
        std::lock_guard lock(shared->mutex);
        if (shared->results)
            shared->results->post([this, outcome] {
                // busy is cleared before m_done runs, so that m_done already sees busy() as false.
                m_busy = false;
                if (m_done)
                    m_done(outcome);
            });
    }).detach();
}

BackupJob::~BackupJob()
{
    // From here on, a worker that finishes finds null and drops its outcome. One that is posting
    // at this moment holds the mutex, and the destructor waits for it.
    std::lock_guard lock(m_shared->mutex);
    m_shared->results = nullptr;
}

} // namespace vexa::history
