// A tester left in bootloader mode: restored from the firmware kept by an earlier update, from
// the window (one box, the updater started on the kept image) and from the command line
// (flash --kept), also after a flash cut off at any block.
#include "BootloaderPersonality.h"
#include "FlashTestSupport.h"
#include "Main_2751K.h"
#include "UpdateFixtures.h"
#include "UpdaterHarness.h"
#include "VirtualDevice.h"
#include "boxes/Boxes.h"
#include "hid/HidBackend.h"
#include "tests/Form1Controls.h"
#include "testsupport/TestSupport.h"
#include "ui/LogMemo.h"
#include "update/KeptFirmware.h"
#include "update/Updater.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QToolButton>
#include <QMenu>

#include <gtest/gtest.h>

using namespace vexa::update;
using vexa::test::MinisignKey;
using vexa::test::putSigned;
using vexa::test::readAll;
using vexa::test::UserDataFolder;
using vexa::test::waitUntil;
using vexa::test::CommandRun;

namespace {

// An image of several bootloader blocks.
QByteArray testImage()
{
    flashtest::Bytes data(7000);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = uint8_t(i * 13 + 5);
    return QByteArray::fromStdString(flashtest::dataRecords(0x1000, data) + flashtest::endRecord());
}

// Keeps IMAGE as firmware VERSION, signed as the server signs it.
void keepSigned(const MinisignKey& key, const QByteArray& image, int version)
{
    QTemporaryDir work;
    putSigned(work.path(), kFirmwareFileName, image, &key, version);
    QString problem;
    ASSERT_TRUE(keepFirmware(work.filePath(kFirmwareFileName), version, &problem)) << problem.toStdString();
}

CommandRun flashKept(const QString& hidDir, const QString& settings, const QStringList& extra = {})
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VEXA_HID_SOCKET_DIR"), hidDir);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VEXA_CLI_PROGRAM), QStringList{QStringLiteral("flash"), QStringLiteral("--kept")} + extra +
                                                  QStringList{QStringLiteral("--wait"), QStringLiteral("10"),
                                                              QStringLiteral("--settings"), settings});
    CommandRun r;
    if (!p.waitForStarted() || !p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        ADD_FAILURE() << "flash --kept did not end";
        return r;
    }
    r.exit = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

class FlashKeptTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(key.valid());
        setup = vexa::test::makeSetup(nullptr, key);
    }
    UserDataFolder data;
    MinisignKey key;
    std::unique_ptr<vexa::test::UpdateSetup> setup;
};

// Cut off at the sync, the erase, and blocks early, midway and last; plugged in again, the next
// flash --kept writes the whole image, byte for byte what an uninterrupted flash writes.
TEST_P(FlashKeptTest, CutOffThenReplugged_WholeImageWritten)
{
    const int cutAt = GetParam();
    keepSigned(key, testImage(), 13);

    QTemporaryDir refDir;
    vexa::emulator::BootloaderPersonality reference{vexa::emulator::BootloaderOptions{}};
    vexa::emulator::VirtualDevice refDevice(refDir.path().toStdString(), "boot", reference);
    ASSERT_TRUE(refDevice.plug());
    const CommandRun clean = flashKept(refDir.path(), setup->settingsPath);
    ASSERT_EQ(clean.exit, 0) << clean.err.toStdString();
    ASSERT_TRUE(reference.resetSeen());
    ASSERT_GT(reference.reportsSeen(), cutAt) << "the cut must fall inside the flash";

    QTemporaryDir hidDir;
    vexa::emulator::BootloaderOptions cut;
    cut.unplugAtReport = cutAt;
    vexa::emulator::BootloaderPersonality boot(cut);
    vexa::emulator::VirtualDevice device(hidDir.path().toStdString(), "boot", boot);
    ASSERT_TRUE(device.plug());
    const CommandRun broken = flashKept(hidDir.path(), setup->settingsPath);
    EXPECT_EQ(broken.exit, 1) << broken.err.toStdString();
    EXPECT_FALSE(boot.resetSeen());

    ASSERT_TRUE(waitUntil([&] { return !device.pluggedIn(); }, 5000));
    boot.restart();
    boot.setOptions({});
    ASSERT_TRUE(device.plug());
    const CommandRun again = flashKept(hidDir.path(), setup->settingsPath, {QStringLiteral("13")});
    ASSERT_EQ(again.exit, 0) << again.err.toStdString();
    EXPECT_TRUE(again.err.contains(QStringLiteral("firmware 13, kept on this computer")));
    EXPECT_TRUE(boot.resetSeen());
    EXPECT_EQ(boot.memory(), reference.memory());
    EXPECT_EQ(boot.imageMemory(), reference.imageMemory());
}

INSTANTIATE_TEST_SUITE_P(Blocks, FlashKeptTest, ::testing::Values(1, 3, 6, 40, 90, 150));

TEST(FlashKept, NothingKeptOrKeptButAlteredIsRefusedBeforeTheTester)
{
    UserDataFolder data;
    MinisignKey key;
    ASSERT_TRUE(key.valid());
    auto setup = vexa::test::makeSetup(nullptr, key);
    QTemporaryDir hidDir;
    vexa::emulator::BootloaderPersonality boot{vexa::emulator::BootloaderOptions{}};
    vexa::emulator::VirtualDevice device(hidDir.path().toStdString(), "boot", boot);
    ASSERT_TRUE(device.plug());

    CommandRun r = flashKept(hidDir.path(), setup->settingsPath);
    EXPECT_EQ(r.exit, 1);
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("vexa2751k: flash: no firmware is kept;"))) << r.err.toStdString();

    keepSigned(key, testImage(), 13);
    r = flashKept(hidDir.path(), setup->settingsPath, {QStringLiteral("12")});
    EXPECT_EQ(r.exit, 1);
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("vexa2751k: flash: no firmware 12 is kept;"))) << r.err.toStdString();

    vexa::test::writeFile(keptFirmware().first().path, testImage() + ":00000001FF\n");
    r = flashKept(hidDir.path(), setup->settingsPath);
    EXPECT_EQ(r.exit, 1);
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("vexa2751k: flash: the kept firmware 13 could not be verified")))
        << r.err.toStdString();
    EXPECT_TRUE(device.received().empty()) << "nothing reaches the bootloader";
}

// --- the window ---

struct WindowCase {
    const char* name;
    bool kept;
    bool answer; // Yes to the box
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class WindowRecoveryTest : public ::testing::TestWithParam<WindowCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(key.valid());
        vexa::ui::setBoxHook([this](const vexa::ui::BoxRequest& r) {
            boxes << r.text;
            return GetParam().answer;
        });
        vexa::ui::setBeepHook([] {});
    }
    void TearDown() override
    {
        form.reset();
        vexa::ui::setBoxHook({});
        vexa::ui::setBeepHook({});
    }
    UserDataFolder data;
    MinisignKey key;
    QTemporaryDir hidDir;
    QStringList boxes;
    std::unique_ptr<TForm1> form;
};

TEST_P(WindowRecoveryTest, OneBoxForKeptFirmwareElseTheStatusLineSaysHow)
{
    const WindowCase& c = GetParam();
    auto s = vexa::test::makeSetup(nullptr, key);
    // The updater installed beside the program: it writes down how it was started.
    vexa::test::writeFile(s->path(updaterFileName()), vexa::test::standInUpdater());
    QFile::setPermissions(s->path(updaterFileName()), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (c.kept) {
        keepSigned(key, testImage(), 12);
        keepSigned(key, testImage(), 13);
    }
    vexa::emulator::BootloaderPersonality boot{vexa::emulator::BootloaderOptions{}};
    vexa::emulator::VirtualDevice device(hidDir.path().toStdString(), "boot", boot);
    ASSERT_TRUE(device.plug());
    Form1Options o;
    o.settingsFile = s->settingsPath;
    o.backend = vexa::hid::makeSocketBackend(hidDir.path().toStdString());
    form = std::make_unique<TForm1>(std::move(o));
    QLabel* status = controlsOf(*form).StatusPanels[0];

    if (c.kept) {
        ASSERT_TRUE(waitUntil([&] { return !boxes.isEmpty(); }, 10000));
        vexa::test::spin(300);
        ASSERT_EQ(boxes.size(), 1) << boxes.join(u'|').toStdString();
        EXPECT_TRUE(boxes.first().contains(QStringLiteral("Restore firmware 13, kept on this PC"))) << boxes.first().toStdString();
        EXPECT_EQ(status->text(), QStringLiteral("2751K in bootloader mode (left to the updater)"));
    } else {
        ASSERT_TRUE(waitUntil([&] { return status->text().contains(QStringLiteral("no firmware on this PC")); }, 10000))
            << status->text().toStdString();
        EXPECT_TRUE(controlsOf(*form).Memo1->lines().join(u'\n').contains(QStringLiteral("Tools > Update from folder...")));
        vexa::test::spin(300);
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
    }
    const QString ran = s->path(QStringLiteral("ran.txt"));
    if (c.kept && c.answer) {
        ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(ran) && readAll(ran).count('\n') >= 5; }, 10000));
        const QStringList lines = QString::fromUtf8(readAll(ran)).split(u'\n', Qt::SkipEmptyParts);
        ASSERT_GE(lines.size(), 4);
        EXPECT_EQ(lines.mid(0, 4), (QStringList{QStringLiteral("3"), QStringLiteral("English"), QStringLiteral("--image"),
                                                takeKeptFirmware(13, key.publicKeyText())->path}));
    } else {
        vexa::test::spin(500);
        EXPECT_FALSE(QFileInfo::exists(ran));
    }
    // The window itself never writes to a bootloader.
    EXPECT_TRUE(device.received().empty());

    // Plugged in again while nothing of ours runs: offered again; once the updater has it, not.
    boxes.clear();
    device.unplug();
    ASSERT_TRUE(waitUntil([&] { return status->text() == QStringLiteral("Waiting for device ...."); }, 10000));
    ASSERT_TRUE(device.plug());
    vexa::test::spin(1000);
    EXPECT_EQ(boxes.size(), c.kept && !c.answer ? 1 : 0) << boxes.join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Window, WindowRecoveryTest,
                         ::testing::Values(WindowCase{"KeptAccepted", true, true}, WindowCase{"KeptDeclined", true, false},
                                           WindowCase{"NothingKept", false, true}),
                         [](const ::testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

// The recovery starts the updater in the workstation's language, as an update does.
TEST(Recovery, TheUpdaterIsToldTheWorkstationsLanguage) {
    UserDataFolder data;
    MinisignKey key;
    ASSERT_TRUE(key.valid());
    auto s = vexa::test::makeSetup(nullptr, key);
    vexa::test::writeFile(s->path(updaterFileName()), vexa::test::standInUpdater());
    keepSigned(key, testImage(), 13);
    const QString image = takeKeptFirmware(13, key.publicKeyText())->path;
    for (const QString& language :
         {QStringLiteral("English"), QStringLiteral("German"), QStringLiteral("Hungarian")}) {
        vexa::test::Harness h(s->settings, 9999, {}, language);
        ASSERT_TRUE(h.updater->startRecovery(KeptFirmware{13, image}));
        EXPECT_EQ(h.started, (QList<QStringList>{
                                 {s->path(updaterFileName()), language, QStringLiteral("--image"), image}}));
    }
}

} // namespace

namespace {

// The Tools button owns the bottom-right corner; its menu holds the update entries.
TEST(ToolsMenu, UpdateEntriesAtTheBottomRight)
{
    UserDataFolder data;
    MinisignKey key;
    ASSERT_TRUE(key.valid());
    QStringList boxes;
    vexa::ui::setBoxHook([&boxes](const vexa::ui::BoxRequest& r) {
        boxes << r.text;
        return true;
    });
    QTemporaryDir hidDir;
    auto s = vexa::test::makeSetup(nullptr, key);
    Form1Options o;
    o.settingsFile = s->settingsPath;
    o.backend = vexa::hid::makeSocketBackend(hidDir.path().toStdString());
    auto form = std::make_unique<TForm1>(std::move(o));
    auto* button = form->findChild<QToolButton*>(QStringLiteral("ToolsButton"));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->geometry(), QRect(655, 450, 135, 22));
    EXPECT_EQ(button->menu(), form->toolsMenu());
    QStringList entries;
    for (QAction* a : form->toolsMenu()->actions())
        entries << a->text();
    // The update entries first; the other sections' entries follow them.
    EXPECT_EQ(entries.mid(0, 2), (QStringList{QStringLiteral("Update from folder..."), QStringLiteral("Restore previous version")}));
    EXPECT_EQ(entries.mid(2), QStringList{QStringLiteral("Settings...")});
    // No control of the window lies under it.
    for (QWidget* w : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w != button && w->isVisible() && !w->isWindow()) {
            EXPECT_FALSE(w->geometry().intersects(button->geometry())) << qPrintable(w->objectName());
        }
    }

    form->findChild<QAction*>(QStringLiteral("actRestorePreviousVersion"))->trigger();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.first().startsWith(QStringLiteral("There is no previous version"))) << boxes.first().toStdString();

    // From a folder: the outcome in one box.
    QTemporaryDir source;
    putSigned(source.path(), kDescriptorFileName, vexa::test::descriptorText(102, 0), &key);
    boxes.clear();
    form->updateFromFolder(source.path());
    EXPECT_EQ(boxes, QStringList{QStringLiteral("The folder holds nothing newer than this program and the tester.")});
    vexa::test::writeFile(source.filePath(kDescriptorFileName), vexa::test::descriptorText(103, 0));
    boxes.clear();
    form->updateFromFolder(source.path());
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.first().startsWith(QStringLiteral("The file \"version.ini\" could not be verified"))) << boxes.first().toStdString();
    form.reset();
    vexa::ui::setBoxHook({});
}

} // namespace
