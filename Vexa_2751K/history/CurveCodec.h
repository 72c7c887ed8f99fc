#pragma once

// The stored form of a curve: each sample as the difference to the one before, zig-zag folded
// and written as a variable-length integer (7 bits a byte). A tester curve moves a few units
// from sample to sample, so most samples take one or two bytes.

#include <QByteArray>
#include <QList>

#include <optional>

namespace vexa::history {

QByteArray encodeSamples(const QList<qint32>& samples);
// Nothing when the bytes are not a whole encoding (cut short, or a number too long).
std::optional<QList<qint32>> decodeSamples(const QByteArray& bytes, qsizetype expectedCount);

} // namespace vexa::history
