#pragma once

// Kept tests as CSV for a spreadsheet, and the compression analysis.

#include "KeptTest.h"

#include <QByteArray>
#include <QLocale>

namespace vexa::history {

// The separator a spreadsheet of this locale expects: ";" where the decimal mark is a comma.
QChar csvSeparator(const QLocale& locale);

// One table: a header row, then one row per cylinder or per sample with the test's date (local
// time), kind and vehicle. Numbers are written as the locale writes them, without grouping.
QByteArray exportCsv(const QList<KeptTest>& tests, const QLocale& locale);

// One section per test: its details once ("Date", "Kind", "Plate", "VIN", "Make and model",
// "Customer", "Mileage", "Engine code", "Verdict", "Unit", "Notes", one name;value row each),
// an empty row, then its values one row each ("Cylinder;Value" or "Sample;Value"); sections are
// parted by an empty row. A curve's file grows by its samples alone.
QByteArray exportTestsCsv(const QList<KeptTest>& tests, const QLocale& locale);

struct CylinderShare {
    int cylinder = 0;         // 1..6
    double bar = 0;
    double percentOfHighest = 0;
    bool low = false;         // below the warning threshold
};

// Each cylinder as a percentage of the highest; cylinders below WARNPERCENT are flagged.
QList<CylinderShare> analyseCompression(const std::array<qint32, 6>& cylinderTenths, int warnPercent);

// The setting CompressionWarnPercent: the common workshop rule that the lowest cylinder
// should reach 70 to 75 % of the highest.
inline constexpr int kDefaultCompressionWarnPercent = 75;

} // namespace vexa::history
