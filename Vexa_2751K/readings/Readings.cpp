/*
 * Maps the radio items of "Select function" to catalogue entries by position and refuses items
 * whose firmware is too old.
 */
#include "Readings.h"

namespace vexa::measurements {

const std::array<ReadingChoice, kReadingCount>& readingChoices() { return testCatalogue(); }

std::optional<ReadingChoice> readingChoice(int item)
{
    // Negative or too-large items give nothing instead of indexing past the table.
    if (item < 0 || item >= kReadingCount)
        return std::nullopt;
    return readingChoices()[size_t(item)];
}

int readingItem(TestKind kind) { return int(kind); }

bool readingRefused(const ReadingChoice& choice, qint32 deviceFirmwareVersion)
{
    return choice.needsCurveFirmware && deviceFirmwareVersion < kCurveFirmware;
}

} // namespace vexa::measurements
