// The FTP client layer against a real server on a loopback port.
#include "UpdateFixtures.h"
#include "testsupport/TestSupport.h"
#include "update/FtpClient.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

using namespace vexa::update;
using enum vexa::update::StatusCode;
using vexa::test::FtpServer;
using vexa::test::waitUntil;

namespace {

// Collects what the client reports: status codes in order except scProgress, which is only
// counted, the last scCurrentDir text, error codes, and counts of connect and signature failures.
struct Recorder {
    explicit Recorder(FtpClient& c)
    {
        QObject::connect(&c, &FtpClient::FtpStatus, [this](FtpClient*, StatusCode code, const QString& text) {
            if (code != scProgress)
                codes.push_back(code);
            else
                ++progress;
            if (code == scCurrentDir)
                directory = text;
        });
        QObject::connect(&c, &FtpClient::FtpError, [this](FtpClient*, int code, const QString&) { errors.push_back(code); });
        QObject::connect(&c, &FtpClient::connectFailed, [this](FtpClient*, const QString&) { ++connectFailures; });
        QObject::connect(&c, &FtpClient::signatureFailed,
                         [this](FtpClient*, const QString&, const QString&) { ++signatureFailures; });
    }
    bool has(StatusCode code) const { return std::find(codes.begin(), codes.end(), code) != codes.end(); }
    std::vector<StatusCode> codes;
    std::vector<int> errors;
    int progress = 0;
    int connectFailures = 0;
    int signatureFailures = 0;
    QString directory;
};

// Loopback host, the server's port and its fixed credentials; tests that check time-outs pass
// their own.
FtpConfig configFor(const FtpServer& server, int timeoutMs = 60060)
{
    FtpConfig c;
    c.host = QStringLiteral("127.0.0.1");
    c.port = server.port();
    c.userName = QLatin1String(FtpServer::kUser);
    c.password = QLatin1String(FtpServer::kPassword);
    c.transferTimeoutMs = timeoutMs;
    return c;
}

// The formula spreads values over 0..255: i = 7 gives (917 + 1) & 0xFF = 150. Bytes 10 and 11 are
// then overwritten with "\r\n" in place, size unchanged, so a CR LF pair is sure to be present and
// any line-end translation would show in the comparison.
QByteArray binaryData(int size)
{
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = char((i * 131 + i / 7) & 0xFF); // every byte value, "\r\n" pairs included
    data.replace(10, 2, "\r\n");
    return data;
}

// The server's site folder, then "2751K", then the file name: "/<site>/2751K/name".
QString remote(const QString& name) { return QStringLiteral("/") + QLatin1String(FtpServer::kSite) + QStringLiteral("/2751K/") + name; }

TEST(FtpClientTest, LogsInRetrievesBinaryInActiveModeAndLogsOut)
{
    FtpServer server;
    ASSERT_TRUE(server.running());
    const QByteArray data = binaryData(700000);
    server.put(QStringLiteral("image.bin"), data);
    QTemporaryDir dir;
    const QString local = dir.filePath(QStringLiteral("image.bin"));

    FtpClient client(QStringLiteral("c"));
    client.setConfig(configFor(server));
    Recorder rec(client);
    // Login only starts the session: it returns at once, and scLogin arrives later.
    ASSERT_TRUE(client.Login());
    EXPECT_TRUE(client.Connected());
    // Retrieve is refused until scLogin has arrived.
    EXPECT_FALSE(client.Retrieve(remote(QStringLiteral("image.bin")), local, ReplaceMode::rmReplace)) << "not logged in yet";
    ASSERT_TRUE(waitUntil([&] { return rec.has(scLogin); }, 10000));
    // Exactly scOpen then scLogin, nothing else, before any transfer.
    EXPECT_EQ(rec.codes, (std::vector<StatusCode>{scOpen, scLogin}));
    EXPECT_FALSE(client.InProgress());

    ASSERT_TRUE(client.Retrieve(remote(QStringLiteral("image.bin")), local, ReplaceMode::rmReplace));
    EXPECT_TRUE(client.InProgress());
    // A second Retrieve while a transfer is running is refused.
    EXPECT_FALSE(client.Retrieve(remote(QStringLiteral("image.bin")), local, ReplaceMode::rmReplace)) << "busy";
    ASSERT_TRUE(waitUntil([&] { return rec.has(scTransferOK); }, 20000));
    EXPECT_GT(rec.progress, 0);
    // BytesTransferred counts every one of the 700000 bytes.
    EXPECT_EQ(client.BytesTransferred(), data.size());
    EXPECT_EQ(vexa::test::readAll(local), data);
    // The download goes to partialName(local) first; after success only local remains.
    EXPECT_FALSE(QFileInfo::exists(partialName(local)));
    EXPECT_FALSE(client.InProgress());

    ASSERT_TRUE(client.CurrentDir());
    ASSERT_TRUE(waitUntil([&] { return rec.has(scComplete); }, 10000));
    // The scCurrentDir text is the raw 257 reply, quoted path first.
    EXPECT_TRUE(rec.directory.startsWith(QStringLiteral("257 \"/"))) << rec.directory.toStdString();

    client.Logout(); // returns once closed
    EXPECT_FALSE(client.Connected());
    // The last two codes are scLogout then scClose.
    EXPECT_EQ(std::vector<StatusCode>(rec.codes.end() - 2, rec.codes.end()), (std::vector<StatusCode>{scLogout, scClose}));
    EXPECT_TRUE(rec.errors.empty());

    const QStringList commands = server.commands();
    EXPECT_TRUE(commands.contains(QStringLiteral("TYPE I")));
    EXPECT_TRUE(std::any_of(commands.begin(), commands.end(), [](const QString& c) { return c.startsWith(QStringLiteral("PORT 127,0,0,1,")); }));
    // QUIT is logged with a trailing space.
    EXPECT_TRUE(commands.contains(QStringLiteral("QUIT ")));
    // The password never reaches the log of commands in the clear (the server masks it) nor any error.
    EXPECT_TRUE(commands.contains(QStringLiteral("PASS ***")));
}

TEST(FtpClientTest, ReplaceModeEmptiesOnlyThePartialFileAndKeepsTheOldCopyOnFailure)
{
    FtpServer server;
    ASSERT_TRUE(server.running());
    QTemporaryDir dir;
    const QString local = dir.filePath(QStringLiteral("version.ini"));
    vexa::test::writeFile(local, "old content");
    FtpClient client(QStringLiteral("c"));
    client.setConfig(configFor(server));
    Recorder rec(client);
    client.Login();
    ASSERT_TRUE(waitUntil([&] { return rec.has(scLogin); }, 10000));
    ASSERT_TRUE(client.Retrieve(remote(QStringLiteral("missing.ini")), local, ReplaceMode::rmReplace));
    ASSERT_TRUE(waitUntil([&] { return !rec.errors.empty(); }, 10000));
    // 550: the server has no such file.
    EXPECT_EQ(rec.errors.front(), 550);
    // The error arrives before the transfer is over; waiting here lets the checks below see the
    // end state.
    ASSERT_TRUE(waitUntil([&] { return !client.InProgress(); }, 5000));
    // A failed transfer leaves the client logged in and idle.
    EXPECT_TRUE(client.Connected());
    // The old file is untouched; the partial file is gone as well.
    EXPECT_FALSE(QFileInfo::exists(partialName(local)));
    EXPECT_EQ(vexa::test::readAll(local), QByteArray("old content"));
    client.Logout();
}

// A download is refused before its first byte when the disk beside it has no room for it and a
// margin: the old copy stays and nothing partial is left. The folder is a 512 KiB tmpfs in a
// mount namespace of this test's thread (and the threads it starts) alone.
TEST(FtpClientTest, NoRoomOnTheDiskRefusesTheDownloadBeforeItsFirstByte)
{
    // unshare gives a new mount namespace, / is made private recursively so the tmpfs cannot
    // spread back out, and a 512 KiB tmpfs then covers the temporary folder; any step failing
    // skips the test instead of failing it.
    if (::geteuid() != 0)
        GTEST_SKIP() << "a private mount needs root";
    QTemporaryDir dir;
    const QByteArray mountPoint = QFile::encodeName(dir.path());
    if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=512k") != 0)
        GTEST_SKIP() << "no private mount allowed here: " << std::strerror(errno);
    // Declared after dir and before server and client, so it runs after those two are gone and
    // before the folder itself is removed.
    const auto unmount = qScopeGuard([&] { ::umount2(mountPoint.constData(), MNT_DETACH); });

    FtpServer server;
    ASSERT_TRUE(server.running());
    server.put(QStringLiteral("f.bin"), QByteArray(64 * 1024, 'x')); // fits; with the margin it does not
    const QString local = dir.filePath(QStringLiteral("f.bin"));
    vexa::test::writeFile(local, "old content");
    FtpClient client(QStringLiteral("c"));
    client.setConfig(configFor(server));
    Recorder rec(client);
    QStringList refusals;
    // The reason for the refusal arrives only through transferRefused.
    QObject::connect(&client, &FtpClient::transferRefused,
                     [&](FtpClient*, const QString&, const QString& reason) { refusals << reason; });
    client.Login();
    ASSERT_TRUE(waitUntil([&] { return rec.has(scLogin); }, 10000));
    ASSERT_TRUE(client.Retrieve(remote(QStringLiteral("f.bin")), local, ReplaceMode::rmReplace));
    // The refusal is also reported as an error, which is what ends this wait.
    ASSERT_TRUE(waitUntil([&] { return !rec.errors.empty(); }, 10000));
    ASSERT_EQ(refusals.size(), 1);
    EXPECT_TRUE(refusals[0].contains(QLatin1String("not enough free disk space"))) << qPrintable(refusals[0]);
    ASSERT_TRUE(waitUntil([&] { return !client.InProgress(); }, 5000));
    EXPECT_EQ(vexa::test::readAll(local), QByteArray("old content"));
    EXPECT_FALSE(QFileInfo::exists(partialName(local)));
    client.Logout();
}

TEST(FtpClientTest, AConnectionThatCannotBeMadeIsAConnectFailureWithoutNotifications)
{
    // The port of a server that has since been destroyed, so nothing listens on it.
    quint16 closedPort = 0;
    {
        FtpServer server;
        closedPort = server.port();
    }
    // A closed port on loopback and a name under .invalid, which never resolves: both fail before
    // any FTP exchange.
    const QString hosts[] = {QStringLiteral("127.0.0.1"), QStringLiteral("no-such-host.invalid")};
    for (const QString& host : hosts) {
        FtpClient client(QStringLiteral("c"));
        FtpConfig c;
        c.host = host;
        c.port = closedPort;
        c.userName = QStringLiteral("u");
        c.password = QStringLiteral("p");
        // 3 s keeps the failing attempts short.
        c.transferTimeoutMs = 3000;
        client.setConfig(c);
        Recorder rec(client);
        // Login accepts the request even though the connection fails later.
        ASSERT_TRUE(client.Login());
        ASSERT_TRUE(waitUntil([&] { return rec.connectFailures == 1; }, 10000)) << host.toStdString();
        EXPECT_FALSE(client.Connected());
        // A failed connect gives no status codes and no error codes, only connectFailed.
        EXPECT_TRUE(rec.codes.empty());
        EXPECT_TRUE(rec.errors.empty());
        client.Logout(); // closed: nothing happens, no waiting
        EXPECT_TRUE(rec.codes.empty());
    }
}

TEST(FtpClientTest, AServerEndingAnIdleConnectionGivesTheCloseNotification)
{
    FtpServer server;
    ASSERT_TRUE(server.running());
    FtpClient client(QStringLiteral("c"));
    client.setConfig(configFor(server));
    Recorder rec(client);
    client.Login();
    ASSERT_TRUE(waitUntil([&] { return rec.has(scLogin); }, 10000));
    // The server goes away while the client is idle: scClose arrives without scLogout and without
    // an error.
    server.kill();
    ASSERT_TRUE(waitUntil([&] { return rec.has(scClose); }, 10000));
    EXPECT_FALSE(client.Connected());
    EXPECT_FALSE(rec.has(scLogout));
    EXPECT_TRUE(rec.errors.empty());
}

TEST(FtpClientTest, TimeOutIsReArmedByArrivingData)
{
    // The server sends in bursts with pauses of up to 2 s, about 6 s in all, against a
    // 4 s time-out: the transfer must complete.
    FtpServer server(100000);
    ASSERT_TRUE(server.running());
    const QByteArray data = binaryData(300000);
    server.put(QStringLiteral("slow.bin"), data);
    QTemporaryDir dir;
    FtpClient client(QStringLiteral("c"));
    // A 4000 ms time-out, shorter than the whole transfer but longer than any single pause.
    client.setConfig(configFor(server, 4000));
    Recorder rec(client);
    client.Login();
    ASSERT_TRUE(waitUntil([&] { return rec.has(scLogin); }, 10000));
    const QString local = dir.filePath(QStringLiteral("slow.bin"));
    ASSERT_TRUE(client.Retrieve(remote(QStringLiteral("slow.bin")), local, ReplaceMode::rmReplace));
    // Waits for either ending, so a time-out shows at the check below instead of running to the 30
    // s limit.
    ASSERT_TRUE(waitUntil([&] { return rec.has(scTransferOK) || rec.has(scTimeout); }, 30000));
    EXPECT_FALSE(rec.has(scTimeout));
    EXPECT_EQ(vexa::test::readAll(local), data);
    client.Logout();
}

// A 2 MB download from a throttled server, caught while its data is arriving.
class TransferUnderWay : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.running());
        server.put(QStringLiteral("big.bin"), binaryData(2000000));
        client.setConfig(configFor(server));
        client.Login();
        ASSERT_TRUE(waitUntil([&] { return rec.has(scLogin); }, 10000));
        ASSERT_TRUE(client.Retrieve(remote(QStringLiteral("big.bin")), local, ReplaceMode::rmReplace));
        // Returns once data has started arriving, so each test acts while the transfer is under
        // way.
        ASSERT_TRUE(waitUntil([&] { return client.BytesTransferred() > 0; }, 10000));
    }

    // Order matters: members are built in declaration order, so dir exists before local is taken
    // from it, and client before rec connects to it.
    FtpServer server{100000};
    QTemporaryDir dir;
    const QString local = dir.filePath(QStringLiteral("big.bin"));
    FtpClient client{QStringLiteral("c")};
    Recorder rec{client};
};

TEST_F(TransferUnderWay, AbortDropsThePartialFileQuietly)
{
    // Abort ends the transfer without an error code or scTransferOK and leaves neither the file
    // nor its partial.
    client.Abort();
    ASSERT_TRUE(waitUntil([&] { return !client.InProgress(); }, 5000));
    EXPECT_FALSE(rec.has(scTransferOK));
    EXPECT_TRUE(rec.errors.empty());
    EXPECT_FALSE(QFileInfo::exists(local));
    EXPECT_FALSE(QFileInfo::exists(partialName(local)));
}

TEST_F(TransferUnderWay, LogoutEndsItWithOneCloseNotification)
{
    // Logout returns only once the connection is closed, mid-transfer too.
    client.Logout();
    EXPECT_FALSE(client.Connected());
    vexa::test::spin(300); // anything still queued arrives
    // Exactly one scClose, though both the transfer and the session end.
    EXPECT_EQ(std::count(rec.codes.begin(), rec.codes.end(), scClose), 1);
    EXPECT_TRUE(rec.has(scLogout));
    EXPECT_FALSE(rec.has(scTransferOK));
    EXPECT_FALSE(QFileInfo::exists(local));
    EXPECT_FALSE(QFileInfo::exists(partialName(local)));
}

TEST(FtpClientTest, AnOversizedSignatureCountsAsAFailedSignature)
{
    FtpServer server;
    ASSERT_TRUE(server.running());
    server.put(QStringLiteral("f.bin"), "data");
    // A 100000-byte signature file beside the data file.
    server.put(QStringLiteral("f.bin.minisig"), QByteArray(100000, 'A'));
    QTemporaryDir dir;
    const QString local = dir.filePath(QStringLiteral("f.bin"));
    FtpClient client(QStringLiteral("c"));
    client.setConfig(configFor(server));
    Recorder rec(client);
    client.Login();
    ASSERT_TRUE(waitUntil([&] { return rec.has(scLogin); }, 10000));
    // With these options the transfer involves the signature, as the signatureFailed count below
    // shows.
    ASSERT_TRUE(client.Retrieve(remote(QStringLiteral("f.bin")), local, ReplaceMode::rmReplace, {true, false, kMaxProgramSize, {}}));
    ASSERT_TRUE(waitUntil([&] { return rec.signatureFailures == 1; }, 10000));
    EXPECT_TRUE(rec.errors.empty());
    // A failed signature leaves neither the file nor its partial, and is not reported as an FTP
    // error.
    EXPECT_FALSE(QFileInfo::exists(local));
    EXPECT_FALSE(QFileInfo::exists(partialName(local)));
    client.Logout();
}

} // namespace
