#pragma once

// Decoding of a compression reply: six cylinder fields of four characters (tenths of a bar).

#include "TestKind.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace vexa::measurements {

inline constexpr int kCylinders = 6;

// 1-based position of cylinder n's field in the reply (n = 1..6).
constexpr int cylinderFieldPos(int n) { return 5 * n + 7; }

QString compressionLogHeading(CompressionKind kind); // "Petrol compression"
QString compressionChartTitle(CompressionKind kind); // "Petrol Compression"

// The log block of one reply: " ", the heading, " ", then one line per cylinder with the
// field's characters copied as they stand (a short reply gives short lines, never an error).
QStringList compressionLogLines(const QString& message, CompressionKind kind);
QString cylinderLogLine(const QString& message, int n);

// Cylinder n's field in bar, or nullopt when it is not a whole decimal number.
std::optional<double> cylinderValue(const QString& message, int n);

// One decimal, comma as decimal separator, point as thousands separator, blanks on the left
// up to `width` characters: 12.3 gives "12,3", 9.8 with width 4 gives " 9,8".
QString formatDecimal1(double value, int width);

// "Cylinder # 1: 12,3 Bar": the report parameter text of cylinder n.
QString cylinderReportText(int n, double bar);
QString cylinderParamName(int n); // "Cilindro_1"
QString cylinderBarLabel(int n);  // "Cyl # 1"

} // namespace vexa::measurements
