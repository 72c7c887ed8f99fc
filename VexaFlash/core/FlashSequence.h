#pragma once

// The bootloader's update sequence as a state machine: it writes output reports through its
// host, and moves on when a reply or a time-out is handed to it. Nothing here waits or blocks,
// so the window keeps handling its events (and device changes) during the whole update.

#include "ImageLoader.h"

#include <array>
#include <cstdint>
#include <string>

namespace vexa::flash {

// What the sequence needs from the window around it.
class FlashHost {
public:
    virtual ~FlashHost() = default;
    // The device's output report length, from its capabilities (report ID included).
    virtual int reportLength() = 0;
    // One output report; false when the write failed (the device is gone).
    virtual bool writeReport(const uint8_t* report, size_t length) = 0;
    virtual void log(const char* line) = 0;       // the hidden log
    virtual void showErasing() = 0;               // TextErasing appended to the message list
    virtual void showSaving() = 0;                // TextSaving appended; this line shows the progress
    virtual void showProgress(int percent) = 0;   // called only when the whole percentage rises
    virtual void startReplyTimer(int ms) = 0;     // (re)starts the one reply time-out
    virtual void stopReplyTimer() = 0;
    virtual void flashFinished() = 0;             // the reset has gone out
    virtual void flashFailed(const std::string& reason) = 0;
};

struct FlashTimeouts {
    int eraseMs = 30000; // the erase waits: the device erases its whole program memory
    int replyMs = 5000;  // every other wait
};

enum class FlashError { None, Timeout, DeviceLost, WriteFailed };

class FlashSequence {
public:
    static constexpr size_t kReportSize = 65; // report ID + 64 data bytes
    static constexpr uint8_t kLead = 0x0F;
    static constexpr uint8_t kSync = 0x03;
    static constexpr uint8_t kCommand01 = 0x01;
    static constexpr uint8_t kErase = 0x15;
    static constexpr uint8_t kWrite = 0x0B;
    static constexpr uint8_t kReset = 0x04;
    static constexpr uint32_t kEraseAddress = 0x00053FFE;
    static constexpr uint16_t kFullEraseCount = 0xA8;
    static constexpr uint32_t kRedirectAddress = 0x00053C04;
    static constexpr size_t kReportsPerBlock = kBlockSize / 64;

    explicit FlashSequence(FlashHost& host) : m_host(host) {}

    void setTimeouts(FlashTimeouts timeouts) { m_timeouts = timeouts; }
    FlashTimeouts timeouts() const { return m_timeouts; }

    // On detection of the bootloader: the flags and FlashReport start afresh (all zeros) and
    // the sync command goes out.
    bool sendSync();
    // Starts the sequence after the sync command; the image must be loaded.
    void start(const FirmwareImage& image);
    // One input report's data bytes (after the report ID).
    void replyArrived(const uint8_t* data, size_t size);
    void timeout();
    // The bootloader left while the update ran.
    void deviceLost();

    bool running() const { return m_step != Step::Idle; }
    FlashError lastError() const { return m_error; }

    // A reply has come since the last request (cleared when a wait ends).
    bool replyPending() const { return m_replyArrived; }
    uint8_t replyCode() const { return m_replyCode; }
    bool updateFinished() const { return m_updateFinished; }
    int lastPercent() const { return m_lastPercent; }
    // The report as last written. Zeroed at the start of each attempt, never cleared within it:
    // each step sets only the bytes it names.
    const std::array<uint8_t, kReportSize>& flashReport() const { return m_flashReport; }

private:
    enum class Step { Idle, WaitSync, WaitCommand01, WaitErase, SendBlock, WaitBlock, WaitRedirectErase,
                      WaitRedirectBlock };

    void advance();
    bool waitOver(uint8_t code) const { return m_replyArrived || m_replyCode == code; }
    void clearWait();
    bool sendCommand(uint8_t code);
    bool sendCommand(uint8_t code, uint32_t address, uint16_t count);
    bool sendReport(bool queryLength);
    void fail(FlashError error, const std::string& reason);
    void updateProgress();

    FlashHost& m_host;
    bool m_replyArrived = false;
    uint8_t m_replyCode = 0;
    bool m_updateFinished = false;
    int m_lastPercent = 0;
    std::array<uint8_t, kReportSize> m_flashReport{};
    FlashTimeouts m_timeouts;
    Step m_step = Step::Idle;
    FlashError m_error = FlashError::None;
    const FirmwareImage* m_image = nullptr;
    size_t m_sent = 0; // DeviceImage bytes sent
    int m_reportLength = int(kReportSize);
};

} // namespace vexa::flash
