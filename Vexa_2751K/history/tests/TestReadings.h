#pragma once

// Readings to keep in the tests and the benchmark: a compression test and a curve shaped like
// a tester's (a rise, a plateau with ripple, a fall).

#include "history/KeptTest.h"

#include <cmath>

namespace vexa::history::test {

inline Vehicle plateOnly(QString plate)
{
    Vehicle v;
    v.plate = std::move(plate);
    return v;
}

inline KeptTest compressionTest(TestKind kind, std::array<qint32, 6> tenths, QDateTime when, Vehicle v = {})
{
    KeptTest t;
    t.kind = kind;
    t.cylinderTenths = tenths;
    t.takenUtc = when.toUTC();
    t.firmwareVersion = 12;
    t.programVersion = 102;
    t.vehicle = std::move(v);
    return t;
}

inline QList<qint32> curveSamples(qsizetype count, qint32 top = 1800, int seed = 0)
{
    QList<qint32> s;
    s.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        const double x = double(i) / double(count);
        const double shape = x < 0.1 ? x / 0.1 : x > 0.9 ? (1 - x) / 0.1 : 1.0;
        s.append(qint32(std::lround(top * shape + 12 * std::sin(double(i + seed) / 37.0) + ((i * 7 + seed) % 5))));
    }
    return s;
}

inline KeptTest curveTest(TestKind kind, QList<qint32> samples, QDateTime when, Vehicle v = {})
{
    KeptTest t;
    t.kind = kind;
    t.samples = std::move(samples);
    t.takenUtc = when.toUTC();
    t.firmwareVersion = 12;
    t.programVersion = 102;
    t.vehicle = std::move(v);
    return t;
}

} // namespace vexa::history::test
