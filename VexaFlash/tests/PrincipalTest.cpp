// The updater's window against the emulated tester on the socket HID backend: a whole update,
// the tester in normal mode, failures mid-update with their retry, and the nine languages.
#include "BootloaderPersonality.h"
#include "FlashTestSupport.h"
#include "Main.h"
#include "core/MessageTexts.h"
#include "i18n/Language.h"
#include "TesterPersonality.h"
#include "VirtualDevice.h"
#include "testsupport/ChildProgram.h"
#include "testsupport/TestSupport.h"
#include "ui/Dialogs.h"
#include "ui/LogMemo.h"
#include "widgets/GradientProgressBar.h"

#include <QDir>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace flashtest;
using vexa::emulator::BootloaderOptions;
using vexa::emulator::BootloaderPersonality;
using vexa::emulator::TesterOptions;
using vexa::emulator::TesterPersonality;
using vexa::emulator::VirtualDevice;
using vexa::test::waitUntil;

namespace {

// Each test gets its own temporary directory, with an hid subfolder where the socket backend and
// the virtual devices meet, and a bootloader device that is created but not yet plugged.
class PrincipalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        hidDir = dir.path() + QStringLiteral("/hid");
        ASSERT_TRUE(QDir().mkpath(hidDir));
        imagePath = dir.path() + QStringLiteral("/Vexa2751K.hex");
        // Every message box is recorded in boxes and answered with true, so no dialog blocks the
        // test.
        vexa::ui::setBoxHook([this](const vexa::ui::BoxRequest& box) {
            boxes.push_back(box);
            return true;
        });
        bootDevice = std::make_unique<VirtualDevice>(hidDir.toStdString(), "boot", boot);
    }
    void TearDown() override
    {
        // The window goes first, while the hook still captures this fixture; clearing the hook
        // afterwards keeps later boxes from reaching a destroyed fixture.
        window.reset();
        vexa::ui::setBoxHook({});
    }

    void writeImage(const std::string& text)
    {
        QFile f(imagePath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The QFile closes when it leaves scope, so the file is complete before open() reads it.
        f.write(text.data(), qint64(text.size()));
    }
    void writeImage(const Bytes& raw)
    {
        // raw_ is what expectFinished compares the bootloader's memory with, through packed().
        raw_ = raw;
        writeImage(hexFile(raw));
    }
    void open(QStringList arguments = {}, vexa::flash::FlashTimeouts timeouts = {})
    {
        PrincipalOptions o;
        o.arguments = std::move(arguments);
        o.imagePath = imagePath;
        o.logFile = dir.path() + QStringLiteral("/flash.log");
        // The socket backend is bound to hidDir, so the window sees only the virtual devices of
        // this test.
        o.backend = vexa::hid::makeSocketBackend(hidDir.toStdString());
        o.timeouts = timeouts;
        // ended becomes true only through onEnd; tests wait on it to know the update completed.
        o.onEnd = [this] { ended = true; };
        window = std::make_unique<TPrincipal>(std::move(o));
    }
    // The user powers the tester into bootloader mode again.
    void powerCycleBootloader()
    {
        bootDevice->unplug();
        // The window must have let go of the device before it reappears; otherwise the replug
        // could go unnoticed.
        ASSERT_TRUE(waitUntil([this] { return window->Link->device() == nullptr; }));
        boot.setOptions({});
        boot.restart();
        // Received reports are cleared so that checks after the retry see only the new attempt.
        bootDevice->clearReceived();
        ASSERT_TRUE(bootDevice->plug());
    }
    bool logHas(const QString& line) const { return window->Memo1->lines().contains(line); }
    // The 15000 ms wait bounds a whole update; the checks cover the reset command, the written
    // memory, the last box and the log line.
    void expectFinished()
    {
        ASSERT_TRUE(waitUntil([this] { return ended; }, 15000));
        EXPECT_TRUE(boot.resetSeen());
        EXPECT_EQ(boot.imageMemory(), packed(raw_));
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.back().caption, QStringLiteral("Information"));
        EXPECT_EQ(boxes.back().text, QStringLiteral("Update finished"));
        EXPECT_TRUE(logHas(QStringLiteral("Liberado!")));
    }

    QTemporaryDir dir;
    QString hidDir, imagePath;
    Bytes raw_;
    BootloaderPersonality boot;
    std::unique_ptr<VirtualDevice> bootDevice;
    std::vector<vexa::ui::BoxRequest> boxes;
    bool ended = false;
    std::unique_ptr<TPrincipal> window;
};

TEST_F(PrincipalTest, WholeUpdateWritesTheImageAndEndsWithTheMessage)
{
    // The raw image's first six bytes are chosen here, and they reappear at the very end of the
    // stream, in the last report before reset.
    writeImage(firmware(4096, {0x00, 0x02, 0x04, 0x00, 0x00, 0x00}));
    ASSERT_TRUE(bootDevice->plug());
    open();
    expectFinished();

    // What the device received, byte for byte.
    const auto received = bootDevice->received();
    const auto expected = expectedStream(raw_, packed(raw_));
    // Two blocks of 1 address report plus 24 data reports make 50; with four opening reports, the
    // two that open the final block, its 23 blank reports, the report with the head bytes and the
    // reset, that gives 81.
    ASSERT_EQ(received.size(), 81u);
    for (size_t i = 0; i < expected.size(); ++i)
        ASSERT_EQ(received[i], expected[i]) << "report " << i;
    const auto memory = boot.memory();
    ASSERT_EQ(memory.count(0x53C04), 1u);
    // The block at 0x53C04 is 24 reports of 64 bytes: 23 all 0xFF, then one whose bytes 58 to 63
    // carry raw_'s first six bytes, so 1530 bytes of 0xFF precede them.
    EXPECT_EQ(memory.at(0x53C04), cat(Bytes(1530, 0xFF), {0x00, 0x02, 0x04, 0x00, 0x00, 0x00}));

    EXPECT_EQ(window->memo2Lines(), QStringList({QStringLiteral("Device Connected"), QStringLiteral("Erasing old program"),
                                                 QStringLiteral("Saving updated program 100 %"),
                                                 QStringLiteral("Update finished")}));
    EXPECT_EQ(window->pb2->percent(), 100);
    EXPECT_EQ(window->pb2->captionText(), QStringLiteral("Progress...[100%]"));
    const QStringList log = window->Memo1->lines();
    const QStringList inOrder = {QStringLiteral("Conectado"), QStringLiteral("Cargando fichero"),
                                 QStringLiteral("Fichero cargado"), QStringLiteral("TotalBytesRead = 4096 - 00001000"),
                                 QStringLiteral("Sincronizamos"), QStringLiteral("Dispositivo reseteado"),
                                 QStringLiteral("Liberado!")};
    qsizetype at = -1;
    // Each line must come later than the previous one; other log lines may sit between.
    for (const QString& line : inOrder) {
        const qsizetype next = log.indexOf(line, at + 1);
        ASSERT_GT(next, at) << line.toStdString();
        at = next;
    }
    EXPECT_EQ(boxes.size(), 1u);

    // --log-file: every line of the hidden log, in order.
    QFile logFile(dir.path() + QStringLiteral("/flash.log"));
    ASSERT_TRUE(logFile.open(QIODevice::ReadOnly));
    // The log file must hold every memo line in order, each ending in a line break.
    EXPECT_EQ(QString::fromUtf8(logFile.readAll()), log.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

TEST_F(PrincipalTest, BiggerImageLandsWhole)
{
    writeImage(firmware(4096 * 10 + 100));
    ASSERT_TRUE(bootDevice->plug());
    // With German, the end box's text is German while its caption stays "Information".
    open({QStringLiteral("German")});
    ASSERT_TRUE(waitUntil([this] { return ended; }, 15000));
    EXPECT_EQ(boot.imageMemory(), window->Image.DeviceImage);
    EXPECT_EQ(window->Image.DeviceImage, packed(raw_));
    EXPECT_EQ(boxes.back().text, QStringLiteral("Aktualisierung beendet"));
    EXPECT_EQ(boxes.back().caption, QStringLiteral("Information"));
}

// Each parameter is a product name that the test expects the window to treat as a tester not in
// bootloader mode, including lower-case and trailing-space forms of the bootloader's name.
class NormalModeTester : public PrincipalTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(NormalModeTester, IsHeldWithoutUpdatingUntilTheBootloaderComes)
{
    writeImage(firmware(4096));
    TesterOptions options;
    options.product = GetParam();
    TesterPersonality tester(options);
    VirtualDevice testerDevice(hidDir.toStdString(), "tester", tester);
    ASSERT_TRUE(testerDevice.plug());
    open();
    ASSERT_TRUE(waitUntil([this] { return window->Link->device() != nullptr; }));
    vexa::test::spin(200);
    // For 200 ms after linking, the tester receives nothing and memo2 keeps its two start lines.
    EXPECT_TRUE(testerDevice.received().empty());
    EXPECT_EQ(window->memo2Lines().size(), 2);
    EXPECT_FALSE(window->updating());

    // Off, and on again in bootloader mode, within one change of the device list.
    testerDevice.unplug();
    ASSERT_TRUE(bootDevice->plug());
    expectFinished();
}

INSTANTIATE_TEST_SUITE_P(Principal, NormalModeTester,
                         ::testing::Values("Vexa 2751K", "usb hid bootloader", "USB HID Bootloader "));

TEST_F(PrincipalTest, TimeOutMidFlashEndsWithTheMessageAndARetrySucceeds)
{
    writeImage(firmware(4096 * 3));
    BootloaderOptions options;
    options.dropReplyAt = 5; // the second block's reply
    boot.setOptions(options);
    ASSERT_TRUE(bootDevice->plug());
    // These timeouts replace the defaults so that the dropped reply is given up within the 10000
    // ms wait below.
    open({}, {400, 300});
    // While the reply is awaited the window keeps running, and will not close mid-update.
    ASSERT_TRUE(waitUntil([this] { return window->updating(); }));
    // close() must return false while updating() is true.
    EXPECT_FALSE(window->close());
    ASSERT_TRUE(waitUntil([this] { return !boxes.empty(); }, 10000));
    EXPECT_NE(boxes[0].text.indexOf(QStringLiteral("did not answer")), -1) << boxes[0].text.toStdString();
    EXPECT_NE(boxes[0].text.indexOf(QStringLiteral("Turn off the tester")), -1);
    EXPECT_FALSE(window->updating());
    EXPECT_FALSE(ended);
    const QStringList lines = window->memo2Lines();
    EXPECT_TRUE(lines.last() == QStringLiteral("Waiting for device...")) << lines.join('|').toStdString();
    // No reset reached the bootloader, so after the power cycle it must take the whole update
    // again.
    EXPECT_FALSE(boot.resetSeen());

    powerCycleBootloader();
    expectFinished();
    // Two boxes: the failure, then "Update finished".
    EXPECT_EQ(boxes.size(), 2u);
}

class UnplugMidFlash : public PrincipalTest, public ::testing::WithParamInterface<int> {};

TEST_P(UnplugMidFlash, EndsWithTheMessageAndARetrySucceeds)
{
    writeImage(firmware(4096 * 3));
    BootloaderOptions options;
    options.unplugAtReport = GetParam();
    boot.setOptions(options);
    ASSERT_TRUE(bootDevice->plug());
    open();
    ASSERT_TRUE(waitUntil([this] { return !boxes.empty(); }, 10000));
    EXPECT_NE(boxes[0].text.indexOf(QStringLiteral("connection to the tester was lost")), -1)
        << boxes[0].text.toStdString();
    EXPECT_FALSE(window->updating());
    EXPECT_FALSE(ended);
    // The personality has already unplugged the device, so the retry below restarts and replugs it
    // without powerCycleBootloader's unplug.
    ASSERT_TRUE(waitUntil([this] { return window->Link->device() == nullptr; }));

    boot.setOptions({});
    boot.restart();
    bootDevice->clearReceived();
    ASSERT_TRUE(bootDevice->plug());
    expectFinished();
    EXPECT_EQ(boxes.size(), 2u);
}

// Report 29 ends block 0, so the tester leaves while a reply is awaited; report 40 lies inside
// block 1, so it leaves while reports are still going out.
INSTANTIATE_TEST_SUITE_P(Principal, UnplugMidFlash, ::testing::Values(29, 40));

TEST_F(PrincipalTest, AWrongReplyCodeStillEndsTheWait)
{
    writeImage(firmware(4096));
    BootloaderOptions options;
    // Even with this wrong reply, the update must still run to the end.
    options.wrongCodeAt = 4; // block 0 answered with 00
    boot.setOptions(options);
    ASSERT_TRUE(bootDevice->plug());
    open();
    expectFinished();
}

TEST_F(PrincipalTest, EmulatorProgramComesBackInNormalModeAfterTheReset)
{
    writeImage(firmware(4096));
    // Not QProcess, which TSan loses track of locks after: see ChildProgram.h.
    vexa::test::ChildProgram emulator(
        QCoreApplication::applicationDirPath() + QStringLiteral("/../../tools/tester_emulator/vexa-tester-emulator"),
        {QStringLiteral("--bootloader"), QStringLiteral("--dir"), hidDir, QStringLiteral("--return-ms"),
         QStringLiteral("100")});
    ASSERT_TRUE(emulator.started());
    // The test waits for tester.json, the emulator's device file, before opening the window.
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(hidDir + QStringLiteral("/tester.json")); }));
    open();
    ASSERT_TRUE(waitUntil([this] { return ended; }, 15000));
    EXPECT_EQ(boxes.back().text, QStringLiteral("Update finished"));
    // The tester restarts into its new firmware: the same IDs, the normal product name.
    const auto normalMode = [&] {
        QFile f(hidDir + QStringLiteral("/tester.json"));
        return f.open(QIODevice::ReadOnly) && f.readAll().contains("\"Vexa 2751K\"");
    };
    // After the reset the emulator rewrites tester.json with the normal product name within 5000
    // ms.
    EXPECT_TRUE(waitUntil(normalMode, 5000));
    emulator.terminate();
    EXPECT_TRUE(emulator.waitForFinished(5000));
    EXPECT_EQ(emulator.exitCode(), 0);
    // Terminating the emulator must end it with code 0 and remove its device file.
    EXPECT_FALSE(QFile::exists(hidDir + QStringLiteral("/tester.json")));
}

// The updater's texts outside its message table follow its language word too; the table's own
// rows stay as they are (German turns the tester off with the English row's text).
TEST_F(PrincipalTest, AFailureIsToldInTheUpdatersLanguage)
{
    const QString word = QStringLiteral("German");
    ASSERT_TRUE(vexa::i18n::installTranslations(*QCoreApplication::instance(), vexa::flash::languageIndexFor(word)));
    // No image file is written, so the load fails and the failure box appears.
    ASSERT_TRUE(bootDevice->plug()); // no image file
    open({word});
    const bool shown = waitUntil([this] { return !boxes.empty(); });
    // The title is read, and translations removed, before any ASSERT, so a failing check cannot
    // leave German installed for later tests.
    const QString title = window->windowTitle();
    vexa::i18n::removeTranslations(*QCoreApplication::instance());
    ASSERT_TRUE(shown);
    EXPECT_EQ(title, QString::fromUtf8("2751K Software-Aktualisierung"));
    EXPECT_TRUE(boxes[0].text.startsWith(
        QString::fromUtf8("Aktualisierung fehlgeschlagen: die Firmware-Datei ist nicht verwendbar (")))
        << boxes[0].text.toStdString();
    EXPECT_TRUE(boxes[0].text.endsWith(
        QStringLiteral("Turn off the device, then press power button until device is detected.")))
        << boxes[0].text.toStdString();
}

struct BadFile {
    const char* name;
    std::string text; // empty: no file at all
};

// Each bad file must fail before the erase; then a good file and a power cycle must finish the
// update.
class UnusableImage : public PrincipalTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(UnusableImage, IsReportedBeforeAnyErase)
{
    // An empty text writes no file at all, so loading finds the image missing.
    if (!GetParam().text.empty())
        writeImage(GetParam().text);
    ASSERT_TRUE(bootDevice->plug());
    open();
    ASSERT_TRUE(waitUntil([this] { return !boxes.empty(); }));
    EXPECT_NE(boxes[0].text.indexOf(QStringLiteral("firmware file cannot be used")), -1);
    vexa::test::spin(100);
    // Only the sync command went out: nothing was erased.
    ASSERT_EQ(bootDevice->received().size(), 1u);
    // Byte 0 is the report ID, so byte 2 is the second command byte; 0x03 marks the first report
    // of expectedStream.
    EXPECT_EQ(bootDevice->received()[0][2], 0x03);
    EXPECT_FALSE(window->updating());
    const QStringList logLines = window->Memo1->lines();
    EXPECT_TRUE(std::any_of(logLines.begin(), logLines.end(),
                            [](const QString& l) { return l.startsWith(QStringLiteral("Fichero rechazado: ")); }));

    // A good file and another attempt: the update goes through.
    writeImage(firmware(4096));
    powerCycleBootloader();
    expectFinished();
}

INSTANTIATE_TEST_SUITE_P(Principal, UnusableImage,
                         ::testing::Values(BadFile{"Missing", ""},
                                           BadFile{"Truncated", dataRecords(0, firmware(4096))},
                                           BadFile{"BadChecksum", ":0400000001020304F1\n:00000001FF\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

// One language: the argument word (null for none), the index it must select, the progress caption
// format, memo2's first line, and the erasing and connected texts.
struct Language {
    const char* argument;
    int index;
    const char* caption;
    const char* turnOff;
    const char* erasing;
    const char* connected;
};

// This turn-off line is shared by the rows from Italian to Hungarian.
const char* const kDeviceTurnOff = "Turn off the device, then press power button until device is detected.";

class Languages : public PrincipalTest, public ::testing::WithParamInterface<Language> {};

TEST_P(Languages, PickEveryTextFromTheirColumn)
{
    const Language& l = GetParam();
    // A null argument opens the window with no arguments at all.
    open(l.argument ? QStringList{QString::fromUtf8(l.argument)} : QStringList{});
    EXPECT_EQ(window->LanguageIndex, l.index);
    EXPECT_EQ(window->pb2->captionFormat(), QString::fromUtf8(l.caption));
    ASSERT_EQ(window->memo2Lines().size(), 2);
    EXPECT_EQ(window->memo2Lines()[0], QString::fromUtf8(l.turnOff));
    EXPECT_EQ(window->text(vexa::flash::TextErasing), QString::fromUtf8(l.erasing));
    EXPECT_EQ(window->text(vexa::flash::TextDeviceConnected), QString::fromUtf8(l.connected));
    // The saving text ends in a space because the percentage follows it, as in "Saving updated
    // program 100 %".
    EXPECT_TRUE(window->text(vexa::flash::TextSaving).endsWith(QLatin1Char(' ')));
}

// Lower-case "spanish" selects index 0, like no argument at all, so the word must match case
// exactly.
INSTANTIATE_TEST_SUITE_P(
    Principal, Languages,
    ::testing::Values(
        Language{nullptr, 0, "Progress...[%d%%]", "Turn off the tester, then press power button until device is detected.",
                 "Erasing old program", "Device Connected"},
        Language{"spanish", 0, "Progress...[%d%%]", "Turn off the tester, then press power button until device is detected.",
                 "Erasing old program", "Device Connected"},
        Language{"English", 0, "Progress...[%d%%]", "Turn off the tester, then press power button until device is detected.",
                 "Erasing old program", "Device Connected"},
        Language{"Spanish", 1, "Progreso...[%d%%]",
                 "Apague el tester, entonces presione el boton de puesta en marcha hasta que el tester sea detectado.",
                 "Borrando programa antiguo", "Dispositivo conectado"},
        Language{"Italian", 2, "in corso...[%d%%]", kDeviceTurnOff, "Cancellazione del programma precedente",
                 "Dispositivo collegato"},
        Language{"French", 3, "Progression...[%d%%]", kDeviceTurnOff, "En train d'effacer ancien logiciel",
                 "Dispositif connecté"},
        Language{"Polish", 4, "W toku...[%d%%]", kDeviceTurnOff, "Usuwanie poprzedniego programu",
                 "Podłączone urządzenie"},
        Language{"Dutch", 5, "Bezig...[%d%%]", kDeviceTurnOff, "Altes Programm löschen", "Toestel aangesloten"},
        Language{"Portuguese", 6, "Em andamento...[%d%%]", kDeviceTurnOff, "Apagar programa anterior",
                 "Dispositivo conectado"},
        Language{"German", 7, "Forschitts...[%d%%]", kDeviceTurnOff, "Altes Programm löschen",
                 "Angeschlossenes Gerät"},
        Language{"Hungarian", 8, "Folyamatban...[%d%%]", kDeviceTurnOff, "Az előző program törlése",
                 "Műszer csatlakoztatva"}),
    [](const auto& info) {
        // The index in the name keeps the instance names unique.
        return info.param.argument ? std::string(info.param.argument) + "_" + std::to_string(info.index)
                                   : std::string("NoArgument");
    });

TEST_F(PrincipalTest, StartsWithTheTwoLinesAndWaits)
{
    open({QStringLiteral("Hungarian")});
    // The first line stays in English while the second is Hungarian, and the log keeps Spanish
    // text.
    EXPECT_EQ(window->memo2Lines(), QStringList({QString::fromUtf8(kDeviceTurnOff),
                                                 QString::fromUtf8("Várakozás a műszerre")}));
    ASSERT_TRUE(waitUntil([this] { return logHas(QStringLiteral("Esperando dispositivo ....")); }));
    EXPECT_EQ(window->Link->device(), nullptr);
    // No translations are installed here, so the window title stays in English whatever the
    // argument.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("2751K software updater"));
    EXPECT_EQ(window->size(), QSize(484, 251));
}

} // namespace

TEST_F(PrincipalTest, BootloaderThatCannotBeOpenedIsReportedOnceAndUpdatedOncePluggedInAgain)
{
    writeImage(firmware(4096));
    // Opening the bootloader fails with permission-denied while the device stays listed.
    bootDevice->setOpenError("permission-denied");
    ASSERT_TRUE(bootDevice->plug());
    open();
    ASSERT_TRUE(waitUntil([this] { return !boxes.empty(); }));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral(
        "The 2751K tester in bootloader mode was found but cannot be opened: permission denied (Permission denied).")));
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("udevadm")));
    EXPECT_TRUE(logHas(QStringLiteral("No se puede abrir USB HID Bootloader: permission denied (Permission denied)")));
    EXPECT_EQ(window->Link->device(), nullptr);
    EXPECT_FALSE(window->updating());
    // Over 200 ms, nothing is sent and no second box appears; the failure is reported once.
    vexa::test::spin(200);
    EXPECT_TRUE(bootDevice->received().empty()) << "no sync report";
    EXPECT_EQ(boxes.size(), 1u);

    // Plugged in again with the rule in place: the update runs.
    bootDevice->unplug();
    // The 100 ms pause lets the window see the device leave before the error is cleared and it
    // comes back.
    vexa::test::spin(100);
    bootDevice->setOpenError({});
    ASSERT_TRUE(bootDevice->plug());
    expectFinished();
    // Two boxes: the open failure, then "Update finished".
    EXPECT_EQ(boxes.size(), 2u);
}
