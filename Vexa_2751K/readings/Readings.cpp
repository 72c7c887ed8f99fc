#include "Readings.h"

namespace vexa::measurements {

const std::array<ReadingChoice, kReadingCount>& readingChoices()
{
    static const std::array<ReadingChoice, kReadingCount> table = {{
        {"Petrol Compression", "2751K_COMG", false, 0, 0, "", false},
        {"Diesel Compression", "2751K_COMD", false, 0, 0, "", false},
        {"High pressure common rail", "2751K_GAMX", true, 0, 2000, "Common rail high pressure (Bar)", false},
        {"Turbo pressure", "2751K_GTMX", true, 0, 3000, "Turbo pressure (mBar)", true},
        {"FSI", "2751K_GFMX", true, 0, 200, "FSI Pressure (Bar)", true},
        {"TDI", "2751K_GDMX", true, 0, 10, "TDI Pressure (Bar)", true},
    }};
    return table;
}

std::optional<ReadingChoice> readingChoice(int item)
{
    if (item < 0 || item >= kReadingCount)
        return std::nullopt;
    return readingChoices()[size_t(item)];
}

bool readingRefused(const ReadingChoice& choice, qint32 deviceFirmwareVersion)
{
    return choice.needsCurveFirmware && deviceFirmwareVersion < kCurveFirmware;
}

} // namespace vexa::measurements
