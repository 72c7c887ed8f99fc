#pragma once

// The device side of the socket HID format (docs/virtual-hid.md): a NAME.json / NAME.sock pair
// in a folder, a listening socket, fixed-size reports both ways. Runs on a thread of its own.

#include <cstdint>
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vexa::emulator {

struct DeviceIdentity {
    uint16_t vendorId = 1240;
    uint16_t productId = 62356;
    std::string product = "Vexa 2751K";
    int outputReportLength = 65;
    int inputReportLength = 65;
};

// What a device does with one output report.
class Personality {
public:
    struct Reply {
        std::vector<uint8_t> report; // input report, byte 0 the report ID; padded/cut to the input length
        int delayMs = 0;             // wait before sending it
    };
    struct Action {
        std::vector<Reply> replies;
        bool unplug = false; // leave after sending the replies
    };
    virtual ~Personality() = default;
    virtual Action onOutputReport(const std::vector<uint8_t>& report) = 0;
    virtual DeviceIdentity identity() const = 0;
};

class VirtualDevice {
public:
    VirtualDevice(std::string folder, std::string name, Personality& personality);
    ~VirtualDevice();
    VirtualDevice(const VirtualDevice&) = delete;
    VirtualDevice& operator=(const VirtualDevice&) = delete;

    // Creates NAME.sock, then NAME.json, and starts serving. False when the socket cannot be made.
    bool plug();
    // Deletes NAME.json, closes the connection, deletes NAME.sock. Safe from any thread.
    void unplug();
    bool pluggedIn() const;
    // Plays a device the host cannot open: "permission-denied", "busy", "gone" or "other"
    // (empty: it opens). Takes effect at the next plug().
    void setOpenError(std::string kind) { m_openError = std::move(kind); }
    // Called (on the device thread) after the device has left by its own decision.
    void setOnUnplugged(std::function<void()> callback) { m_onUnplugged = std::move(callback); }

    std::string jsonPath() const { return m_folder + "/" + m_name + ".json"; }
    std::string socketPath() const { return m_folder + "/" + m_name + ".sock"; }
    // Output reports received so far, in order (for tests).
    std::vector<std::vector<uint8_t>> received() const;
    void clearReceived();

private:
    void serve();
    void closeFiles();
    bool send(int fd, std::vector<uint8_t> report);

    std::string m_folder;
    std::string m_name;
    Personality& m_personality;
    DeviceIdentity m_identity;
    std::function<void()> m_onUnplugged;
    std::string m_openError;

    mutable std::mutex m_mutex;
    std::vector<std::vector<uint8_t>> m_received;
    int m_listenFd = -1;
    int m_wakePipe[2] = {-1, -1};
    std::atomic<bool> m_plugged{false}; // also read by the device thread outside plug()/unplug()
    std::thread m_thread;
};

} // namespace vexa::emulator
