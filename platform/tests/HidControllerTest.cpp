/*
 * Drives hid::HidController through the socket backend against emulated devices in a temporary
 * folder, and sometimes against hand-made sockets or description files with nothing behind them.
 * Each test first plugs its devices in, then builds the controller with start(). It then checks a
 * device out by vendor 1240 and product 62356, writes reports, watches the deviceChange and
 * deviceData signals, and checks the device back in. The order matters: a device plugged in before
 * start() is found by the first scan, while one plugged in later is found through change notices
 * or, without them, by rereading the list. CheckIn nulls the caller's pointer, and it is what
 * finally destroys a device that has left.
 */
#include "hid/HidController.h"
#include "testsupport/TestSupport.h"
#include "VirtualDevice.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <functional>

using namespace vexa;
using vexa::test::waitUntil;

namespace {

// A device whose answer to each output report is given by the test.
class Scripted : public emulator::Personality {
public:
    // The default product ID 62356 is the one every checkout in this file asks for, so a Scripted
    // built without arguments is found by them; another pid, such as 0x1234, makes a device the
    // lookup must pass over.
    explicit Scripted(uint16_t pid = 62356, std::string product = "Scripted") : m_pid(pid), m_product(product) {}
    // script is public so a test can replace it before plugging in; the default answers each
    // output report with one reply carrying the same bytes, which is what ReportsTravelWhole reads
    // back as deviceData.
    std::function<Action(const std::vector<uint8_t>&)> script = [](const std::vector<uint8_t>& r) {
        Action a;
        a.replies.push_back({r, 0}); // echo
        return a;
    };
    // Each output report goes to whatever script holds at that moment, so assigning script changes
    // the answers from then on.
    Action onOutputReport(const std::vector<uint8_t>& r) override { return script(r); }
    // Only the product ID and product string are set here; every other identity field keeps the
    // value DeviceIdentity starts with.
    emulator::DeviceIdentity identity() const override
    {
        emulator::DeviceIdentity id;
        id.productId = m_pid;
        id.product = m_product;
        return id;
    }

private:
    uint16_t m_pid;
    std::string m_product;
};

// Builds a 65-byte report with the given head bytes at the start and zeros after, byte 0 being the
// report ID slot; report({0, 'x'}) is 0, 'x' and then 63 zeros.
std::vector<uint8_t> report(std::initializer_list<uint8_t> head)
{
    std::vector<uint8_t> r(65, 0);
    std::copy(head.begin(), head.end(), r.begin());
    return r;
}

// The temporary folder is where both the emulated devices and the socket backend look, so every
// device and description a test makes must go through folder() or dir.
struct Fixture : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<hid::HidController> controller;
    void start()
    {
        // The controller is made here and not in the fixture's constructor, so each test decides
        // which devices already exist before the first scan.
        controller = std::make_unique<hid::HidController>(hid::makeSocketBackend(dir.path().toStdString()));
    }
    std::string folder() const { return dir.path().toStdString(); }
};

} // namespace

TEST_F(Fixture, DeviceAlreadyPresentIsAnnouncedShortlyAfterStartAndCheckedOutOnce)
{
    Scripted p;
    emulator::VirtualDevice device(folder(), "tester", p);
    ASSERT_TRUE(device.plug());
    start();
    QSignalSpy changes(controller.get(), &hid::HidController::deviceChange);
    ASSERT_TRUE(changes.wait(2000));
    // The extra 100 ms lets any further deviceChange arrive, so a count of one shows the first
    // scan is announced once, not once per device found.
    vexa::test::spin(100);
    EXPECT_EQ(changes.count(), 1);

    hid::HidDevice* held = nullptr;
    // A successful checkout fills held and marks the device taken; the same IDs then fail, leaving
    // second null, until CheckIn nulls held and frees the device again.
    ASSERT_TRUE(controller->CheckOutByID(held, 1240, 62356));
    EXPECT_EQ(held->productName(), QStringLiteral("Scripted"));
    // The length counts the report ID byte, matching the 65-byte reports that report() builds.
    EXPECT_EQ(held->outputReportLength(), 65);
    EXPECT_TRUE(held->pluggedIn());
    hid::HidDevice* second = nullptr;
    EXPECT_FALSE(controller->CheckOutByID(second, 1240, 62356)) << "a checked-out device is not taken twice";
    EXPECT_EQ(second, nullptr);
    controller->CheckIn(held);
    EXPECT_EQ(held, nullptr);
    EXPECT_TRUE(controller->CheckOutByID(second, 1240, 62356)) << "checked in: available again";
    controller->CheckIn(second);
}

TEST_F(Fixture, ADeviceArrivingDuringStartUpGivesStillOneFirstEvent)
{
    start();
    QSignalSpy changes(controller.get(), &hid::HidController::deviceChange);
    Scripted p;
    emulator::VirtualDevice device(folder(), "tester", p);
    ASSERT_TRUE(device.plug()); // well inside the first 50 ms
    ASSERT_TRUE(changes.wait(2000));
    // Waiting 200 ms past the first event shows that a plug-in during start-up is folded into that
    // event instead of raising a second one.
    vexa::test::spin(200);
    EXPECT_EQ(changes.count(), 1);
    hid::HidDevice* held = nullptr;
    EXPECT_TRUE(controller->CheckOutByID(held, 1240, 62356)) << "the event announces the newcomer";
    controller->CheckIn(held);
}

TEST_F(Fixture, OnlyBothIdsMatchAndTheFirstListedIsTaken)
{
    // The names a-, b- and c- give the listing order the test relies on: a-other has a different
    // product ID and is skipped, each checkout takes the first free match, First and then Second,
    // and a third finds none left.
    Scripted other(0x1234, "Other"), first(62356, "First"), second(62356, "Second");
    emulator::VirtualDevice d0(folder(), "a-other", other), d1(folder(), "b-first", first),
        d2(folder(), "c-second", second);
    ASSERT_TRUE(d0.plug() && d1.plug() && d2.plug());
    start();
    hid::HidDevice *x = nullptr, *y = nullptr, *z = nullptr;
    ASSERT_TRUE(controller->CheckOutByID(x, 1240, 62356));
    EXPECT_EQ(x->productName(), QStringLiteral("First"));
    ASSERT_TRUE(controller->CheckOutByID(y, 1240, 62356));
    EXPECT_EQ(y->productName(), QStringLiteral("Second"));
    EXPECT_FALSE(controller->CheckOutByID(z, 1240, 62356));
    controller->CheckIn(x);
    controller->CheckIn(y);
}

TEST_F(Fixture, ReportsTravelWhole)
{
    Scripted p;
    emulator::VirtualDevice device(folder(), "tester", p);
    ASSERT_TRUE(device.plug());
    start();
    hid::HidDevice* held = nullptr;
    ASSERT_TRUE(controller->CheckOutByID(held, 1240, 62356));
    QSignalSpy data(controller.get(), &hid::HidController::deviceData);

    // Trace: out is 0, 'A', 'B', 0xFF, 0x80 and 60 zeros; writeReport returns 65, the device
    // records exactly those bytes, and the echo comes back as deviceData with report ID 0 in
    // argument 1 and the 64 data bytes in argument 2. Bytes with the high bit set arrive
    // unchanged.
    const auto out = report({0, 'A', 'B', 0xFF, 0x80});
    EXPECT_EQ(held->writeReport(out.data(), out.size()), 65);
    ASSERT_TRUE(data.wait(2000));
    ASSERT_EQ(device.received().size(), 1u);
    EXPECT_EQ(device.received()[0], out);
    EXPECT_EQ(data[0][1].value<quint8>(), 0);
    const QByteArray payload = data[0][2].toByteArray();
    EXPECT_EQ(payload.size(), 64) << "trailing zero bytes are kept";
    EXPECT_EQ(payload.left(4), QByteArray("AB\xFF\x80", 4));
    controller->CheckIn(held);
}

TEST_F(Fixture, ReaderWaitsUntilTheHandlerHasReturned)
{
    Scripted p;
    // Every output report draws five replies, numbered 1 to 5 in their first data byte, so the
    // order in which deviceData delivers them can be checked.
    p.script = [](const std::vector<uint8_t>&) {
        emulator::Personality::Action a;
        for (uint8_t i = 1; i <= 5; ++i)
            a.replies.push_back({report({0, i}), 0});
        return a;
    };
    emulator::VirtualDevice device(folder(), "tester", p);
    ASSERT_TRUE(device.plug());
    start();
    hid::HidDevice* held = nullptr;
    ASSERT_TRUE(controller->CheckOutByID(held, 1240, 62356));

    int depth = 0, maxDepth = 0;
    std::vector<int> order;
    // Passing controller as the context object makes the lambda run on the controller's thread;
    // depth counts how many of these calls are active at once.
    QObject::connect(controller.get(), &hid::HidController::deviceData, controller.get(),
                     [&](hid::HidDevice*, quint8, const QByteArray& d) {
                         ++depth;
                         maxDepth = std::max(maxDepth, depth);
                         order.push_back(d[0]);
                         // A handler that lets the event loop run (as a modal box does) must not
                         // see the next report before it returns.
                         vexa::test::spin(30);
                         --depth;
                     });
    const auto out = report({0, 'x'});
    held->writeReport(out.data(), out.size());
    ASSERT_TRUE(waitUntil([&] { return order.size() == 5; }, 5000));
    // A maxDepth of 1 means no report was delivered while an earlier handler sat inside spin(30),
    // and order shows that nothing was lost or reordered either.
    EXPECT_EQ(maxDepth, 1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5}));
    controller->CheckIn(held);
}

TEST_F(Fixture, UnplugMarksTheDeviceGoneAndReplugBringsANewOne)
{
    Scripted p;
    emulator::VirtualDevice device(folder(), "tester", p);
    ASSERT_TRUE(device.plug());
    start();
    QSignalSpy changes(controller.get(), &hid::HidController::deviceChange);
    ASSERT_TRUE(changes.wait(2000));
    hid::HidDevice* held = nullptr;
    ASSERT_TRUE(controller->CheckOutByID(held, 1240, 62356));

    changes.clear();
    device.unplug();
    ASSERT_TRUE(waitUntil([&] { return changes.count() >= 1; }));
    vexa::test::spin(100);
    EXPECT_EQ(changes.count(), 1) << "one event per change, whether the socket or the file told first";
    // After the unplug, the held object stays valid but reports itself unplugged, its writes
    // return -1, and CheckOutByID no longer offers it.
    EXPECT_FALSE(held->pluggedIn());
    EXPECT_EQ(held->writeReport(report({0}).data(), 65), -1);
    hid::HidDevice* none = nullptr;
    EXPECT_FALSE(controller->CheckOutByID(none, 1240, 62356));
    controller->CheckIn(held); // destroys the departed device
    EXPECT_TRUE(controller->devices().empty());

    changes.clear();
    // Plugging in again makes a new entry in the list, since the old object was destroyed at
    // check-in.
    ASSERT_TRUE(device.plug());
    ASSERT_TRUE(waitUntil([&] { return changes.count() >= 1; }));
    ASSERT_TRUE(controller->CheckOutByID(held, 1240, 62356));
    EXPECT_TRUE(held->pluggedIn());
    controller->CheckIn(held);
}

TEST_F(Fixture, CheckInFromInsideTheDataHandlerDoesNotHang)
{
    Scripted p;
    emulator::VirtualDevice device(folder(), "tester", p);
    ASSERT_TRUE(device.plug());
    start();
    hid::HidDevice* held = nullptr;
    ASSERT_TRUE(controller->CheckOutByID(held, 1240, 62356));
    bool handled = false;
    QObject::connect(controller.get(), &hid::HidController::deviceData, controller.get(),
                     [&](hid::HidDevice*, quint8, const QByteArray&) {
                         // This checks in the device whose report is being delivered, from inside
                         // that delivery; the test fails by timeout if the call does not return,
                         // and held is nulled as usual.
                         controller->CheckIn(held);
                         handled = true;
                     });
    held->writeReport(report({0, 1}).data(), 65);
    ASSERT_TRUE(waitUntil([&] { return handled; }));
    EXPECT_EQ(held, nullptr);
}

// How each kind of open failure comes out of the controller: not held, the reason kept, tried once
// per plug-in.
struct OpenFailureCase {
    const char* name;
    const char* played; // "open_error" of the description
    hid::OpenErrorKind kind;
    // The message the controller is expected to keep for the failure, paired with its kind in each
    // case.
    const char* systemText;
};

// Joins the fixture to a parameter so that the one test body runs once for each case listed in
// INSTANTIATE_TEST_SUITE_P.
class OpenFailure : public Fixture, public ::testing::WithParamInterface<OpenFailureCase> {};

TEST_P(OpenFailure, DeviceIsNotHeldAndFailsOncePerPlugIn)
{
    const auto& c = GetParam();
    Scripted p;
    emulator::VirtualDevice device(folder(), "tester", p);
    // The error is set before plugging in, so the controller's first open attempt already fails.
    device.setOpenError(c.played);
    ASSERT_TRUE(device.plug());
    start();
    QSignalSpy changes(controller.get(), &hid::HidController::deviceChange);
    ASSERT_TRUE(changes.wait(2000));

    hid::HidDevice* held = nullptr;
    std::vector<hid::HidDevice*> failures;
    // Given a failures vector, CheckOutByID also returns the devices it tried and could not open;
    // the failed device is not checked out, keeps its error, and is never sent a report.
    EXPECT_FALSE(controller->CheckOutByID(held, 1240, 62356, &failures));
    EXPECT_EQ(held, nullptr);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_FALSE(failures[0]->checkedOut());
    EXPECT_EQ(failures[0]->openError().kind, c.kind);
    EXPECT_EQ(failures[0]->openError().systemText, c.systemText);
    EXPECT_TRUE(device.received().empty());

    failures.clear();
    EXPECT_FALSE(controller->CheckOutByID(held, 1240, 62356, &failures));
    EXPECT_TRUE(failures.empty()) << "not tried again while it stays plugged in";

    // Plugged in again, and now it opens.
    device.unplug();
    // The unplug must be seen before the error is cleared, so that the replugged device counts as
    // a new plug-in and is tried afresh.
    ASSERT_TRUE(waitUntil([&] { return controller->devices().empty(); }));
    device.setOpenError({});
    ASSERT_TRUE(device.plug());
    ASSERT_TRUE(waitUntil([&] { return !controller->devices().empty(); }));
    EXPECT_TRUE(controller->CheckOutByID(held, 1240, 62356, &failures));
    EXPECT_TRUE(failures.empty());
    controller->CheckIn(held);
}

// The last argument names each instance after its case, so results show the failure kind, for
// example "permission", in the test name.
INSTANTIATE_TEST_SUITE_P(
    Kinds, OpenFailure,
    ::testing::Values(OpenFailureCase{"permission", "permission-denied", hid::OpenErrorKind::PermissionDenied,
                                      "Permission denied"},
                      OpenFailureCase{"busy", "busy", hid::OpenErrorKind::Busy, "Device or resource busy"},
                      OpenFailureCase{"gone", "gone", hid::OpenErrorKind::Gone, "No such device"},
                      OpenFailureCase{"other", "other", hid::OpenErrorKind::Other, "Input/output error"}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {
// Writes a bare stem.json description with no socket behind it. An ASSERT inside a void helper
// only leaves the helper, so the calling test carries on if the file cannot be opened.
void writeDescription(const QTemporaryDir& dir, const QString& stem, const QByteArray& json)
{
    QFile f(dir.filePath(stem + QStringLiteral(".json")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(json);
}
} // namespace

TEST_F(Fixture, DescriptionWithoutASocketIsADeviceThatLeft)
{
    writeDescription(dir, QStringLiteral("ghost"), R"({"vendor_id": 1240, "product_id": 62356, "product": "Ghost",
        "output_report_length": 65, "input_report_length": 65})");
    // A cut-off JSON text: the controller leaves it out of the list, so only the ghost is counted.
    writeDescription(dir, QStringLiteral("broken"), "{\"vendor_id\": 12");
    start();
    ASSERT_EQ(controller->devices().size(), 1u) << "a description that does not parse is no device";
    hid::HidDevice* held = nullptr;
    std::vector<hid::HidDevice*> failures;
    EXPECT_FALSE(controller->CheckOutByID(held, 1240, 62356, &failures));
    ASSERT_EQ(failures.size(), 1u);
    // With no socket behind the description, the open fails as Gone, the same kind given to a
    // device that has left.
    EXPECT_EQ(failures[0]->openError().kind, hid::OpenErrorKind::Gone);
}

// A device that listens but never takes a connection (its backlog full): opening it gives up
// within the time limit instead of holding the caller for as long as the device stays.
TEST_F(Fixture, DeviceThatNeverAcceptsCannotBeOpenedWithinTheTimeLimit)
{
    const QString sock = dir.filePath(QStringLiteral("deaf.sock"));
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, sock.toLocal8Bit().constData(), sizeof addr.sun_path - 1);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    // A backlog of 0 lets the kernel queue only a few connections, and accept is never called.
    ASSERT_EQ(::listen(listener, 0), 0);
    // Fill the backlog: the next connect would block.
    std::vector<int> queued;
    // Up to 16 non-blocking connects fill the backlog; the loop stops at the first one that fails,
    // and keeps that socket too so that every one is closed at the end.
    for (int i = 0; i < 16; ++i) {
        const int c = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        const int r = ::connect(c, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        queued.push_back(c);
        if (r != 0)
            break;
    }
    writeDescription(dir, QStringLiteral("deaf"), R"({"vendor_id": 1240, "product_id": 62356, "product": "Deaf",
        "output_report_length": 65, "input_report_length": 65})");
    start();
    hid::HidDevice* held = nullptr;
    std::vector<hid::HidDevice*> failures;
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(controller->CheckOutByID(held, 1240, 62356, &failures));
    const qint64 took = clock.elapsed();
    // The open must last about kOpenTimeoutMs: no less than 100 ms under it, and no more than 3 s
    // over it.
    EXPECT_GE(took, hid::kOpenTimeoutMs - 100);
    EXPECT_LE(took, hid::kOpenTimeoutMs + 3000) << "the open gives up at its time limit";
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0]->openError().kind, hid::OpenErrorKind::Other);
    // A timed-out open is reported as kind Other, with ETIMEDOUT as the system error.
    EXPECT_EQ(failures[0]->openError().systemError, ETIMEDOUT);
    EXPECT_NE(failures[0]->openError().systemText.find("did not take the connection within 2 s"), std::string::npos)
        << failures[0]->openError().systemText;
    for (int c : queued)
        ::close(c);
    ::close(listener);
}

// The product string reaches logs and terminals ("Ya está conectado ..."): its control
// characters are written escaped, the rest as the device gave it.
TEST_F(Fixture, ProductStringsAreShownWithTheirControlCharactersEscaped)
{
    // The product holds control characters, one of them above 0x7f, and a non-ASCII letter;
    // productName writes each control character as \x followed by two hex digits, and leaves ñ and
    // the plain text as given.
    writeDescription(dir, QStringLiteral("a"), R"({"vendor_id": 1240, "product_id": 62356,
        "product": "Vexa\u001b]0;x\u0007 2751K \u009b2J ñ", "output_report_length": 65, "input_report_length": 65})");
    writeDescription(dir, QStringLiteral("b"), R"({"vendor_id": 1240, "product_id": 62356,
        "product": "USB HID Bootloader", "output_report_length": 65, "input_report_length": 65})");
    start();
    // A description alone is enough for a device to be listed, and devices() keeps the order a,
    // then b.
    ASSERT_EQ(controller->devices().size(), 2u);
    EXPECT_EQ(controller->devices()[0]->productName(), QStringLiteral("Vexa\\x1b]0;x\\x07 2751K \\x9b2J ñ"));
    EXPECT_EQ(controller->devices()[1]->productName(), QStringLiteral("USB HID Bootloader"));
}

TEST_F(Fixture, ImpossibleReportLengthIsNotTakenButTheNextDeviceIs)
{
    // Listed first, and would ask for a 2 GiB buffer.
    writeDescription(dir, QStringLiteral("a-huge"), R"({"vendor_id": 1240, "product_id": 62356, "product": "Huge",
        "output_report_length": 65, "input_report_length": 2147483647})");
    Scripted p;
    emulator::VirtualDevice device(folder(), "b-tester", p);
    ASSERT_TRUE(device.plug());
    start();
    hid::HidDevice* held = nullptr;
    std::vector<hid::HidDevice*> failures;
    // The huge description fails its open with BadReportLength and a text naming the length, yet
    // the checkout goes on to b-tester and succeeds, so failures holds only the rejected device.
    ASSERT_TRUE(controller->CheckOutByID(held, 1240, 62356, &failures));
    EXPECT_EQ(held->productName(), QStringLiteral("Scripted"));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0]->openError().kind, hid::OpenErrorKind::BadReportLength);
    EXPECT_NE(failures[0]->openError().systemText.find("2147483647"), std::string::npos);
    controller->CheckIn(held);
}

TEST_F(Fixture, FilterLeavesDevicesAlone)
{
    Scripted boot(62356, "USB HID Bootloader"), tester;
    emulator::VirtualDevice d0(folder(), "a-boot", boot), d1(folder(), "b-tester", tester);
    ASSERT_TRUE(d0.plug() && d1.plug());
    start();
    hid::HidDevice* held = nullptr;
    // The fifth argument is a filter: devices it returns false for are passed over and stay not
    // checked out, so a-boot, though listed first, remains free.
    ASSERT_TRUE(controller->CheckOutByID(held, 1240, 62356, nullptr, [](const hid::HidDevice& d) {
        return d.productName() != QStringLiteral("USB HID Bootloader");
    }));
    EXPECT_EQ(held->productName(), QStringLiteral("Scripted"));
    EXPECT_FALSE(controller->devices().front()->checkedOut());
    controller->CheckIn(held);
}

// A device that accepts the connection and then never reads: writes must not hang.
TEST_F(Fixture, WriteToADeviceThatStopsReadingTimesOutAndTheDeviceCountsAsGone)
{
    const QString sock = dir.filePath(QStringLiteral("stuck.sock"));
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, sock.toLocal8Bit().constData(), sizeof addr.sun_path - 1);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(::listen(listener, 1), 0);
    // An output length of 16384 makes each write large, so the buffer of a connection that is
    // never read fills after a few writes.
    writeDescription(dir, QStringLiteral("stuck"), R"({"vendor_id": 1240, "product_id": 62356, "product": "Stuck",
        "output_report_length": 16384, "input_report_length": 65})");
    start();
    QSignalSpy changes(controller.get(), &hid::HidController::deviceChange);
    ASSERT_TRUE(changes.wait(2000));
    hid::HidDevice* held = nullptr;
    ASSERT_TRUE(controller->CheckOutByID(held, 1240, 62356));
    changes.clear();

    std::vector<uint8_t> big(16384, 0x55);
    big[0] = 0;
    QElapsedTimer clock;
    long n = 0;
    int writes = 0;
    qint64 longest = 0;
    // Writes repeat until one returns -1 or 1000 have been made; longest keeps the slowest, which
    // should be the one that waited about a second before giving up.
    while (n >= 0 && writes < 1000) {
        clock.start();
        n = held->writeReport(big.data(), big.size());
        longest = std::max(longest, clock.elapsed());
        ++writes;
    }
    EXPECT_EQ(n, -1) << "the socket buffer fills, and then a write gives up";
    EXPECT_GE(longest, 900);
    EXPECT_LE(longest, 2000) << "no write waits much past its second";
    // A timed-out write makes the controller count the device as gone, and it announces this with
    // deviceChange.
    ASSERT_TRUE(waitUntil([&] { return changes.count() >= 1; }));
    EXPECT_FALSE(held->pluggedIn());
    controller->CheckIn(held);

    // The description is still there, but the device is not taken again until it comes back.
    controller->rescan();
    // The spin gives the rescan time to finish before the checkout is tried.
    vexa::test::spin(100);
    hid::HidDevice* again = nullptr;
    EXPECT_FALSE(controller->CheckOutByID(again, 1240, 62356));
    ::close(listener);
}

// A box open in a data handler: the tester is unplugged and plugged in again meanwhile. Once the
// handler returns the old link is gone and the new tester must be found.
TEST_F(Fixture, TesterRepluggedWhileTheReaderWaitsIsFoundAgain)
{
    Scripted p;
    emulator::VirtualDevice device(folder(), "tester", p);
    ASSERT_TRUE(device.plug());
    start();
    hid::HidDevice* held = nullptr;
    ASSERT_TRUE(controller->CheckOutByID(held, 1240, 62356));
    QSignalSpy changes(controller.get(), &hid::HidController::deviceChange);
    bool once = false;
    QObject::connect(controller.get(), &hid::HidController::deviceData, controller.get(),
                     [&](hid::HidDevice*, quint8, const QByteArray&) {
                         // std::exchange sets once and returns its old value, so only the first
                         // deviceData unplugs and replugs the device; later deliveries return at
                         // once.
                         if (std::exchange(once, true))
                             return;
                         device.unplug();
                         ASSERT_TRUE(device.plug());
                         vexa::test::spin(300); // the box's own event loop
                     });
    held->writeReport(report({0, 1}).data(), 65);
    // Waits until the handler has run and the old object reports itself unplugged; checking it in
    // then destroys it.
    ASSERT_TRUE(waitUntil([&] { return once && held && !held->pluggedIn(); }));
    controller->CheckIn(held);
    // The checkout is retried inside waitUntil until the replugged tester is listed; when it
    // succeeds, the new device takes held's place.
    ASSERT_TRUE(waitUntil([&] {
        hid::HidDevice* d = nullptr;
        if (!controller->CheckOutByID(d, 1240, 62356))
            return false;
        held = d;
        return true;
    })) << "the tester that came back is listed again";
    const auto out = report({0, 2});
    // A full 65-byte write to the new device shows that its link works.
    EXPECT_EQ(held->writeReport(out.data(), out.size()), 65);
    controller->CheckIn(held);
}

// A backend whose change notices cannot be had, as when no udev monitor can be made.
class Unwatched : public hid::Backend {
public:
    // Listing and opening go to a socket backend over the same folder, and only watch is refused,
    // so devices behave as usual but no change notice ever arrives.
    explicit Unwatched(std::string folder) : m_inner(hid::makeSocketBackend(folder)) {}
    std::vector<hid::DeviceInfo> enumerate() override { return m_inner->enumerate(); }
    std::unique_ptr<hid::Connection> open(const hid::DeviceInfo& info, hid::OpenError& error) override
    {
        return m_inner->open(info, error);
    }
    // Returning false with a problem text is how this backend says it cannot watch; the controller
    // hands that text back through watchProblem().
    bool watch(std::function<void()>, std::string& problem) override
    {
        problem = "no udev monitor: Operation not permitted";
        return false;
    }
    const char* name() const override { return "unwatched"; }

private:
    std::unique_ptr<hid::Backend> m_inner;
};

TEST_F(Fixture, WithoutChangeNoticesTheListIsReadEverySecond)
{
    // The controller is built here instead of through start(), so that it gets the Unwatched
    // backend.
    controller = std::make_unique<hid::HidController>(std::make_unique<Unwatched>(folder()));
    EXPECT_EQ(controller->watchProblem(), QStringLiteral("no udev monitor: Operation not permitted"));
    QSignalSpy changes(controller.get(), &hid::HidController::deviceChange);
    ASSERT_TRUE(changes.wait(2000)); // the first event
    Scripted p;
    emulator::VirtualDevice device(folder(), "tester", p);
    ASSERT_TRUE(device.plug());
    // With no notices, plugging in is only seen when the list is read again; 2500 ms leaves room
    // for a one-second period.
    ASSERT_TRUE(changes.wait(2500)) << "plugging in is seen within about a second";
    hid::HidDevice* held = nullptr;
    EXPECT_TRUE(controller->CheckOutByID(held, 1240, 62356));
    controller->CheckIn(held);
}
