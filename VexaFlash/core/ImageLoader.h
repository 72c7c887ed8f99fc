#pragma once

// Turns the firmware's Intel HEX file into the two arrays the bootloader sequence sends:
// RawImage (the file's bytes at their byte addresses) and DeviceImage (three bytes of every
// four, padded with 0xFF to whole blocks, with the fixed head the bootloader expects).
// The whole file is checked before anything is returned, so a bad file never reaches the
// device's erase.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::flash {

inline constexpr const char* kImageFileName = "Vexa2751K.hex";
// Bytes at or above this byte address are not the device's: a data record is kept only up to it.
inline constexpr uint32_t kAddressLimit = 0xA8000;
inline constexpr size_t kBlockSize = 1536;
inline constexpr std::array<uint8_t, 6> kDeviceImageHead{0x00, 0x40, 0x04, 0x05, 0x00, 0x00};

enum class LoadError {
    None,
    Unreadable,         // missing, unreadable, not a regular file, or absurdly large
    MalformedLine,      // not a colon followed by hex digit pairs, or too short for a record
    ByteCountMismatch,  // LL disagrees with the data actually on the line
    BadChecksum,        // record checksum does not match
    SegmentAddress,     // record type 02 with a segment other than 0000
    MissingEndRecord,   // no end-of-file record: a truncated download
    RecordAfterEnd,     // records after the end-of-file record
    ConflictingOverlap, // two records give different data for one address
    NoData              // nothing below the address limit
};

struct FirmwareImage {
    LoadError error = LoadError::None;
    std::string message; // why the file was refused (English, with the line number)
    // Size of RawImage: one past the highest kept byte address.
    uint32_t ByteTotal = 0;
    std::vector<uint8_t> RawImage;    // indexed by byte address; bytes no record gives are 0xFF
    std::vector<uint8_t> DeviceImage; // whole blocks of kBlockSize bytes

    bool ok() const { return error == LoadError::None; }
    size_t blockCount() const { return DeviceImage.size() / kBlockSize; }
    // RawImage byte i, or 0xFF (erased flash) where the image is shorter.
    uint8_t rawAt(size_t i) const { return i < RawImage.size() ? RawImage[i] : 0xFF; }
};

// The file "Vexa2751K.hex" in the given folder.
std::string imagePathIn(const std::string& folder);

FirmwareImage loadImageFile(const std::string& path);
FirmwareImage loadImageText(std::string_view text);

// "TotalBytesRead = 4096 - 00001000"
std::string totalBytesLine(uint32_t byteTotal);

// Lower-case hex SHA-256 of DeviceImage.
std::string deviceImageSha256(const FirmwareImage& image);

const char* loadErrorName(LoadError error);

} // namespace vexa::flash
