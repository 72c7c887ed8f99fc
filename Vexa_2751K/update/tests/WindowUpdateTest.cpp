// The update on the main window: when activation starts a check, the firmware road with the
// tester emulator and a real (stand-in) updater, and the work on close.
#include "Main_2751K.h"
#include "tests/Form1Controls.h"
#include "UpdateFixtures.h"
#include "hid/HidBackend.h"
#include "TesterPersonality.h"
#include "VirtualDevice.h"
#include "testsupport/TestSupport.h"
#include "ui/Dialogs.h"
#include "ui/LogMemo.h"
#include "update/Updater.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

#include <gtest/gtest.h>

using namespace vexa::update;
using enum vexa::update::StatusCode;
using vexa::test::FtpServer;
using vexa::test::MinisignKey;
using vexa::test::waitUntil;

namespace {

// Each test gets its own user data folder, signing key, FTP server and HID socket folder, built in
// that order before SetUp runs; message boxes and beeps go to hooks that record them, so no test
// waits on a user.
class WindowUpdateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An ASSERT in SetUp ends the test before its body runs, so no test starts without a
        // usable key and a listening server.
        ASSERT_TRUE(key.valid());
        ASSERT_TRUE(server.running());
        // Every box request is recorded by its text, so tests can count boxes and compare their
        // wording.
        vexa::ui::setBoxHook([this](const vexa::ui::BoxRequest& r) {
            boxes << r.text;
            return true;
        });
        vexa::ui::setBeepHook([this] { ++beeps; });
    }
    void TearDown() override
    {
        // The window is destroyed before the hooks are cleared, so any box or beep raised while it
        // closes is still recorded by this fixture.
        form.reset();
        vexa::ui::setBoxHook({});
        vexa::ui::setBeepHook({});
    }
    // The socket backend is rooted in hidDir, the same folder the tests give to VirtualDevice, so
    // an emulated tester plugged there is the device the window sees.
    void makeForm(const vexa::test::UpdateSetup& s)
    {
        Form1Options o;
        o.settingsFile = s.settingsPath;
        o.backend = vexa::hid::makeSocketBackend(hidDir.path().toStdString());
        form = std::make_unique<TForm1>(std::move(o));
    }
    // Sends a synthetic WindowActivate straight to the widget, so the widget gets the activation
    // event without any real change of focus.
    static void activate(QWidget* w)
    {
        QEvent e(QEvent::WindowActivate);
        QApplication::sendEvent(w, &e);
    }
    // The tests count one update check for each request for version.ini that the server logged.
    int checks() const { return int(server.commands().count(QStringLiteral("RETR version.ini"))); }
    // True only while all three FTP clients of the updater are disconnected.
    bool idle() const
    {
        return !form->model().updater()->FtpClient1->Connected() && !form->model().updater()->FtpClientUpdater->Connected() &&
               !form->model().updater()->FtpClientFirmware->Connected();
    }
    // Waits up to 20 s for idle, then runs 100 ms more of events so late work can happen. It tests
    // idle again, so a client that reconnects in that time makes settle fail.
    bool settle()
    {
        const bool ok = waitUntil([this] { return idle(); }, 20000);
        vexa::test::spin(100);
        return ok && idle();
    }
    // Writes the updater program the tests use next to the settings and signs it with the test
    // key, so the window finds a present, signed updater and does not fetch one from the server.
    void installUpdater(const vexa::test::UpdateSetup& s)
    {
        vexa::test::writeFile(s.path(updaterFileName()), vexa::test::standInUpdater());
        key.sign(s.path(updaterFileName()));
    }

    vexa::test::UserDataFolder data; // kept firmware and program signatures go here
    MinisignKey key;
    FtpServer server;
    QTemporaryDir hidDir;
    std::unique_ptr<TForm1> form;
    QStringList boxes;
    int beeps = 0;
};

TEST_F(WindowUpdateTest, ActivationStartsACheckOnlyWhenTheWindowBecomesTheProgramsActiveForm)
{
    auto s = vexa::test::makeSetup(&server, key);
    installUpdater(*s);
    server.putVersion(102, 0, &key);
    makeForm(*s);

    // before activates whatever window held the activation just before the form gets it back;
    // checksAfter is the running total of checks expected after that step.
    struct Step {
        const char* what;
        std::function<void()> before; // what had the focus before the window got it back
        int checksAfter;
    };
    QDialog dialog(form.get());
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), QStringLiteral("x"));
    // Trace: the first activation makes 1 check. A repeat with nothing in between stays at 1, and
    // so does a return from a QMessageBox. A return from a QDialog parented to the form makes 2,
    // and a later plain repeat stays at 2.
    const Step steps[] = {
        {"first activation", [] {}, 1},
        {"back from another program", [] {}, 1},
        {"a plain message box closed", [&] { activate(&box); }, 1},
        {"another window of the program closed", [&] { activate(&dialog); }, 2},
        {"back from another program again", [] {}, 2},
    };
    for (const Step& step : steps) {
        step.before();
        activate(form.get());
        // Counting only after settle means the check started by this activation has closed all its
        // connections.
        ASSERT_TRUE(settle()) << step.what;
        // On failure the message also carries the window's log and every command the server
        // received.
        EXPECT_EQ(checks(), step.checksAfter) << step.what << controlsOf(*form).Memo1->lines().join(u'|').toStdString() << server.commands().join(u'|').toStdString();
    }
    // With the server at version 102, the check's log ends with the line saying no update is
    // needed.
    EXPECT_TRUE(controlsOf(*form).Memo1->lines().contains(QStringLiteral("No es necesario actualizar")));
}

// The time-out message is the program's own dialog: the window coming back from it starts a
// check. The error and firmware boxes are plain message boxes and do not.
TEST_F(WindowUpdateTest, ClosingTheTimeOutMessageStartsACheckAPlainBoxDoesNot)
{
    auto s = vexa::test::makeSetup(&server, key);
    installUpdater(*s);
    server.putVersion(102, 0, &key);
    makeForm(*s);
    // This first activation is the baseline: exactly one check before the boxes are tried.
    activate(form.get());
    ASSERT_TRUE(settle());
    ASSERT_EQ(checks(), 1);

    // Each box takes the focus while it is open.
    QMessageBox shown(QMessageBox::Information, QStringLiteral("Information"), QStringLiteral("x"));
    // This hook also activates the local message box while each box is up, so every step returns
    // to the form from a QMessageBox, and only the kind of message decides whether a check starts.
    vexa::ui::setBoxHook([&](const vexa::ui::BoxRequest& r) {
        boxes << r.text;
        activate(&shown);
        return true;
    });
    struct Step {
        const char* what;
        std::function<void()> show;
        int checksAfter;
    };
    // Trace: the error box leaves the total at 1, each time-out message adds one (2, then 3), and
    // a second error box leaves it at 3. A time-out on the firmware client counts like one on the
    // main client.
    const Step steps[] = {
        {"error box", [&] { form->model().updater()->FtpError(form->model().updater()->FtpClient1, 550, QStringLiteral("x")); }, 1},
        {"time-out message",
         [&] { form->model().updater()->FtpClient1FtpStatus(form->model().updater()->FtpClient1, scTimeout, QString()); }, 2},
        {"time-out message of the firmware client",
         [&] { form->model().updater()->FtpClientFirmwareFtpStatus(form->model().updater()->FtpClientFirmware, scTimeout, QString()); }, 3},
        {"error box again", [&] { form->model().updater()->FtpError(form->model().updater()->FtpClient1, 550, QStringLiteral("x")); }, 3},
    };
    for (const Step& step : steps) {
        step.show();
        activate(form.get());
        ASSERT_TRUE(settle()) << step.what;
        EXPECT_EQ(checks(), step.checksAfter) << step.what;
    }
    // Both time-out steps passed through the box hook with the same text, even though only they
    // led to a new check.
    EXPECT_EQ(boxes.count(QStringLiteral("Transfer timed out")), 2);
    // Puts back the plain recording hook, because the local message box that the previous hook
    // activates is gone once the test body returns, and TearDown still destroys the form after
    // that.
    vexa::ui::setBoxHook([this](const vexa::ui::BoxRequest& r) {
        boxes << r.text;
        return true;
    });
}

TEST_F(WindowUpdateTest, AnActivationLeavesARunningCheckAlone)
{
    // A second server is used here; the test's own waits allow up to 20 s and 30 s for its
    // transfer.
    FtpServer slowServer(100000);
    ASSERT_TRUE(slowServer.running());
    auto s = vexa::test::makeSetup(&slowServer, key);
    installUpdater(*s);
    slowServer.putVersion(103, 0, &key);
    // Version 103 with a 400000-byte signed program makes the check start a program download,
    // which gives a transfer long enough to interrupt.
    slowServer.put(programFileName(), QByteArray(400000, 'p'), &key, 103);
    makeForm(*s);
    activate(form.get());
    // The window must be fetching the program ("exe") and have received some bytes, so the
    // activation and the click below land in the middle of the transfer.
    ASSERT_TRUE(waitUntil(
        [&] {
            return form->model().updater()->TransferMarker == QLatin1String("exe") && form->model().updater()->FtpClient1->BytesTransferred() > 0;
        },
        20000));
    const QStringList logBefore = controlsOf(*form).Memo1->lines();
    QDialog dialog(form.get());
    // A return from the program's own dialog would start a check on an idle window, and btn2
    // starts one by hand; here neither may touch the running transfer.
    activate(&dialog);
    activate(form.get());
    controlsOf(*form).btn2->click();
    // Not cleared, not switched back to the descriptor.
    EXPECT_EQ(form->model().updater()->TransferMarker, QStringLiteral("exe"));
    EXPECT_TRUE(controlsOf(*form).Memo1->lines().size() >= logBefore.size());
    // The log lines from before stay as they were, at the start of the log; later lines may only
    // be added after them.
    EXPECT_EQ(controlsOf(*form).Memo1->lines().mid(0, logBefore.size()), logBefore);
    ASSERT_TRUE(waitUntil([&] { return !form->model().updater()->FtpClient1->Connected(); }, 30000));
    // The whole program arrived under the new program's file name; the old file is not replaced
    // while the window is open.
    ASSERT_EQ(vexa::test::readAll(s->path(newProgramFileName())), QByteArray(400000, 'p'))
        << controlsOf(*form).Memo1->lines().join(u'|').toStdString() << boxes.join(u'|').toStdString();

    // Closing the window swaps the new program in.
    vexa::test::writeFile(s->path(programFileName()), "old");
    form->close();
    // Exactly one beep comes with the swap on close; the window is not deleted here, so the
    // fixture's TearDown still does that.
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(vexa::test::readAll(s->path(programFileName())), QByteArray(400000, 'p'));
    EXPECT_EQ(vexa::test::readAll(s->path(oldProgramFileName())), QByteArray("old"));
    // No descriptor copy is left beside the program after the swap.
    EXPECT_FALSE(s->exists(QStringLiteral("version.ini")));
}

// The server's firmware is known first; the tester answers later with an older version, so
// the window's tester side starts the firmware download. The updater itself came from the
// server (it was missing), and really runs.
TEST_F(WindowUpdateTest, OlderTesterFirmwareStartsTheDownloadedUpdaterWithEnglish)
{
    // No updater is installed, so the window must download the one the server offers. The server
    // announces program 102 and firmware 13, with a one-record hex file as the firmware.
    auto s = vexa::test::makeSetup(&server, key);
    server.putVersion(102, 13, &key);
    server.put(updaterFileName(), vexa::test::standInUpdater(), &key);
    server.put(kFirmwareFileName, ":00000001FF\n", &key, 13);
    makeForm(*s);
    activate(form.get());
    // Waiting for the updater file first shows the check fetched it before any tester is present.
    ASSERT_TRUE(waitUntil([&] { return s->exists(updaterFileName()); }, 20000))
        << controlsOf(*form).Memo1->lines().join(u'|').toStdString() << boxes.join(u'|').toStdString();
    ASSERT_TRUE(settle());
    EXPECT_EQ(form->model().session().serverFirmwareVersion(), 13);
    // With no tester plugged, the session reports this device version and no firmware update
    // starts.
    EXPECT_EQ(form->model().session().deviceFirmwareVersion(), 9999);
    EXPECT_FALSE(form->model().firmwareUpdateStarted());

    vexa::emulator::TesterOptions options;
    // Firmware 12 is below the server's 13, which is what makes the window offer the update once
    // the tester answers.
    options.firmwareVersion = 12;
    vexa::emulator::TesterPersonality tester(options);
    vexa::emulator::VirtualDevice device(hidDir.path().toStdString(), "tester", tester);
    ASSERT_TRUE(device.plug());
    const QString ran = s->path(QStringLiteral("ran.txt"));
    // The downloaded updater writes ran.txt when it runs, so the file's presence shows it was
    // really started.
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(ran); }, 20000)) << controlsOf(*form).Memo1->lines().join(u'|').toStdString();
    EXPECT_EQ(form->model().session().deviceFirmwareVersion(), 12);
    EXPECT_TRUE(form->model().firmwareUpdateStarted());
    // The only box is the firmware prompt, so no error box came along the way.
    EXPECT_EQ(boxes, QStringList{QStringLiteral("New firmware for 2751K has been found,\r\npress OK to update.")});
    // One argument, "English", in the program's current directory.
    ASSERT_TRUE(waitUntil([&] { return vexa::test::readAll(ran).count('\n') == 3; }, 5000));
    EXPECT_EQ(QString::fromUtf8(vexa::test::readAll(ran)),
              QStringLiteral("1\nEnglish\n") + QDir::currentPath() + u'\n');
    EXPECT_EQ(vexa::test::readAll(s->path(kFirmwareFileName)), QByteArray(":00000001FF\n"));

    // Closing the window deletes the downloaded firmware but keeps the updater it fetched.
    form->close();
    EXPECT_FALSE(s->exists(kFirmwareFileName));
    EXPECT_TRUE(s->exists(updaterFileName()));
    device.unplug();
}

TEST_F(WindowUpdateTest, TesterWithTheServersFirmwareGetsNothing)
{
    auto s = vexa::test::makeSetup(&server, key);
    installUpdater(*s);
    server.putVersion(102, 13, &key);
    server.put(kFirmwareFileName, ":00000001FF\n", &key, 13);
    vexa::emulator::TesterOptions options;
    // The tester already has the server's firmware version, so the comparison must find nothing to
    // do.
    options.firmwareVersion = 13;
    vexa::emulator::TesterPersonality tester(options);
    vexa::emulator::VirtualDevice device(hidDir.path().toStdString(), "tester", tester);
    ASSERT_TRUE(device.plug());
    makeForm(*s);
    // The tester is plugged before the window exists, and its version is read before activation,
    // so the check compares against a known device version.
    ASSERT_TRUE(waitUntil([&] { return form->model().session().deviceFirmwareVersion() == 13; }, 10000));
    activate(form.get());
    // "Conexión cerrada" marks the end of the check's connection, so the assertions below see a
    // finished check.
    ASSERT_TRUE(waitUntil([&] { return controlsOf(*form).Memo1->lines().contains(QStringLiteral("Conexión cerrada")); }, 20000));
    ASSERT_TRUE(settle());
    EXPECT_EQ(form->model().session().serverFirmwareVersion(), 13);
    EXPECT_FALSE(form->model().firmwareUpdateStarted());
    // Neither the firmware file, nor a box, nor a run of the updater may come from equal versions.
    EXPECT_FALSE(s->exists(kFirmwareFileName));
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_FALSE(s->exists(QStringLiteral("ran.txt")));
    device.unplug();
}

// A failed descriptor request leaves the check's connection open: the hidden buttons then ask
// for the server's directory and end the connection.
TEST_F(WindowUpdateTest, HiddenButtonsAskTheDirectoryAndDisconnect)
{
    auto s = vexa::test::makeSetup(&server, key);
    installUpdater(*s);
    makeForm(*s); // no version.ini on the server
    // btn2 starts a check without any activation, against a server that has no descriptor.
    controlsOf(*form).btn2->click();
    ASSERT_TRUE(waitUntil([&] { return !boxes.isEmpty(); }, 20000));
    // The failed request gives exactly one box.
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Error de transmisión !")});
    ASSERT_TRUE(waitUntil([&] { return !form->model().updater()->FtpClient1->InProgress(); }, 5000));
    // Once the request is over, the client is still connected, which is what lets the buttons
    // below use the connection.
    EXPECT_TRUE(form->model().updater()->FtpClient1->Connected());
    // The reply's code and text are not logged.
    for (const QString& line : controlsOf(*form).Memo1->lines())
        EXPECT_FALSE(line.contains(QStringLiteral("550"))) << line.toStdString();

    // btn5 asks the server for its current directory over the open connection.
    controlsOf(*form).btn5->click();
    ASSERT_TRUE(waitUntil([&] { return controlsOf(*form).Memo1->lines().contains(QStringLiteral("Operación completada")); }, 10000));
    const QStringList lines = controlsOf(*form).Memo1->lines();
    const auto complete = lines.indexOf(QStringLiteral("Operación completada"));
    ASSERT_GT(complete, 0);
    // The line just before the completion message is the server's FTP 257 reply, which carries the
    // directory path in quotes.
    EXPECT_TRUE(lines[complete - 1].startsWith(QStringLiteral("257 \"/"))) << lines[complete - 1].toStdString();

    controlsOf(*form).btn4->click(); // returns once the connection has closed
    EXPECT_FALSE(form->model().updater()->FtpClient1->Connected());
    // The last two lines of the log record the disconnect and then the closed connection.
    EXPECT_EQ(controlsOf(*form).Memo1->lines().mid(controlsOf(*form).Memo1->lines().size() - 2),
              (QStringList{QStringLiteral("Desconectado"), QStringLiteral("Conexión cerrada")}));
    EXPECT_FALSE(s->exists(QStringLiteral("version.ini")));
    // The directory request and the disconnect add no box to the one from the failed request.
    EXPECT_EQ(boxes.size(), 1);
}

TEST_F(WindowUpdateTest, SettingsGiveTheMakerAddressAndNoServerMeansNoCheck)
{
    // No server is given to the setup, so the settings hold nowhere to check for updates.
    auto s = vexa::test::makeSetup(nullptr, key);
    s->settings.makerAddressText = {QStringLiteral("Maker"), QStringLiteral("Street 1"), QStringLiteral("Town"),
                                    QStringLiteral("Country")};
    s->write();
    makeForm(*s);
    // The window takes the four address lines as they are in the settings file.
    EXPECT_EQ(form->makerAddressText(), s->settings.makerAddressText);
    activate(form.get());
    // 300 ms of events gives any connection attempt time to reach the log before the log is
    // searched.
    vexa::test::spin(300);
    for (const QString& line : controlsOf(*form).Memo1->lines())
        EXPECT_FALSE(line.startsWith(QStringLiteral("Conex"))) << "nothing tried, nothing reported";
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_TRUE(idle());
}

// A settings file that cannot be read is no silent "no update check": the log says why and
// the user is told once.
TEST_F(WindowUpdateTest, UnreadableSettingsFileIsLoggedAndShownOnce)
{
    auto s = vexa::test::makeSetup(&server, key);
    QFile::remove(s->settingsPath);
    // A folder with the settings file's name exists but cannot be read as a file, which makes
    // loading the settings fail.
    ASSERT_TRUE(QDir().mkpath(s->settingsPath)); // a folder under the file's name
    makeForm(*s);
    // The box comes while the window is built, before any activation.
    ASSERT_TRUE(waitUntil([this] { return !boxes.isEmpty(); }, 5000));
    activate(form.get());
    vexa::test::spin(300);
    // A later activation does not repeat the box.
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(s->settingsPath));
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("does not look for updates")));
    const QStringList logLines = controlsOf(*form).Memo1->lines(); // a copy: lines() builds the list
    EXPECT_TRUE(std::any_of(logLines.begin(), logLines.end(), [&](const QString& l) {
        // The log line names the unreadable path, so the user can find the file.
        return l.startsWith(QStringLiteral("Settings file %1 cannot be read").arg(s->settingsPath));
    }));
    // No descriptor request reached the server.
    EXPECT_EQ(checks(), 0);
    EXPECT_TRUE(idle());
}

// A password the file still holds, with no keyring to take it: the user is told in one box, the
// log file says it in Spanish, the update check still logs in, and no line shows the password.
TEST_F(WindowUpdateTest, PasswordLeftInTheFileWithoutAKeyringIsToldOnceAndNeverLogged)
{
    auto s = vexa::test::makeSetup(&server, key);
    server.putVersion(102, 0, &key);
    s->write();
    // As an older program left it: the password in the file, no mark that the user knows.
    QByteArray text = vexa::test::readAll(s->settingsPath);
    text.replace("PasswordsKeptInFile=1\n", "");
    vexa::test::writeFile(s->settingsPath, text);
    // The password the server accepts, used below to check that no box or log line shows it.
    const QByteArray password(FtpServer::kPassword);
    QTemporaryDir logDir;
    const QString logFile = logDir.filePath(QStringLiteral("workstation.log"));
    // Two starts share the settings file and the log file. The first must show the keyring box
    // once, and the second must not show it again.
    for (int start = 0; start < 2; ++start) {
        boxes.clear();
        Form1Options o;
        o.settingsFile = s->settingsPath;
        o.logFile = logFile;
        o.backend = vexa::hid::makeSocketBackend(hidDir.path().toStdString());
        form = std::make_unique<TForm1>(std::move(o));
        activate(form.get());
        // checks() counts requests over all starts, so start n expects n+1 requests: each start
        // logged in and fetched the descriptor.
        ASSERT_TRUE(waitUntil([&] { return checks() == start + 1; }, 20000)) << boxes.join(u'|').toStdString();
        vexa::test::spin(300);
        // The window is destroyed before boxes are counted, so boxes raised while it closes are
        // counted for this start.
        form.reset();
        const auto told = std::count_if(boxes.begin(), boxes.end(), [](const QString& b) {
            return b.startsWith(QStringLiteral("No keyring of the desktop answered"));
        });
        EXPECT_EQ(told, start == 0 ? 1 : 0) << boxes.join(u'|').toStdString();
        for (const QString& b : boxes)
            EXPECT_FALSE(b.contains(QLatin1String(password)));
    }
    EXPECT_EQ(checks(), 2) << "both starts logged in with the file's password";
    const QByteArray log = vexa::test::readAll(logFile);
    // The Spanish log line is written once for each start, even though the box appears only once.
    EXPECT_EQ(log.count("sigue en el archivo de ajustes"), 2) << log.toStdString();
    EXPECT_FALSE(log.contains(password));
    // The password stays in the settings file; it is only kept out of boxes and the log.
    EXPECT_TRUE(vexa::test::readAll(s->settingsPath).contains(password));
}

} // namespace
