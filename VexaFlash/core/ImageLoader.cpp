#include "ImageLoader.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sodium.h>
#include <unistd.h>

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

constexpr char kEndOfFileChar = 0x1A;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

struct KeptRecord {
    uint32_t address;
    uint32_t length;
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

std::string notRegular(const std::string& path, mode_t mode)
{
    const char* kind = S_ISDIR(mode)    ? "a directory"
                       : S_ISFIFO(mode) ? "a FIFO"
                       : S_ISCHR(mode)  ? "a character device"
                       : S_ISBLK(mode)  ? "a block device"
                       : S_ISSOCK(mode) ? "a socket"
                                        : "a special file";
    return "the firmware file " + path + " is " + kind + ", not a regular file";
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
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer for ever. It
    // changes nothing for the regular file that is all we read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        struct stat st {};
        if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
            return refuse(LoadError::Unreadable, 0, notRegular(path, st.st_mode));
        return refuse(LoadError::Unreadable, 0,
                      "cannot open the firmware file " + path + " (" + std::strerror(error) + ")");
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return refuse(LoadError::Unreadable, 0, "cannot read the firmware file " + path);
    if (!S_ISREG(st.st_mode))
        return refuse(LoadError::Unreadable, 0, notRegular(path, st.st_mode));
    if (st.st_size > kMaxFileSize)
        return refuse(LoadError::Unreadable, 0, "the firmware file " + path + " is too large to be an image");
    if (st.st_size == 0)
        return loadImageText({});
    // Mapped whole: no copy of the text, one call to bring it in.
    void* map = ::mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    if (map == MAP_FAILED)
        return refuse(LoadError::Unreadable, 0, "cannot read the firmware file " + path);
    FirmwareImage image = loadImageText(std::string_view(static_cast<const char*>(map), size_t(st.st_size)));
    ::munmap(map, size_t(st.st_size));
    return image;
}

FirmwareImage loadImageText(std::string_view text)
{
    // Kept bytes all lie below the limit; the raw image is cut to its extent at the end.
    std::vector<uint8_t> raw(kAddressLimit, 0xFF); // gaps read as erased flash
    std::vector<KeptRecord> kept;
    kept.reserve(text.size() / 40);
    // Only a record that starts below the end of an earlier one needs the byte-by-byte owner
    // map; files in address order never build it.
    std::vector<uint8_t> owner;
    uint32_t upper = 0;
    bool endSeen = false;
    uint32_t extent = 0;
    uint8_t bytes[260]; // LL (255 at most) + the five bytes around the data

    // What DOS-era tools leave after the end record: the end-of-file character 0x1A, blank
    // lines and white space. Only such a trailer is dropped: a 0x1A anywhere else is an error.
    while (!text.empty() && (isBlank(text.back()) || text.back() == '\n' || text.back() == kEndOfFileChar))
        text.remove_suffix(1);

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
            if (address >= kAddressLimit || ll == 0)
                break; // not the device's
            // A record that runs over the limit keeps only its bytes below it: the rest would
            // make a block above the flash that the erase covers.
            const uint32_t length = std::min(ll, kAddressLimit - address);
            const uint8_t* src = bytes + 4;
            uint8_t* dst = raw.data() + address;
            if (address < extent && owner.empty()) {
                owner.assign(raw.size(), 0);
                for (const KeptRecord& r : kept)
                    std::fill_n(owner.begin() + r.address, r.length, uint8_t(1));
            }
            if (owner.empty()) {
                std::copy(src, src + length, dst);
            } else {
                uint8_t* own = owner.data() + address;
                for (uint32_t j = 0; j < length; ++j) {
                    if (own[j] && dst[j] != src[j])
                        return refuse(LoadError::ConflictingOverlap, lineNo,
                                      "the record overlaps an earlier one with different data at address " +
                                          hex8(address + j));
                    dst[j] = src[j];
                    own[j] = 1;
                }
            }
            kept.push_back({address, length, lineNo});
            extent = std::max(extent, address + length);
            break;
        }
        case 0x01: endSeen = true; break;
        case 0x02:
            // Segment 0000 moves nothing; any other would put the following data elsewhere.
            if (ll != 2)
                return refuse(LoadError::MalformedLine, lineNo, "an extended segment address record needs two bytes");
            if (bytes[4] != 0 || bytes[5] != 0)
                return refuse(LoadError::SegmentAddress, lineNo,
                              "an extended segment address record (type 02) with segment " +
                                  hex8(uint32_t(bytes[4]) << 8 | bytes[5]).substr(4) +
                                  " is not supported: only segment 0000 is");
            break;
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
    raw.resize(extent);
    image.RawImage = std::move(raw);

    // Three of every four bytes; whole groups, so a short last group keeps its bytes.
    const size_t groups = (size_t(extent) + 3) / 4;
    const size_t packed = groups * 3;
    const size_t blocks = std::max<size_t>(1, (packed + kBlockSize - 1) / kBlockSize);
    image.DeviceImage.assign(blocks * kBlockSize, 0xFF);
    const uint8_t* src = image.RawImage.data();
    uint8_t* dev = image.DeviceImage.data();
    const size_t fullGroups = extent / 4;
    for (size_t k = 0; k < fullGroups; ++k) {
        dev[3 * k] = src[4 * k];
        dev[3 * k + 1] = src[4 * k + 1];
        dev[3 * k + 2] = src[4 * k + 2];
    }
    for (size_t k = fullGroups; k < groups; ++k)
        for (size_t b = 0; b < 3; ++b)
            dev[3 * k + b] = image.rawAt(4 * k + b);
    std::copy(kDeviceImageHead.begin(), kDeviceImageHead.end(), dev);
    return image;
}

std::string deviceImageSha256(const FirmwareImage& image)
{
    // libsodium rather than Qt: `VexaFlash --check` runs without loading Qt at all.
    if (sodium_init() < 0)
        return {};
    std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
    crypto_hash_sha256(digest.data(), image.DeviceImage.data(), image.DeviceImage.size());
    std::array<char, crypto_hash_sha256_BYTES * 2 + 1> text{};
    sodium_bin2hex(text.data(), text.size(), digest.data(), digest.size());
    return std::string(text.data(), digest.size() * 2);
}

} // namespace vexa::flash
