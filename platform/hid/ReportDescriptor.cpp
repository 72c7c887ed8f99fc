#include "ReportDescriptor.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <vector>

namespace vexa::hid {

ReportLengths parseReportDescriptor(const uint8_t* data, size_t size)
{
    struct Globals {
        uint32_t reportSize = 0;
        uint32_t reportCount = 0;
        uint32_t reportId = 0;
    };
    Globals g;
    std::vector<Globals> stack;
    std::map<uint32_t, uint64_t> inputBits, outputBits;
    ReportLengths out;

    size_t i = 0;
    while (i < size) {
        const uint8_t prefix = data[i];
        if (prefix == 0xFE) { // long item: skip it
            if (i + 1 >= size)
                break;
            i += 3 + size_t(data[i + 1]);
            continue;
        }
        const size_t length = (prefix & 3) == 3 ? 4 : (prefix & 3);
        if (i + 1 + length > size)
            break;
        uint32_t value = 0;
        for (size_t k = 0; k < length; ++k)
            value |= uint32_t(data[i + 1 + k]) << (8 * k);
        const uint8_t type = (prefix >> 2) & 3;
        const uint8_t tag = prefix >> 4;
        if (type == 1) { // global
            switch (tag) {
            case 0x7: g.reportSize = value; break;
            case 0x8:
                g.reportId = value;
                out.usesReportIds = true;
                break;
            case 0x9: g.reportCount = value; break;
            case 0xA: stack.push_back(g); break;
            case 0xB:
                if (!stack.empty()) {
                    g = stack.back();
                    stack.pop_back();
                }
                break;
            default: break;
            }
        } else if (type == 0) { // main
            // 32 x 32 bits fit in 64; the sums saturate, so a crafted descriptor cannot wrap them
            // round to a small length.
            const uint64_t bits = uint64_t(g.reportSize) * g.reportCount;
            const auto add = [bits](uint64_t& sum) { sum = bits > UINT64_MAX - sum ? UINT64_MAX : sum + bits; };
            if (tag == 0x8)
                add(inputBits[g.reportId]);
            else if (tag == 0x9)
                add(outputBits[g.reportId]);
        }
        i += 1 + length;
    }
    // Lengths count the report ID byte, which is always sent (0 when reports are unnumbered).
    // Computed without overflow and capped at INT_MAX: the caller decides what is too long.
    const auto bytes = [](uint64_t bits) {
        const uint64_t n = bits / 8 + (bits % 8 != 0) + 1;
        return int(std::min<uint64_t>(n, uint64_t(INT_MAX)));
    };
    for (const auto& [id, bits] : inputBits)
        out.input = std::max(out.input, bytes(bits));
    for (const auto& [id, bits] : outputBits)
        out.output = std::max(out.output, bytes(bits));
    return out;
}

} // namespace vexa::hid
