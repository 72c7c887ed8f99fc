/*
 * Builds the requests of an EEPROM dump and applies each reply. The value field (characters 18 to
 * 21) goes into the table at the address field (characters 12 to 16). The outcome then names the
 * request for the next address or, after address 2200, the whole table as lines.
 */
#include "EepromDump.h"

#include "Protocol.h"

namespace vexa::tester {

QString EepromDump::request(int address)
{
    return QStringLiteral("2751K_EEPR|") + format5u(quint32(address)) + QLatin1Char('|');
}

EepromDump::Outcome EepromDump::onReply(const QString& message)
{
    Outcome out;
    const auto value = readNumericField(message, 18, 4);
    if (!value) {
        out.unreadable = true;
        return out;
    }
    const auto address = readNumericField(message, 12, 5);
    if (!address) {
        out.unreadable = true;
        return out;
    }
    // Outside the table: not stored and the chain ends (no follow-up, no output).
    if (*address < 0 || *address > kLastAddress)
        return out;
    // Only the low byte is kept: a value of 300 is stored as 44.
    m_table[size_t(*address)] = uint8_t(*value & 0xFF);
    out.stored = true;
    if (*address < kLastAddress)
        out.nextRequest = request(*address + 1);
    else
        out.lines = lines();
    return out;
}

QStringList EepromDump::lines() const
{
    QStringList out;
    out.reserve(kLastAddress + 1);
    for (int a = 0; a <= kLastAddress; ++a)
        out.append(QString::number(a) + QStringLiteral(" = ") + format5u(m_table[size_t(a)]));
    return out;
}

} // namespace vexa::tester
