// Trust of the update beyond the signature itself: a program folder the user cannot write, the
// updater as installed or downloaded, the firmware message, FTPS, and the end of the run.
#include "UpdateFixtures.h"
#include "UpdaterHarness.h"
#include "testsupport/TestSupport.h"
#include "update/Updater.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace vexa::update;
using vexa::test::FtpServer;
using vexa::test::Harness;
using vexa::test::MinisignKey;
using vexa::test::readAll;
using vexa::test::runTool;
using vexa::test::UserDataFolder;
using vexa::test::waitUntil;
using vexa::test::kFirmware;

namespace {

QStringList retrieved(const FtpServer& server)
{
    QStringList out;
    for (const QString& c : server.commands())
        if (c.startsWith(QStringLiteral("RETR ")))
            out << QFileInfo(c.mid(5)).fileName();
    return out;
}

class UpdateTrustTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(key.valid());
        ASSERT_TRUE(server.running());
    }
    UserDataFolder data; // kept firmware goes here
    MinisignKey key;
    FtpServer server;
};

// The program folder cannot be written (as a package installs it): the program is neither
// fetched nor swapped, the user hears of the new version once, and the firmware road runs
// through the user's own folder, with the updater installed beside the program (told where the
// image is) or, when there is none, a downloaded one.
class ReadOnlyFolderTest : public UpdateTrustTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ReadOnlyFolderTest, FirmwareRoadGoesThroughTheUsersFolder)
{
    const bool installedUpdater = GetParam();
    UserDataFolder data;
    auto s = vexa::test::makeSetup(&server, key);
    const QByteArray installed = "#!/bin/sh\necho installed program 1.02\n";
    vexa::test::writeFile(s->path(programFileName()), installed);
    // Installed beside the program, without a signature file: trusted as installed.
    if (installedUpdater)
        vexa::test::writeFile(s->path(updaterFileName()), "#!/bin/sh\necho installed updater\n");
    ASSERT_EQ(::chmod(QFile::encodeName(s->folder.path()).constData(), 0555), 0);
    const QStringList before = s->files();

    server.putVersion(103, 13, &key);
    server.put(programFileName(), "#!/bin/sh\necho 1.03\n", &key, 103);
    server.put(updaterFileName(), vexa::test::standInUpdater(), &key);
    server.put(kFirmwareFileName, kFirmware, &key, 13);
    const QString updater = installedUpdater ? s->path(updaterFileName()) : data.path(updaterFileName());

    // Root writes anywhere; what the program decides from is the folder not being writable.
    auto readOnly = [](const QString&) { return false; };
    {
        Harness h(s->settings, 12, readOnly);
        bool bothReadyAtMessage = false;
        h.onInformation = [&](const QString& text) {
            if (text.startsWith(QStringLiteral("New firmware")))
                bothReadyAtMessage = QFileInfo::exists(data.path(kFirmwareFileName)) && QFileInfo::exists(updater);
        };
        EXPECT_EQ(h.updater->workFolder(), data.updateFolder());
        h.updater->startCheck();
        ASSERT_TRUE(waitUntil([&] { return !h.started.isEmpty(); }, 20000)) << h.log.join(u'|').toStdString();
        ASSERT_TRUE(h.settle());
        EXPECT_TRUE(bothReadyAtMessage);
        if (installedUpdater) {
            EXPECT_EQ(h.started, (QList<QStringList>{{updater, QStringLiteral("English"), QStringLiteral("--image"),
                                                      data.path(kFirmwareFileName)}}));
            EXPECT_FALSE(retrieved(server).contains(updaterFileName()));
            EXPECT_FALSE(QFileInfo::exists(data.path(updaterFileName())));
        } else {
            EXPECT_EQ(h.started, (QList<QStringList>{{updater, QStringLiteral("English")}}));
            EXPECT_EQ(readAll(updater), vexa::test::standInUpdater());
        }
        EXPECT_EQ(readAll(data.path(kFirmwareFileName)), kFirmware);
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(data.updateFolder()).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u);

        ASSERT_EQ(h.boxes.size(), 2) << h.boxes.join(u'|').toStdString();
        EXPECT_TRUE(h.boxes[0].startsWith(QStringLiteral("Version 1.03 of Vexa_2751K is available")));
        EXPECT_TRUE(h.boxes[0].contains(QStringLiteral("install the newer package")));
        EXPECT_TRUE(h.logged(QStringLiteral("Nueva versión 1.03 del programa; la carpeta %1 no se puede escribir.")
                                 .arg(s->folder.path())));
        EXPECT_FALSE(retrieved(server).contains(programFileName()));

        // A later check of the same run says nothing more.
        ASSERT_TRUE(h.runCheck());
        EXPECT_EQ(h.boxes.size(), 2);
        h.updater->closeDown();
        EXPECT_EQ(h.beeps, 0);
    }
    EXPECT_EQ(s->files(), before);
    EXPECT_EQ(readAll(s->path(programFileName())), installed);
    EXPECT_FALSE(QFileInfo::exists(data.path(kFirmwareFileName)));

    // The next run: the same version is not announced again; a newer one is.
    {
        Harness h(s->settings, 9999, readOnly);
        ASSERT_TRUE(h.runCheck());
        EXPECT_TRUE(h.boxes.isEmpty()) << h.boxes.join(u'|').toStdString();
        server.putVersion(104, 13, &key);
        ASSERT_TRUE(h.runCheck());
        ASSERT_EQ(h.boxes.size(), 1);
        EXPECT_TRUE(h.boxes[0].startsWith(QStringLiteral("Version 1.04 of Vexa_2751K")));
        h.updater->closeDown();
    }
    EXPECT_FALSE(retrieved(server).contains(programFileName()));
    ::chmod(QFile::encodeName(s->folder.path()).constData(), 0700);
}

INSTANTIATE_TEST_SUITE_P(Updater, ReadOnlyFolderTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Installed" : "Downloaded");
                         });

// An updater installed beside the program has no signature file: it is trusted as installed,
// started, never deleted and never replaced by a download.
TEST_F(UpdateTrustTest, InstalledUpdaterWithoutSignatureIsTrustedAndKept)
{
    auto s = vexa::test::makeSetup(&server, key);
    const QByteArray installed = vexa::test::standInUpdater() + "# installed\n";
    vexa::test::writeFile(s->path(updaterFileName()), installed);
    server.putVersion(102, 13, &key);
    server.put(updaterFileName(), vexa::test::standInUpdater(), &key);
    server.put(kFirmwareFileName, kFirmware, &key, 13);
    Harness h(s->settings, 12);
    h.updater->startCheck();
    ASSERT_TRUE(waitUntil([&] { return !h.started.isEmpty(); }, 20000)) << h.boxes.join(u'|').toStdString();
    ASSERT_TRUE(h.settle());
    EXPECT_EQ(h.boxes, QStringList{QStringLiteral("New firmware for 2751K has been found,\r\npress OK to update.")});
    EXPECT_EQ(h.started, (QList<QStringList>{{s->path(updaterFileName()), QStringLiteral("English")}}));
    h.updater->closeDown();
    EXPECT_EQ(readAll(s->path(updaterFileName())), installed);
    EXPECT_FALSE(retrieved(server).contains(updaterFileName()));
}

// The tester side may ask for the firmware before any descriptor was read: nothing is fetched
// until a signed descriptor announces a newer version, and then exactly that one.
TEST_F(UpdateTrustTest, FirmwareAskedBeforeAnyDescriptorWaitsForIt)
{
    auto s = vexa::test::makeSetup(&server, key);
    vexa::test::writeFile(s->path(updaterFileName()), vexa::test::standInUpdater());
    key.sign(s->path(updaterFileName()));
    server.putVersion(102, 13, &key);
    server.put(kFirmwareFileName, kFirmware, &key, 13);
    Harness h(s->settings, 12);
    h.firmwareStarted = true; // as the window's once-per-run flag after the tester's request
    h.updater->startFirmwareDownload();
    vexa::test::spin(300);
    EXPECT_TRUE(h.allClosed());
    EXPECT_TRUE(server.commands().isEmpty());
    h.updater->startCheck();
    ASSERT_TRUE(waitUntil([&] { return !h.started.isEmpty(); }, 20000)) << h.log.join(u'|').toStdString();
    ASSERT_TRUE(h.settle());
    EXPECT_EQ(retrieved(server).count(kFirmwareFileName), 1);
    EXPECT_EQ(h.boxes, QStringList{QStringLiteral("New firmware for 2751K has been found,\r\npress OK to update.")});
    h.updater->closeDown();
}

// On a first run the image arrives long before the (larger, slower) updater: the message and
// the start wait until the updater is there and verified.
TEST_F(UpdateTrustTest, FirmwareMessageWaitsForTheVerifiedUpdater)
{
    FtpServer slow(2000000);
    ASSERT_TRUE(slow.running());
    auto s = vexa::test::makeSetup(&slow, key);
    slow.putVersion(102, 13, &key);
    slow.put(updaterFileName(), vexa::test::standInUpdater() + QByteArray(5000000, '#'), &key);
    slow.put(kFirmwareFileName, kFirmware, &key, 13);
    Harness h(s->settings, 12);
    int messages = 0;
    bool updaterThere = false;
    h.onInformation = [&](const QString& text) {
        if (text.startsWith(QStringLiteral("New firmware"))) {
            ++messages;
            updaterThere = QFileInfo::exists(s->path(updaterFileName()));
        }
    };
    h.updater->startCheck();
    ASSERT_TRUE(waitUntil([&] { return h.logged(QStringLiteral("Transferencia Vexa2751K.hex completada")); }, 20000));
    EXPECT_FALSE(h.logged(QStringLiteral("Transferencia VexaFlash.exe completada")))
        << "the updater was not slower: " << h.lines().join(u'|').toStdString();
    EXPECT_EQ(messages, 0);
    ASSERT_TRUE(waitUntil([&] { return !h.started.isEmpty(); }, 20000));
    ASSERT_TRUE(h.settle());
    EXPECT_EQ(messages, 1);
    EXPECT_TRUE(updaterThere);
    EXPECT_EQ(h.started.size(), 1);
    h.updater->closeDown();
}

// After the work on close nothing starts any more, whatever arrives, and a file that fails its
// check but cannot be deleted is never said to be deleted.
TEST_F(UpdateTrustTest, AfterCloseNothingStartsAndNoFalseDeletionMessage)
{
    auto s = vexa::test::makeSetup(&server, key);
    server.putVersion(102, 0, &key);
    // A "new program" that is a folder with something in it: it fails its check and stays.
    ASSERT_TRUE(QDir(s->folder.path()).mkpath(newProgramFileName() + QStringLiteral("/inside")));
    Harness h(s->settings);
    h.updater->closeDown();
    ASSERT_EQ(h.boxes.size(), 1);
    EXPECT_TRUE(h.boxes[0].contains(QStringLiteral("could not be deleted"))) << h.boxes[0].toStdString();
    EXPECT_FALSE(h.boxes[0].contains(QStringLiteral("has been deleted")));
    EXPECT_EQ(h.beeps, 0);

    h.updater->startCheck();
    h.updater->Downloadupdater();
    h.updater->startFirmwareDownload();
    vexa::test::spin(300);
    EXPECT_TRUE(h.allClosed());
    EXPECT_FALSE(h.updater->FtpClient1->Login());
    EXPECT_TRUE(server.commands().isEmpty());
}

// --- FTPS ---

// A CA made on the fly, the server's certificate for 127.0.0.1 signed by it, and a second CA
// that signed nothing the server shows.
class TlsFiles {
public:
    TlsFiles()
    {
        auto openssl = [](const QStringList& args) { return runTool(QStringLiteral("openssl"), args) == 0; };
        m_ok = openssl({QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                        QStringLiteral("-nodes"), QStringLiteral("-keyout"), path(QStringLiteral("ca.key")),
                        QStringLiteral("-out"), ca(), QStringLiteral("-days"), QStringLiteral("2"),
                        QStringLiteral("-subj"), QStringLiteral("/CN=Vexa test CA")}) &&
               openssl({QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                        QStringLiteral("-nodes"), QStringLiteral("-keyout"), path(QStringLiteral("other.key")),
                        QStringLiteral("-out"), otherCa(), QStringLiteral("-days"), QStringLiteral("2"),
                        QStringLiteral("-subj"), QStringLiteral("/CN=Another CA")}) &&
               openssl({QStringLiteral("req"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"), QStringLiteral("-nodes"),
                        QStringLiteral("-keyout"), key(), QStringLiteral("-out"), path(QStringLiteral("server.csr")),
                        QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")});
        vexa::test::writeFile(path(QStringLiteral("ext")), "subjectAltName=IP:127.0.0.1\n");
        m_ok = m_ok && openssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                                path(QStringLiteral("server.csr")), QStringLiteral("-CA"), ca(), QStringLiteral("-CAkey"),
                                path(QStringLiteral("ca.key")), QStringLiteral("-CAcreateserial"), QStringLiteral("-out"),
                                certificate(), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"),
                                path(QStringLiteral("ext"))});
    }
    bool ok() const { return m_ok; }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString ca() const { return path(QStringLiteral("ca.pem")); }
    QString otherCa() const { return path(QStringLiteral("other.pem")); }
    QString certificate() const { return path(QStringLiteral("server.pem")); }
    QString key() const { return path(QStringLiteral("server.key")); }

private:
    QTemporaryDir m_dir;
    bool m_ok = false;
};

enum class TlsServer { Tls, PlainOnly };

struct TlsCase {
    const char* name;
    TlsServer server;
    bool trustedCa; // the CA file names the server's CA
    bool works;
};

void PrintTo(const TlsCase& c, std::ostream* os) { *os << c.name; }

class FtpsTest : public ::testing::TestWithParam<TlsCase> {};

TEST_P(FtpsTest, NothingInClearAndOnlyAVerifiedServer)
{
    const TlsCase& c = GetParam();
    static TlsFiles tls; // one CA for all cases: making keys takes a while
    ASSERT_TRUE(tls.ok());
    MinisignKey key;
    ASSERT_TRUE(key.valid());
    FtpServer::Options o;
    if (c.server == TlsServer::Tls) {
        o.certificate = tls.certificate();
        o.key = tls.key();
    }
    FtpServer server(o);
    ASSERT_TRUE(server.running());
    auto s = vexa::test::makeSetup(&server, key);
    s->settings.updateUseTLS = true;
    s->settings.updateCAFile = c.trustedCa ? tls.ca() : tls.otherCa();
    server.putVersion(103, 0, &key);
    server.put(programFileName(), "#!/bin/sh\necho 1.03\n", &key, 103);
    server.put(updaterFileName(), vexa::test::standInUpdater(), &key);

    Harness h(s->settings);
    ASSERT_TRUE(h.runCheck());
    ASSERT_TRUE(h.settle());
    const QStringList commands = server.commands();
    // AUTH TLS comes first; without a verified server nothing else is sent.
    ASSERT_FALSE(commands.isEmpty());
    EXPECT_EQ(commands.first(), QStringLiteral("AUTH TLS"));
    if (c.works) {
        EXPECT_TRUE(h.logged(QStringLiteral("Transferencia Vexa_2751K.exe completada"))) << h.log.join(u'|').toStdString();
        EXPECT_TRUE(commands.contains(QStringLiteral("PROT P")));
        EXPECT_FALSE(std::any_of(commands.begin(), commands.end(),
                                 [](const QString& l) { return l.startsWith(QStringLiteral("PORT")); }));
        EXPECT_TRUE(QFileInfo::exists(s->path(newProgramFileName())));
        EXPECT_TRUE(QFileInfo::exists(s->path(updaterFileName())));
        EXPECT_TRUE(h.boxes.isEmpty()) << h.boxes.join(u'|').toStdString();
    } else {
        for (const QString& l : commands)
            EXPECT_TRUE(l == QStringLiteral("AUTH TLS") || l == QStringLiteral("AUTH SSL")) << l.toStdString();
        EXPECT_TRUE(std::any_of(h.log.begin(), h.log.end(), [](const QString& l) {
            return l.startsWith(QStringLiteral("Conexión segura (TLS) fallida: "));
        })) << h.log.join(u'|').toStdString();
        ASSERT_EQ(h.boxes.size(), 1) << h.boxes.join(u'|').toStdString();
        EXPECT_TRUE(h.boxes[0].contains(QStringLiteral("Nothing was downloaded")));
        EXPECT_TRUE(s->files().isEmpty()) << s->files().join(u' ').toStdString();
    }
    h.updater->closeDown();
}

INSTANTIATE_TEST_SUITE_P(Servers, FtpsTest,
                         ::testing::Values(TlsCase{"VerifiedServer", TlsServer::Tls, true, true},
                                           TlsCase{"WrongCertificate", TlsServer::Tls, false, false},
                                           TlsCase{"PlainOnlyServer", TlsServer::PlainOnly, true, false}),
                         [](const ::testing::TestParamInfo<TlsCase>& info) { return std::string(info.param.name); });

} // namespace
