#pragma once

// The six readings of "Select function": what each sends and how the curve chart is set up.

#include <QString>

#include <array>
#include <optional>

namespace vexa::measurements {

inline constexpr int kReadingCount = 6;
// Turbo, FSI and TDI need this tester firmware or later.
inline constexpr int kCurveFirmware = 12;

struct ReadingChoice {
    const char* caption;  // item of RadioGroup1
    const char* request;  // command sent by "Read data"
    bool setsCurveChart;  // items with a left-axis range and a title for Chart2
    double axisMin;
    double axisMax;
    const char* chartTitle;
    bool needsCurveFirmware;
};

const std::array<ReadingChoice, kReadingCount>& readingChoices();

// The choice of RadioGroup1 item `item`, or nullopt when there is no such item.
std::optional<ReadingChoice> readingChoice(int item);

// True when the tester's firmware is too old for this item. A version still unknown (9999) passes.
bool readingRefused(const ReadingChoice& choice, qint32 deviceFirmwareVersion);

} // namespace vexa::measurements
