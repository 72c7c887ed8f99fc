#include "HistoryExport.h"

#include <algorithm>

namespace vexa::history {

QChar csvSeparator(const QLocale& locale)
{
    return locale.decimalPoint() == QLatin1String(",") ? QLatin1Char(';') : QLatin1Char(',');
}

namespace {

QString field(const QString& text, QChar sep)
{
    if (!text.contains(sep) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r')) && !text.startsWith(QLatin1Char('\'')))
        return text;
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

// A text the user typed: one that starts like a formula (=, +, -, @, or a tab or CR before
// one) would be run by a spreadsheet, so it gets the apostrophe that makes it text.
QString userText(const QString& text)
{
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
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    QString out;
    auto row = [&](const QStringList& cells) {
        QStringList quoted;
        quoted.reserve(cells.size());
        for (const QString& c : cells)
            quoted << field(c, sep);
        out += quoted.join(sep) + QLatin1String("\r\n");
    };
    row({QStringLiteral("Date"), QStringLiteral("Kind"), QStringLiteral("Plate"), QStringLiteral("VIN"),
         QStringLiteral("Make and model"), QStringLiteral("Customer"), QStringLiteral("Cylinder"),
         QStringLiteral("Sample"), QStringLiteral("Value"), QStringLiteral("Unit")});
    for (const KeptTest& t : tests) {
        const QStringList head = {t.takenUtc.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                  kindName(t.kind), userText(t.vehicle.plate), userText(t.vehicle.vin),
                                  userText(t.vehicle.makeModel), userText(t.vehicle.customer)};
        if (isCompression(t.kind)) {
            for (int n = 1; n <= 6; ++n)
                row(head + QStringList{QString::number(n), QString(), numbers.toString(t.cylinderBar(n), 'f', 1),
                                       sampleUnit(t.kind)});
            continue;
        }
        const int decimals = sampleScale(t.kind) < 1 ? 1 : 0;
        const QString unit = sampleUnit(t.kind);
        for (qsizetype i = 0; i < t.samples.size(); ++i)
            row(head + QStringList{QString(), QString::number(i + 1), numbers.toString(t.sampleValue(i), 'f', decimals),
                                   unit});
    }
    return QByteArray("\xEF\xBB\xBF") + out.toUtf8(); // the mark tells spreadsheets it is UTF-8
}

QList<CylinderShare> analyseCompression(const std::array<qint32, 6>& c, int warnPercent)
{
    const qint32 highest = *std::max_element(c.begin(), c.end());
    QList<CylinderShare> out;
    for (int n = 0; n < 6; ++n) {
        CylinderShare s;
        s.cylinder = n + 1;
        s.bar = c[size_t(n)] / 10.0;
        s.percentOfHighest = highest > 0 ? 100.0 * c[size_t(n)] / highest : 0;
        s.low = s.percentOfHighest < warnPercent;
        out.append(s);
    }
    return out;
}

} // namespace vexa::history
