/*
 * Turns a compression test's tester message into log lines, numbers and report text. Each cylinder
 * has a fixed four-digit field found with cylinderFieldPos: the log copies its characters as they
 * are, while cylinderValue reads them as tenths of a bar. formatDecimal1 writes numbers with '.'
 * grouping and a ',' decimal separator whatever the locale.
 */
#include "Compression.h"

#include <QCoreApplication>

#include "tester/Protocol.h"

#include <cmath>
#include <cstdlib>

namespace vexa::measurements {

QString compressionLogHeading(CompressionKind kind) { return QString::fromLatin1(testInfo(kind).logHeading); }

// chart1's title is the test's caption.
QString compressionChartTitle(CompressionKind kind) { return catalogueText(testInfo(kind).caption); }

QString cylinderLogLine(const QString& message, int n)
{
    // E.g. a field "0123" gives "012,3 Bar".
    const qsizetype pos = cylinderFieldPos(n) - 1; // 0-based
    // Whole bars and tenths are copied, not converted: leading zeros stay.
    return QStringLiteral("Cylinder nº %1..: ").arg(n) + message.mid(pos, 3) + QLatin1Char(',') +
           message.mid(pos + 3, 1) + QStringLiteral(" Bar");
}

QStringList compressionLogLines(const QString& message, CompressionKind kind)
{
    // A blank line, the heading and a blank line, then one line for each cylinder from 1 to
    // kCylinders.
    QStringList lines{QStringLiteral(" "), compressionLogHeading(kind), QStringLiteral(" ")};
    for (int n = 1; n <= kCylinders; ++n)
        lines.append(cylinderLogLine(message, n));
    return lines;
}

std::optional<double> cylinderValue(const QString& message, int n)
{
    // E.g. "0123" reads as 123 and gives 12.3 bar; a field that cannot be read gives nullopt.
    const auto tenths = vexa::tester::readNumericField(message, cylinderFieldPos(n), 4);
    if (!tenths)
        return std::nullopt;
    return *tenths / 10.0;
}

QString formatDecimal1(double value, int width)
{
    // Rounded to tenths, half away from zero, then written digit by digit so the separators
    // never depend on the system's regional settings.
    const qint64 tenths = std::llround(value * 10.0);
    const qint64 magnitude = std::llabs(tenths);
    const QString whole = QString::number(magnitude / 10);
    QString grouped;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            grouped += QLatin1Char('.');
        grouped += whole[i];
    }
    QString text = (tenths < 0 ? QStringLiteral("-") : QString()) + grouped + QLatin1Char(',') +
                   QString::number(magnitude % 10);
    // Padding only: a text longer than WIDTH is kept whole.
    return text.rightJustified(width, QLatin1Char(' '));
}

QString cylinderReportText(int n, double bar)
{
    // E.g. 8.5 bar is padded to width 4 as " 8,5".
    return QCoreApplication::translate("Compression", "Cylinder # %1: %2 Bar").arg(n).arg(formatDecimal1(bar, 4));
}

// The parameter name is fixed text and is not translated.
QString cylinderParamName(int n) { return QStringLiteral("Cilindro_%1").arg(n); }

QString cylinderBarLabel(int n) { return QCoreApplication::translate("Compression", "Cyl # %1").arg(n); }

} // namespace vexa::measurements
