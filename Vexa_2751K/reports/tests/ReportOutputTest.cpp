// The two report layouts written to PDF and read back with poppler: one A4 page, every text
// where the layout puts it, the pictures with their proportions kept.
#include "ReportFixtures.h"

#include <QFontInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vexa::reports;
using namespace vexa::reports::test;

namespace {

void expectCommonPage(const QString& file, const std::vector<PdfLine>& lines) {
    const PdfInfo info = pdfInfo(file);
    EXPECT_EQ(info.pages, 1);
    EXPECT_NEAR(info.pageSizeMm.width(), 210.0, 0.2);
    EXPECT_NEAR(info.pageSizeMm.height(), 297.0, 0.2);

    // The maker's block: four centred lines from the top of its box down.
    const PdfLine* first = findLine(lines, kMaker[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->box.top(), 269.9, kToleranceMm);
    for (const QString& text : kMaker) {
        const PdfLine* line = findLine(lines, text);
        ASSERT_NE(line, nullptr) << text.toStdString();
        EXPECT_NEAR(line->box.center().x(), 66.0 + 76.2 / 2, kToleranceMm) << text.toStdString();
        EXPECT_LT(line->box.bottom(), 269.9 + 20.3 + kToleranceMm) << text.toStdString();
    }

    // The header picture: once, at full resolution, 61.0 mm wide and as tall as its proportions say.
    const auto images = pdfImages(file);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].width, 709);
    EXPECT_EQ(images[0].height, 173);
    EXPECT_NEAR(images[0].ppiX, 709 / (61.0 / 25.4), 2);
    EXPECT_NEAR(images[0].ppiY, images[0].ppiX, 1);
}

class ReportOutput : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    Engine engine;
};

TEST_F(ReportOutput, CompressionReportCarriesEveryTextInPlace) {
    const QStringList cylinders = {
        QStringLiteral("Cylinder # 1: 12,3 Bar"),  QStringLiteral("Cylinder # 2:  9,8 Bar"),
        QStringLiteral("Cylinder # 3: 10,0 Bar"),  QStringLiteral("Cylinder # 4:  0,0 Bar"),
        QStringLiteral("Cylinder # 5: 100,0 Bar"), QStringLiteral("Cylinder # 6: 99,9 Bar")};
    for (int n = 0; n < 6; ++n)
        engine.compression->SetParam(QStringLiteral("Cilindro_%1").arg(n + 1), cylinders[n]);
    const QString file = engine.savedFromPreview(*engine.compression, dir.path());
    const auto lines = pdfLines(file);

    expectCommonPage(file, lines);
    expectText(lines, {QStringLiteral("COMPRESSION TEST"), 85.1, 116.8, 15.7});
    const double tops[] = {63.7, 71.8, 79.9, 88.1, 96.2, 104.3};
    for (int n = 0; n < 6; ++n)
        expectText(lines, {cylinders[n].simplified(), 79.1, 0, tops[n]});
    expectChart(lines, 39.9, 141.6, 129.7);
    // Nothing beyond the layout: title, six lines, four maker lines, two chart marks.
    EXPECT_EQ(lines.size(), 1u + 6 + 4 + 2);
}

TEST_F(ReportOutput, HighPressureReportCarriesEveryTextInPlace) {
    const QString file = engine.savedFromPreview(*engine.highPressure, dir.path());
    const auto lines = pdfLines(file);

    expectCommonPage(file, lines);
    expectText(lines, {QStringLiteral("HIGH PRESSURE COMMON RAIL"), 85.5, 116.8, 15.7});
    expectChart(lines, 14.9, 91.6, 182.2);
    EXPECT_EQ(lines.size(), 1u + 4 + 2);
}

TEST_F(ReportOutput, UnsetCylinderParametersLeaveTheirLinesEmpty) {
    engine.compression->SetParam(QStringLiteral("Cilindro_1"), QStringLiteral("Cylinder # 1: 12,3 Bar"));
    engine.compression->SetParam(QStringLiteral("Cilindro_4"), QStringLiteral("Cylinder # 4: 11,0 Bar"));
    const QString file = engine.savedFromPreview(*engine.compression, dir.path());
    const auto lines = pdfLines(file);

    expectText(lines, {QStringLiteral("Cylinder # 1: 12,3 Bar"), 79.1, 0, 63.7});
    expectText(lines, {QStringLiteral("Cylinder # 4: 11,0 Bar"), 79.1, 0, 88.1});
    for (const auto& line : lines) {
        if (line.box.left() > 75 && line.box.left() < 85 && line.box.top() > 60 && line.box.top() < 110) {
            EXPECT_TRUE(line.text.startsWith(QLatin1String("Cylinder # 1")) ||
                        line.text.startsWith(QLatin1String("Cylinder # 4")))
                << line.text.toStdString();
        }
    }
    // The rest of the page prints normally.
    expectCommonPage(file, lines);
    expectText(lines, {QStringLiteral("COMPRESSION TEST"), 85.1, 116.8, 15.7});
}

// Empty and degenerate chart pictures still give a complete page.
class DegenerateChart : public ReportOutput, public ::testing::WithParamInterface<QSize> {};

TEST_P(DegenerateChart, PageStillPrints) {
    const QSize size = GetParam();
    if (size.isEmpty()) {
        engine.chart2 = QPicture();
    } else {
        engine.chart2 = QPicture();
        QPainter p(&engine.chart2);
        p.fillRect(QRect(QPoint(0, 0), size), Qt::black);
        p.end();
        engine.chart2.setBoundingRect(QRect(QPoint(0, 0), size));
    }
    const QString file = engine.savedFromPreview(*engine.highPressure, dir.path());
    const auto lines = pdfLines(file);
    expectCommonPage(file, lines);
    expectText(lines, {QStringLiteral("HIGH PRESSURE COMMON RAIL"), 85.5, 116.8, 15.7});
}

INSTANTIATE_TEST_SUITE_P(ReportSizes, DegenerateChart,
                         ::testing::Values(QSize(0, 0), QSize(1, 1), QSize(561, 1)));

// Centres, in millimetres, of the dark runs along one row or column of a page image.
std::vector<double> darkRuns(const QImage& page, bool alongRow, double atMm, double pxPerMm) {
    std::vector<double> centres;
    const int fixed = int(std::lround(atMm * pxPerMm));
    const int length = alongRow ? page.width() : page.height();
    int runStart = -1;
    for (int i = 0; i <= length; ++i) {
        const bool dark = i < length && qGray(alongRow ? page.pixel(i, fixed) : page.pixel(fixed, i)) < 128;
        if (dark && runStart < 0)
            runStart = i;
        if (!dark && runStart >= 0) {
            centres.push_back((runStart + i) / 2.0 / pxPerMm);
            runStart = -1;
        }
    }
    return centres;
}

void expectNear(const std::vector<double>& seen, const std::vector<double>& expected, const char* what) {
    ASSERT_EQ(seen.size(), expected.size()) << what;
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_NEAR(seen[i], expected[i], kToleranceMm) << what << " #" << i;
}

// The page frame and the band lines, found on a 10 px/mm image of the page.
class ReportLines : public ReportOutput, public ::testing::WithParamInterface<bool> {};

TEST_P(ReportLines, FrameAndBandsWhereTheLayoutPutsThem) {
    ReportProject& project = GetParam() ? *engine.compression : *engine.highPressure;
    engine.chart1 = engine.chart2 = QPicture(); // nothing but the lines under the scan lines
    ASSERT_FALSE(project.Open());
    const auto document = engine.system.generate(project);
    ASSERT_TRUE(document);
    constexpr double pxPerMm = 10;
    QImage page(2100, 2970, QImage::Format_RGB32);
    page.setDotsPerMeterX(int(pxPerMm * 1000));
    page.setDotsPerMeterY(int(pxPerMm * 1000));
    page.fill(Qt::white);
    QPainter painter(&page);
    renderPage(painter, *document);
    painter.end();

    // Down x = 200 mm: frame top, header line, footer line, frame bottom.
    expectNear(darkRuns(page, false, 200, pxPerMm), {6.2, 30.5, 266.2, 6.2 + 284.9}, "column at 200 mm");
    // Across y = 28 mm (below the header picture): frame left, header divider, frame right.
    expectNear(darkRuns(page, true, 28, pxPerMm), {5.6, 84.1, 5.6 + 198.5}, "row at 28 mm");
}

INSTANTIATE_TEST_SUITE_P(ReportLayouts, ReportLines, ::testing::Bool());

TEST(ReportPictures, HeightFollowsTheWidthAndThePicturesProportions) {
    TemplateElement box;
    box.left = 1.5709;
    box.top = 5.5748;
    box.width = 5.1063; // 129.7 mm
    box.height = 3.0;   // 76.2 mm, not used for the drawn height
    EXPECT_NEAR(pictureRect(box, pictureSize(chartFixture())).height() * 25.4, 85.3, 0.1);
    // An empty picture counts as 1 x 1.
    EXPECT_EQ(pictureSize(QPicture()), QSizeF(1, 1));
    EXPECT_NEAR(pictureRect(box, pictureSize(QPicture())).height(), box.width, 1e-9);
}

TEST(ReportFonts, ArialOrAMetricCompatibleFace) {
    const QFont font = reportFont({QStringLiteral("Arial"), 12, true});
    const QString family = QFontInfo(font).family();
    EXPECT_TRUE(family == QLatin1String("Arial") || family == QLatin1String("Liberation Sans"))
        << family.toStdString();
    EXPECT_TRUE(QFontInfo(font).bold());
}

} // namespace
