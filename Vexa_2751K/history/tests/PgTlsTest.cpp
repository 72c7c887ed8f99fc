// The history on a PostgreSQL server reached over TLS, with a CA and a server certificate made
// here, and its password from the address, the keyring's place in it, or a password file.
#include "PgTestServer.h"
#include "history/HistoryStore.h"
#include "testsupport/ChildProgram.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vexa::history;
using vexa::history::test::PgTestServer;

namespace {

// The role the pg_hba.conf rules written below admit only over TLS with a SCRAM password; it also
// owns the history database.
constexpr const char* kRole = "shop";
// Set as the role's password; every case of the first test checks that no error text repeats it.
constexpr const char* kPassword = "pg-Tls-Secret";

// Runs openssl in DIR; on a non-zero exit it records a test failure with the arguments and the
// program's output, so the caller only has to pass the false on.
bool openssl(const QStringList& args, const QString& dir)
{
    const auto r = vexa::test::runProgram(QStringLiteral("openssl"), args, vexa::test::ChildProgram::Errors::WithOutput, dir);
    if (r.exitCode != 0)
        ADD_FAILURE() << "openssl " << args.join(u' ').toStdString() << ": " << r.output.toStdString();
    return r.exitCode == 0;
}

// A CA and a certificate for "localhost" signed by it.
bool makeCertificates(const QString& dir)
{
    auto s = [](const char* t) { return QString::fromLatin1(t); };
    QFile ext(dir + s("/server.ext"));
    if (!ext.open(QIODevice::WriteOnly))
        return false;
    ext.write("subjectAltName=DNS:localhost\n");
    ext.close();
    // The && chain stops at the first failing step: a self-signed CA valid two days, then a key
    // and request for CN=localhost, then the CA signing that request with the extension file.
    return openssl({s("req"), s("-x509"), s("-newkey"), s("rsa:2048"), s("-nodes"), s("-keyout"), s("ca.key"), s("-out"),
                    s("ca.crt"), s("-days"), s("2"), s("-subj"), s("/CN=Vexa test CA")},
                   dir) &&
           openssl({s("req"), s("-newkey"), s("rsa:2048"), s("-nodes"), s("-keyout"), s("server.key"), s("-out"),
                    s("server.csr"), s("-subj"), s("/CN=localhost")},
                   dir) &&
           openssl({s("x509"), s("-req"), s("-in"), s("server.csr"), s("-CA"), s("ca.crt"), s("-CAkey"), s("ca.key"),
                    s("-CAcreateserial"), s("-out"), s("server.crt"), s("-days"), s("2"), s("-extfile"), s("server.ext")},
                   dir);
}

class PgTls : public ::testing::Test {
protected:
    // Each failure keeps its reason in why and returns early; the suite still runs, and SetUp
    // fails every test with that reason.
    static void SetUpTestSuite()
    {
        server = new PgTestServer;
        if (!server->start()) {
            why = server->error();
            return;
        }
        certificates = new QTemporaryDir;
        if (!makeCertificates(certificates->path())) {
            why = QStringLiteral("certificates could not be made");
            return;
        }
        // The server reads its key only when it is private and its own.
        for (const char* name : {"server.crt", "server.key"}) {
            // Key and certificate are copied into the server's folder, made owner-only and handed
            // to the server's user, because the key is read only when it is private and the
            // server's own.
            const QString to = server->folder() + u'/' + QLatin1String(name);
            QFile::copy(certificates->filePath(QLatin1String(name)), to);
            QFile::setPermissions(to, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            server->giveToServer(to);
        }
        // TLS with a password for the shop's role; the superuser of the test keeps its way in.
        QFile hba(server->dataFolder() + QStringLiteral("/pg_hba.conf"));
        if (!hba.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            why = QStringLiteral("pg_hba.conf not writable");
            return;
        }
        // The role shop has only a hostssl line, so a non-TLS connection for it finds no matching
        // rule and is refused, which the "TLS turned off" case relies on.
        hba.write("local all all trust\nhost all vexa 127.0.0.1/32 trust\nhostssl all shop 127.0.0.1/32 scram-sha-256\n");
        hba.close();
        QString error;
        const QString dir = server->folder();
        // ALTER SYSTEM only records the settings; pg_reload_conf() applies them and rereads
        // pg_hba.conf without a restart. The || chain stops at the first failing statement,
        // leaving its reason in error.
        if (!server->exec(QStringLiteral("postgres"), QStringLiteral("ALTER SYSTEM SET ssl = on"), &error) ||
            !server->exec(QStringLiteral("postgres"), QStringLiteral("ALTER SYSTEM SET ssl_cert_file = '%1/server.crt'").arg(dir), &error) ||
            !server->exec(QStringLiteral("postgres"), QStringLiteral("ALTER SYSTEM SET ssl_key_file = '%1/server.key'").arg(dir), &error) ||
            !server->exec(QStringLiteral("postgres"), QStringLiteral("SELECT pg_reload_conf()"), &error) ||
            !server->exec(QStringLiteral("postgres"),
                          QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2'").arg(QLatin1String(kRole), QLatin1String(kPassword)), &error) ||
            !server->exec(QStringLiteral("postgres"), QStringLiteral("CREATE DATABASE history OWNER %1").arg(QLatin1String(kRole)), &error))
            why = QStringLiteral("server set-up: ") + error;
    }
    static void TearDownTestSuite()
    {
        delete server;
        delete certificates;
    }
    void SetUp() override { ASSERT_TRUE(why.isEmpty()) << why.toStdString(); }

    static QString address(const QString& host, const QString& password, const QString& query)
    {
        return QStringLiteral("postgresql://%1%2@%3:%4/history?%5")
            .arg(QLatin1String(kRole), password.isEmpty() ? QString() : u':' + password, host)
            .arg(server->port())
            .arg(query);
    }
    static QString caFile() { return certificates->filePath(QStringLiteral("ca.crt")); }

    static inline PgTestServer* server = nullptr;
    static inline QTemporaryDir* certificates = nullptr;
    static inline QString why;
};

// Restores an environment variable when the scope ends.
struct ScopedEnv {
    // Whether the variable was set, and its old value, are read before it is overwritten, so the
    // destructor can tell "unset" from "set to empty".
    ScopedEnv(const char* n, const QByteArray& value) : name(n), had(qEnvironmentVariableIsSet(n)), saved(qgetenv(n))
    {
        qputenv(name, value);
    }
    ~ScopedEnv()
    {
        // A variable that was absent is removed again, not left set to an empty value.
        if (had)
            qputenv(name, saved);
        else
            qunsetenv(name);
    }
    const char* name;
    bool had;
    QByteArray saved;
};

TEST_F(PgTls, VerifyFullPassesForTheCertificatesNameAndFailsClearlyForAnother)
{
    const QString verify = QStringLiteral("sslmode=verify-full&sslrootcert=") + caFile();
    struct Case {
        const char* name;
        QString setting;
        bool opens;
    } cases[] = {
        {"right name", address(QStringLiteral("localhost"), QLatin1String(kPassword), verify), true},
        {"address instead of the name", address(QStringLiteral("127.0.0.1"), QLatin1String(kPassword), verify), false},
        {"another CA", address(QStringLiteral("localhost"), QLatin1String(kPassword),
                               QStringLiteral("sslmode=verify-full&sslrootcert=") + certificates->filePath(QStringLiteral("server.crt"))),
         false},
        // The server takes the shop's role over TLS only: the options reach the connection.
        {"TLS turned off", address(QStringLiteral("localhost"), QLatin1String(kPassword), QStringLiteral("sslmode=disable")),
         false},
    };
    // open() returns a StoreError that is false on success, so !e is true exactly when the store
    // opened.
    for (const Case& c : cases) {
        HistoryStore store(StoreLocation::fromSetting(c.setting));
        const StoreError e = store.open();
        EXPECT_EQ(!e, c.opens) << c.name << ": " << e.detail.toStdString();
        EXPECT_FALSE(e.message.contains(QLatin1String(kPassword)) || e.detail.contains(QLatin1String(kPassword))) << c.name;
        // The certificate names only localhost, so reaching the server by address fails the
        // host-name check; the error must say so, name the address, and not be marked passing.
        if (QByteArray(c.name) == "address instead of the name") {
            EXPECT_TRUE(e.message.contains(QStringLiteral("certificate does not match"))) << e.message.toStdString();
            EXPECT_TRUE(e.detail.contains(QStringLiteral("127.0.0.1"))) << e.detail.toStdString();
            EXPECT_FALSE(e.passing);
        }
    }
}

// No password in the address: libpq's password file answers for it.
TEST_F(PgTls, PasswordFromThePasswordFile)
{
    const QString setting = address(QStringLiteral("localhost"), QString(),
                                    QStringLiteral("sslmode=verify-full&sslrootcert=") + caFile());
    QTemporaryDir home;
    // HOME points at an empty folder so that no password file under the real home answers, and the
    // first open must fail.
    ScopedEnv noHome("HOME", QFile::encodeName(home.path()));
    {
        HistoryStore store(StoreLocation::fromSetting(setting));
        EXPECT_TRUE(store.open()) << "a password came from nowhere";
    }
    const QString passFile = home.filePath(QStringLiteral("pgpass"));
    QFile f(passFile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // libpq's password file format is host:port:database:user:password, one entry per line.
    f.write(QStringLiteral("localhost:%1:history:%2:%3\n").arg(server->port()).arg(QLatin1String(kRole), QLatin1String(kPassword)).toUtf8());
    f.close();
    // libpq ignores a password file that group or others can read, so it is made owner-only.
    ASSERT_TRUE(QFile::setPermissions(passFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // PGPASSFILE makes libpq read this file instead of the one under HOME.
    ScopedEnv passEnv("PGPASSFILE", QFile::encodeName(passFile));
    HistoryStore store(StoreLocation::fromSetting(setting));
    const StoreError e = store.open();
    EXPECT_FALSE(e) << e.detail.toStdString();
}

} // namespace
