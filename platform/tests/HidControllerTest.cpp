#include "hid/HidController.h"
#include "testsupport/TestSupport.h"
#include "VirtualDevice.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>

using namespace vexa;
using vexa::test::waitUntil;

namespace {

// A device whose answer to each output report is given by the test.
class Scripted : public emulator::Personality {
public:
    explicit Scripted(uint16_t pid = 62356, std::string product = "Scripted") : m_pid(pid), m_product(product) {}
    std::function<Action(const std::vector<uint8_t>&)> script = [](const std::vector<uint8_t>& r) {
        Action a;
        a.replies.push_back({r, 0}); // echo
        return a;
    };
    Action onOutputReport(const std::vector<uint8_t>& r) override { return script(r); }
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

std::vector<uint8_t> report(std::initializer_list<uint8_t> head)
{
    std::vector<uint8_t> r(65, 0);
    std::copy(head.begin(), head.end(), r.begin());
    return r;
}

struct Fixture : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<hid::HidController> controller;
    void start()
    {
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
    vexa::test::spin(100);
    EXPECT_EQ(changes.count(), 1);

    hid::HidDevice* held = nullptr;
    ASSERT_TRUE(controller->CheckOutByID(held, 1240, 62356));
    EXPECT_EQ(held->productName(), QStringLiteral("Scripted"));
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
    vexa::test::spin(200);
    EXPECT_EQ(changes.count(), 1);
    hid::HidDevice* held = nullptr;
    EXPECT_TRUE(controller->CheckOutByID(held, 1240, 62356)) << "the event announces the newcomer";
    controller->CheckIn(held);
}

TEST_F(Fixture, OnlyBothIdsMatchAndTheFirstListedIsTaken)
{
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
    EXPECT_FALSE(held->pluggedIn());
    EXPECT_EQ(held->writeReport(report({0}).data(), 65), -1);
    hid::HidDevice* none = nullptr;
    EXPECT_FALSE(controller->CheckOutByID(none, 1240, 62356));
    controller->CheckIn(held); // destroys the departed device
    EXPECT_TRUE(controller->devices().empty());

    changes.clear();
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
                         controller->CheckIn(held);
                         handled = true;
                     });
    held->writeReport(report({0, 1}).data(), 65);
    ASSERT_TRUE(waitUntil([&] { return handled; }));
    EXPECT_EQ(held, nullptr);
}

TEST_F(Fixture, DeviceThatCannotBeOpenedIsStillCheckedOutButSilent)
{
    // A description without a socket behind it.
    QFile json(dir.filePath(QStringLiteral("ghost.json")));
    ASSERT_TRUE(json.open(QIODevice::WriteOnly));
    json.write(R"({"vendor_id": 1240, "product_id": 62356, "product": "Ghost", "output_report_length": 65,
                  "input_report_length": 65})");
    json.close();
    QFile broken(dir.filePath(QStringLiteral("broken.json")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("{\"vendor_id\": 12");
    broken.close();
    start();
    ASSERT_EQ(controller->devices().size(), 1u) << "a description that does not parse is no device";
    hid::HidDevice* held = nullptr;
    ASSERT_TRUE(controller->CheckOutByID(held, 1240, 62356));
    EXPECT_EQ(held->writeReport(report({0, 1}).data(), 65), -1);
    controller->CheckIn(held);
}
