// The tester link: which devices are testers, what it takes in each mode, what it tells the
// front end about plugging and refusals, and where the reports go.
#include "link/TesterLink.h"
#include "VirtualDevice.h"
#include "testsupport/TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

using namespace vexa;

namespace {

// A device personality whose identity sets only the product string; every other identity field
// keeps its default.
struct Plain : emulator::Personality {
    std::string product;
    explicit Plain(std::string p) : product(std::move(p)) {}
    // Echoes every output report's first data byte back as an input report.
    Action onOutputReport(const std::vector<uint8_t>& r) override
    {
        Action a;
        // Index 0 of the output report holds the report ID, so r[1] is the first data byte. A
        // report of one byte or less is echoed as zero.
        a.replies.push_back({{0, r.size() > 1 ? r[1] : uint8_t(0)}, 0});
        return a;
    }
    emulator::DeviceIdentity identity() const override
    {
        emulator::DeviceIdentity id;
        id.product = product;
        return id;
    }
};

// Every signal of a link, in order, as words.
struct Recorder {
    QStringList events;
    explicit Recorder(link::TesterLink& l)
    {
        // section('/', -1) keeps what follows the last slash, so the events name devices as the
        // tests named them, as in "openFailed locked".
        QObject::connect(&l, &link::TesterLink::openFailed, [this](const hid::HidDevice* d) {
            events.append(QStringLiteral("openFailed ") + QString::fromStdString(d->info().key).section('/', -1));
        });
        QObject::connect(&l, &link::TesterLink::testerFound, [this](hid::HidDevice* d) {
            events.append(QStringLiteral("found ") + QString::fromStdString(d->info().key).section('/', -1));
        });
        // The three Presence counts are written in a fixed order so that whole event lists can be
        // compared as strings.
        QObject::connect(&l, &link::TesterLink::noTester, [this](const link::Presence& p) {
            events.append(QStringLiteral("none bootloader=%1 normal=%2 unopenable=%3")
                              .arg(p.bootloader)
                              .arg(p.normal)
                              .arg(p.unopenable));
        });
        QObject::connect(&l, &link::TesterLink::stillHeld, [this](hid::HidDevice*) { events.append("still"); });
        QObject::connect(&l, &link::TesterLink::testerLost, [this] { events.append("lost"); });
    }
};

// Both tests need the vendor and product ids. Once the product id changes, the bootloader's
// product string alone makes neither a tester nor a bootloader.
TEST(TesterLink, TheIdsAndTheBootloaderProductAreTheTesters)
{
    hid::DeviceInfo info;
    info.vendorId = 0x04D8;
    info.productId = 0xF394;
    info.product = "Vexa 2751K";
    EXPECT_TRUE(link::isTester(info));
    EXPECT_FALSE(link::isBootloader(info));
    info.product = "USB HID Bootloader";
    EXPECT_TRUE(link::isBootloader(info));
    info.productId = 0xF395;
    EXPECT_FALSE(link::isTester(info));
    EXPECT_FALSE(link::isBootloader(info)) << "another product with the bootloader's string is no tester";
}

TEST(TesterLink, EachModeTakesItsTesterAndSaysWhatElseIsThere)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    Plain normal("Vexa 2751K"), locked("Vexa 2751K"), boot(link::kBootloaderProduct);
    emulator::VirtualDevice l(folder, "locked", locked), b(folder, "boot", boot);
    // Every open of "locked" fails with a permission refusal.
    l.setOpenError("permission-denied");
    ASSERT_TRUE(l.plug() && b.plug());

    link::TesterLink workstation(link::Mode::Normal, hid::makeSocketBackend(folder));
    Recorder w(workstation);
    workstation.lookForTester();
    // The locked device is counted as unopenable and not as normal, so normal=0 although its
    // product matches.
    EXPECT_EQ(w.events, QStringList({"openFailed locked", "none bootloader=1 normal=0 unopenable=1"}));
    EXPECT_FALSE(workstation.held());
    w.events.clear();
    workstation.lookForTester(); // a refused device is not tried again while it stays
    EXPECT_EQ(w.events, QStringList({"none bootloader=1 normal=0 unopenable=1"}));

    link::TesterLink flash(link::Mode::Bootloader, hid::makeSocketBackend(folder));
    Recorder f(flash);
    flash.lookForTester();
    // Only "found boot" is emitted: in bootloader mode the locked normal device produces no
    // openFailed.
    EXPECT_EQ(f.events, QStringList({"found boot"}));
    EXPECT_TRUE(flash.heldInBootloaderMode());
    f.events.clear();
    flash.lookForTester();
    // A second look while a device is held emits stillHeld instead of another testerFound.
    EXPECT_EQ(f.events, QStringList({"still"}));

    emulator::VirtualDevice n(folder, "normal", normal);
    ASSERT_TRUE(n.plug());
    w.events.clear();
    // Plugging "normal" reaches the link as devicesChanged. The look is made from that handler, so
    // the test waits for it instead of checking at once.
    QObject::connect(&workstation, &link::TesterLink::devicesChanged, [&] { workstation.lookForTester(); });
    ASSERT_TRUE(test::waitUntil([&] { return workstation.held(); }));
    EXPECT_EQ(w.events.last(), QStringLiteral("found normal"));
    EXPECT_FALSE(workstation.heldInBootloaderMode());
}

TEST(TesterLink, ReportsGoToTheSinkUntilTheTesterLeaves)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    Plain tester("Vexa 2751K");
    emulator::VirtualDevice d(folder, "t", tester);
    ASSERT_TRUE(d.plug());
    link::TesterLink l(link::Mode::Normal, hid::makeSocketBackend(folder));
    Recorder r(l);
    QList<QByteArray> reports;
    l.setReportSink([&](const QByteArray& data) { reports.append(data); });
    // Changes wait their turn: nothing is looked at until the deferral lets them through.
    std::vector<std::function<void()>> held;
    // The link hands its change handling over as a function. Storing it instead of calling it
    // keeps the link from looking.
    l.setChangeDeferral([&](std::function<void()> f) { held.push_back(std::move(f)); });
    QObject::connect(&l, &link::TesterLink::devicesChanged, [&] { l.lookForTester(); });
    ASSERT_TRUE(test::waitUntil([&] { return !held.empty(); }));
    // Nothing was recorded while the change was held back.
    EXPECT_TRUE(r.events.isEmpty());
    // Running the held function lets the lookup happen, and the tester is held as soon as it
    // returns.
    held.front()();
    ASSERT_TRUE(l.held());
    // A 65-byte report with ID 0 and first data byte 42. Plain echoes 42, and the sink's data
    // begins with it, so the reply's leading zero is not passed on.
    const uint8_t report[65] = {0, 42};
    ASSERT_EQ(l.writeReport(report, sizeof report), 65);
    ASSERT_TRUE(test::waitUntil([&] { return !reports.isEmpty(); }));
    EXPECT_EQ(quint8(reports.first().at(0)), 42);

    // An empty deferral lets the unplug be handled without being held back.
    l.setChangeDeferral({});
    d.unplug();
    ASSERT_TRUE(test::waitUntil([&] { return !r.events.isEmpty() && r.events.last() == QStringLiteral("lost"); }));
    EXPECT_EQ(l.device(), nullptr);
    // Once the tester is lost there is no device, and writing fails with -1.
    EXPECT_EQ(l.writeReport(report, sizeof report), -1);
}

TEST(Survey, ListsEveryTesterWithWhetherItOpens)
{
    QTemporaryDir dir;
    // This local Plain ignores every output report, so a.received() staying empty shows that the
    // survey wrote nothing.
    struct Plain : emulator::Personality {
        std::string product;
        explicit Plain(std::string p) : product(std::move(p)) {}
        Action onOutputReport(const std::vector<uint8_t>&) override { return {}; }
        emulator::DeviceIdentity identity() const override
        {
            emulator::DeviceIdentity id;
            id.product = product;
            return id;
        }
    } tester("Vexa 2751K"), locked("Vexa 2751K"), boot(link::kBootloaderProduct);
    const std::string folder = dir.path().toStdString();
    emulator::VirtualDevice a(folder, "a", tester), b(folder, "b", locked), c(folder, "c", boot);
    b.setOpenError("permission-denied");
    ASSERT_TRUE(a.plug() && b.plug() && c.plug());
    auto backend = hid::makeSocketBackend(folder);
    const auto list = link::surveyTesters(*backend);
    // All three devices are listed, the unopenable one included. The checks expect them in the
    // order a, b, c.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_TRUE(list[0].access.canOpen);
    EXPECT_FALSE(list[0].bootloader());
    // The refusal appears in the entry's reason instead of dropping the entry from the list.
    EXPECT_TRUE(list[1].access.reason.startsWith(QLatin1String("permission denied")));
    EXPECT_TRUE(list[2].access.canOpen);
    EXPECT_TRUE(list[2].bootloader());
    EXPECT_TRUE(a.received().empty()) << "opened and closed: nothing written";
}

// A backend whose devices never open, for the reason it is given.
struct RefusingBackend : hid::Backend {
    hid::OpenError refusal;
    std::vector<hid::DeviceInfo> enumerate() override { return {}; }
    std::unique_ptr<hid::Connection> open(const hid::DeviceInfo&, hid::OpenError& error) override
    {
        error = refusal;
        return nullptr;
    }
    bool watch(std::function<void()>, std::string&) override { return true; }
    const char* name() const override { return "refusing"; }
};

// reasonStart must begin the reason, and fixPart must appear somewhere in the one-line fix.
struct AccessCase {
    const char* name;
    hid::OpenError refusal;
    int reportLength;
    const char* reasonStart;
    const char* fixPart;
};

class DeviceAccess : public ::testing::TestWithParam<AccessCase> {};

TEST_P(DeviceAccess, TheReasonAndTheFixFitOnOneLine)
{
    const AccessCase& c = GetParam();
    RefusingBackend backend;
    backend.refusal = c.refusal;
    hid::DeviceInfo info;
    info.key = "/dev/hidraw-vexa-test";
    // Both report lengths are set, so the "length" case has an impossible length in each
    // direction.
    info.inputReportLength = info.outputReportLength = c.reportLength;
    const link::AccessCheck check = link::checkAccess(backend, info);
    EXPECT_FALSE(check.canOpen);
    EXPECT_TRUE(check.reason.startsWith(QLatin1String(c.reasonStart))) << check.reason.toStdString();
    EXPECT_TRUE(check.fix.contains(QLatin1String(c.fixPart))) << check.fix.toStdString();
    // The advice is checked to hold no line break, so it fits on one line.
    EXPECT_FALSE(check.fix.contains(QLatin1Char('\n')));
}

// Each refusal gives kind, errno and message. The permission reason carries the message in
// parentheses after its own words. The empty refusal still yields advice to plug in again. The
// length case fails on the report length before the refusal is ever reached.
INSTANTIATE_TEST_SUITE_P(
    Refusals, DeviceAccess,
    ::testing::Values(
        AccessCase{"permission", {hid::OpenErrorKind::PermissionDenied, EACCES, "Permission denied"}, 65,
                   "permission denied (Permission denied)", "sudo udevadm control --reload-rules && sudo udevadm trigger"},
        AccessCase{"busy", {hid::OpenErrorKind::Busy, EBUSY, "Device or resource busy"}, 65, "busy (", "close it"},
        AccessCase{"gone", {hid::OpenErrorKind::Gone, ENODEV, "No such device"}, 65, "gone (", "Plug it in again"},
        // A backend that fails without a reason still gets advice.
        AccessCase{"unexplained", {}, 65, "cannot be opened", "plug it in again"},
        // An impossible report length is refused before the device is opened at all.
        AccessCase{"length", {}, 1 << 20, "impossible report length", "not a working 2751K"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
