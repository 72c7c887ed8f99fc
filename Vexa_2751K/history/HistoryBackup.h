#pragma once

// Copies of a SQLite history: taken while the program runs and saves go on (SQLite's online
// backup, a few pages at a time from one snapshot, so no writer waits for it), restored only
// after the copy has been checked, and the automatic copy of each day, the last seven kept.
// A history on a PostgreSQL server is backed up with the server's own tools.

#include "HistoryStore.h"

#include <QDateTime>
#include <QObject>

#include <functional>
#include <memory>

namespace vexa::thread {
class Inbox;
}

namespace vexa::history {

struct BackupOutcome {
    StoreError error;
    qint64 tests = 0;  // in the copy
    QString file;      // written (daily: empty when none was due)
};

class HistoryBackup {
public:
    // Pages copied in one step; the snapshot is held between steps, the lock of a step is short.
    static constexpr int kPagesPerStep = 64;
    static constexpr int kKeptDaily = 7;

    // Writes a consistent copy of the history file SOURCE to TARGET: written beside it under
    // another name and renamed once complete, so TARGET is never half a copy. Owner-only.
    static BackupOutcome backup(const QString& source, const QString& target);

    // How far the check of a copy is: CHECKED of TOTAL tests read (called on the checking
    // thread, every kProgressStep tests and at the end). False stops the check as cancelled.
    using Progress = std::function<bool(qint64 checked, qint64 total)>;
    static constexpr int kProgressStep = 250;

    // Checks that FILE is a history this program can read: an intact SQLite file, our schema
    // (an older one upgrades; a newer one is refused) and every test readable. FILE is not changed.
    static BackupOutcome check(const QString& file, const Progress& progress = {});

    // Replaces the history TARGET with the copy in BACKUPFILE, once the copy has passed check()
    // (cancelled through PROGRESS: nothing changed). The current history is kept aside until the
    // restored one has opened; on any failure it is put back and the history is as before.
    // Running programs see the restored tests.
    static BackupOutcome restore(const QString& backupFile, const QString& target, const Progress& progress = {});
    // The fault of a check cancelled through its progress.
    static bool cancelled(const BackupOutcome& outcome);

    // Where the daily copies go: the user's data folder (owner-only).
    static QString dailyFolder();
    // The daily copy of SOURCE into FOLDER unless one was taken on NOW's day (or later: a clock
    // put back takes none); then only the newest KEEP copies stay. A SOURCE not made yet is no fault.
    static BackupOutcome backupIfDue(const QString& source, const QString& folder, const QDateTime& now,
                                     int keep = kKeptDaily);
    static QString dailyName(const QDate& day); // "history-2026-12-15.sqlite"
};

// Runs one piece of backup work on a thread of its own; DONE gets the outcome on the calling
// thread (which runs an event loop). Dropping the job leaves the work to end on its thread.
class BackupJob : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(const BackupOutcome&)>;
    BackupJob(std::function<BackupOutcome()> work, Done done, QObject* parent = nullptr);
    ~BackupJob() override;
    bool busy() const { return m_busy; }

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
    Done m_done;
    bool m_busy = true;
};

} // namespace vexa::history
