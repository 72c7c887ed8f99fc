#pragma once

// The tester's message framing: message strings, numeric fields, tags and commands.

#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace vexa::tester {

// Replies in the order the dispatch tests them.
enum class Tag { VERS, COMG, COMD, GAMX, GTMX, GFMX, GDMX, EEPR, GAVA, GTVA, GFVA, GDVA };
inline constexpr int kTagCount = 12;

QString tagText(Tag tag); // "2751K_VERS" ...
const char* tagChars(Tag tag); // the same, as the static text

// Characters 1 to 10 compared exactly, with case, against each tag in table order.
std::optional<Tag> matchTag(const QString& message);

// One character per data byte: 0x00-0x7F as they are, 0x80 on through Windows-1252.
QString messageFromBytes(const uint8_t* data, size_t size);

// The numeric-field rule: characters [pos, pos+len) (1-based, clipped to the message) read as a
// whole signed decimal: leading blanks, an optional sign, digits, then the end of the field or a
// zero character (anything after it ignored). Anything else is a conversion error (nullopt).
std::optional<qint32> readNumericField(const QString& message, int pos, int len);

// "%5u": right-aligned in five characters, blanks on the left.
QString format5u(quint32 value);

// LINE as the log writes it: control characters (C0 but tab and the zero characters that pad a
// reply, DEL, C1) as \xNN, so that a log shown on a terminal cannot be driven by what a device
// sent; everything else as it stands.
QString printableLogLine(const QString& line);

} // namespace vexa::tester
