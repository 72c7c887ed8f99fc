#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vexa::hid {

// The longest report a HID device can have, report ID byte included (the kernel's hidraw buffer).
// A descriptor that asks for more is crafted or broken: such a device is not taken.
inline constexpr int kMaxReportLength = 16384;

// How long opening one device may take; a device that has not answered by then cannot be opened.
inline constexpr int kOpenTimeoutMs = 2000;

// Why a device could not be opened.
enum class OpenErrorKind {
    None,
    PermissionDenied, // on Linux most often: the udev rule is missing
    Busy,             // another program holds it exclusively
    Gone,             // it left between listing and opening
    BadReportLength,  // its report descriptor gives an impossible report length
    Other,
};

struct OpenError {
    OpenErrorKind kind = OpenErrorKind::None;
    int systemError = 0;    // errno of the failing call, 0 when none
    std::string systemText; // the system's words for it, or what was wrong
    explicit operator bool() const { return kind != OpenErrorKind::None; }
};

// The kind for an errno of open() or connect().
OpenErrorKind openErrorKindOf(int systemError);

// A product string as the device gave it (UTF-8), with control characters written as \xNN: it is
// shown in logs and on terminals, where a device must not be able to drive the screen.
std::string printableProduct(const std::string& product);

// What a backend knows about one HID device without opening it.
struct DeviceInfo {
    std::string key; // stable while the device stays plugged in (hidraw path, socket stem)
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    std::string product; // UTF-8 product string
    int outputReportLength = 0; // report ID byte included
    int inputReportLength = 0;  // report ID byte included
};

// An open device. read() is called only from the device's reader thread,
// write() and interrupt() from the GUI thread.
// Every write ends within kWriteTimeoutMs: a device that does not take a report in that time
// counts as gone (the write fails and reads end with Gone).
class Connection {
public:
    enum class ReadResult { Report, Timeout, Gone };
    virtual ~Connection() = default;
    // Waits at most timeoutMs for one whole input report (byte 0 the report ID).
    virtual ReadResult read(std::vector<uint8_t>& report, int timeoutMs) = 0;
    static constexpr int kWriteTimeoutMs = 1000;
    static constexpr long kWriteTimedOut = -2;
    // Writes one output report (byte 0 the report ID); returns bytes written, -1 when it failed or
    // kWriteTimedOut when the device did not take it in time.
    virtual long write(const uint8_t* data, size_t length) = 0;
    // Makes a pending or later read() return Gone promptly.
    virtual void interrupt() = 0;
};

// Where devices come from: real hidraw nodes, or sockets that play a device.
class Backend {
public:
    virtual ~Backend() = default;
    virtual std::vector<DeviceInfo> enumerate() = 0;
    // Null when it cannot be opened, with the reason in error.
    virtual std::unique_ptr<Connection> open(const DeviceInfo& info, OpenError& error) = 0;
    // Calls onMaybeChanged on the GUI thread whenever the system's device list may have changed.
    // False (problem says why) when changes cannot be watched: the caller then polls.
    virtual bool watch(std::function<void()> onMaybeChanged, std::string& problem) = 0;
    virtual const char* name() const = 0;
};

// Environment variable that selects the socket backend and names its folder.
inline constexpr const char* kSocketDirVariable = "VEXA_HID_SOCKET_DIR";

std::unique_ptr<Backend> makeHidrawBackend();
// A hidraw connection on an open node (or anything that behaves like one, as a test's socket
// pair does); takes the descriptor. inputLength counts the report ID byte.
std::unique_ptr<Connection> makeHidrawConnection(int fd, int inputLength, bool usesReportIds);
std::unique_ptr<Backend> makeSocketBackend(const std::string& folder);
// The socket backend when VEXA_HID_SOCKET_DIR names a folder, else hidraw.
std::unique_ptr<Backend> makeBackendFromEnvironment();

} // namespace vexa::hid
