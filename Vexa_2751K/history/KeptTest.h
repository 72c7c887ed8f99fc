#pragma once

// One kept reading: what the tester sent, when, with which firmware and program, and the
// vehicle details the user adds later.

#include "readings/Diagnosis.h"
#include "readings/TestKind.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <span>

namespace vexa::history {

// The kinds of test: the catalogue's (stored by their stable names).
using vexa::measurements::TestKind;
inline constexpr int kKindCount = vexa::measurements::kTestKindCount;

bool isCompression(TestKind kind);
QString kindName(TestKind kind); // the test's caption, "Petrol Compression"
// Curve samples arrive in tenths for FSI and TDI; the others are whole units.
double sampleScale(TestKind kind);
QString sampleUnit(TestKind kind); // "bar" or "mbar"

// What a tester can send, and so what a kept reading can hold: a cylinder or a sample is a
// field of four characters read as a signed number; a curve has at most 99,998 samples (its
// count is a field of five). A stored value outside these is damage, never drawn or sized.
inline constexpr qint32 kLowestField = -999;
inline constexpr qint32 kHighestField = 9999;
inline constexpr qint64 kMostSamples = 99998;
inline bool isFieldValue(qint64 v) { return v >= kLowestField && v <= kHighestField; }
// Readings are dated by the PC's clock: from 1970 up to the last four-digit year.
bool isPlausibleTakenMs(qint64 ms);

// The longest texts kept with a test; longer ones are cut to these in the editor and the store.
inline constexpr qsizetype kNotesLimit = 10000;
inline constexpr qsizetype kFieldLimit = 200;
// TEXT cut to LIMIT characters (a pair of surrogates is never split); MARK puts "…" as the last
// character of the cut text, so that it still fits in LIMIT.
QString limitedText(const QString& text, qsizetype limit, bool mark = false);

struct Vehicle {
    QString plate;
    QString vin;
    QString makeModel;
    std::optional<qint64> mileage;
    QString customer;
    QString notes;
    QString engineCode = {}; // as entered; the engine's limits and references are found by it normalised
    QString contact = {};    // the customer's phone or e-mail
    bool operator==(const Vehicle&) const = default;
};
// Every text of V within its limit (MARK: "…" where one was cut).
Vehicle limitedVehicle(Vehicle v, bool mark = false);

// The form in which plates, VINs and names are compared everywhere: accents and other marks
// dropped (compatibility decomposition, so "ﬁ" is "fi"), letters that do not decompose folded
// ("Ł" is "l", "ß" is "ss"), case folded, spaces, dashes, dots and other separators removed.
// "1234-BCD" and "1234 bcd" are both "1234bcd"; "García" is "garcia".
QString matchKey(const QString& text);

// A vehicle as the history keeps it: one per plate (compared by matchKey), found again by its
// plate, VIN or customer. Tests keep the details as they were at each visit (and the mileage);
// this record holds the latest. REVISION grows with every change, so that an edit made from an
// older copy is told apart from one made from the current one.
struct VehicleRecord {
    qint64 id = 0; // 0: not kept yet
    QString plate;
    QString vin;
    QString makeModel;
    QString engineCode;
    QString customer;
    QString contact;
    QString notes;
    qint64 revision = 0;
    bool operator==(const VehicleRecord&) const = default;
};

struct KeptTest {
    qint64 id = 0;          // 0 until kept
    QDateTime takenUtc;     // when the reading completed
    TestKind kind = TestKind::Petrol;
    // Compression: the six fields as sent, in tenths of a bar (cylinder 1 first).
    std::array<qint32, 6> cylinderTenths{};
    // Curves: every sample plotted, in order, as the tester's integer (tenths for FSI and TDI).
    QList<qint32> samples;
    qint32 firmwareVersion = 0; // the tester's, 9999 when it never said
    qint32 programVersion = 0;  // 102 for "1.02"
    Vehicle vehicle;
    // The vehicle record the test belongs to, 0 for none. Keeping a test finds the record by
    // the plate (else by the VIN) and takes this only when the test has neither.
    qint64 vehicleId = 0;
    // False for a stored kind no program of ours wrote: the test is kept and read, never shown
    // as one of ours (its kind above means nothing then).
    bool knownKind = true;
    // The verdict made when the test was kept, with the rules and limits it used; nothing for
    // tests kept before verdicts were made.
    std::optional<vexa::measurements::Verdict> verdict;

    double cylinderBar(int n) const { return cylinderTenths[size_t(n - 1)] / 10.0; } // n = 1..6
    // The value the chart plots: divided (not multiplied by 0.1) as the download does.
    double sampleValue(qsizetype i) const { return sampleScale(kind) < 1 ? samples[i] / 10.0 : double(samples[i]); }
};

// A reading just completed, from the values the program shows: compression in bar (the six
// cylinders), curves as plotted (FSI and TDI in units of ten); stored as the integers sent.
KeptTest keptReading(TestKind kind, std::span<const double> values, qint32 firmwareVersion, qint32 programVersion);

// One line of the list: everything but the samples.
struct TestSummary {
    qint64 id = 0;
    QDateTime takenUtc;
    TestKind kind = TestKind::Petrol;
    Vehicle vehicle;
    qint64 vehicleId = 0; // 0: kept with no vehicle record
    vexa::measurements::Level verdictLevel = vexa::measurements::Level::None; // None also when never judged
    QString summary; // "lowest 9,8 bar (cyl 4), highest 12,5 bar (cyl 5)" or "peak 1.850 bar"
    qint64 sampleCount = 0;
    qint64 takenMs = 0;  // as stored: where the next page of the list starts
    bool knownKind = true;
    bool damaged = false; // a value no reading can have: shown as damaged, not opened
};


// The one-line summary of a kept test: the lowest and highest cylinder, or the peak pressure.
QString summaryText(const KeptTest& test);
QString summaryText(TestKind kind, const std::array<qint32, 6>& cylinderTenths, qint32 peak, qint64 sampleCount);
// The peak sample (0 for an empty curve).
qint32 peakSample(const QList<qint32>& samples);

} // namespace vexa::history
