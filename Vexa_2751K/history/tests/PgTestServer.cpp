/*
 * Runs a throwaway PostgreSQL server for tests in a temporary folder, driving it with initdb,
 * pg_ctl and a Qt SQL connection. start() finds the server binaries and picks a free loopback
 * port. It fills the data folder by copying a per-user template cluster, or by running initdb, and
 * then starts the server. As root, every child program runs as nobody through setpriv, and files
 * the server must read are chowned to nobody. exec() and newDatabase() talk to the started server,
 * pause() and resume() freeze and thaw its processes, and sharedPgServer() starts one server per
 * process, which a Qt post routine stops.
 */
#include "PgTestServer.h"
#include "testsupport/ChildProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>

#include <csignal>
#include <pwd.h>
#include <unistd.h>

namespace vexa::history::test {

namespace {
constexpr const char* kUser = "vexa";
bool asRoot() { return ::geteuid() == 0; }
} // namespace

QString PgTestServer::binDir()
{
    // Versions are tried in this order, so an installed 15 wins over 17; the empty result when
    // none has an executable pg_ctl is reported by start().
    for (const char* dir : {"/usr/lib/postgresql/15/bin", "/usr/lib/postgresql/16/bin", "/usr/lib/postgresql/17/bin"})
        if (QFileInfo(QString::fromLatin1(dir) + QStringLiteral("/pg_ctl")).isExecutable())
            return QString::fromLatin1(dir);
    return {};
}

PgTestServer::PgTestServer() : m_dir(QDir::tempPath() + QStringLiteral("/vexa-pg-XXXXXX")) {}

PgTestServer::~PgTestServer()
{
    // Immediate mode stops without waiting for clients, and -w waits until the server is down
    // before the folder can go away.
    if (m_started)
        run({binDir() + QStringLiteral("/pg_ctl"), QStringLiteral("-D"), m_data, QStringLiteral("-m"),
             QStringLiteral("immediate"), QStringLiteral("-w"), QStringLiteral("stop")},
            nullptr);
    // The port in the prefix keeps connections that another server made through exec() open.
    for (const QString& name : QSqlDatabase::connectionNames())
        if (name.startsWith(QStringLiteral("pg-admin-%1-").arg(m_port)))
            QSqlDatabase::removeDatabase(name);
}

bool PgTestServer::run(const QStringList& command, QString* output)
{
    QStringList args = command;
    QString program = args.takeFirst();
    // The PostgreSQL programs refuse to run as root, so the command becomes, for example, setpriv
    // --reuid=nobody --regid=nogroup --clear-groups -- cp -a A B.
    if (asRoot()) {
        args = QStringList{QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                           QStringLiteral("--clear-groups"), QStringLiteral("--")} +
               QStringList{program} + args;
        program = QStringLiteral("setpriv");
    }
    // Success means only exit code 0; output is filled either way, so callers can report why a
    // step failed.
    const auto r = vexa::test::runProgram(program, args, vexa::test::ChildProgram::Errors::WithOutput, m_dir.path(),
                                          60000);
    if (output)
        *output = QString::fromLocal8Bit(r.output);
    return r.exitCode == 0;
}

bool PgTestServer::start()
{
    const QString bin = binDir();
    if (bin.isEmpty()) {
        m_error = QStringLiteral("PostgreSQL server binaries not found (Debian package postgresql)");
        return false;
    }
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    // The server runs as nobody when root, so it must own the folder that holds its data, log and
    // socket.
    if (asRoot()) {
        const passwd* pw = ::getpwnam("nobody");
        if (!pw || ::chown(QFile::encodeName(m_dir.path()).constData(), pw->pw_uid, pw->pw_gid) != 0) {
            m_error = QStringLiteral("cannot give the temporary folder to the user nobody");
            return false;
        }
    }
    {
        // Port 0 lets the system choose; the probe closes at the end of the block so the server
        // can bind that port.
        QTcpServer probe; // a free loopback port
        probe.listen(QHostAddress::LocalHost, 0);
        m_port = probe.serverPort();
    }
    m_data = m_dir.filePath(QStringLiteral("data"));
    QString out;
    // initdb runs only when no template could be copied, and only initdb fills out.
    if (!copyTemplate() && !initData(m_data, &out)) {
        m_error = QStringLiteral("initdb failed: ") + out;
        return false;
    }
    const QString options = QStringLiteral("-k %1 -c listen_addresses=127.0.0.1 -p %2 -F -c max_connections=40")
                                .arg(m_dir.path())
                                .arg(m_port);
    if (!run({bin + QStringLiteral("/pg_ctl"), QStringLiteral("-D"), m_data, QStringLiteral("-o"), options,
              QStringLiteral("-l"), m_dir.filePath(QStringLiteral("server.log")), QStringLiteral("-w"),
              QStringLiteral("start")},
             &out)) {
        m_error = QStringLiteral("pg_ctl start failed: ") + out;
        return false;
    }
    // Set only after a successful start, so the destructor and signalAll() act only on a running
    // server.
    m_started = true;
    return true;
}

bool PgTestServer::initData(const QString& folder, QString* output)
{
    // Trust authentication lets user vexa connect with no password; the C locale and UTF8 keep
    // results the same on every machine.
    return run({binDir() + QStringLiteral("/initdb"), QStringLiteral("-D"), folder, QStringLiteral("-U"),
                QString::fromLatin1(kUser), QStringLiteral("-A"), QStringLiteral("trust"), QStringLiteral("--no-sync"),
                QStringLiteral("-E"), QStringLiteral("UTF8"), QStringLiteral("--locale=C")},
               output);
}

// initdb takes seconds, and under ctest every test that needs a server starts one of its own:
// the first makes an empty cluster once per user and server version, the others copy it. The
// copy is used only when it is the server user's own folder (the temporary folder is shared).
bool PgTestServer::copyTemplate()
{
    // The template must belong to the user the server runs as, which is nobody under root.
    const passwd* pw = asRoot() ? ::getpwnam("nobody") : ::getpwuid(::geteuid());
    if (!pw)
        return false;
    // For uid 1000 with binaries in .../16/bin the parent folder name is 16, giving
    // vexa-pg-template-1-1000-16.
    const QString base = QDir::tempPath() + QStringLiteral("/vexa-pg-template-1-%1-%2")
                                                .arg(::geteuid())
                                                .arg(QFileInfo(binDir()).dir().dirName());
    // A symlink or another user's folder in the shared temporary folder is never copied.
    const auto usable = [&] {
        const QFileInfo info(base);
        return info.isDir() && !info.isSymLink() && info.ownerId() == pw->pw_uid &&
               QFileInfo::exists(base + QStringLiteral("/PG_VERSION"));
    };
    if (!usable()) {
        // The lock makes concurrent tests build the template once; a lock older than 120 s counts
        // as stale, and waiting stops after 120 s.
        QLockFile lock(base + QStringLiteral(".lock"));
        lock.setStaleLockTime(120000);
        if (!lock.tryLock(120000))
            return false;
        // Checked again because another process may have built it while this one waited for the
        // lock.
        if (!usable()) {
            // Built under a pid-suffixed name and then renamed, so a half-built cluster is never
            // seen as the template.
            const QString fresh = base + QStringLiteral(".new-%1").arg(::getpid());
            if (!initData(fresh, nullptr) || QFileInfo::exists(base) ||
                !QDir().rename(fresh, base)) {
                QDir(fresh).removeRecursively();
                return false;
            }
        }
    }
    // cp -a keeps owners and modes, and under root it runs as nobody.
    return usable() && run({QStringLiteral("cp"), QStringLiteral("-a"), base, m_data}, nullptr);
}

bool PgTestServer::giveToServer(const QString& file) const
{
    // Not root: the server runs as this user and can already read the file.
    if (!asRoot())
        return true;
    const passwd* pw = ::getpwnam("nobody");
    return pw && ::chown(QFile::encodeName(file).constData(), pw->pw_uid, pw->pw_gid) == 0;
}

bool PgTestServer::signalAll(int signal)
{
    // The first line of postmaster.pid is the postmaster's PID.
    QFile pidFile(m_data + QStringLiteral("/postmaster.pid"));
    if (!m_started || !pidFile.open(QIODevice::ReadOnly))
        return false;
    const pid_t postmaster = pid_t(pidFile.readLine().trimmed().toInt());
    if (postmaster <= 0 || ::kill(postmaster, signal) != 0)
        return false;
    // Its children: field 4 of /proc/PID/stat is the parent (the name in field 2 is in brackets).
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isPid = false;
        const pid_t pid = pid_t(entry.toInt(&isPid));
        if (!isPid)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        // Cutting after the last ')' copes with names that contain brackets: "123 (postgres) S 100
        // ..." leaves "S 100 ...", so fields[1] is the parent PID, 100.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        // Only direct children of the postmaster get the signal.
        if (fields.size() > 1 && fields[1].toInt() == postmaster)
            ::kill(pid, signal);
    }
    return true;
}

bool PgTestServer::pause() { return signalAll(SIGSTOP); }

bool PgTestServer::resume() { return signalAll(SIGCONT); }

bool PgTestServer::exec(const QString& database, const QString& sql, QString* error)
{
    // Per server: a test may run one of its own beside the shared one.
    const QString name = QStringLiteral("pg-admin-%1-").arg(m_port) + database;
    // The connection is added once per name and opened once, then reused by later calls.
    QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name)
                                                   : QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    if (!db.isOpen()) {
        db.setHostName(QStringLiteral("127.0.0.1"));
        db.setPort(m_port);
        db.setUserName(QString::fromLatin1(kUser));
        db.setDatabaseName(database);
        if (!db.open()) {
            if (error)
                *error = db.lastError().text();
            return false;
        }
    }
    QSqlQuery q(db);
    if (!q.exec(sql)) {
        if (error)
            *error = q.lastError().text();
        return false;
    }
    return true;
}

StoreLocation PgTestServer::newDatabase(const QString& name)
{
    // The name goes into the SQL unquoted, so it must be a plain identifier; errors from both
    // statements are ignored.
    exec(QStringLiteral("postgres"), QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name));
    exec(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE %1").arg(name));
    return StoreLocation::fromSetting(
        QStringLiteral("postgresql://%1@127.0.0.1:%2/%3").arg(QString::fromLatin1(kUser)).arg(m_port).arg(name));
}

namespace {
std::unique_ptr<PgTestServer> g_server;
void stopSharedServer() { g_server.reset(); }
} // namespace

PgTestServer* sharedPgServer(QString* whyNot)
{
    // Only the first call tries to start a server; later calls return the same server, or null
    // along with the first failure's message.
    auto& server = g_server;
    static QString reason;
    static bool tried = false;
    if (!tried) {
        tried = true;
        auto s = std::make_unique<PgTestServer>();
        if (s->start()) {
            server = std::move(s);
            qAddPostRoutine(stopSharedServer); // while Qt can still run pg_ctl
        } else
            reason = s->error();
    }
    if (!server && whyNot)
        *whyNot = reason;
    return server.get();
}

} // namespace vexa::history::test
