#pragma once

// The items of "Select function": item N is the test at place N of the catalogue. This is the
// one place where a radio item becomes a test.

#include "TestKind.h"

#include <array>
#include <optional>

namespace vexa::measurements {

inline constexpr int kReadingCount = kTestKindCount;

// A reading choice is the test's catalogue entry: its caption, request, chart set-up and gate.
using ReadingChoice = TestInfo;

const std::array<ReadingChoice, kReadingCount>& readingChoices();

// The choice of RadioGroup1 item `item`, or nullopt when there is no such item.
std::optional<ReadingChoice> readingChoice(int item);
// The item of "Select function" that reads KIND.
int readingItem(TestKind kind);

// True when the tester's firmware is too old for this item. A version still unknown (9999) passes.
bool readingRefused(const ReadingChoice& choice, qint32 deviceFirmwareVersion);

} // namespace vexa::measurements
