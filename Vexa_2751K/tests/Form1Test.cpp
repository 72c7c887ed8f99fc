/*
 * Drives the main window against an emulated tester on the fixture's socket folder and checks its
 * start view, device arrival and removal, the version query, the EEPROM dump, the reply timers,
 * the log file and how each reply is dispatched. Most tests call plugTester, then startForm, then
 * wait through waitUntil for the status panel or for firmware version 12 before they look at
 * controls, at the reports the device received or at the texts the box hook recorded. The Dispatch
 * suite skips the socket and hands raw reports straight to HidContDeviceData, one table row per
 * case. Tests that need a settled link wait for the version reply first, because any reply stops
 * Timer1.
 */
#include "Form1Fixture.h"

#include <QFile>
#include <QImage>
#include <QLocale>

using namespace vexa;
using vexa::test::Form1Fixture;
using vexa::test::waitUntil;

namespace {
// The isNull check keeps a missing pixmap from passing: two null pixmaps would convert to equal
// empty images.
bool sameImage(const QPixmap& a, const QString& resource)
{
    return !a.isNull() && a.toImage() == QPixmap(resource).toImage();
}
} // namespace

TEST_F(Form1Fixture, StartsInTheStartView)
{
    // The German locale is active only while the window is built, and later checks still expect a
    // point, so the version text is fixed at construction. The C locale is restored at once so
    // later tests are not affected.
    QLocale::setDefault(QLocale(QLocale::German)); // a comma locale still shows "Version 1.02"
    startForm();
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Vexa 2751K pressure tester"));
    EXPECT_EQ(form->size(), QSize(797, 509));
    EXPECT_EQ(controlsOf(*form).StatusPanels[1]->text(), QStringLiteral("Version 1.02"));
    EXPECT_TRUE(controlsOf(*form).StatusPanels[0]->text().isEmpty()) << "empty until the first device-change event";
    EXPECT_FALSE(controlsOf(*form).btnReaddata->isEnabled());
    EXPECT_FALSE(controlsOf(*form).btnReport->isEnabled());
    EXPECT_TRUE(controlsOf(*form).btnHome->isEnabled());
    EXPECT_FALSE(controlsOf(*form).Memo1->isVisibleTo(form.get()));
    EXPECT_FALSE(controlsOf(*form).pb1->isVisibleTo(form.get()));
    EXPECT_FALSE(controlsOf(*form).btnEEPROM->isVisibleTo(form.get()));
    EXPECT_FALSE(controlsOf(*form).btn1->isVisibleTo(form.get()));
    EXPECT_FALSE(controlsOf(*form).btn1->isEnabled());
    EXPECT_EQ(form->RadioGroup1ItemIndex(), 0);
    EXPECT_EQ(controlsOf(*form).imgUsb->size(), QSize(100, 34));
    EXPECT_TRUE(sameImage(controlsOf(*form).imgUsb->pixmap(), QStringLiteral(":/images/USB_LOGO_BN.png")));
    // Before any device event the log holds only its placeholder line.
    EXPECT_EQ(controlsOf(*form).Memo1->lines(), QStringList{QStringLiteral("Memo1")});

    // No tester: the first event says so, "Read data" stays off.
    ASSERT_TRUE(waitUntil([&] { return !controlsOf(*form).StatusPanels[0]->text().isEmpty(); }));
    // With no tester in the folder, the first device-change event is the one that fills the status
    // panel.
    EXPECT_EQ(controlsOf(*form).StatusPanels[0]->text(), QStringLiteral("Waiting for device ...."));
    EXPECT_TRUE(controlsOf(*form).Memo1->lines().contains(QStringLiteral("Waiting for device ....")));
    EXPECT_FALSE(controlsOf(*form).btnReaddata->isEnabled());
}

TEST_F(Form1Fixture, TesterAlreadyPluggedInIsFoundAndAskedForItsVersion)
{
    emulator::TesterOptions o;
    o.firmwareVersion = 12;
    plugTester(o);
    startForm();
    ASSERT_TRUE(waitConnected());
    EXPECT_TRUE(controlsOf(*form).btnReaddata->isEnabled());
    EXPECT_TRUE(sameImage(controlsOf(*form).imgUsb->pixmap(), QStringLiteral(":/images/USB_LOGO.png")));
    ASSERT_TRUE(waitUntil([&] { return form->model().session().deviceFirmwareVersion() == 12; }));
    EXPECT_FALSE(form->model().session().timer2().enabled());
    EXPECT_FALSE(form->model().firmwareUpdateStarted());

    // front() is the first output report sent. It is 65 bytes: byte 0 is zero, bytes 1 to 11 hold
    // the 11-character tag and bytes 12 to 64 are zero.
    const auto sent = device->received();
    ASSERT_FALSE(sent.empty());
    std::vector<uint8_t> expected(65, 0);
    const char* vers = "2751K_VERS|";
    std::copy(vers, vers + 11, expected.begin() + 1);
    EXPECT_EQ(sent.front(), expected) << "the version query with zero bytes after character 11";
    EXPECT_EQ(controlsOf(*form).Memo1->lines().value(0), QStringLiteral("Vexa tester detected ..."))
        << "the log is cleared on connection";
    EXPECT_TRUE(controlsOf(*form).Memo1->lines().value(1).startsWith(QStringLiteral("2751K_VERS| 12")));
}

TEST_F(Form1Fixture, UnplugAndReplug)
{
    plugTester();
    startForm();
    ASSERT_TRUE(waitConnected());
    device->unplug();
    ASSERT_TRUE(waitUntil([&] { return controlsOf(*form).StatusPanels[0]->text() == QStringLiteral("Waiting for device ...."); }));
    // Once the device is released the link holds no device at all, not a stale one.
    EXPECT_EQ(form->model().link().device(), nullptr);
    EXPECT_FALSE(controlsOf(*form).btnReaddata->isEnabled());
    EXPECT_TRUE(sameImage(controlsOf(*form).imgUsb->pixmap(), QStringLiteral(":/images/USB_LOGO_BN.png")));
    EXPECT_TRUE(controlsOf(*form).Memo1->lines().contains(QStringLiteral("Liberado!")));

    // Clearing here makes front() after the replug the new version query, not the one sent on the
    // first connection.
    device->clearReceived();
    ASSERT_TRUE(device->plug());
    ASSERT_TRUE(waitConnected());
    EXPECT_TRUE(controlsOf(*form).btnReaddata->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return !device->received().empty(); }));
    EXPECT_EQ(Form1Fixture::chars(device->received().front(), 11), QByteArray("2751K_VERS|"));
    EXPECT_EQ(controlsOf(*form).Memo1->lines().value(0), QStringLiteral("Vexa tester detected ..."));
}

TEST_F(Form1Fixture, ShortCommandAfterLongOneCarriesTheTail)
{
    // The emulator is set to ignore request 1, so the EEPROM request below is never answered.
    ASSERT_NO_FATAL_FAILURE(connectTesterSilentOnFirstRequest());
    form->btnEEPROMClick();
    // Stops Timer1 so its no-reply box cannot fire while the second command is sent.
    form->model().session().stopReplyTimers();
    form->setRadioGroup1ItemIndex(0);
    form->btnReaddataClick(); // "2751K_COMG" through SendCommand
    // Three reports go out: the version query, the unanswered EEPROM request, then COMG. The bytes
    // expected after the ten-character COMG tag are the tail of the longer EEPROM request, and
    // byte 18 is zero.
    ASSERT_TRUE(waitUntil([&] { return device->received().size() == 3; }));
    const auto last = device->received().back();
    EXPECT_EQ(last[0], 0);
    EXPECT_EQ(Form1Fixture::chars(last, 17), QByteArray("2751K_COMG|00000|"));
    EXPECT_EQ(last[18], 0);
}

TEST_F(Form1Fixture, NoReplyTimerShowsItsMessageAndEnablesReadData)
{
    ASSERT_NO_FATAL_FAILURE(connectTesterSilentOnFirstRequest());
    // Turned off by hand so the test can show that the no-reply path turns it back on.
    controlsOf(*form).btnReaddata->setEnabled(false);
    form->btnEEPROMClick();
    EXPECT_TRUE(form->model().session().timer1().enabled());
    // The 3000 ms limit bounds how long Timer1 may run before it shows its box.
    ASSERT_TRUE(waitUntil([&] { return !boxes.isEmpty(); }, 3000));
    EXPECT_EQ(boxes, QStringList{QStringLiteral("No data has been received!\r\nSelect USB>PC function in 2751K")});
    EXPECT_TRUE(controlsOf(*form).btnReaddata->isEnabled());
    EXPECT_FALSE(form->model().session().timer1().enabled());
}

TEST_F(Form1Fixture, MissingVersionReplyCountsAsFirmware11AndStartsTheUpdatePath)
{
    emulator::TesterOptions o;
    // Without a version reply, Timer2 expires, the version is taken as 11 and the firmware update
    // path starts.
    o.answerVersion = false;
    plugTester(o);
    startForm();
    ASSERT_TRUE(waitConnected());
    EXPECT_TRUE(form->model().session().timer2().enabled());
    ASSERT_TRUE(waitUntil([&] { return form->model().session().deviceFirmwareVersion() == 11; }, 3000));
    EXPECT_TRUE(form->model().firmwareUpdateStarted());
    EXPECT_FALSE(form->model().session().timer2().enabled());
    // A late reply still sets the version.
    feed(payload(QStringLiteral("2751K_VERS| 13")));
    EXPECT_EQ(form->model().session().deviceFirmwareVersion(), 13);
}

TEST_F(Form1Fixture, FullEepromDumpWrites2201Lines)
{
    plugTester();
    startForm();
    ASSERT_TRUE(waitConnected());
    ASSERT_TRUE(waitUntil([&] { return form->model().session().deviceFirmwareVersion() == 12; }));
    form->btnEEPROMClick();
    // Addresses 0 to 2200 give 2201 lines, one request and reply per address, hence the 30 s
    // limit.
    ASSERT_TRUE(waitUntil([&] { return controlsOf(*form).Memo1->lines().last().startsWith(QStringLiteral("2200 = ")); }, 30000));
    const QStringList lines = controlsOf(*form).Memo1->lines();
    // The first dump line is found by its exact text, the value right-aligned in five places,
    // because connection lines come before it.
    const qsizetype first = lines.indexOf(QStringLiteral("0 = ") + QStringLiteral("%1").arg(tester->eepromAt(0), 5));
    ASSERT_GE(first, 0);
    EXPECT_EQ(lines.size() - first, 2201);
    // Addresses 0, 275, ..., 2200 give nine samples, the last address included.
    for (int a = 0; a <= 2200; a += 275)
        EXPECT_EQ(lines[first + a], QStringLiteral("%1 = %2").arg(a).arg(tester->eepromAt(a), 5));
    EXPECT_FALSE(form->model().session().timer1().enabled()) << "no request after the last address";
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(form->model().session().eepromTable().at(2200), tester->eepromAt(2200));
}

TEST_F(Form1Fixture, HomeEnablesReadDataOnlyWithATesterHeld)
{
    startForm();
    ASSERT_TRUE(waitUntil([&] { return !controlsOf(*form).StatusPanels[0]->text().isEmpty(); }));
    // Enabled by hand so the test shows Home turns the report button off whether or not a tester
    // is held.
    controlsOf(*form).btnReport->setEnabled(true);
    form->btnHomeClick();
    EXPECT_FALSE(controlsOf(*form).btnReaddata->isEnabled());
    EXPECT_FALSE(controlsOf(*form).btnReport->isEnabled());

    plugTester();
    ASSERT_TRUE(waitConnected());
    controlsOf(*form).btnReaddata->setEnabled(false);
    controlsOf(*form).btnReport->setEnabled(true);
    form->btnHomeClick();
    EXPECT_TRUE(controlsOf(*form).btnReaddata->isEnabled());
    EXPECT_FALSE(controlsOf(*form).btnReport->isEnabled());
}

TEST_F(Form1Fixture, LogFileGetsEveryLogLine)
{
    const QString path = dir.filePath(QStringLiteral("service.log"));
    plugTester();
    startForm(path);
    ASSERT_TRUE(waitConnected());
    ASSERT_TRUE(waitUntil([&] { return form->model().session().deviceFirmwareVersion() == 12; }));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Every log line is written to the file, so splitting on newlines gives back each line for the
    // checks below.
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(QStringLiteral("Vexa tester detected ...")));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& l) { return l.startsWith("2751K_VERS| 12"); }));
}

// What each reply does to the link state, as a table.
struct DispatchCase {
    // Becomes the test's name suffix through the lambda at the end of INSTANTIATE_TEST_SUITE_P, so
    // it may use only letters, digits and underscores.
    const char* name;
    QByteArray data;
    qint32 versionAfter;   // DeviceFirmwareVersion after the reply (was 9999)
    bool timer2StillRuns;  // unknown replies do not stop the version timer
    int boxesShown;        // an unreadable field tells the user
};

class Dispatch : public Form1Fixture, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(Dispatch, EveryReplyStopsTimer1AndIsLogged)
{
    startForm();
    const auto& c = GetParam();
    // No tester is plugged: both timers are started by hand, and the reply comes only through
    // feed.
    form->btnEEPROMClick();                 // a request out: Timer1 runs
    form->model().session().queryVersion(); // the version query: Timer2 runs
    // Counting first makes lines[before] the raw reply, which is the first line logged for it.
    const qsizetype before = controlsOf(*form).Memo1->lines().size();
    feed(c.data);
    EXPECT_FALSE(form->model().session().timer1().enabled());
    EXPECT_EQ(form->model().session().timer2().enabled(), c.timer2StillRuns);
    ASSERT_GT(controlsOf(*form).Memo1->lines().size(), before);
    // Checking the length proves that zero padding is logged too: 64 characters for a padded reply
    // and 0 for the empty one, which still adds a line.
    EXPECT_EQ(controlsOf(*form).Memo1->lines()[before].size(), c.data.size()) << "the raw message, zero bytes included";
    EXPECT_EQ(form->model().session().deviceFirmwareVersion(), c.versionAfter);
    EXPECT_EQ(boxes.size(), c.boxesShown);
    // Stops Timer2, which unknown replies leave running, so it cannot fire after the checks.
    form->model().session().stopReplyTimers();
}

// Latin-1 text zero-padded to 64 bytes, the size of one input report's data.
static QByteArray pad(const char* text) { return Form1Fixture::payload(QString::fromLatin1(text)); }

// "011" reads as 11, and "1x2" keeps the old version but shows one box, while its known tag still
// stops Timer2. A lowercase tag, an unknown tag, short data, empty data or all 0xFF bytes count as
// unknown: Timer2 keeps running and no box is shown.
INSTANTIATE_TEST_SUITE_P(
    Table, Dispatch,
    ::testing::Values(DispatchCase{"version12", pad("2751K_VERS| 12"), 12, false, 0},
                      DispatchCase{"version_leading_zero", pad("2751K_VERS|011"), 11, false, 0},
                      DispatchCase{"version_unreadable", pad("2751K_VERS|1x2"), 9999, false, 1},
                      DispatchCase{"version_lowercase_tag", pad("2751k_VERS| 12"), 9999, true, 0},
                      DispatchCase{"unknown_tag", pad("2751K_ABCD| 12"), 9999, true, 0},
                      DispatchCase{"shorter_than_a_tag", QByteArray("2751K_VER"), 9999, true, 0},
                      DispatchCase{"empty", QByteArray(), 9999, true, 0},
                      DispatchCase{"all_ff", QByteArray(64, '\xFF'), 9999, true, 0},
                      DispatchCase{"eeprom_unreadable", pad("2751K_EEPR|  1a |0001"), 9999, true, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Form1Fixture, ServerFirmwareNewerThanTheTestersStartsTheUpdateOnce)
{
    startForm();
    // A server version of 13 against a tester reply of 12 triggers the update. The later reply of
    // 13 equals the server version, so it must add no second log line.
    form->model().session().setServerFirmwareVersion(13);
    feed(payload(QStringLiteral("2751K_VERS| 12")));
    EXPECT_TRUE(controlsOf(*form).Memo1->lines().contains(QStringLiteral("Actualizar 2751K !!!!")));
    EXPECT_TRUE(form->model().firmwareUpdateStarted());

    const auto updateCalls = [this] { return controlsOf(*form).Memo1->lines().count(QStringLiteral("Actualizar 2751K !!!!")); };
    const qsizetype calls = updateCalls();
    feed(payload(QStringLiteral("2751K_VERS| 13"))); // equal: nothing
    EXPECT_EQ(updateCalls(), calls);
}

TEST_F(Form1Fixture, SecondTesterIsTakenOnlyAtTheNextDeviceChange)
{
    plugTester();
    emulator::TesterPersonality other;
    emulator::VirtualDevice second(dir.path().toStdString(), "tester2", other);
    ASSERT_TRUE(second.plug());
    startForm();
    ASSERT_TRUE(waitConnected());
    ASSERT_TRUE(waitUntil([&] { return form->model().session().deviceFirmwareVersion() == 12; }));
    // The first listed tester is the one taken, so only it receives the version query.
    EXPECT_FALSE(device->received().empty()) << "the first listed tester is the one held";
    EXPECT_TRUE(second.received().empty());

    device->unplug();
    ASSERT_TRUE(waitUntil([&] { return form->model().link().device() == nullptr; }));
    // Gives the releasing event time to take the second tester in error before the check below.
    vexa::test::spin(100);
    EXPECT_EQ(controlsOf(*form).StatusPanels[0]->text(), QStringLiteral("Waiting for device ...."));
    EXPECT_TRUE(second.received().empty()) << "no new check-out in the releasing event";

    // Any later change of the device list takes the other tester.
    emulator::TesterPersonality thirdTester;
    emulator::VirtualDevice third(dir.path().toStdString(), "zz-third", thirdTester);
    ASSERT_TRUE(third.plug());
    ASSERT_TRUE(waitConnected());
    // The next device-list change takes a tester again, and the proof is the version query
    // arriving at the second tester.
    ASSERT_TRUE(waitUntil([&] { return !second.received().empty(); }));
    EXPECT_EQ(Form1Fixture::chars(second.received().front(), 11), QByteArray("2751K_VERS|"));
    // Drops the window before the local devices go out of scope. Otherwise TearDown would destroy
    // it after the VirtualDevices it may still hold.
    form.reset();
}

TEST_F(Form1Fixture, OtherDeviceChangesKeepTheHeldTester)
{
    plugTester();
    startForm();
    ASSERT_TRUE(waitConnected());
    // A device with another vendor and product that never replies; plugging it changes the device
    // list without offering a tester.
    struct Mouse : emulator::Personality {
        Action onOutputReport(const std::vector<uint8_t>&) override { return {}; }
        emulator::DeviceIdentity identity() const override
        {
            emulator::DeviceIdentity id;
            id.vendorId = 0x046D;
            id.productId = 0xC077;
            id.product = "Mouse";
            return id;
        }
    } mouse;
    emulator::VirtualDevice m(dir.path().toStdString(), "mouse", mouse);
    ASSERT_TRUE(m.plug());
    // This log line shows the change was handled while the held tester was kept, with its status
    // and button unchanged.
    ASSERT_TRUE(waitUntil([&] {
        return controlsOf(*form).Memo1->lines().contains(QStringLiteral("Ya está conectado Vexa 2751K"));
    }));
    EXPECT_EQ(controlsOf(*form).StatusPanels[0]->text(), QStringLiteral("2751K connected"));
    EXPECT_TRUE(controlsOf(*form).btnReaddata->isEnabled());
    // Destroyed here for the same reason as above: the local mouse device must outlive the window.
    form.reset();
}
