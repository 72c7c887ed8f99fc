#pragma once

// The six tests of the tester, in one table: what each is called, what it sends, how its values
// read, which firmware it needs, how its chart and report look and how the history keeps it.
// Everything that differs from test to test is read from here.

#include "tester/Protocol.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace vexa::measurements {

// A caption, chart title or report title of the table in the program's language.
QString catalogueText(const char* text);

// In the order of the items of "Select function".
enum class TestKind { Petrol, Diesel, HighPressure, Turbo, FSI, TDI };
inline constexpr int kTestKindCount = 6;

enum class CompressionKind { Petrol, Diesel };
enum class CurveTest { HP, Turbo, FSI, TDI };

// Turbo, FSI and TDI need this tester firmware or later.
inline constexpr int kCurveFirmware = 12;

struct TestInfo {
    TestKind kind;
    const char* name;     // the stable name: the command line's word, the history's stored kind
    const char* caption;  // the item of "Select function", the history's kind column
    vexa::tester::Tag tag; // the request of "Read data"; compression: also the reply's tag,
                           // curves: the count request and reply
    const char* request;  // the tag's text
    std::optional<CompressionKind> compression;
    std::optional<CurveTest> curve;
    vexa::tester::Tag sampleTag; // curves: the sample requests and replies
    const char* unit;     // of the values: "bar" or "mbar"
    bool tenths;          // curve samples arrive in tenths and are kept as reals
    bool needsCurveFirmware;
    bool setsCurveChart;  // items with a left-axis range and a title for Chart2
    double axisMin;
    double axisMax;
    const char* chartTitle; // curves: Chart2's (chart1's is the caption)
    const char* logHeading; // compression: the heading of the log block
    bool band;            // the 1050 bar band under the curve
    const char* reportLayout; // "ProjectCompression" or "ProjectHighPressure"
    const char* reportTitle;  // replaces the layout's "Text1"; empty: the layout's own

    vexa::tester::Tag countTag() const { return tag; }
    bool isCompression() const { return compression.has_value(); }
    // Curve samples as the tester sends them times this give the value in `unit`.
    double sampleScale() const { return tenths ? 0.1 : 1.0; }
};

const std::array<TestInfo, kTestKindCount>& testCatalogue();
const TestInfo& testInfo(TestKind kind);
const TestInfo& testInfo(CompressionKind kind);
const TestInfo& testInfo(CurveTest test);

// By stable name ("hp"); nothing for an unknown one.
std::optional<TestKind> testKindNamed(QStringView name);
// The stable names as a list for people: "petrol, diesel, hp, turbo, fsi or tdi".
QString testNamesText();

} // namespace vexa::measurements
