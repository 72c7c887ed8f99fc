// The curve chart draws a long curve from its per-column summary: the picture must be the one
// of every point, for curves of every kind and at every zoom range.
#include "ChartImage.h"
#include "charts/CurveChart.h"

#include <QAreaSeries>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QRandomGenerator>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using vexa::measurements::CurveChart;

namespace {

constexpr int kSamples = 40000;

QList<double> smoothCurve()
{
    QList<double> y;
    for (int k = 0; k < kSamples; ++k)
        y.append(300 + 1400 * (1 - std::exp(-k / 6000.0)) + 40 * std::sin(k / 700.0));
    return y;
}

QList<double> noisyCurve()
{
    QRandomGenerator random(2751);
    QList<double> y;
    for (int k = 0; k < kSamples; ++k)
        y.append(1000 + 500 * std::sin(k / 5000.0) + random.bounded(-300, 301));
    return y;
}

// Flat, with single samples far above and below it.
QList<double> spikyCurve()
{
    QList<double> y(kSamples, 800.0);
    for (int k = 311; k < kSamples; k += 997)
        y[k] = (k / 997) % 2 ? 1950 : 60;
    return y;
}

struct DrawCase {
    const char* name;
    std::function<QList<double>()> curve;
    double from, to;     // visible X range
    double yMin, yMax;   // pressure axis
    bool band;
};

void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }

bool isLine(QRgb c) { return qGreen(c) > 90 && qRed(c) < 90 && qBlue(c) < 90; }

// True when the line (green) is within one pixel of (x, y) in the image.
bool lineNear(const QImage& image, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int px = x + dx, py = y + dy;
            if (px >= 0 && py >= 0 && px < image.width() && py < image.height() && isLine(image.pixel(px, py)))
                return true;
        }
    return false;
}

class MeasureCurveDrawing : public ::testing::TestWithParam<DrawCase> {};

TEST_P(MeasureCurveDrawing, SummaryDrawsTheSamePictureAsEveryPoint)
{
    const DrawCase& c = GetParam();
    CurveChart chart;
    chart.resize(561, 369);
    chart.show();
    const QList<double> y = c.curve();
    chart.setCurve(y, c.band ? y.size() : 0);
    chart.setLeftAxisRange(c.yMin, c.yMax);
    chart.bottomAxis->setRange(c.from, c.to);

    const QImage summary = chartImage(chart);
    const qsizetype drawn = chart.Series2->count();
    chart.setDrawAllPoints(true);
    ASSERT_GE(chart.Series2->count(), qsizetype(c.to - c.from));
    const QImage full = chartImage(chart);

    // Few points reach the series: at most eight per pixel column (and a few columns beyond).
    const double columns = chart.chart()->plotArea().width() * chart.devicePixelRatioF();
    EXPECT_LE(drawn, 8 * (columns + 8));

    int differing = 0, lineOnly = 0;
    for (int py = 0; py < full.height(); ++py)
        for (int px = 0; px < full.width(); ++px) {
            if (full.pixel(px, py) == summary.pixel(px, py))
                continue;
            ++differing;
            // A pixel may differ only at the line's edge: the line is within a pixel in both.
            if (lineNear(full, px, py) && lineNear(summary, px, py))
                ++lineOnly;
            else
                ADD_FAILURE() << "pixel (" << px << ", " << py << ") differs away from the line";
            if (differing - lineOnly > 5)
                return;
        }
    // The comparison saw the line.
    int linePixels = 0;
    for (int py = 0; py < full.height(); ++py)
        for (int px = 0; px < full.width(); ++px)
            linePixels += isLine(full.pixel(px, py)) ? 1 : 0;
    EXPECT_GT(linePixels, 400);
}

const double kLast = kSamples - 1;

INSTANTIATE_TEST_SUITE_P(
    SmoothNoisySpiky, MeasureCurveDrawing,
    ::testing::Values(DrawCase{"smooth_whole", smoothCurve, 0, kLast, 0, 2000, true},
                      DrawCase{"smooth_middle_half", smoothCurve, kLast / 4, kLast * 3 / 4, 0, 2000, true},
                      DrawCase{"smooth_narrow", smoothCurve, 1234.4, 1234.4 + kLast / 20, 400, 1000, false},
                      DrawCase{"noisy_whole", noisyCurve, 0, kLast, 0, 2000, true},
                      DrawCase{"noisy_middle_half", noisyCurve, kLast / 4, kLast * 3 / 4, 0, 2000, false},
                      DrawCase{"noisy_narrow_zoomed_up", noisyCurve, 20000.3, 22000.8, 600, 1800, false},
                      DrawCase{"noisy_few_samples", noisyCurve, 5000.5, 5300.7, 0, 2000, false},
                      DrawCase{"spiky_whole", spikyCurve, 0, kLast, 0, 2000, true},
                      DrawCase{"spiky_off_centre", spikyCurve, 3333.3, 29876.1, 0, 2000, false},
                      DrawCase{"spiky_narrow", spikyCurve, 9000, 11000, 500, 1200, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeasureCurveDrawingSpikes, EverySingleSampleSpikeReachesTheSeries)
{
    CurveChart chart;
    chart.resize(561, 369);
    chart.show();
    const QList<double> y = spikyCurve();
    chart.setCurve(y);
    const QList<QPointF> drawn = chart.Series2->points();
    for (int k = 311; k < kSamples; k += 997)
        EXPECT_TRUE(drawn.contains(QPointF(k, y[k]))) << k;
}

} // namespace


// ---- the compression chart's value marks ----

#include "charts/CompressionChart.h"

namespace {

// Dark (text) pixels just right of a bar's end, on its slot.
int markPixels(const QImage& image, QPointF end)
{
    int n = 0;
    for (int y = int(end.y()) - 6; y <= int(end.y()) + 6; ++y)
        for (int x = int(end.x()) + 2; x <= int(end.x()) + 24; ++x)
            if (x >= 0 && y >= 0 && x < image.width() && y < image.height() && qGray(image.pixel(x, y)) < 100)
                ++n;
    return n;
}

} // namespace

TEST(MeasureCompressionMarks, ACylinderOfZeroBarHasItsMarkAtTheAxis)
{
    vexa::measurements::CompressionChart chart;
    chart.resize(561, 369);
    chart.show();
    const double values[] = {12.3, 9.8, 0.0, 11.0, 0.0, 10.0};
    int n = 0;
    for (double v : values)
        chart.addBar(v, QStringLiteral("Cyl # %1").arg(++n));
    const QImage shown = chartImage(chart);
    QImage printed(chart.size(), QImage::Format_RGB32);
    printed.fill(Qt::white);
    {
        QPainter p(&printed);
        p.drawPicture(0, 0, chart.picture());
    }
    for (const QImage* image : {&shown, const_cast<const QImage*>(&printed)}) {
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            if (values[i] == 0) // at the axis, as the others at their bar's end
                EXPECT_GT(markPixels(*image, chart.valueMarkPosition(i)), 8);
            else // the axis itself carries no mark for a bar that is there
                EXPECT_EQ(markPixels(*image, chart.valueMarkPosition(i)), 0);
        }
    }
    // A bar no longer 0 loses the mark at the axis.
    chart.clearBars();
    for (int i = 0; i < 6; ++i)
        chart.addBar(5, QStringLiteral("Cyl # %1").arg(i + 1));
    const QImage after = chartImage(chart);
    EXPECT_EQ(markPixels(after, chart.valueMarkPosition(2)), 0);
}

// ---- axis steps ----

#include "charts/ChartStyle.h"

TEST(MeasureChartSteps, NiceAxis)
{
    using namespace vexa::measurements;
    const AxisSteps a = niceAxis(0, 12.3, 8, 1);
    EXPECT_EQ(a.min, 0);
    EXPECT_EQ(a.step, 2);
    EXPECT_EQ(a.max, 14);
    const AxisSteps b = niceAxis(0, 0, 8, 1); // no bars yet
    EXPECT_EQ(b.min, 0);
    EXPECT_EQ(b.max, 1);
    EXPECT_EQ(niceStep(2000, 8), 500);
    EXPECT_EQ(niceStep(200, 8), 50);
    EXPECT_EQ(niceStep(10, 8), 2);
    EXPECT_EQ(decimalsFor(0.5), 1);
    EXPECT_EQ(decimalsFor(0.02), 2);
    EXPECT_EQ(decimalsFor(250), 0);
}
