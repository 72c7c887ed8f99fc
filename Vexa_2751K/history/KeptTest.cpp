/*
 * Helpers behind a kept reading: they cut vehicle texts to their limits, build the key that plates
 * and names are compared by, turn the values the program shows back into the tester's integers,
 * and write the one-line summary for the list. Kind captions, units and scales all come from the
 * catalogue through testInfo. keptReading and summaryText share one rule: a sampleScale below one
 * marks a kind sent in tenths. Summary numbers use comma decimals and no grouping.
 */
#include "KeptTest.h"

#include <QCoreApplication>

#include <cmath>

#include <QLocale>

#include <algorithm>

namespace vexa::history {

namespace {
// The window's numbers: comma decimal separator, whatever the locale.
QString number(double value, int decimals)
{
    QLocale l(QLocale::German);
    // Without group separators, a whole-unit peak of 1850 reads "1850" rather than "1.850".
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(value, 'f', decimals);
}
} // namespace

using vexa::measurements::testInfo;

bool isPlausibleTakenMs(qint64 ms)
{
    // Computed once, on the first call, and in UTC, so the local zone cannot move the bound.
    // Negative values (before 1970) fail the test below.
    static const qint64 last = QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC).toMSecsSinceEpoch();
    return ms >= 0 && ms <= last;
}

QString limitedText(const QString& text, qsizetype limit, bool mark)
{
    if (text.size() <= limit)
        return text;
    // With MARK, one place is left for the ellipsis. Limit 5 keeps 4 characters plus "…"; limit 1
    // keeps none and gives just "…".
    qsizetype keep = mark ? limit - 1 : limit;
    // A high surrogate as the last kept unit would lose its low half, so it is dropped as well.
    // With limit 3 and no mark, "ab" plus an emoji plus "x" becomes "ab", one shorter than the
    // limit.
    if (keep > 0 && text.at(keep - 1).isHighSurrogate())
        --keep;
    QString out = text.left(keep);
    if (mark)
        out += QChar(0x2026);
    return out;
}

Vehicle limitedVehicle(Vehicle v, bool mark)
{
    // Pointers into the copy V let one loop cut all six short texts. Mileage is not text and is
    // left as it is.
    for (QString* s : {&v.plate, &v.vin, &v.makeModel, &v.customer, &v.engineCode, &v.contact})
        *s = limitedText(*s, kFieldLimit, mark);
    v.notes = limitedText(v.notes, kNotesLimit, mark);
    return v;
}

QString matchKey(const QString& text)
{
    // Letters that compatibility decomposition leaves whole, as a mechanic would type them
    // on a keyboard without them.
    static const std::pair<char16_t, const char*> folded[] = {
        {u'ł', "l"}, {u'Ł', "l"}, {u'ß', "ss"}, {u'ẞ', "ss"}, {u'ø', "o"}, {u'Ø', "o"}, {u'đ', "d"}, {u'Đ', "d"},
        {u'æ', "ae"}, {u'Æ', "ae"}, {u'œ', "oe"}, {u'Œ', "oe"}, {u'ı', "i"}, {u'þ', "th"}, {u'Þ', "th"},
        {u'ð', "d"}, {u'Ð', "d"}, {u'ħ', "h"}, {u'Ħ', "h"}};
    // KD decomposition splits an accented letter into its base and combining marks, which the
    // switch then drops: "í" becomes "i" plus an acute accent, and only "i" is kept.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    // The loop walks UTF-16 units. Surrogate halves are not in the dropped categories, so
    // characters outside the BMP are kept whole.
    for (const QChar c : decomposed) {
        switch (c.category()) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
        case QChar::Separator_Space:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
        case QChar::Punctuation_Dash:
        case QChar::Other_Control:
        case QChar::Other_Format:
            continue;
        default:
            break;
        }
        // A dot is ordinary punctuation, not a dash or separator, so it needs its own test. Other
        // punctuation, such as "/", is kept.
        if (c == u'.')
            continue;
        // A linear search of the fold table by code unit. "ß" becomes "ss" here, before case
        // folding.
        const auto f = std::find_if(std::begin(folded), std::end(folded), [c](const auto& p) { return p.first == c.unicode(); });
        if (f != std::end(folded))
            out += QLatin1String(f->second);
        else
            out += c;
    }
    return out.toCaseFolded();
}

bool isCompression(TestKind kind) { return testInfo(kind).isCompression(); }

QString kindName(TestKind kind) { return vexa::measurements::catalogueText(testInfo(kind).caption); }

double sampleScale(TestKind kind) { return testInfo(kind).sampleScale(); }

QString sampleUnit(TestKind kind) { return QString::fromLatin1(testInfo(kind).unit); }

qint32 peakSample(const QList<qint32>& samples)
{
    // An empty curve gives 0 instead of dereferencing end().
    return samples.isEmpty() ? 0 : *std::max_element(samples.begin(), samples.end());
}

KeptTest keptReading(TestKind kind, std::span<const double> values, qint32 firmwareVersion, qint32 programVersion)
{
    KeptTest t;
    t.kind = kind;
    // Stamped with the PC's clock when this is built, not with a time from the tester.
    t.takenUtc = QDateTime::currentDateTimeUtc();
    t.firmwareVersion = firmwareVersion;
    t.programVersion = programVersion;
    // At most six values are taken. Cylinders without a value keep the zero from the array's
    // initialiser. lround undoes floating error: 11.9999999 bar becomes 120.
    if (isCompression(kind)) {
        // The values are the tester's tenths divided by ten: back to the integers it sent.
        for (size_t n = 0; n < t.cylinderTenths.size() && n < values.size(); ++n)
            t.cylinderTenths[n] = qint32(std::lround(values[n] * 10));
    } else {
        // For a tenths kind a shown 18.5 is stored as 185. Whole-unit kinds are still rounded, so
        // 18.5 is stored as 19.
        const double scale = sampleScale(kind) < 1 ? 10.0 : 1.0;
        t.samples.reserve(qsizetype(values.size()));
        for (double v : values)
            t.samples.append(qint32(std::lround(v * scale)));
    }
    return t;
}

QString summaryText(const KeptTest& t)
{
    // The peak and count are worked out from the samples, so a full test gives the same text as a
    // list row built from stored columns.
    return summaryText(t.kind, t.cylinderTenths, peakSample(t.samples), t.samples.size());
}

QString summaryText(TestKind kind, const std::array<qint32, 6>& c, qint32 peak, qint64 sampleCount)
{
    if (isCompression(kind)) {
        // On ties, min_element and max_element return the first match, so the lowest-numbered
        // cylinder is named.
        const auto lo = std::min_element(c.begin(), c.end());
        const auto hi = std::max_element(c.begin(), c.end());
        // The iterator's offset plus one is the cylinder number. For {120,118,121,119,122,120} the
        // text is "lowest 11,8 bar (cyl 2), highest 12,2 bar (cyl 5)".
        return QCoreApplication::translate("KeptTest", "lowest %1 bar (cyl %2), highest %3 bar (cyl %4)")
            .arg(number(*lo / 10.0, 1))
            .arg(lo - c.begin() + 1)
            .arg(number(*hi / 10.0, 1))
            .arg(hi - c.begin() + 1);
    }
    // A curve with no samples is caught before its peak is formatted.
    if (sampleCount == 0)
        return QCoreApplication::translate("KeptTest", "no samples");
    const double scale = sampleScale(kind);
    // A kind below scale one shows the scaled peak with one decimal; other kinds show none.
    return QCoreApplication::translate("KeptTest", "peak %1 %2, %3 samples")
        .arg(number(peak * scale, scale < 1 ? 1 : 0), sampleUnit(kind))
        .arg(sampleCount);
}

} // namespace vexa::history
