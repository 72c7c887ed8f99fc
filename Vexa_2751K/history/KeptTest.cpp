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
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(value, 'f', decimals);
}
} // namespace

using vexa::measurements::testInfo;

bool isPlausibleTakenMs(qint64 ms)
{
    static const qint64 last = QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC).toMSecsSinceEpoch();
    return ms >= 0 && ms <= last;
}

QString limitedText(const QString& text, qsizetype limit, bool mark)
{
    if (text.size() <= limit)
        return text;
    qsizetype keep = mark ? limit - 1 : limit;
    if (keep > 0 && text.at(keep - 1).isHighSurrogate())
        --keep;
    QString out = text.left(keep);
    if (mark)
        out += QChar(0x2026);
    return out;
}

Vehicle limitedVehicle(Vehicle v, bool mark)
{
    for (QString* s : {&v.plate, &v.vin, &v.makeModel, &v.customer, &v.engineCode})
        *s = limitedText(*s, kFieldLimit, mark);
    v.notes = limitedText(v.notes, kNotesLimit, mark);
    return v;
}

bool isCompression(TestKind kind) { return testInfo(kind).isCompression(); }

QString kindName(TestKind kind) { return vexa::measurements::catalogueText(testInfo(kind).caption); }

double sampleScale(TestKind kind) { return testInfo(kind).sampleScale(); }

QString sampleUnit(TestKind kind) { return QString::fromLatin1(testInfo(kind).unit); }

qint32 peakSample(const QList<qint32>& samples)
{
    return samples.isEmpty() ? 0 : *std::max_element(samples.begin(), samples.end());
}

KeptTest keptReading(TestKind kind, std::span<const double> values, qint32 firmwareVersion, qint32 programVersion)
{
    KeptTest t;
    t.kind = kind;
    t.takenUtc = QDateTime::currentDateTimeUtc();
    t.firmwareVersion = firmwareVersion;
    t.programVersion = programVersion;
    if (isCompression(kind)) {
        // The values are the tester's tenths divided by ten: back to the integers it sent.
        for (size_t n = 0; n < t.cylinderTenths.size() && n < values.size(); ++n)
            t.cylinderTenths[n] = qint32(std::lround(values[n] * 10));
    } else {
        const double scale = sampleScale(kind) < 1 ? 10.0 : 1.0;
        t.samples.reserve(qsizetype(values.size()));
        for (double v : values)
            t.samples.append(qint32(std::lround(v * scale)));
    }
    return t;
}

QString summaryText(const KeptTest& t)
{
    return summaryText(t.kind, t.cylinderTenths, peakSample(t.samples), t.samples.size());
}

QString summaryText(TestKind kind, const std::array<qint32, 6>& c, qint32 peak, qint64 sampleCount)
{
    if (isCompression(kind)) {
        const auto lo = std::min_element(c.begin(), c.end());
        const auto hi = std::max_element(c.begin(), c.end());
        return QCoreApplication::translate("KeptTest", "lowest %1 bar (cyl %2), highest %3 bar (cyl %4)")
            .arg(number(*lo / 10.0, 1))
            .arg(lo - c.begin() + 1)
            .arg(number(*hi / 10.0, 1))
            .arg(hi - c.begin() + 1);
    }
    if (sampleCount == 0)
        return QCoreApplication::translate("KeptTest", "no samples");
    const double scale = sampleScale(kind);
    return QCoreApplication::translate("KeptTest", "peak %1 %2, %3 samples")
        .arg(number(peak * scale, scale < 1 ? 1 : 0), sampleUnit(kind))
        .arg(sampleCount);
}

} // namespace vexa::history
