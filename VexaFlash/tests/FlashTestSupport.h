#pragma once

// Builders shared by the updater's tests: Intel HEX text written record by record, and the
// report stream a bootloader must receive, spelled out step by step.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace flashtest {

using Bytes = std::vector<uint8_t>;

inline Bytes cat(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline std::string hexByte(unsigned v)
{
    char b[3];
    std::snprintf(b, sizeof b, "%02X", v & 0xFF);
    return b;
}

// One record with a correct checksum, e.g. record(0x04, 0, {0x00, 0x01}).
inline std::string record(uint8_t type, uint16_t address, const Bytes& data)
{
    Bytes all = {uint8_t(data.size()), uint8_t(address >> 8), uint8_t(address), type};
    all.insert(all.end(), data.begin(), data.end());
    unsigned sum = 0;
    std::string line = ":";
    for (uint8_t b : all) {
        line += hexByte(b);
        sum += b;
    }
    line += hexByte((0x100 - (sum & 0xFF)) & 0xFF);
    return line + "\n";
}

inline std::string endRecord() { return record(0x01, 0, {}); }

// Data records of at most 16 bytes for `data` placed at byte address `address`, with an
// extended linear address record wherever the upper 16 bits change.
inline std::string dataRecords(uint32_t address, const Bytes& data, size_t perRecord = 16)
{
    std::string out;
    long upper = -1;
    for (size_t i = 0; i < data.size(); i += perRecord) {
        const uint32_t a = address + uint32_t(i);
        if (long(a >> 16) != upper) {
            upper = long(a >> 16);
            out += record(0x04, 0, {uint8_t(upper >> 8), uint8_t(upper)});
        }
        const size_t n = std::min(perRecord, data.size() - i);
        out += record(0x00, uint16_t(a), Bytes(data.begin() + long(i), data.begin() + long(i + n)));
    }
    return out;
}

inline std::string lowerCase(std::string text)
{
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Deterministic firmware bytes; the first six chosen by the caller when given.
inline Bytes firmware(size_t size, const Bytes& head = {})
{
    Bytes b(size);
    for (size_t i = 0; i < size; ++i)
        b[i] = uint8_t((i * 37 + (i >> 8) * 11 + 5) & 0xFF);
    for (size_t i = 0; i < head.size() && i < size; ++i)
        b[i] = head[i];
    return b;
}

inline std::string hexFile(const Bytes& raw) { return dataRecords(0, raw) + endRecord(); }

// The device image the bootloader must receive for a raw image that starts at address 0 and
// whose size is a multiple of four: three of four bytes, 0xFF to whole 1536-byte blocks,
// the fixed head 00 40 04 05 00 00.
inline Bytes packed(const Bytes& raw)
{
    Bytes out;
    for (size_t k = 0; 4 * k < raw.size(); ++k)
        for (size_t b = 0; b < 3; ++b)
            out.push_back(4 * k + b < raw.size() ? raw[4 * k + b] : 0xFF);
    out.resize((out.size() + 1535) / 1536 * 1536, 0xFF);
    const Bytes head = {0x00, 0x40, 0x04, 0x05, 0x00, 0x00};
    std::copy(head.begin(), head.end(), out.begin());
    return out;
}

// Every output report of a whole update, 65 bytes each, built the slow and obvious way:
// one persistent buffer in which each step sets only its own bytes.
inline std::vector<Bytes> expectedStream(const Bytes& raw, const Bytes& device)
{
    std::vector<Bytes> out;
    Bytes r(65, 0);
    auto put = [&](size_t dataByte, const Bytes& bytes) {
        for (size_t i = 0; i < bytes.size(); ++i)
            r[1 + dataByte + i] = bytes[i];
    };
    auto send = [&] { out.push_back(r); };
    put(0, {0x0F, 0x03});
    send();
    put(0, {0x0F, 0x01});
    send();
    put(0, {0x0F, 0x15, 0xFE, 0x3F, 0x05, 0x00, 0xA8, 0x00});
    send();
    send();
    for (size_t i = 0; i < device.size(); i += 1536) {
        const uint32_t a = uint32_t(i / 3 * 2);
        put(0, {0x0F, 0x0B, uint8_t(a), uint8_t(a >> 8), uint8_t(a >> 16), uint8_t(a >> 24), 0x00, 0x06});
        send();
        for (size_t j = 0; j < 1536; j += 64) {
            put(0, Bytes(device.begin() + long(i + j), device.begin() + long(i + j + 64)));
            send();
        }
    }
    put(0, {0x0F, 0x15, 0xFE, 0x3F, 0x05, 0x00, 0x01, 0x00});
    send();
    put(0, {0x0F, 0x0B, 0x04, 0x3C, 0x05, 0x00, 0x00, 0x06});
    send();
    for (int k = 0; k < 23; ++k) {
        put(0, Bytes(64, 0xFF));
        send();
    }
    put(58, Bytes(raw.begin(), raw.begin() + 6));
    send();
    put(0, {0x0F, 0x04});
    send();
    return out;
}

} // namespace flashtest
