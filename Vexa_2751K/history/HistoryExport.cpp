/*
 * Turns kept tests into UTF-8 CSV bytes in two layouts, a flat table (exportCsv) and one section
 * per test (exportTestsCsv), and works out each cylinder's share of the highest. Both exports
 * choose the separator with csvSeparator and pass each cell through field. Texts the user typed go
 * through userText first, so a spreadsheet shows them as text. Numbers are written by a copy of
 * the locale that has grouping turned off. analyseCompression stands apart from the exports.
 */
#include "HistoryExport.h"

#include <algorithm>

namespace vexa::history {

QChar csvSeparator(const QLocale& locale)
{
    // A locale whose decimal mark is a comma gets ';', because its numbers such as "12,5" would
    // otherwise split into two cells; a locale with '.' gets ','.
    return locale.decimalPoint() == QLatin1String(",") ? QLatin1Char(';') : QLatin1Char(',');
}

namespace {

QString field(const QString& text, QChar sep)
{
    // A cell is quoted when it holds the separator, a quote, a line break, or starts with an
    // apostrophe as userText's output does; otherwise it is written bare.
    if (!text.contains(sep) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r')) && !text.startsWith(QLatin1Char('\'')))
        return text;
    // Inner quotes are doubled: a"b becomes "a""b".
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

// A text the user typed: one that starts like a formula (=, +, -, @, or a tab or CR before
// one) would be run by a spreadsheet, so it gets the apostrophe that makes it text.
QString userText(const QString& text)
{
    // An empty text goes back unchanged, since front() needs at least one character.
    if (text.isEmpty())
        return text;
    switch (text.front().unicode()) {
    case u'=':
    case u'+':
    case u'-':
    case u'@':
    case u'\t':
    case u'\r':
        return QLatin1Char('\'') + text;
    default:
        return text;
    }
}

} // namespace

QByteArray exportCsv(const QList<KeptTest>& tests, const QLocale& locale)
{
    const QChar sep = csvSeparator(locale);
    QLocale numbers = locale;
    // Without grouping, 1234.5 is written "1234.5" and not "1,234.5", which a spreadsheet would
    // not read as one number.
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    QString out;
    auto row = [&](const QStringList& cells) {
        QStringList quoted;
        quoted.reserve(cells.size());
        for (const QString& c : cells)
            quoted << field(c, sep);
        // Every row ends in CR LF, whatever the platform.
        out += quoted.join(sep) + QLatin1String("\r\n");
    };
    row({QStringLiteral("Date"), QStringLiteral("Kind"), QStringLiteral("Plate"), QStringLiteral("VIN"),
         QStringLiteral("Make and model"), QStringLiteral("Customer"), QStringLiteral("Cylinder"),
         QStringLiteral("Sample"), QStringLiteral("Value"), QStringLiteral("Unit")});
    for (const KeptTest& t : tests) {
        // These six cells are repeated at the start of every row of the test.
        const QStringList head = {t.takenUtc.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                  kindName(t.kind), userText(t.vehicle.plate), userText(t.vehicle.vin),
                                  userText(t.vehicle.makeModel), userText(t.vehicle.customer)};
        // A compression test always gives six rows: the Cylinder column filled, the Sample column
        // empty, and each value in bar with one decimal.
        if (isCompression(t.kind)) {
            for (int n = 1; n <= 6; ++n)
                row(head + QStringList{QString::number(n), QString(), numbers.toString(t.cylinderBar(n), 'f', 1),
                                       sampleUnit(t.kind)});
            continue;
        }
        // One decimal when sampleScale is below 1, whole numbers otherwise.
        const int decimals = sampleScale(t.kind) < 1 ? 1 : 0;
        const QString unit = sampleUnit(t.kind);
        for (qsizetype i = 0; i < t.samples.size(); ++i)
            row(head + QStringList{QString(), QString::number(i + 1), numbers.toString(t.sampleValue(i), 'f', decimals),
                                   unit});
    }
    return QByteArray("\xEF\xBB\xBF") + out.toUtf8(); // the mark tells spreadsheets it is UTF-8
}

QByteArray exportTestsCsv(const QList<KeptTest>& tests, const QLocale& locale)
{
    const QChar sep = csvSeparator(locale);
    QLocale numbers = locale;
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    QString out;
    auto detail = [&](const char* name, const QString& value) {
        out += QLatin1String(name) + sep + field(value, sep) + QLatin1String("\r\n");
    };
    bool first = true;
    for (const KeptTest& t : tests) {
        // An empty row parts one test's section from the next; none goes before the first.
        if (!first)
            out += QLatin1String("\r\n");
        first = false;
        detail("Date", t.takenUtc.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        detail("Kind", kindName(t.kind));
        detail("Plate", userText(t.vehicle.plate));
        detail("VIN", userText(t.vehicle.vin));
        detail("Make and model", userText(t.vehicle.makeModel));
        detail("Customer", userText(t.vehicle.customer));
        detail("Mileage", t.vehicle.mileage ? QString::number(*t.vehicle.mileage) : QString());
        detail("Engine code", userText(t.vehicle.engineCode));
        detail("Verdict", t.verdict ? vexa::measurements::levelName(t.verdict->level) : QString());
        detail("Unit", sampleUnit(t.kind));
        detail("Notes", userText(t.vehicle.notes));
        // An empty row parts the details from the values.
        out += QLatin1String("\r\n");
        if (isCompression(t.kind)) {
            out += QLatin1String("Cylinder") + sep + QLatin1String("Value\r\n");
            for (int n = 1; n <= 6; ++n)
                out += QString::number(n) + sep + numbers.toString(t.cylinderBar(n), 'f', 1) + QLatin1String("\r\n");
            continue;
        }
        out += QLatin1String("Sample") + sep + QLatin1String("Value\r\n");
        const int decimals = sampleScale(t.kind) < 1 ? 1 : 0;
        // Room for about 12 characters per sample row, so a long curve does not regrow the text
        // many times.
        out.reserve(out.size() + t.samples.size() * 12);
        for (qsizetype i = 0; i < t.samples.size(); ++i)
            out += QString::number(i + 1) + sep + numbers.toString(t.sampleValue(i), 'f', decimals) + QLatin1String("\r\n");
    }
    return QByteArray("\xEF\xBB\xBF") + out.toUtf8(); // the mark tells spreadsheets it is UTF-8
}

QList<CylinderShare> analyseCompression(const std::array<qint32, 6>& c, int warnPercent)
{
    // The array always holds six values, so max_element never returns end().
    const qint32 highest = *std::max_element(c.begin(), c.end());
    QList<CylinderShare> out;
    for (int n = 0; n < 6; ++n) {
        CylinderShare s;
        s.cylinder = n + 1;
        // Stored in tenths of a bar: 125 becomes 12.5.
        s.bar = c[size_t(n)] / 10.0;
        // For example 100 against a highest of 125 gives 80 %. When the highest is 0 or below,
        // every share is 0.
        s.percentOfHighest = highest > 0 ? 100.0 * c[size_t(n)] / highest : 0;
        // Strictly below: with warnPercent 75, 75.0 % is not low, 74.9 % is.
        s.low = s.percentOfHighest < warnPercent;
        out.append(s);
    }
    return out;
}

} // namespace vexa::history
