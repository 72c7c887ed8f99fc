/*
 * Holds the tester's framing helpers, with no state beyond two constant tables: tag matching
 * against a fixed table, turning input-report bytes into a message string, reading numeric fields,
 * the %5u request format and the escaping of log lines.
 */
#include "Protocol.h"

#include <algorithm>

#include <array>

namespace vexa::tester {

namespace {
// Entries follow the Tag enum order, so Tag(i) indexes its own text and kTagCount must equal the
// entry count.
constexpr std::array<const char*, kTagCount> kTags = {
    "2751K_VERS", "2751K_COMG", "2751K_COMD", "2751K_GAMX", "2751K_GTMX", "2751K_GFMX",
    "2751K_GDMX", "2751K_EEPR", "2751K_GAVA", "2751K_GTVA", "2751K_GFVA", "2751K_GDVA"};

// Windows-1252 for 0x80..0x9F; the five undefined codes map to the C1 control of the same value.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
} // namespace

const char* tagChars(Tag tag) { return kTags[size_t(tag)]; }

QString tagText(Tag tag) { return QString::fromLatin1(kTags[size_t(tag)]); }

std::optional<Tag> matchTag(const QString& message)
{
    if (message.size() < 10)
        return std::nullopt;
    // Only the first ten characters count, so "2751K_VERS| 12" matches VERS whatever follows.
    const QStringView head = QStringView(message).left(10);
    for (int i = 0; i < kTagCount; ++i) {
        if (head == QLatin1String(kTags[size_t(i)]))
            return Tag(i);
    }
    return std::nullopt;
}

QString messageFromBytes(const uint8_t* data, size_t size)
{
    QString out;
    out.resize(qsizetype(size));
    QChar* dst = out.data();
    for (size_t i = 0; i < size; ++i) {
        const uint8_t b = data[i];
        // Bytes 0x80 to 0x9F go through the table (0x80 becomes U+20AC); every other byte keeps
        // its value as Latin-1, so 0xE9 stays U+00E9.
        dst[i] = (b >= 0x80 && b < 0xA0) ? QChar(kCp1252High[b - 0x80]) : QChar(char16_t(b));
    }
    return out;
}

std::optional<qint32> readNumericField(const QString& message, int pos, int len)
{
    if (pos < 1 || len <= 0)
        return std::nullopt;
    // pos is 1-based: pos 12 reads from index 11. A field that starts past the end fails; one that
    // runs past it is clipped.
    const qsizetype start = pos - 1;
    if (start >= message.size())
        return std::nullopt;
    const QStringView field = QStringView(message).mid(start, std::min<qsizetype>(len, message.size() - start));

    qsizetype i = 0;
    while (i < field.size() && field[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == QLatin1Char('+') || field[i] == QLatin1Char('-'))) {
        negative = field[i] == QLatin1Char('-');
        ++i;
    }
    qint64 value = 0;
    qsizetype digits = 0;
    while (i < field.size() && field[i] >= QLatin1Char('0') && field[i] <= QLatin1Char('9')) {
        value = value * 10 + (field[i].unicode() - '0');
        ++digits;
        ++i;
    }
    if (digits == 0)
        return std::nullopt;
    // A zero character after the digits ends the field, so "25" followed by padding reads 25,
    // while "25x" or "2 5" fails.
    if (i < field.size() && field[i] != QChar(u'\0'))
        return std::nullopt;
    // Fields are at most five characters, so the value always fits.
    return qint32(negative ? -value : value);
}

QString format5u(quint32 value) { return QStringLiteral("%1").arg(value, 5, 10, QLatin1Char(' ')); }

namespace {
bool escapedInLog(QChar c)
{
    const char16_t u = c.unicode();
    // Tab and zero padding pass through; other C0 controls, DEL and C1 are escaped, so ESC is
    // written as \x1b.
    return (u < 0x20 && u != u'\0' && u != u'\t') || (u >= 0x7F && u <= 0x9F);
}
} // namespace

QString printableLogLine(const QString& line)
{
    if (std::none_of(line.begin(), line.end(), escapedInLog))
        return line;
    QString out;
    out.reserve(line.size() + 16);
    for (const QChar c : line) {
        if (escapedInLog(c))
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

} // namespace vexa::tester
