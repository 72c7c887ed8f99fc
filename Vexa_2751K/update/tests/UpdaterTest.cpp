// The update check, its downloads and the work on close, against a real FTP server.
#include "UpdateFixtures.h"
#include "UpdaterHarness.h"
#include "testsupport/TestSupport.h"
#include "update/Updater.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace vexa::update;
using vexa::test::FtpServer;
using vexa::test::MinisignKey;
using vexa::test::readAll;
using vexa::test::waitUntil;
using vexa::test::Harness;
using vexa::test::kFirmware;
using vexa::test::kNewProgram;
using vexa::test::kOldProgram;

namespace {

// Each test gets its own data folder, key and loopback server, in member order. SetUp stops the
// test early when the minisign key or the server could not be made.
class UpdaterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(key.valid());
        ASSERT_TRUE(server.running());
    }
    // The signed updater already in the program folder.
    void installUpdater(vexa::test::UpdateSetup& s)
    {
        // Writes the scripted updater and signs it with the test key, so the updater counts as
        // present and verified and is not fetched.
        vexa::test::writeFile(s.path(updaterFileName()), vexa::test::standInUpdater());
        key.sign(s.path(updaterFileName()));
    }
    QStringList retrieved() const
    {
        // Collects RETR file names in order, dropping any folder part of the argument, e.g. "RETR
        // <folder>/version.ini" gives "version.ini".
        QStringList out;
        for (const QString& c : server.commands())
            if (c.startsWith(QStringLiteral("RETR ")))
                out << QFileInfo(c.mid(5)).fileName();
        return out;
    }

    // Kept firmware goes to a data folder of the test's own.
    vexa::test::UserDataFolder data;
    MinisignKey key;
    FtpServer server;
};

// The descriptor announces 102, the same as the running version, so only the descriptor and its
// signature should travel.
TEST_F(UpdaterTest, SameProgramVersionDownloadsNothing)
{
    auto s = vexa::test::makeSetup(&server, key);
    installUpdater(*s);
    server.putVersion(102, 0, &key);
    Harness h(s->settings);
    ASSERT_TRUE(h.runCheck());
    // The exact order matters: connect, fetch and verify the descriptor, report server firmware 0,
    // decide no update, then disconnect.
    EXPECT_EQ(h.lines(), (QStringList{QStringLiteral("Conectado a 127.0.0.1"), QStringLiteral("OK version.ini"),
                                      QStringLiteral("Transferencia version.ini completada"),
                                      QStringLiteral("Version firmware 2751K servidor: 0"),
                                      QStringLiteral("No es necesario actualizar"), QStringLiteral("Desconectado"),
                                      QStringLiteral("Conexión cerrada")}));
    EXPECT_EQ(retrieved(), (QStringList{QStringLiteral("version.ini"), QStringLiteral("version.ini.minisig")}));
    EXPECT_EQ(h.updater->ServerProgramVersion, 102);
    // The marker is left on the descriptor transfer, the last one of the check.
    EXPECT_EQ(h.updater->TransferMarker, QStringLiteral("version"));
    // The descriptor and its signature stay in the program folder until close; the list is sorted
    // to match files().
    QStringList expected{updaterFileName(), updaterFileName() + QStringLiteral(".minisig"), QStringLiteral("version.ini"),
                         QStringLiteral("version.ini.minisig")};
    expected.sort();
    EXPECT_EQ(s->files(), expected);
    EXPECT_TRUE(h.boxes.isEmpty());
    // The password shows up nowhere.
    EXPECT_FALSE(h.log.join(u'\n').contains(QLatin1String(FtpServer::kPassword)));

    h.updater->closeDown();
    EXPECT_EQ(h.beeps, 0);
    // The work on close removes the descriptor again.
    EXPECT_FALSE(s->exists(QStringLiteral("version.ini")));
}

// Descriptor 103 is above the running 102, so the program is fetched, verified, kept under the
// new-program name, and swapped in only by closeDown.
TEST_F(UpdaterTest, NewerProgramIsDownloadedVerifiedAndSwappedInOnClose)
{
    auto s = vexa::test::makeSetup(&server, key);
    installUpdater(*s);
    vexa::test::writeFile(s->path(programFileName()), kOldProgram);
    // A leftover from an earlier swap must be overwritten by the current program when it is moved
    // aside.
    vexa::test::writeFile(s->path(oldProgramFileName()), "left from the previous replacement");
    server.putVersion(103, 0, &key);
    server.put(programFileName(), kNewProgram, &key, 103);
    Harness h(s->settings);
    ASSERT_TRUE(h.runCheck());
    const QStringList lines = h.lines();
    EXPECT_TRUE(lines.contains(QStringLiteral("Actualizar programa.")));
    EXPECT_TRUE(lines.contains(QStringLiteral("OK Vexa_2751K.exe")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Transferencia Vexa_2751K.exe completada")));
    EXPECT_EQ(h.updater->TransferMarker, QStringLiteral("exe"));
    EXPECT_EQ(readAll(s->path(newProgramFileName())), kNewProgram);
    EXPECT_TRUE(QFileInfo(s->path(newProgramFileName())).isExecutable());
    EXPECT_EQ(retrieved(), (QStringList{QStringLiteral("version.ini"), QStringLiteral("version.ini.minisig"), programFileName(),
                                        programFileName() + QStringLiteral(".minisig")}));
    EXPECT_TRUE(h.boxes.isEmpty());

    h.updater->closeDown();
    // One beep on close accompanies the swap; tests with no swap expect zero.
    EXPECT_EQ(h.beeps, 1);
    EXPECT_EQ(readAll(s->path(programFileName())), kNewProgram);
    EXPECT_EQ(readAll(s->path(oldProgramFileName())), kOldProgram);
    // After the swap, only the program, the previous one under the old name and the signed updater
    // remain. The new-program name and the descriptor are gone.
    QStringList expected{programFileName(), oldProgramFileName(), updaterFileName(),
                         updaterFileName() + QStringLiteral(".minisig")};
    expected.sort();
    EXPECT_EQ(s->files(), expected);
}

// The program's name stays taken (the previous program cannot be moved aside): the verified new
// program stays as it is, and the next exit swaps it in without fetching it again.
TEST_F(UpdaterTest, NewProgramThatCouldNotBeSwappedInIsSwappedInOnTheNextExit)
{
    // No server: only the work on close runs, on files placed by hand.
    auto s = vexa::test::makeSetup(nullptr, key);
    vexa::test::writeFile(s->path(programFileName()), kOldProgram);
    vexa::test::writeFile(s->path(newProgramFileName()), kNewProgram);
    // Signed, as downloaded, for the program's name and a version newer than the running one.
    ASSERT_TRUE(key.sign(s->path(newProgramFileName()), {}, false, QStringLiteral("file:Vexa_2751K version:103")));
    // A folder under the old program's name can be neither deleted nor replaced.
    ASSERT_TRUE(QDir(s->folder.path()).mkpath(oldProgramFileName() + QStringLiteral("/busy")));

    // The first exit cannot move the old program aside, because its name is taken by a non-empty
    // folder. Both programs stay untouched and no box appears.
    Harness first(s->settings);
    first.updater->closeDown();
    EXPECT_EQ(readAll(s->path(programFileName())), kOldProgram);
    EXPECT_EQ(readAll(s->path(newProgramFileName())), kNewProgram);
    EXPECT_TRUE(first.boxes.isEmpty()) << first.boxes.join(u'|').toStdString();

    // With the blocking folder gone, a fresh harness plays the next run; its close swaps in the
    // already verified file without any server.
    ASSERT_TRUE(QDir(s->path(oldProgramFileName())).removeRecursively());
    Harness next(s->settings);
    next.updater->closeDown();
    EXPECT_TRUE(next.boxes.isEmpty()) << next.boxes.join(u'|').toStdString();
    EXPECT_EQ(next.beeps, 1);
    EXPECT_EQ(readAll(s->path(programFileName())), kNewProgram);
    EXPECT_EQ(readAll(s->path(oldProgramFileName())), kOldProgram);
    EXPECT_FALSE(s->exists(newProgramFileName()));
}

// No updater in the folder and descriptor 102. The updater is downloaded, and only after the
// check's own connection has closed.
TEST_F(UpdaterTest, MissingUpdaterIsFetchedAfterTheCheckConnectionClosed)
{
    auto s = vexa::test::makeSetup(&server, key);
    server.putVersion(102, 0, &key);
    server.put(updaterFileName(), vexa::test::standInUpdater(), &key);
    Harness h(s->settings);
    h.updater->startCheck();
    ASSERT_TRUE(waitUntil([&] { return h.logged(QStringLiteral("Transferencia VexaFlash.exe completada")); }, 20000));
    ASSERT_TRUE(h.settle());
    const QStringList lines = h.lines();
    // Both positions come from the filtered log; the updater request must come after "Conexión
    // cerrada".
    const auto closed = lines.indexOf(QStringLiteral("Conexión cerrada"));
    const auto requested = lines.indexOf(QStringLiteral("OK VexaFlash.exe"));
    ASSERT_GE(closed, 0);
    EXPECT_GT(requested, closed);
    // On the server: the check's session ended before the updater was asked for.
    const QStringList commands = server.commands();
    // Commands are recorded as "CMD arg", so a QUIT without argument keeps its trailing space.
    const auto quit = commands.indexOf(QStringLiteral("QUIT "));
    const auto retr = std::find_if(commands.begin(), commands.end(),
                                   [](const QString& c) { return c.startsWith(QStringLiteral("RETR")) && c.endsWith(updaterFileName()); });
    ASSERT_NE(retr, commands.end());
    EXPECT_LT(quit, retr - commands.begin());
    EXPECT_EQ(readAll(s->path(updaterFileName())), vexa::test::standInUpdater());
    EXPECT_TRUE(QFileInfo(s->path(updaterFileName())).isExecutable());

    // Present now: the next check leaves it alone.
    ASSERT_TRUE(h.runCheck());
    // Counted over both checks: one retrieval in all, so the second check found the updater
    // present.
    EXPECT_EQ(retrieved().count(updaterFileName()), 1);
}

// The language from the hooks is the updater's first argument after its path.
TEST_F(UpdaterTest, TheUpdaterIsToldTheWorkstationsLanguage)
{
    auto s = vexa::test::makeSetup(&server, key);
    installUpdater(*s);
    server.putVersion(102, 13, &key);
    server.put(kFirmwareFileName, kFirmware, &key, 13);
    Harness h(s->settings, 12, {}, QStringLiteral("Hungarian"));
    h.updater->startCheck();
    ASSERT_TRUE(waitUntil([&] { return !h.started.isEmpty(); }, 20000));
    ASSERT_TRUE(h.settle());
    EXPECT_EQ(h.started, (QList<QStringList>{{s->path(updaterFileName()), QStringLiteral("Hungarian")}}));
}

// Device 12 against server image 13: the image is fetched once, one box is shown, and the
// installed updater is started once.
TEST_F(UpdaterTest, NewerFirmwareIsFetchedAndTheUpdaterStartedOnce)
{
    auto s = vexa::test::makeSetup(&server, key);
    installUpdater(*s);
    server.putVersion(102, 13, &key);
    server.put(kFirmwareFileName, kFirmware, &key, 13);
    Harness h(s->settings, 12);
    h.updater->startCheck();
    ASSERT_TRUE(waitUntil([&] { return !h.started.isEmpty(); }, 20000));
    ASSERT_TRUE(h.settle());
    EXPECT_EQ(h.serverFirmware, 13);
    EXPECT_TRUE(h.logged(QStringLiteral("Actualizar 2751K !!!!")));
    EXPECT_TRUE(h.logged(QStringLiteral("Transferencia Vexa2751K.hex completada")));
    EXPECT_EQ(h.boxes, QStringList{QStringLiteral("New firmware for 2751K has been found,\r\npress OK to update.")});
    EXPECT_EQ(h.started, (QList<QStringList>{{s->path(updaterFileName()), QStringLiteral("English")}}));
    EXPECT_EQ(readAll(s->path(kFirmwareFileName)), kFirmware);

    // Later checks of the same run do not fetch it again.
    ASSERT_TRUE(h.runCheck());
    // The second check of the same run fetches nothing more and starts nothing more.
    EXPECT_EQ(retrieved().count(kFirmwareFileName), 1);
    EXPECT_EQ(h.started.size(), 1);

    h.updater->closeDown();
    // closeDown deletes the image and its signature.
    EXPECT_FALSE(s->exists(kFirmwareFileName));
    EXPECT_FALSE(s->exists(kFirmwareFileName + QStringLiteral(".minisig")));
}

TEST_F(UpdaterTest, FirmwareNotNewerThanTheTesterIsLeftAlone)
{
    // The device equals the server image (13) or is far above it (9999); neither counts as older.
    // The server and its command log are shared across both rounds.
    for (const qint32 device : {13, 9999}) {
        auto s = vexa::test::makeSetup(&server, key);
        installUpdater(*s);
        server.putVersion(102, 13, &key);
        server.put(kFirmwareFileName, kFirmware, &key, 13);
        Harness h(s->settings, device);
        ASSERT_TRUE(h.runCheck());
        EXPECT_EQ(h.serverFirmware, 13);
        EXPECT_FALSE(h.logged(QStringLiteral("Actualizar 2751K !!!!"))) << device;
        EXPECT_FALSE(h.firmwareStarted);
        EXPECT_FALSE(s->exists(kFirmwareFileName));
        EXPECT_TRUE(h.boxes.isEmpty());
        EXPECT_TRUE(h.started.isEmpty());
    }
    // Checked over both rounds together through the shared command log.
    EXPECT_FALSE(retrieved().contains(kFirmwareFileName));
}

TEST_F(UpdaterTest, NoServerSetMeansNoCheckAndNoWord)
{
    // Without a server address the updater is disabled, and all three entry points do nothing: no
    // log line, no log clear, no box, no connection.
    auto s = vexa::test::makeSetup(nullptr, key);
    Harness h(s->settings);
    EXPECT_FALSE(h.updater->enabled());
    h.updater->startCheck();
    h.updater->Downloadupdater();
    h.updater->startFirmwareDownload();
    vexa::test::spin(200);
    EXPECT_TRUE(h.log.isEmpty());
    EXPECT_EQ(h.clears, 0);
    EXPECT_TRUE(h.boxes.isEmpty());
    EXPECT_TRUE(h.allClosed());
}

// --- faults: nothing partial or unverified under a final name, nothing run, still usable ---

enum class Fault {
    NoServer,
    WrongPassword,
    MissingDescriptor,
    MissingProgram,
    ProgramSignedByAnotherKey,
    ProgramWithoutSignature,
    ProgramAlteredAfterSigning,
    FirmwareWithoutSignature,
    // These three need a transfer still running when the test steps in; see the throttle below.
    ServerKilledMidTransfer,
    StalledTransfer,
    ClosedMidDownload,
    ProgramSignedForAnotherName,
    ProgramSignedForAnotherVersion,
    // A properly signed older program whose signature names version 101 while the descriptor says
    // 103.
    OlderProgramAnnouncedAsNewer,
    ImageSignedForAnotherVersion,
    UnsignedDescriptor,
    TamperedDescriptor,
    // Signed correctly but larger than the updater accepts; refused as "Descarga rechazada".
    DescriptorPastItsLimit,
    ImagePastItsLimit,
};

// An empty string skips that expectation. expectBox is searched for in all boxes joined;
// expectMessage must equal a program dialog's text; expectLog is matched as a log line prefix.
struct FaultCase {
    const char* name;
    Fault fault;
    const char* expectBox;     // a box text that must appear ("" none at all)
    const char* expectMessage; // a standard message that must appear
    const char* expectLog;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class UpdateFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(UpdateFaultTest, LeavesNothingBehindAndRunsNothing)
{
    const FaultCase& c = GetParam();
    vexa::test::UserDataFolder data;
    MinisignKey key;
    MinisignKey otherKey;
    ASSERT_TRUE(key.valid() && otherKey.valid());
    // Slow cases throttle the server to 100000 bytes per second and pad the program by 1500000
    // bytes. The transfer then takes about 15 s, so it is still running when the server is killed,
    // stalled or the program closes.
    const bool slow = c.fault == Fault::ServerKilledMidTransfer || c.fault == Fault::StalledTransfer ||
                      c.fault == Fault::ClosedMidDownload;
    FtpServer::Options serverOptions;
    serverOptions.throttle = slow ? 100000 : 0;
    // The server never finishes sending the image.
    if (c.fault == Fault::ImagePastItsLimit)
        serverOptions.endless << kFirmwareFileName; // the server keeps sending
    auto server = std::make_unique<FtpServer>(serverOptions);
    ASSERT_TRUE(server->running());
    // Slow cases get a 4500 ms timeout, so the stall's "Transfer timed out" comes well inside the
    // 20000 ms waits.
    auto s = vexa::test::makeSetup(server.get(), key, slow ? 4500 : 60060);
    // Every case starts from a signed installed updater and the old program, so only the injected
    // fault decides the outcome.
    vexa::test::writeFile(s->path(updaterFileName()), vexa::test::standInUpdater());
    key.sign(s->path(updaterFileName()));
    vexa::test::writeFile(s->path(programFileName()), kOldProgram);
    // The firmware case offers the tester a newer image and no new program.
    const bool firmwareCase = c.fault == Fault::FirmwareWithoutSignature ||
                              c.fault == Fault::ImageSignedForAnotherVersion || c.fault == Fault::ImagePastItsLimit;
    const bool descriptorCase = c.fault == Fault::UnsignedDescriptor || c.fault == Fault::TamperedDescriptor ||
                                c.fault == Fault::DescriptorPastItsLimit;
    const QString programOnServer = server->siteFolder() + u'/' + programFileName();
    if (firmwareCase)
        server->putVersion(102, 13, &key);
    else
        server->putVersion(103, 0, &key);
    QByteArray program = kNewProgram;
    if (slow)
        program += QByteArray(1500000, 'x');
    // In every case the server holds a program signed for version 103. The switch below then
    // spoils one piece.
    server->put(programFileName(), program, &key, 103);

    switch (c.fault) {
    case Fault::NoServer: {
        // The port is taken before the kill, so the address points at a loopback port where
        // nothing answers.
        const quint16 port = server->port();
        server->kill();
        s->settings.updateServerAddress = QStringLiteral("127.0.0.1:%1").arg(port);
        break;
    }
    // Same length as the real password (15 characters), so only its content differs.
    case Fault::WrongPassword: s->settings.updatePassword = QStringLiteral("wrongpassword00"); break;
    case Fault::MissingDescriptor: server->remove(QStringLiteral("version.ini")); break;
    case Fault::MissingProgram: server->remove(programFileName()); break;
    // Re-signing with the other key replaces the program's signature file.
    case Fault::ProgramSignedByAnotherKey: otherKey.sign(server->siteFolder() + u'/' + programFileName()); break;
    case Fault::ProgramWithoutSignature: server->remove(programFileName() + QStringLiteral(".minisig")); break;
    case Fault::ProgramAlteredAfterSigning:
        // Four bytes are appended after signing, and the signature still covers the shorter file.
        vexa::test::writeFile(server->siteFolder() + u'/' + programFileName(), program + "tail");
        break;
    // Put without a key, so the image has no signature file.
    case Fault::FirmwareWithoutSignature: server->put(kFirmwareFileName, kFirmware); break;
    // Signed by the maker's own key, but for another use: substitution and rollback.
    case Fault::ProgramSignedForAnotherName:
        // The test key signs here, but the trusted comment names another file.
        key.sign(programOnServer, {}, false, QStringLiteral("file:VexaFlash version:103"));
        break;
    case Fault::ProgramSignedForAnotherVersion:
        // The trusted comment names version 104 while the descriptor announces 103.
        key.sign(programOnServer, {}, false, QStringLiteral("file:Vexa_2751K version:104"));
        break;
    case Fault::OlderProgramAnnouncedAsNewer: server->put(programFileName(), kOldProgram, &key, 101); break;
    case Fault::ImageSignedForAnotherVersion: server->put(kFirmwareFileName, kFirmware, &key, 12); break;
    case Fault::UnsignedDescriptor: server->remove(QStringLiteral("version.ini.minisig")); break;
    case Fault::TamperedDescriptor:
        // The descriptor's text changes (104) while its signature still covers the earlier text.
        vexa::test::writeFile(server->siteFolder() + QStringLiteral("/version.ini"),
                              "[PC_Version]\r\nVersion=104\r\n[2751K_Version]\r\nVersion=0\r\n");
        break;
    case Fault::DescriptorPastItsLimit:
        // Correctly signed, but padded with 100000 filler bytes past the accepted size.
        server->put(QStringLiteral("version.ini"),
                    "[PC_Version]\r\nVersion=103\r\n" + QByteArray(100000, ';') + "\r\n", &key);
        break;
    case Fault::ImagePastItsLimit: server->put(kFirmwareFileName, kFirmware, &key, 13); break;
    default: break;
    }
    Harness h(s->settings, 12);
    h.updater->startCheck();

    // True once the check's client has moved program bytes; the marker "exe" tells the program
    // transfer from the descriptor's.
    auto transferring = [&] { return h.updater->FtpClient1->BytesTransferred() > 0 && h.updater->TransferMarker == QLatin1String("exe"); };
    switch (c.fault) {
    case Fault::ServerKilledMidTransfer:
        ASSERT_TRUE(waitUntil(transferring, 20000));
        server->kill();
        break;
    case Fault::StalledTransfer:
        ASSERT_TRUE(waitUntil(transferring, 20000));
        server->suspend();
        // The suspended server keeps its sockets open, so only the updater's own timeout ends the
        // transfer. The test resumes the server once the dialog has appeared.
        ASSERT_TRUE(waitUntil([&] { return !h.messages.isEmpty(); }, 20000));
        server->resume();
        break;
    case Fault::ClosedMidDownload:
        ASSERT_TRUE(waitUntil(transferring, 20000));
        h.updater->closeDown();
        break;
    default: break;
    }
    if (*c.expectBox) {
        ASSERT_TRUE(waitUntil([&] { return h.boxes.join(u'\n').contains(QString::fromUtf8(c.expectBox)); }, 20000))
            << h.boxes.join(u'|').toStdString();
    }
    if (*c.expectLog) {
        auto logged = [&] {
            return std::any_of(h.log.begin(), h.log.end(),
                               [&](const QString& l) { return l.startsWith(QString::fromUtf8(c.expectLog)); });
        };
        ASSERT_TRUE(waitUntil(logged, 20000)) << h.log.join(u'|').toStdString();
    }
    if (*c.expectMessage) {
        ASSERT_TRUE(waitUntil([&] { return h.messages.contains(QString::fromUtf8(c.expectMessage)); }, 20000));
    }
    // Failed transfers may keep the check's connection; the hidden "disconnect" button ends it.
    vexa::test::spin(300);
    // logoutCheck ends any connection a failed transfer left open, so settle can see every client
    // closed.
    h.updater->logoutCheck();
    ASSERT_TRUE(h.settle());
    if (!*c.expectBox) {
        EXPECT_TRUE(h.boxes.isEmpty()) << h.boxes.join(u'|').toStdString();
    }
    EXPECT_TRUE(h.started.isEmpty());

    // No half-written ".partial" file may outlive a failed transfer.
    for (const QString& name : s->files())
        EXPECT_FALSE(name.endsWith(QStringLiteral(".partial"))) << name.toStdString();
    EXPECT_FALSE(s->exists(newProgramFileName()));
    EXPECT_FALSE(s->exists(kFirmwareFileName));
    // A refused descriptor is neither kept nor read: the server version stays 0, and only
    // version.ini and its signature were requested.
    if (descriptorCase) {
        // Nothing is read from a refused descriptor and nothing else is fetched.
        EXPECT_FALSE(s->exists(QStringLiteral("version.ini")));
        EXPECT_EQ(h.updater->ServerProgramVersion, 0);
        for (const QString& command : server->commands()) {
            if (command.startsWith(QStringLiteral("RETR "))) {
                EXPECT_TRUE(command.contains(QStringLiteral("version.ini"))) << command.toStdString();
            }
        }
    }
    // Closing after any case must not swap anything in: no beep, and the old program is unchanged.
    h.updater->closeDown();
    EXPECT_EQ(h.beeps, 0);
    EXPECT_EQ(readAll(s->path(programFileName())), kOldProgram);

    // Still usable: with the server healthy again, the next run's check works.
    if (c.fault == Fault::NoServer || c.fault == Fault::ServerKilledMidTransfer)
        return;
    // Publishing a fresh signed descriptor also restores the signature the unsigned case removed,
    // which the assertion below checks.
    server->putVersion(102, 0, &key);
    if (c.fault == Fault::UnsignedDescriptor) {
        ASSERT_TRUE(QFileInfo::exists(server->siteFolder() + QStringLiteral("/version.ini.minisig")));
    }
    // Undoes the wrong password; a new harness then stands for the next run.
    s->settings.updatePassword = QLatin1String(FtpServer::kPassword);
    Harness again(s->settings);
    ASSERT_TRUE(again.runCheck());
    EXPECT_TRUE(again.logged(QStringLiteral("No es necesario actualizar")));
}

// Substring shared by every box about a file that failed verification.
const char* const kNotVerified = "could not be verified";

// Each case's name becomes the test name and is what PrintTo shows.
INSTANTIATE_TEST_SUITE_P(
    Faults, UpdateFaultTest,
    ::testing::Values(
        FaultCase{"NoServer", Fault::NoServer, "", "", "Conexion a internet no disponible!"},
        FaultCase{"WrongPassword", Fault::WrongPassword, "Error de transmisión !", "", ""},
        FaultCase{"MissingDescriptor", Fault::MissingDescriptor, "Error de transmisión !", "", ""},
        FaultCase{"MissingProgram", Fault::MissingProgram, "Error de transmisión !", "", ""},
        FaultCase{"ProgramSignedByAnotherKey", Fault::ProgramSignedByAnotherKey, kNotVerified, "", ""},
        FaultCase{"ProgramWithoutSignature", Fault::ProgramWithoutSignature, kNotVerified, "", ""},
        FaultCase{"ProgramAlteredAfterSigning", Fault::ProgramAlteredAfterSigning, kNotVerified, "", ""},
        FaultCase{"FirmwareWithoutSignature", Fault::FirmwareWithoutSignature, kNotVerified, "", ""},
        FaultCase{"ServerKilledMidTransfer", Fault::ServerKilledMidTransfer, "Error de transmisión !", "", ""},
        FaultCase{"StalledTransfer", Fault::StalledTransfer, "", "Transfer timed out", ""},
        FaultCase{"ClosedMidDownload", Fault::ClosedMidDownload, "", "", ""},
        FaultCase{"ProgramSignedForAnotherName", Fault::ProgramSignedForAnotherName, kNotVerified, "", ""},
        FaultCase{"ProgramSignedForAnotherVersion", Fault::ProgramSignedForAnotherVersion, kNotVerified, "", ""},
        FaultCase{"OlderProgramAnnouncedAsNewer", Fault::OlderProgramAnnouncedAsNewer, kNotVerified, "", ""},
        FaultCase{"ImageSignedForAnotherVersion", Fault::ImageSignedForAnotherVersion, kNotVerified, "", ""},
        FaultCase{"UnsignedDescriptor", Fault::UnsignedDescriptor, "", "", "Firma no válida: version.ini"},
        FaultCase{"TamperedDescriptor", Fault::TamperedDescriptor, "", "", "Firma no válida: version.ini"},
        FaultCase{"DescriptorPastItsLimit", Fault::DescriptorPastItsLimit, "Error de transmisión !", "",
                  "Descarga rechazada: version.ini"},
        FaultCase{"ImagePastItsLimit", Fault::ImagePastItsLimit, "Error de transmisión !", "",
                  "Descarga rechazada: Vexa2751K.hex"}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

} // namespace
