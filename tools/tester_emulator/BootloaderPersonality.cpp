/*
 * Plays the tester's USB HID bootloader on 65-byte output reports. A command report has kLead in
 * byte 1, the code in byte 2, a little-endian 32-bit address in bytes 3-6 and a 16-bit count in
 * bytes 7-8. Command 0x0B switches to a data phase that collects 64-byte chunks, then stores the
 * block under its address. Every answered step is numbered through reply(), which is where the
 * option faults are applied. Protocol state sits under m_mutex, while the counters are atomics so
 * tests can read them without the lock.
 */
#include "BootloaderPersonality.h"

#include <algorithm>

namespace vexa::emulator {

namespace {

// Little-endian read of bytes at..at+3: the bytes 04 3C 05 00 give 0x00053C04. The caller keeps at
// + 3 inside the report.
uint32_t le32(const std::vector<uint8_t>& r, size_t at)
{
    return uint32_t(r[at]) | uint32_t(r[at + 1]) << 8 | uint32_t(r[at + 2]) << 16 | uint32_t(r[at + 3]) << 24;
}

} // namespace

BootloaderPersonality::BootloaderPersonality(BootloaderOptions options) : m_options(std::move(options)) {}

void BootloaderPersonality::setOptions(const BootloaderOptions& options)
{
    std::lock_guard lock(m_mutex);
    m_options = options;
}

// Options and m_memory are left alone, so blocks written before a fault survive into the next
// session.
void BootloaderPersonality::restart()
{
    std::lock_guard lock(m_mutex);
    m_dataLeft = 0;
    m_block.clear();
    m_lastCommand.clear();
    m_resetSeen = false;
    m_reportsSeen = 0;
    m_repliesDue = 0;
}

DeviceIdentity BootloaderPersonality::identity() const
{
    std::lock_guard lock(m_mutex);
    DeviceIdentity id;
    id.product = m_options.product;
    return id;
}

std::map<uint32_t, std::vector<uint8_t>> BootloaderPersonality::memory() const
{
    std::lock_guard lock(m_mutex);
    return m_memory;
}

// Stops at the first missing block or at kRedirectAddress, so the redirect block is never part of
// the image; blocks are appended at whatever length they were stored.
std::vector<uint8_t> BootloaderPersonality::imageMemory() const
{
    std::lock_guard lock(m_mutex);
    std::vector<uint8_t> out;
    for (uint32_t address = 0;; address += 0x400) {
        const auto it = m_memory.find(address);
        if (it == m_memory.end() || address >= kRedirectAddress)
            break;
        out.insert(out.end(), it->second.begin(), it->second.end());
    }
    return out;
}

// Called with the mutex held.
Personality::Action BootloaderPersonality::reply(uint8_t code)
{
    // Replies are numbered from 1, so an option left at 0 never matches; a dropped reply still
    // uses up its number.
    const int n = ++m_repliesDue;
    Action action;
    if (n == m_options.dropReplyAt)
        return action;
    if (n == m_options.wrongCodeAt)
        code = m_options.wrongCode;
    action.replies.push_back({{0x00, kLead, code}, m_options.latencyMs});
    return action;
}

Personality::Action BootloaderPersonality::onOutputReport(const std::vector<uint8_t>& report)
{
    std::lock_guard lock(m_mutex);
    // Checked before the length test, so a short report also counts toward unplugAtReport.
    const int seen = ++m_reportsSeen;
    if (seen == m_options.unplugAtReport) {
        Action leave;
        leave.unplug = true;
        return leave;
    }
    if (report.size() < 65)
        return {};

    // While a block is pending, every full-length report is taken as data, even one that starts
    // with kLead.
    if (m_dataLeft > 0) {
        m_block.insert(m_block.end(), report.begin() + 1, report.begin() + 65);
        if (--m_dataLeft > 0)
            return {};
        // The clear after the move puts m_block back into a known empty state for the next block.
        m_memory[m_blockAddress] = std::move(m_block);
        m_block.clear();
        return reply(0x0B);
    }

    if (report[1] != kLead)
        return {}; // not a command: ignored, as the real loader does
    const uint8_t code = report[2];
    const std::vector<uint8_t> command(report.begin() + 1, report.begin() + 9);
    // m_lastCommand is updated for every command, unknown codes included, so only back-to-back
    // identical commands count as repeated.
    const bool repeated = command == m_lastCommand;
    m_lastCommand = command;
    const uint32_t address = le32(report, 3);
    const uint16_t count = uint16_t(report[7] | report[8] << 8);
    switch (code) {
    case 0x03:
    case 0x01: return reply(code);
    case 0x15:
        // The full erase comes twice in a row; only the first one is answered.
        if (repeated)
            return {};
        // A count of 1 removes only the redirect block; any other count wipes all memory.
        if (count == 1)
            m_memory.erase(kRedirectAddress);
        else
            m_memory.clear();
        return reply(code);
    case 0x0B:
        m_blockAddress = address;
        // One data report per 64 bytes, rounded up, with at least one: count 1024 gives 16, count
        // 100 gives 2 and count 0 gives 1. No reply is sent until the last one arrives.
        m_dataLeft = std::max(1, (count + 63) / 64);
        m_block.clear();
        return {};
    case 0x04: {
        // The reset gets no reply; resetSeen lets the caller tell this departure from a fault.
        m_resetSeen = true;
        Action leave;
        leave.unplug = true;
        return leave;
    }
    default: return {};
    }
}

} // namespace vexa::emulator
