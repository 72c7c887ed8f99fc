// The window with testers it must not use: one it cannot open, one in bootloader mode, and
// device changes that come while a box is open.
#include "BootloaderPersonality.h"
#include "Form1Fixture.h"

#include <QEventLoop>
#include <QImage>
#include <QTimer>

using namespace vexa;
using vexa::test::Form1Fixture;
using vexa::test::waitUntil;

namespace {
bool greyLogo(const TForm1& form)
{
    return controlsOf(form).imgUsb->pixmap().toImage() == QPixmap(QStringLiteral(":/images/USB_LOGO_BN.png")).toImage();
}
} // namespace

TEST_F(Form1Fixture, TesterThatCannotBeOpenedIsReportedOncePerPlugInAndNeverUsed)
{
    tester = std::make_unique<emulator::TesterPersonality>();
    device = std::make_unique<emulator::VirtualDevice>(dir.path().toStdString(), "tester", *tester);
    device->setOpenError("permission-denied");
    ASSERT_TRUE(device->plug());
    startForm();
    ASSERT_TRUE(waitUntil([&] { return !boxes.isEmpty(); }));
    EXPECT_EQ(controlsOf(*form).StatusPanels[0]->text(), QStringLiteral("2751K found but cannot be opened"));
    EXPECT_TRUE(greyLogo(*form));
    EXPECT_EQ(form->model().link().device(), nullptr);
    EXPECT_FALSE(controlsOf(*form).btnReaddata->isEnabled());
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(
        QStringLiteral("The 2751K tester was found but cannot be opened: permission denied (Permission denied).")));
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("sudo udevadm control --reload-rules")));
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("plug it in again")));
    EXPECT_TRUE(controlsOf(*form).Memo1->lines().contains(
        QStringLiteral("2751K cannot be opened: permission denied (Permission denied)")));

    // No version query, no firmware gate, no update: not even after the version time-out.
    EXPECT_FALSE(form->model().session().timer2().enabled());
    vexa::test::spin(2300);
    EXPECT_EQ(form->model().session().deviceFirmwareVersion(), 9999);
    EXPECT_FALSE(form->model().firmwareUpdateStarted());
    EXPECT_TRUE(device->received().empty());

    // Another device change: no second box for the same plug-in.
    struct Mouse : emulator::Personality {
        Action onOutputReport(const std::vector<uint8_t>&) override { return {}; }
        emulator::DeviceIdentity identity() const override
        {
            emulator::DeviceIdentity id;
            id.productId = 0x1234;
            id.product = "Mouse";
            return id;
        }
    } mouse;
    emulator::VirtualDevice m(dir.path().toStdString(), "mouse", mouse);
    ASSERT_TRUE(m.plug());
    vexa::test::spin(300);
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_EQ(controlsOf(*form).StatusPanels[0]->text(), QStringLiteral("2751K found but cannot be opened"));

    // Plugged in again: told again; and once the rule is in place it connects.
    device->unplug();
    ASSERT_TRUE(waitUntil([&] { return controlsOf(*form).StatusPanels[0]->text() == QStringLiteral("Waiting for device ...."); }));
    ASSERT_TRUE(device->plug());
    ASSERT_TRUE(waitUntil([&] { return boxes.size() == 2; }));
    device->unplug();
    ASSERT_TRUE(waitUntil([&] { return controlsOf(*form).StatusPanels[0]->text() == QStringLiteral("Waiting for device ...."); }));
    device->setOpenError({});
    ASSERT_TRUE(device->plug());
    ASSERT_TRUE(waitConnected());
    ASSERT_TRUE(waitUntil([&] { return form->model().session().deviceFirmwareVersion() == 12; }));
    EXPECT_EQ(boxes.size(), 2);
}

TEST_F(Form1Fixture, TesterInBootloaderModeIsLeftToTheUpdater)
{
    emulator::BootloaderPersonality bootloader;
    emulator::VirtualDevice boot(dir.path().toStdString(), "boot", bootloader);
    ASSERT_TRUE(boot.plug());
    startForm();
    ASSERT_TRUE(waitUntil([&] { return !controlsOf(*form).StatusPanels[0]->text().isEmpty(); }));
    EXPECT_EQ(controlsOf(*form).StatusPanels[0]->text(), QStringLiteral("2751K in bootloader mode (left to the updater)"));
    EXPECT_TRUE(controlsOf(*form).Memo1->lines().contains(QStringLiteral("A 2751K in bootloader mode is present: left to the updater")));
    EXPECT_EQ(form->model().link().device(), nullptr);
    EXPECT_FALSE(controlsOf(*form).btnReaddata->isEnabled());
    EXPECT_TRUE(greyLogo(*form));
    EXPECT_FALSE(form->model().session().timer2().enabled());
    vexa::test::spin(300);
    EXPECT_TRUE(boot.received().empty()) << "nothing is sent to the bootloader";
    EXPECT_TRUE(boxes.isEmpty());
    for (const hid::HidDevice* d : form->model().link().controller().devices())
        EXPECT_FALSE(d->checkedOut());

    // A tester in normal mode beside it is taken as always.
    plugTester();
    ASSERT_TRUE(waitConnected());
    ASSERT_TRUE(waitUntil([&] { return form->model().session().deviceFirmwareVersion() == 12; }));
    EXPECT_TRUE(boot.received().empty());
}

// The tester is unplugged and plugged in again while the no-reply box is open: once the box has
// closed, the tester is found again and asked for its version.
TEST_F(Form1Fixture, TesterRepluggedWhileABoxIsOpenIsFoundAgain)
{
    ASSERT_NO_FATAL_FAILURE(connectTesterSilentOnFirstRequest());
    bool replugged = false;
    ui::setBoxHook([&](const ui::BoxRequest& r) {
        boxes.append(r.text);
        if (!std::exchange(replugged, true)) {
            device->unplug();
            EXPECT_TRUE(device->plug());
            vexa::test::spin(400); // the box's own event loop
            EXPECT_NE(form->model().link().device(), nullptr) << "the window waits for the box before it releases";
        }
        return true;
    });
    device->clearReceived();
    form->btnEEPROMClick(); // unanswered: the no-reply box comes after a second
    ASSERT_TRUE(waitUntil([&] { return replugged; }, 3000));
    ASSERT_TRUE(waitUntil([&] {
        const auto sent = device->received();
        return std::any_of(sent.begin(), sent.end(),
                           [](const auto& r) { return Form1Fixture::chars(r, 11) == QByteArray("2751K_VERS|"); });
    })) << "the tester that came back is asked for its version";
    EXPECT_EQ(controlsOf(*form).StatusPanels[0]->text(), QStringLiteral("2751K connected"));
    EXPECT_TRUE(form->model().testerHeld());
}

TEST_F(Form1Fixture, StatusPanelsSitSideBySide)
{
    startForm();
    EXPECT_EQ(controlsOf(*form).StatusPanels[0]->mapTo(form.get(), QPoint(0, 0)), QPoint(0, 509 - 19));
    EXPECT_EQ(controlsOf(*form).StatusPanels[0]->width(), 675);
    EXPECT_EQ(controlsOf(*form).StatusPanels[1]->mapTo(form.get(), QPoint(0, 0)).x(), 675);
    EXPECT_EQ(controlsOf(*form).StatusPanels[1]->width(), 150);
}

// A close request followed at once by work that waits in an event loop of its own (as the update
// code does for its logout after a transfer): the program still ends.
TEST_F(Form1Fixture, CloseRequestEndsTheProgramEvenWhenAnEventLoopStartsRightAfterIt)
{
    Form1Options o;
    o.backend = hid::makeSocketBackend(dir.path().toStdString());
    o.settingsFile = dir.filePath(QStringLiteral("settings.ini"));
    o.endsProgram = true;
    form = std::make_unique<TForm1>(std::move(o));
    form->show();
    QTimer::singleShot(50, form.get(), [this] {
        // Queued before the close, so it runs before Qt's posted quit.
        QMetaObject::invokeMethod(
            qApp,
            [] {
                QEventLoop wait;
                QTimer::singleShot(20, &wait, &QEventLoop::quit);
                wait.exec();
            },
            Qt::QueuedConnection);
        form->close();
    });
    QTimer::singleShot(3000, [] { QCoreApplication::exit(1); }); // the close was lost
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(form->isVisible());
}
