#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vexa::hid {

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
class Connection {
public:
    enum class ReadResult { Report, Timeout, Gone };
    virtual ~Connection() = default;
    // Waits at most timeoutMs for one whole input report (byte 0 the report ID).
    virtual ReadResult read(std::vector<uint8_t>& report, int timeoutMs) = 0;
    // Writes one output report (byte 0 the report ID); returns bytes written or -1.
    virtual long write(const uint8_t* data, size_t length) = 0;
    // Makes a pending or later read() return Gone promptly.
    virtual void interrupt() = 0;
};

// Where devices come from: real hidraw nodes, or sockets that play a device.
class Backend {
public:
    virtual ~Backend() = default;
    virtual std::vector<DeviceInfo> enumerate() = 0;
    virtual std::unique_ptr<Connection> open(const DeviceInfo& info) = 0; // null when it cannot be opened
    // Called on the GUI thread whenever the system's device list may have changed.
    virtual void watch(std::function<void()> onMaybeChanged) = 0;
    virtual const char* name() const = 0;
};

// Environment variable that selects the socket backend and names its folder.
inline constexpr const char* kSocketDirVariable = "VEXA_HID_SOCKET_DIR";

std::unique_ptr<Backend> makeHidrawBackend();
std::unique_ptr<Backend> makeSocketBackend(const std::string& folder);
// The socket backend when VEXA_HID_SOCKET_DIR names a folder, else hidraw.
std::unique_ptr<Backend> makeBackendFromEnvironment();

} // namespace vexa::hid
