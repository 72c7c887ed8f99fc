/*
 * Turns a list of curve samples into bytes and back. encodeSamples writes each sample's difference
 * from the one before, zig-zag folded so that small negative steps stay small, as 7-bit groups
 * where a set high bit means another byte follows. decodeSamples undoes these steps, starting from
 * 0 as the encoder does. It refuses input that is cut short, has a group too long, leaves the
 * 32-bit range or does not match the expected count.
 */
#include "CurveCodec.h"

#include <algorithm>

namespace vexa::history {

QByteArray encodeSamples(const QList<qint32>& samples)
{
    QByteArray out;
    out.reserve(samples.size() * 2);
    qint64 previous = 0;
    for (const qint32 s : samples) {
        const qint64 delta = qint64(s) - previous;
        previous = s;
        // Example: samples 100, 102, 99 give deltas 100, 2, -3, which fold to 200, 4, 5. That
        // yields the bytes 0xC8 0x01 for 200, then 0x04 and 0x05.
        quint64 z = (quint64(delta) << 1) ^ quint64(delta >> 63);
        while (z >= 0x80) {
            out.append(char(0x80 | (z & 0x7f)));
            z >>= 7;
        }
        out.append(char(z));
    }
    return out;
}

std::optional<QList<qint32>> decodeSamples(const QByteArray& bytes, qsizetype expectedCount)
{
    // Every sample takes a byte at least: a count the bytes cannot hold sizes nothing.
    if (expectedCount > bytes.size())
        return std::nullopt;
    QList<qint32> out;
    // A negative expectedCount accepts any number of samples, so nothing is reserved for it.
    out.reserve(std::max<qsizetype>(expectedCount, 0));
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto* end = p + bytes.size();
    qint64 previous = 0;
    while (p < end) {
        quint64 z = 0;
        int shift = 0;
        for (;;) {
            // At most six bytes a number (shifts 0 to 35): a 32-bit delta folds to 33 bits and
            // fits in five.
            if (p == end || shift > 35)
                return std::nullopt;
            const unsigned char b = *p++;
            z |= quint64(b & 0x7f) << shift;
            shift += 7;
            if (!(b & 0x80))
                break;
        }
        // Unfolds the zig-zag: 5 gives 2 ^ -1 = -3, and 4 gives 2.
        const qint64 delta = qint64(z >> 1) ^ -qint64(z & 1);
        previous += delta;
        if (previous < INT32_MIN || previous > INT32_MAX)
            return std::nullopt;
        if (expectedCount >= 0 && out.size() == expectedCount)
            return std::nullopt; // more samples than counted
        out.append(qint32(previous));
    }
    if (expectedCount >= 0 && out.size() != expectedCount)
        return std::nullopt;
    return out;
}

} // namespace vexa::history
