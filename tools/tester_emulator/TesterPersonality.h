#pragma once

// The tester in normal mode: answers every request of the workstation with the stored tests.

#include "VirtualDevice.h"

#include <array>
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace vexa::emulator {

enum class Fault {
    None,
    NoReply,   // the Nth request gets no answer
    Garbage,   // ... gets a reply whose numeric fields are not numbers
    Short,     // ... gets a reply cut after its tag
    Unplug,    // the device leaves instead of answering the Nth request
    WrongIndex // the Nth sample request is answered with another index (index + jump)
};

struct TesterOptions {
    int firmwareVersion = 12;
    bool answerVersion = true;
    int latencyMs = 0;
    std::string product = "Vexa 2751K";
    // Stored tests. Compression fields are tenths of a bar.
    std::array<int, 6> petrol{123, 118, 121, 98, 125, 120};
    std::array<int, 6> diesel{285, 291, 279, 288, 262, 284};
    int hpSamples = 600;    // N as the count reply gives it (the curve has N - 1 samples)
    int turboSamples = 400;
    int fsiSamples = 300;
    int tdiSamples = 300;
    // Faults: applied to the faultAt-th data request (1 = the first after the version query).
    Fault fault = Fault::None;
    int faultAt = 0;
    int wrongIndexJump = 3;
};

Fault faultFromName(const std::string& name, bool* ok = nullptr);

class TesterPersonality : public Personality {
public:
    explicit TesterPersonality(TesterOptions options = {});

    Action onOutputReport(const std::vector<uint8_t>& report) override;
    DeviceIdentity identity() const override;

    void setOptions(const TesterOptions& options);
    TesterOptions options() const;
    int requestsSeen() const { return m_requests.load(); }
    // The stored curve values (the value fields of the sample replies) of a count tag's test.
    std::vector<int> curve(char test) const; // 'A' HP, 'T' turbo, 'F' FSI, 'D' TDI
    uint8_t eepromAt(int address) const;

private:
    std::vector<uint8_t> reply(const std::string& text) const;
    static std::vector<int> makeCurve(char test, int n);
    const std::vector<int>& curveRef(char test) const;

    mutable std::mutex m_mutex;
    TesterOptions m_options;
    std::atomic<int> m_requests{0};
    std::array<std::vector<int>, 4> m_curves; // HP, turbo, FSI, TDI; made when the options are set
};

} // namespace vexa::emulator
