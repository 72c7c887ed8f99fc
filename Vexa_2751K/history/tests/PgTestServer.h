#pragma once

// A PostgreSQL server of our own in a temporary folder, listening on a free loopback port.
// The server refuses to run as root, so under root it runs as "nobody". The tests and the
// benchmark use it; stopped (and its folder removed) when the object goes.

#include "history/HistoryStore.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace vexa::history::test {

class PgTestServer {
public:
    // The folder of initdb and pg_ctl, or empty when the server is not installed.
    static QString binDir();

    PgTestServer();
    ~PgTestServer();
    // Starts it; false with a reason in error().
    bool start();
    const QString& error() const { return m_error; }
    int port() const { return m_port; }
    // The server's own folder (its files belong to the server's user) and its data folder.
    QString folder() const { return m_dir.path(); }
    QString dataFolder() const { return m_data; }
    // Gives FILE to the server's user (under root) so the server may read a private one.
    bool giveToServer(const QString& file) const;
    // A new, empty database on the server; its location for a store.
    StoreLocation newDatabase(const QString& name);
    // Stops the server's processes (the postmaster first, then every process it started) with
    // SIGSTOP, as a server that hangs while its host still answers; resume() lets them go on.
    // False when the processes cannot be found.
    bool pause();
    bool resume();
    // Runs SQL as the server's superuser in DATABASE ("postgres" for the server as a whole).
    bool exec(const QString& database, const QString& sql, QString* error = nullptr);

private:
    bool signalAll(int signal);
    bool initData(const QString& folder, QString* output);
    bool copyTemplate();
    bool run(const QStringList& command, QString* output);
    QTemporaryDir m_dir;
    QString m_data;
    QString m_error;
    int m_port = 0;
    bool m_started = false;
};

// One server for the whole test program, started on first use; null (with the reason) when it
// cannot be had.
PgTestServer* sharedPgServer(QString* whyNot);

} // namespace vexa::history::test
