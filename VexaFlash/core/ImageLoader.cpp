#include "ImageLoader.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace vexa::flash {

namespace {

// A firmware image in HEX is below 10 MB even with one byte per record.
constexpr long kMaxFileSize = 64L * 1024 * 1024;

constexpr std::array<int8_t, 256> makeHexTable()
{
    std::array<int8_t, 256> t{};
    for (auto& v : t)
        v = -1;
    for (int c = '0'; c <= '9'; ++c)
        t[size_t(c)] = int8_t(c - '0');
    for (int c = 'A'; c <= 'F'; ++c)
        t[size_t(c)] = int8_t(c - 'A' + 10);
    for (int c = 'a'; c <= 'f'; ++c)
        t[size_t(c)] = int8_t(c - 'a' + 10);
    return t;
}
constexpr std::array<int8_t, 256> kHex = makeHexTable();

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

struct KeptRecord {
    uint32_t address;
    uint32_t length;
    size_t dataOffset; // into the shared data buffer
    int line;
};

FirmwareImage refuse(LoadError error, int line, const std::string& what)
{
    FirmwareImage image;
    image.error = error;
    image.message = line > 0 ? "line " + std::to_string(line) + ": " + what : what;
    return image;
}

std::string hex8(uint32_t v)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%08X", unsigned(v));
    return buffer;
}

} // namespace

std::string imagePathIn(const std::string& folder)
{
    if (folder.empty())
        return kImageFileName;
    return folder.back() == '/' ? folder + kImageFileName : folder + "/" + kImageFileName;
}

std::string totalBytesLine(uint32_t byteTotal)
{
    return "TotalBytesRead = " + std::to_string(byteTotal) + " - " + hex8(byteTotal);
}

const char* loadErrorName(LoadError error)
{
    switch (error) {
    case LoadError::None: return "none";
    case LoadError::Unreadable: return "unreadable";
    case LoadError::MalformedLine: return "malformed line";
    case LoadError::ByteCountMismatch: return "byte count mismatch";
    case LoadError::BadChecksum: return "bad checksum";
    case LoadError::SegmentAddress: return "segment address record";
    case LoadError::MissingEndRecord: return "missing end-of-file record";
    case LoadError::RecordAfterEnd: return "record after end of file";
    case LoadError::ConflictingOverlap: return "conflicting overlap";
    case LoadError::NoData: return "no data";
    }
    return "unknown";
}

FirmwareImage loadImageFile(const std::string& path)
{
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        return refuse(LoadError::Unreadable, 0, "cannot open the firmware file " + path);
    std::string text;
    char buffer[1 << 16];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        text.append(buffer, n);
        if (long(text.size()) > kMaxFileSize)
            return refuse(LoadError::Unreadable, 0, "the firmware file " + path + " is too large to be an image");
    }
    if (std::ferror(file.get()))
        return refuse(LoadError::Unreadable, 0, "cannot read the firmware file " + path);
    return loadImageText(text);
}

FirmwareImage loadImageText(std::string_view text)
{
    std::vector<KeptRecord> kept;
    std::vector<uint8_t> data; // the kept records' bytes, back to back
    data.reserve(text.size() / 2);
    uint32_t upper = 0;
    bool endSeen = false;
    uint32_t extent = 0;
    uint8_t bytes[260]; // LL (255 at most) + the five bytes around the data

    int lineNo = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t eol = text.find('\n', pos);
        if (eol == std::string_view::npos)
            eol = text.size();
        std::string_view line = text.substr(pos, eol - pos);
        pos = eol + 1;
        ++lineNo;
        while (!line.empty() && isBlank(line.back()))
            line.remove_suffix(1);
        while (!line.empty() && isBlank(line.front()))
            line.remove_prefix(1);
        if (line.empty())
            continue;
        if (endSeen)
            return refuse(LoadError::RecordAfterEnd, lineNo, "a record follows the end-of-file record");
        if (line.front() != ':')
            return refuse(LoadError::MalformedLine, lineNo, "the line does not start with a colon");
        const std::string_view digits = line.substr(1);
        if (digits.size() % 2 != 0)
            return refuse(LoadError::MalformedLine, lineNo, "an odd number of hex digits");
        const size_t count = digits.size() / 2;
        if (count < 5)
            return refuse(LoadError::MalformedLine, lineNo, "the line is too short to be a record");
        if (count > sizeof bytes)
            return refuse(LoadError::ByteCountMismatch, lineNo, "more data than any byte count allows");
        uint8_t sum = 0;
        for (size_t k = 0; k < count; ++k) {
            const int hi = kHex[uint8_t(digits[2 * k])];
            const int lo = kHex[uint8_t(digits[2 * k + 1])];
            if (hi < 0 || lo < 0)
                return refuse(LoadError::MalformedLine, lineNo, "a character that is not a hex digit");
            bytes[k] = uint8_t(hi << 4 | lo);
            sum = uint8_t(sum + bytes[k]);
        }
        const uint32_t ll = bytes[0];
        if (ll + 5 != count)
            return refuse(LoadError::ByteCountMismatch, lineNo,
                          "the byte count " + std::to_string(ll) + " disagrees with the " +
                              std::to_string(count - 5) + " data bytes on the line");
        if (sum != 0)
            return refuse(LoadError::BadChecksum, lineNo, "the record checksum does not match");
        const uint32_t low = uint32_t(bytes[1]) << 8 | bytes[2];
        const uint8_t type = bytes[3];
        switch (type) {
        case 0x00: {
            const uint32_t address = upper << 16 | low;
            if (address >= kAddressLimit)
                break; // not the device's; a kept record is judged by its first byte only
            kept.push_back({address, ll, data.size(), lineNo});
            data.insert(data.end(), bytes + 4, bytes + 4 + ll);
            extent = std::max(extent, address + ll);
            break;
        }
        case 0x01: endSeen = true; break;
        case 0x02:
            return refuse(LoadError::SegmentAddress, lineNo,
                          "an extended segment address record (type 02) is not supported");
        case 0x04:
            if (ll != 2)
                return refuse(LoadError::MalformedLine, lineNo, "an extended linear address record needs two bytes");
            upper = uint32_t(bytes[4]) << 8 | bytes[5];
            break;
        default: break; // start addresses (03, 05) mean nothing to the bootloader
        }
    }
    if (!endSeen)
        return refuse(LoadError::MissingEndRecord, 0, "the file has no end-of-file record (truncated download?)");
    if (extent == 0)
        return refuse(LoadError::NoData, 0, "the file holds no data below address 000A8000");

    FirmwareImage image;
    image.ByteTotal = extent;
    // Gaps read as erased flash.
    image.RawImage.assign(extent, 0xFF);
    std::vector<uint8_t> owner(extent, 0); // 1 where a record has written the byte
    for (const KeptRecord& r : kept) {
        uint8_t* dst = image.RawImage.data() + r.address;
        uint8_t* own = owner.data() + r.address;
        const uint8_t* src = data.data() + r.dataOffset;
        if (std::find(own, own + r.length, uint8_t(1)) == own + r.length) {
            std::copy(src, src + r.length, dst);
            std::fill(own, own + r.length, uint8_t(1));
            continue;
        }
        for (uint32_t j = 0; j < r.length; ++j) {
            if (own[j] && dst[j] != src[j])
                return refuse(LoadError::ConflictingOverlap, r.line,
                              "the record overlaps an earlier one with different data at address " +
                                  hex8(r.address + j));
            dst[j] = src[j];
            own[j] = 1;
        }
    }

    // Three of every four bytes; whole groups, so a short last group keeps its bytes.
    const size_t groups = (size_t(extent) + 3) / 4;
    const size_t packed = groups * 3;
    const size_t blocks = std::max<size_t>(1, (packed + kBlockSize - 1) / kBlockSize);
    image.DeviceImage.assign(blocks * kBlockSize, 0xFF);
    const uint8_t* raw = image.RawImage.data();
    uint8_t* dev = image.DeviceImage.data();
    const size_t fullGroups = extent / 4;
    for (size_t k = 0; k < fullGroups; ++k) {
        dev[3 * k] = raw[4 * k];
        dev[3 * k + 1] = raw[4 * k + 1];
        dev[3 * k + 2] = raw[4 * k + 2];
    }
    for (size_t k = fullGroups; k < groups; ++k)
        for (size_t b = 0; b < 3; ++b)
            dev[3 * k + b] = image.rawAt(4 * k + b);
    std::copy(kDeviceImageHead.begin(), kDeviceImageHead.end(), dev);
    return image;
}

std::string deviceImageSha256(const FirmwareImage& image)
{
    const QByteArray digest = QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char*>(image.DeviceImage.data()), qsizetype(image.DeviceImage.size())),
        QCryptographicHash::Sha256);
    return digest.toHex().toStdString();
}

} // namespace vexa::flash
