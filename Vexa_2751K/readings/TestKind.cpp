/*
 * Holds the single static table of the six tests, in TestKind order, and the lookups over it. A
 * TestKind uses its enum value as the index, a compression kind or curve test uses a linear
 * search, and a stable name uses an exact match. Captions and titles are only marked for
 * translation here and are translated later through catalogueText.
 */
#include "TestKind.h"

#include <QCoreApplication>

namespace vexa::measurements {

// Translates in the "TestKind" context, the same one the table's QT_TRANSLATE_NOOP marks use, so
// the marked captions find their translations.
QString catalogueText(const char* text) { return QCoreApplication::translate("TestKind", text); }

using vexa::tester::Tag;
using vexa::tester::tagChars;

const std::array<TestInfo, kTestKindCount>& testCatalogue()
{
    // The table is built once, on the first call. Each row's place must equal its TestKind value,
    // because testInfo(TestKind) and the reading items index by it.
    static const std::array<TestInfo, kTestKindCount> table = {{
        {TestKind::Petrol, "petrol", QT_TRANSLATE_NOOP("TestKind", "Petrol Compression"), Tag::COMG, tagChars(Tag::COMG), CompressionKind::Petrol,
         std::nullopt, Tag::COMG, "bar", false, false, false, 0, 0, "", "Petrol compression", false,
         "ProjectCompression", ""},
        {TestKind::Diesel, "diesel", QT_TRANSLATE_NOOP("TestKind", "Diesel Compression"), Tag::COMD, tagChars(Tag::COMD), CompressionKind::Diesel,
         std::nullopt, Tag::COMD, "bar", false, false, false, 0, 0, "", "Diesel compression", false,
         "ProjectCompression", ""},
        {TestKind::HighPressure, "hp", QT_TRANSLATE_NOOP("TestKind", "High pressure common rail"), Tag::GAMX, tagChars(Tag::GAMX), std::nullopt,
         CurveTest::HP, Tag::GAVA, "bar", false, false, true, 0, 2000, QT_TRANSLATE_NOOP("TestKind", "Common rail high pressure (Bar)"), "", true,
         "ProjectHighPressure", ""},
        // The other curves print on the high-pressure layout under their own title.
        {TestKind::Turbo, "turbo", QT_TRANSLATE_NOOP("TestKind", "Turbo pressure"), Tag::GTMX, tagChars(Tag::GTMX), std::nullopt, CurveTest::Turbo,
         Tag::GTVA, "mbar", false, true, true, 0, 3000, QT_TRANSLATE_NOOP("TestKind", "Turbo pressure (mBar)"), "", false, "ProjectHighPressure",
         QT_TRANSLATE_NOOP("TestKind", "TURBO PRESSURE")},
        {TestKind::FSI, "fsi", "FSI", Tag::GFMX, tagChars(Tag::GFMX), std::nullopt, CurveTest::FSI, Tag::GFVA, "bar",
         true, true, true, 0, 200, QT_TRANSLATE_NOOP("TestKind", "FSI Pressure (Bar)"), "", false, "ProjectHighPressure", QT_TRANSLATE_NOOP("TestKind", "FSI PRESSURE")},
        {TestKind::TDI, "tdi", "TDI", Tag::GDMX, tagChars(Tag::GDMX), std::nullopt, CurveTest::TDI, Tag::GDVA, "bar",
         true, true, true, 0, 10, QT_TRANSLATE_NOOP("TestKind", "TDI Pressure (Bar)"), "", false, "ProjectHighPressure", QT_TRANSLATE_NOOP("TestKind", "TDI PRESSURE")},
    }};
    return table;
}

const TestInfo& testInfo(TestKind kind) { return testCatalogue()[size_t(kind)]; }

const TestInfo& testInfo(CompressionKind kind)
{
    for (const TestInfo& t : testCatalogue())
        if (t.compression == kind)
            return t;
    // Falls back to the first row so that every path returns a reference.
    return testCatalogue().front();
}

const TestInfo& testInfo(CurveTest test)
{
    for (const TestInfo& t : testCatalogue())
        if (t.curve == test)
            return t;
    // Likewise falls back to the last row, the TDI entry.
    return testCatalogue().back();
}

std::optional<TestKind> testKindNamed(QStringView name)
{
    // The match against the stable names is exact and case-sensitive: "HP" finds nothing.
    for (const TestInfo& t : testCatalogue())
        if (name == QLatin1String(t.name))
            return t.kind;
    return std::nullopt;
}

QString testNamesText()
{
    QString text;
    for (int i = 0; i < kTestKindCount; ++i) {
        // The last name (i = 5) is preceded by " or ", earlier ones by ", ", and the first by
        // nothing.
        if (i > 0)
            text += i == kTestKindCount - 1 ? QStringLiteral(" or ") : QStringLiteral(", ");
        text += QLatin1String(testCatalogue()[size_t(i)].name);
    }
    return text;
}

} // namespace vexa::measurements
