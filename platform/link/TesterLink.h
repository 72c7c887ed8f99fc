#pragma once

// The tester on USB, for every front end: which devices are testers (normal or bootloader mode),
// checking one out and opening it, what happens when it is plugged in or pulled out, and where
// its input reports go. The windows and the command line react to its signals; none of them
// looks at the HID device list itself.

#include "hid/HidBackend.h"
#include "hid/HidController.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace vexa::link {

// The tester's USB IDs, the same in both modes.
inline constexpr uint16_t kVendorId = 0x04D8;  // 1240
inline constexpr uint16_t kProductId = 0xF394; // 62356
// The product string of a tester in bootloader mode: that device belongs to the updater.
inline constexpr const char* kBootloaderProduct = "USB HID Bootloader";

bool isTester(const hid::DeviceInfo& info);     // both IDs
bool isBootloader(const hid::DeviceInfo& info); // a tester in bootloader mode

// Whether this user can open a tester's device, and if not, why and what fixes it, one line each
// for a terminal. The reasons and the advice are the HID layer's, the ones the windows show.
struct AccessCheck {
    bool canOpen = false;
    QString reason; // empty when it opens: "permission denied (...)", "busy (...)", "gone (...)"...
    QString fix;    // what to do, in plain words with the exact commands, on one line
};
AccessCheck accessCheck(const hid::OpenError& error); // no error: it opens
// Opens the device once through the backend (as a check-out would) and closes it again.
AccessCheck checkAccess(hid::Backend& backend, const hid::DeviceInfo& info);

// Every tester the backend lists, in list order, each opened and closed again to learn whether it can be used.
struct TesterStatus {
    hid::DeviceInfo info;
    AccessCheck access;
    bool bootloader() const { return isBootloader(info); }
};
std::vector<TesterStatus> surveyTesters(hid::Backend& backend);

// Which testers a front end takes.
enum class Mode {
    Normal,     // the workstation and its command line: a tester in bootloader mode is left alone
    Bootloader, // the command line's flash: only a tester in bootloader mode
    Either,     // the updater's window: any tester; one in normal mode is held unused until it leaves
};

// What else is plugged in when no tester could be taken.
struct Presence {
    bool bootloader = false; // a tester in bootloader mode (not taken in Normal mode)
    bool normal = false;     // a tester in normal mode (not taken in Bootloader mode)
    bool unopenable = false; // a tester of the wanted mode that cannot be opened (not for a bad report length)
};

class TesterLink : public QObject {
    Q_OBJECT
public:
    // backend null: chosen from the environment (real devices, or VEXA_HID_SOCKET_DIR).
    explicit TesterLink(Mode mode, std::unique_ptr<hid::Backend> backend = {}, QObject* parent = nullptr);
    ~TesterLink() override; // the held tester is checked in

    // Where the held tester's input reports go (their data bytes, after the report ID), in order.
    void setReportSink(std::function<void(const QByteArray& data)> sink) { m_sink = std::move(sink); }
    // How a change of the device list waits its turn (the windows: until no modal box is open);
    // null: devicesChanged at once.
    void setChangeDeferral(std::function<void(std::function<void()>)> deferral) { m_deferral = std::move(deferral); }

    // Not holding a tester: tries to check one out (openFailed for each that cannot be opened,
    // then testerFound or noTester). Holding one: stillHeld, or, when it has left, it is checked
    // in and testerLost follows.
    void lookForTester();
    void release(); // checks the held tester in (nothing is signalled)

    hid::HidDevice* device() const { return m_device; }
    bool held() const { return m_device && m_device->pluggedIn(); }
    bool heldInBootloaderMode() const { return held() && isBootloader(m_device->info()); }
    // The held tester's output report length (0 when none is held).
    int outputReportLength() const { return m_device ? m_device->outputReportLength() : 0; }
    // One output report, byte 0 the report ID; -1 when no tester is held, it has left or the write failed.
    long writeReport(const uint8_t* report, size_t length);
    // A tester of the wanted mode plugged in and not held: worth a look now.
    bool testerWaiting() const;
    Presence presence() const;

    // Empty when the system reports plugging; else why not (the list is then read every second).
    const QString& watchProblem() const { return m_controller->watchProblem(); }
    hid::HidController& controller() { return *m_controller; }

signals:
    // Shortly after start and after every change of the device list, once its turn has come.
    void devicesChanged();
    void openFailed(const vexa::hid::HidDevice* device); // its openError() says why
    void testerFound(vexa::hid::HidDevice* device);
    void noTester(const vexa::link::Presence& presence);
    void stillHeld(vexa::hid::HidDevice* device);
    void testerLost();

private:
    bool wanted(const hid::HidDevice& device) const;

    Mode m_mode;
    hid::HidController* m_controller;
    hid::HidDevice* m_device = nullptr;
    std::function<void(const QByteArray&)> m_sink;
    std::function<void(std::function<void()>)> m_deferral;
};

} // namespace vexa::link
