/*
 * Answers the workstation's text commands. The first 10 characters after the report ID form a tag
 * such as "2751K_COMG". The version query is answered on its own and is not counted. Every other
 * tag with the "2751K_" prefix increments m_requests, and that number picks the faultAt-th request
 * for fault injection. Replies echo the tag and then '|'-separated fixed-width fields. The curves
 * are built once in setOptions under m_mutex, and each request works on a copy of the options.
 */
#include "TesterPersonality.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vexa::emulator {

namespace {

// snprintf truncates anything longer than 31 characters; fmt("%04d", 98) gives "0098" and
// fmt("%5d", 42) gives "   42".
std::string fmt(const char* format, int value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// Parses a "%5u"-style field the way the tester's firmware would: blanks, then digits.
int parseIndex(const std::string& field)
{
    // atoi skips leading blanks and stops at the first non-digit, so "   42" gives 42 and a
    // non-numeric field gives 0.
    return std::atoi(field.c_str());
}

} // namespace

// An unknown name returns Fault::None with *ok set false; ok may be null when the caller does not
// care.
Fault faultFromName(const std::string& name, bool* ok)
{
    const struct {
        const char* name;
        Fault fault;
    } table[] = {{"none", Fault::None},       {"no-reply", Fault::NoReply}, {"garbage", Fault::Garbage},
                 {"short", Fault::Short},     {"unplug", Fault::Unplug},    {"wrong-index", Fault::WrongIndex}};
    for (const auto& entry : table) {
        if (name == entry.name) {
            if (ok)
                *ok = true;
            return entry.fault;
        }
    }
    if (ok)
        *ok = false;
    return Fault::None;
}

TesterPersonality::TesterPersonality(TesterOptions options) { setOptions(options); }

// The curves are rebuilt under the same lock as the options, so a sample request never sees counts
// from one set of options and values from another.
void TesterPersonality::setOptions(const TesterOptions& options)
{
    std::lock_guard lock(m_mutex);
    m_options = options;
    m_curves = {makeCurve('A', options.hpSamples), makeCurve('T', options.turboSamples),
                makeCurve('F', options.fsiSamples), makeCurve('D', options.tdiSamples)};
}

TesterOptions TesterPersonality::options() const
{
    std::lock_guard lock(m_mutex);
    return m_options;
}

DeviceIdentity TesterPersonality::identity() const
{
    DeviceIdentity id;
    id.product = options().product;
    return id;
}

std::vector<uint8_t> TesterPersonality::reply(const std::string& text) const
{
    // Report ID 0, then the characters; the device fills the rest with zeros.
    std::vector<uint8_t> out(text.size() + 1, 0);
    std::copy(text.begin(), text.end(), out.begin() + 1);
    return out;
}

// Any letter other than 'A', 'T' or 'F' falls into slot 3, the TDI curve.
static size_t curveSlot(char test) { return test == 'A' ? 0 : test == 'T' ? 1 : test == 'F' ? 2 : 3; }

std::vector<int> TesterPersonality::curve(char test) const
{
    std::lock_guard lock(m_mutex);
    return m_curves[curveSlot(test)];
}

// Takes no lock, so the caller must already hold m_mutex, as the sample branch of onOutputReport
// does.
const std::vector<int>& TesterPersonality::curveRef(char test) const { return m_curves[curveSlot(test)]; }

// Gives n - 1 samples, or none when n is 1 or less. t runs from 0 to 1, and the envelope rises
// over the first fifth and falls over the last eighth. For 'A' with n = 600, sample 0 is 250
// because the envelope is still 0. Values are clamped to 0..9999 to fit a four-digit field.
std::vector<int> TesterPersonality::makeCurve(char test, int n)
{
    std::vector<int> values;
    const int count = std::max(0, n - 1);
    values.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        // With a single sample t stays 0, which avoids dividing by zero.
        const double t = count > 1 ? double(i) / (count - 1) : 0.0;
        // A cranking run: pressure builds up, holds with ripple, and falls off.
        const double envelope = std::min(1.0, t * 5.0) * std::min(1.0, (1.0 - t) * 8.0);
        const double ripple = std::sin(i * 0.7) * 0.03 + std::sin(i * 0.13) * 0.05;
        double v = 0;
        switch (test) {
        case 'A': v = 250 + 1400 * envelope * (1.0 + ripple); break;   // bar
        case 'T': v = 1000 + 1300 * envelope * (1.0 + ripple); break;  // mbar
        case 'F': v = 30 + 1100 * envelope * (1.0 + ripple); break;    // tenths of a bar
        default: v = 5 + 60 * envelope * (1.0 + ripple); break;        // tenths of a bar
        }
        values.push_back(std::clamp(int(std::lround(v)), 0, 9999));
    }
    return values;
}

// A fixed pattern that can be checked from the address alone: address 0 gives 11 and address 1
// gives 48.
uint8_t TesterPersonality::eepromAt(int address) const { return uint8_t((address * 37 + 11) & 0xFF); }

Personality::Action TesterPersonality::onOutputReport(const std::vector<uint8_t>& report)
{
    // A copy, so m_mutex is not held while the reply is built.
    const TesterOptions o = options();
    // The command's characters start after the report ID; only the first 17 matter.
    std::string text;
    for (size_t i = 1; i < report.size() && i <= 21; ++i)
        text.push_back(char(report[i]));
    const std::string tag = text.substr(0, 10);
    Action action;
    auto answer = [&](const std::string& t) { action.replies.push_back({reply(t), o.latencyMs}); };

    // Handled before the counter, so the version query is never faulted and does not shift
    // faultAt.
    if (tag == "2751K_VERS") {
        if (o.answerVersion)
            answer("2751K_VERS|" + fmt("%3d", o.firmwareVersion));
        return action;
    }
    // Text without the full "2751K_" tag is ignored and not counted.
    if (tag.size() < 10 || tag.compare(0, 6, "2751K_") != 0)
        return action;

    // Every prefixed tag is counted, unknown codes included.
    const int request = ++m_requests;
    const bool faulty = o.fault != Fault::None && request == o.faultAt;
    if (faulty && o.fault == Fault::NoReply)
        return action;
    if (faulty && o.fault == Fault::Unplug) {
        action.unplug = true;
        return action;
    }
    if (faulty && o.fault == Fault::Short) {
        answer(tag);
        return action;
    }
    if (faulty && o.fault == Fault::Garbage) {
        answer(tag + "|  x1z|ab?d|");
        return action;
    }

    const std::string code = tag.substr(6);
    auto compression = [&](const std::array<int, 6>& values) {
        std::string t = tag;
        for (int v : values)
            t += "|" + fmt("%04d", v);
        answer(t);
    };
    if (code == "COMG") {
        compression(o.petrol);
    } else if (code == "COMD") {
        compression(o.diesel);
    } else if (code == "GAMX" || code == "GTMX" || code == "GFMX" || code == "GDMX") {
        // The second letter of the code names the test: GAMX gives hpSamples, and the reply reads
        // "2751K_GAMX|  600|".
        const int n = code[1] == 'A' ? o.hpSamples : code[1] == 'T' ? o.turboSamples : code[1] == 'F' ? o.fsiSamples : o.tdiSamples;
        answer(tag + "|" + fmt("%5d", n) + "|");
    } else if (code == "GAVA" || code == "GTVA" || code == "GFVA" || code == "GDVA") {
        // The index field follows the tag and one separator character at position 10.
        int index = parseIndex(text.substr(11, 5));
        if (faulty && o.fault == Fault::WrongIndex)
            index += o.wrongIndexJump;
        std::lock_guard lock(m_mutex);
        const std::vector<int>& values = curveRef(code[1]);
        // Indexes are 1-based; anything outside 1..size answers 0. With hpSamples 600 the curve
        // has 599 values, so index 600 returns 0.
        const int value = index >= 1 && size_t(index) <= values.size() ? values[size_t(index - 1)] : 0;
        // The reply echoes the index actually used, the shifted one under WrongIndex.
        answer(tag + "|" + fmt("%5d", index) + "|" + fmt("%04d", value));
    } else if (code == "EEPR") {
        const int address = parseIndex(text.substr(11, 5));
        answer(tag + "|" + fmt("%5d", address) + "|" + fmt("%04d", eepromAt(address)));
    }
    return action;
}

} // namespace vexa::emulator
