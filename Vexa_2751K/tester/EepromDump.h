#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace vexa::tester {

// The EEPROM table (addresses 0..2200) and what one "2751K_EEPR" reply does to it.
// The table is never cleared, so a later dump starts with the earlier one's values.
class EepromDump {
public:
    static constexpr int kLastAddress = 2200;
    static QString firstRequest() { return QStringLiteral("2751K_EEPR|00000|"); }
    static QString request(int address); // "2751K_EEPR|" + "%5u" + "|"

    struct Outcome {
        bool unreadable = false;            // a field did not convert: nothing stored, chain ends
        bool stored = false;                // the value went into the table
        std::optional<QString> nextRequest; // the follow-up for address + 1
        QStringList lines;                  // the whole dump, after the reply for the last address
    };
    Outcome onReply(const QString& message);

    uint8_t at(int address) const { return m_table.at(size_t(address)); }
    QStringList lines() const; // "17 =   255" for every address

private:
    std::array<uint8_t, kLastAddress + 1> m_table{};
};

} // namespace vexa::tester
