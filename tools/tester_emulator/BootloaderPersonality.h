#pragma once

// The tester in its USB bootloader mode: takes command and data reports, keeps the written
// blocks by address, answers each awaited step with one input report whose second data byte
// is the command's code, and leaves after the reset command.

#include "VirtualDevice.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace vexa::emulator {

struct BootloaderOptions {
    std::string product = "USB HID Bootloader";
    int latencyMs = 0;      // delay before every reply
    // Faults, by the number of the awaited reply they hit (1 = the sync's, 2 = command 0x01's,
    // 3 = the full erase's, 4.. the image blocks', then the redirect erase's and block's).
    int dropReplyAt = 0;    // that reply is never sent
    int wrongCodeAt = 0;    // that reply carries wrongCode instead of the command's code
    uint8_t wrongCode = 0x00;
    int unplugAtReport = 0; // the device leaves on receiving this output report (1 = the first)
};

class BootloaderPersonality : public Personality {
public:
    static constexpr uint8_t kLead = 0x0F;
    static constexpr uint32_t kRedirectAddress = 0x00053C04;

    explicit BootloaderPersonality(BootloaderOptions options = {});

    Action onOutputReport(const std::vector<uint8_t>& report) override;
    DeviceIdentity identity() const override;

    void setOptions(const BootloaderOptions& options);
    // A power cycle: the protocol starts afresh and the counters restart; the memory stays.
    void restart();

    // Written blocks by their address.
    std::map<uint32_t, std::vector<uint8_t>> memory() const;
    // The image blocks (addresses 0, 0x400, 0x800, ...) back to back, up to the first missing one.
    std::vector<uint8_t> imageMemory() const;
    bool resetSeen() const { return m_resetSeen.load(); }
    int reportsSeen() const { return m_reportsSeen.load(); }
    int repliesDue() const { return m_repliesDue.load(); }

private:
    Action reply(uint8_t code);

    mutable std::mutex m_mutex;
    BootloaderOptions m_options;
    std::map<uint32_t, std::vector<uint8_t>> m_memory;
    // Data reports still expected for the block being written.
    int m_dataLeft = 0;
    uint32_t m_blockAddress = 0;
    std::vector<uint8_t> m_block;
    std::vector<uint8_t> m_lastCommand; // data bytes 0-7 of the previous command
    std::atomic<bool> m_resetSeen{false};
    std::atomic<int> m_reportsSeen{0};
    std::atomic<int> m_repliesDue{0};
};

} // namespace vexa::emulator
