#pragma once

#include <cstddef>
#include <cstdint>

namespace vexa::hid {

// Report lengths read from a HID report descriptor, report ID byte included.
struct ReportLengths {
    int input = 0;
    int output = 0;
    bool usesReportIds = false;
};

// Longest input and output report over all report IDs; zero where the descriptor has none.
ReportLengths parseReportDescriptor(const uint8_t* data, size_t size);

} // namespace vexa::hid
