// Reading a curve on the chart: the readout under the pointer (found by the pointer's position,
// zoomed or not), the peak marker, the gestures that show the whole curve again, and the grey
// reference under the reading. The chart is driven with the mouse and key events a user makes.
#include "ChartImage.h"
#include "charts/CurveChart.h"
#include "charts/ReadingCharts.h"
#include "readings/TestKind.h"
#include "testsupport/TestSupport.h"

#include <QApplication>
#include <QAreaSeries>
#include <QImage>
#include <QKeyEvent>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <cmath>

using vexa::measurements::CurveChart;

namespace {

// Values that differ from sample to sample, so a wrong index shows as a wrong value.
QList<double> rampCurve(int n) {
    QList<double> y;
    y.reserve(n);
    for (int k = 0; k < n; ++k)
        y.append(200 + 1500.0 * k / n + 50 * std::sin(k / 97.0));
    return y;
}

void mouse(QWidget* w, QEvent::Type type, QPointF pos, Qt::MouseButton button = Qt::NoButton,
           Qt::MouseButtons buttons = Qt::NoButton) {
    QMouseEvent e(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Pixels of about this colour within `radius` of `centre`.
int pixelsNear(const QImage& image, QPointF centre, int radius, const std::function<bool(QRgb)>& isColour) {
    int n = 0;
    for (int y = int(centre.y()) - radius; y <= int(centre.y()) + radius; ++y)
        for (int x = int(centre.x()) - radius; x <= int(centre.x()) + radius; ++x)
            if (x >= 0 && y >= 0 && x < image.width() && y < image.height() && isColour(image.pixel(x, y)))
                ++n;
    return n;
}

bool isReadoutBlue(QRgb c) {
    return qBlue(c) > 100 && qRed(c) < 60 && qGreen(c) < 110 && qBlue(c) > qGreen(c) + 40;
}
bool isPeakRed(QRgb c) {
    return qRed(c) > 120 && qGreen(c) < 70 && qBlue(c) < 70;
}
bool isGrey(QRgb c) {
    return std::abs(qRed(c) - 0x90) < 24 && qRed(c) == qGreen(c) && qGreen(c) == qBlue(c);
}
bool isGreen(QRgb c) {
    return qGreen(c) > 90 && qRed(c) < 90 && qBlue(c) < 90;
}

struct ShownChart {
    CurveChart chart;
    explicit ShownChart(const QList<double>& y) {
        chart.resize(561, 369);
        chart.show();
        chart.setCurve(y);
        QCoreApplication::processEvents();
    }
    QWidget* viewport() { return chart.viewport(); }
    // The viewport position of axis value (x, y).
    QPointF at(double x, double y) const {
        return chart.mapFromScene(chart.chart()->mapToPosition(QPointF(x, y), chart.Series2));
    }
    void zoomTo(double x0, double x1, double y0, double y1) {
        chart.bottomAxis->setRange(x0, x1);
        chart.leftAxis->setRange(y0, y1);
        QCoreApplication::processEvents();
    }
    void dragZoom(QPointF from, QPointF to) {
        mouse(viewport(), QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        mouse(viewport(), QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        mouse(viewport(), QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    bool waitAnimation() {
        return vexa::test::waitUntil([this] { return !chart.zoomAnimating(); });
    }
};

// The sample drawn nearest the pointer, found by looking at every sample the axis shows.
qsizetype nearestByEye(const ShownChart& s, QPoint pointer, qsizetype n) {
    const double pointerX = s.chart.mapToScene(pointer).x();
    qsizetype best = -1;
    double bestDistance = 1e300;
    for (qsizetype k = 0; k < n; ++k) {
        if (double(k) < s.chart.bottomAxis->min() || double(k) > s.chart.bottomAxis->max())
            continue;
        const double d = std::abs(
            s.chart.chart()->mapToPosition(QPointF(double(k), 1000), s.chart.Series2).x() - pointerX);
        if (d < bestDistance) {
            bestDistance = d;
            best = k;
        }
    }
    return best;
}

struct ReadoutCase {
    const char* name;
    int samples;
    double xFrom, xTo;  // the bottom axis; xTo < 0: the whole curve
    double aimAt;       // X the pointer is put over
    double pixelOffset; // then moved this many pixels right
    qsizetype expected; // -1: only the nearest drawn sample decides
};

void PrintTo(const ReadoutCase& c, std::ostream* os) {
    *os << c.name;
}

class CurveReadout : public ::testing::TestWithParam<ReadoutCase> {};

TEST_P(CurveReadout, ShowsTheSampleNearestThePointer) {
    const ReadoutCase& c = GetParam();
    const QList<double> y = rampCurve(c.samples);
    ShownChart s(y);
    if (c.xTo >= 0)
        s.zoomTo(c.xFrom, c.xTo, 0, 2000);
    // Pointer positions come in whole pixels.
    const QPoint pointer = (s.at(c.aimAt, 1000) + QPointF(c.pixelOffset, 0)).toPoint();
    mouse(s.viewport(), QEvent::MouseMove, pointer);

    const CurveChart::Readout r = s.chart.readout();
    const qsizetype byEye = nearestByEye(s, pointer, c.samples);
    ASSERT_GE(r.index, 0);
    EXPECT_EQ(r.index, byEye);
    if (c.expected >= 0) {
        EXPECT_EQ(r.index, c.expected);
    }
    EXPECT_EQ(r.value, y[r.index]);
    // The tester's numbering: the first sample is sample 1; values with the charts' comma.
    EXPECT_EQ(s.chart.readoutText(), QStringLiteral("Sample %1: %2 bar")
                                         .arg(r.index + 1)
                                         .arg(QLocale(QLocale::German).toString(y[r.index], 'f', 0)));
}

INSTANTIATE_TEST_SUITE_P(
    WholeAndZoomed, CurveReadout,
    ::testing::Values(
        // Unzoomed, many samples a pixel column: the nearest of those the pixel covers.
        ReadoutCase{"whole_longest_curve_middle", 99998, 0, -1, 50000, 0, -1},
        ReadoutCase{"whole_longest_curve_near_end", 99998, 0, -1, 99990, 0.4, -1},
        ReadoutCase{"whole_short_curve", 40, 0, -1, 17, 0, 17},
        // Zoomed to 41 samples (about 12 pixels each): a few pixels off still gives the sample,
        // past the half way the next one.
        ReadoutCase{"zoomed_on_sample", 99998, 60000, 60040, 60020, 0, 60020},
        ReadoutCase{"zoomed_a_little_right", 99998, 60000, 60040, 60020, 4, 60020},
        ReadoutCase{"zoomed_past_half_way", 99998, 60000, 60040, 60020, 8, 60021},
        ReadoutCase{"zoomed_a_little_left", 99998, 60000, 60040, 60020, -4, 60020},
        // The range starts between samples: at its left edge the first sample shown, not the
        // hidden one a little nearer.
        ReadoutCase{"zoomed_left_edge_between_samples", 99998, 1234.4, 1254.4, 1234.4, 1, 1235},
        ReadoutCase{"zoomed_right_edge_between_samples", 99998, 1234.4, 1254.4, 1254.4, -1, 1254}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CurveReadoutShown, FollowsThePointerIsDrawnAndGoesWhenThePointerLeaves) {
    const QList<double> y = rampCurve(400);
    ShownChart s(y);
    EXPECT_EQ(s.chart.readout().index, -1);
    EXPECT_TRUE(s.chart.readoutText().isEmpty());

    const QPointF sample = s.at(150, y[150]);
    mouse(s.viewport(), QEvent::MouseMove, QPointF(sample.x(), s.at(0, 1900).y()));
    ASSERT_EQ(s.chart.readout().index, 150);
    QImage shown = chartImage(s.chart);
    // The ring on the sample itself (not under the pointer, which is far above it).
    EXPECT_GT(pixelsNear(shown, s.chart.mapFromScene(s.chart.chart()->mapToPosition(QPointF(150, y[150]))), 6,
                         isReadoutBlue),
              8);

    // Over the title, outside the plot: nothing.
    mouse(s.viewport(), QEvent::MouseMove, QPointF(sample.x(), 6));
    EXPECT_EQ(s.chart.readout().index, -1);

    mouse(s.viewport(), QEvent::MouseMove, sample);
    ASSERT_EQ(s.chart.readout().index, 150);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(s.viewport(), &leave);
    EXPECT_EQ(s.chart.readout().index, -1);
    shown = chartImage(s.chart);
    EXPECT_EQ(pixelsNear(shown, sample, 8, isReadoutBlue), 0);

    // A pointer that stays put reads the new curve.
    mouse(s.viewport(), QEvent::MouseMove, sample);
    QList<double> other = y;
    other[150] = 1777;
    s.chart.setCurve(other);
    EXPECT_EQ(s.chart.readout().value, 1777);
    // No curve: nothing to read.
    s.chart.clearSeries();
    EXPECT_EQ(s.chart.readout().index, -1);
}

TEST(CurveReadoutShown, WritesTheValuesOfTheTestShown) {
    // FSI values come in tenths of a bar.
    QList<double> y{1.0, 12.3, 4.5, 0.7};
    ShownChart s(y);
    vexa::measurements::showCurve(s.chart, vexa::measurements::TestKind::FSI, y);
    QCoreApplication::processEvents();
    mouse(s.viewport(), QEvent::MouseMove, s.at(1, 100));
    EXPECT_EQ(s.chart.readoutText(), QStringLiteral("Sample 2: 12,3 bar"));
    EXPECT_EQ(s.chart.peakText(), QStringLiteral("Peak 12,3 bar"));
    vexa::measurements::showCurve(s.chart, vexa::measurements::TestKind::Turbo, {2500, 2600, 1200});
    QCoreApplication::processEvents();
    mouse(s.viewport(), QEvent::MouseMove, s.at(1, 100));
    EXPECT_EQ(s.chart.readoutText(), QStringLiteral("Sample 2: 2.600 mbar"));
}

TEST(CurvePeak, MarkedAtTheFirstHighestSampleWhileTheAxisShowsIt) {
    QList<double> y(3000, 800.0);
    y[700] = 1650;
    y[2100] = 1650; // as high, later: the first is the peak
    y[1500] = 60;
    ShownChart s(y);
    EXPECT_EQ(s.chart.peakIndex(), 700);
    EXPECT_EQ(s.chart.peakText(), QStringLiteral("Peak 1.650 bar"));
    const QPointF peak = s.at(700, 1650);
    EXPECT_GT(pixelsNear(chartImage(s.chart), peak + QPointF(0, -4), 5, isPeakRed), 10);
    EXPECT_EQ(pixelsNear(chartImage(s.chart), s.at(2100, 1650) + QPointF(0, -4), 5, isPeakRed), 0);

    // Zoomed away from it: no marker.
    s.zoomTo(1000, 1400, 0, 2000);
    EXPECT_EQ(
        pixelsNear(chartImage(s.chart), QPointF(s.chart.width() / 2.0, s.at(0, 1650).y() - 4), 200, isPeakRed),
        0);
    // A flat curve peaks at its first sample; no curve, no peak.
    s.chart.setCurve(QList<double>(10, 0.0));
    EXPECT_EQ(s.chart.peakIndex(), 0);
    s.chart.clearSeries();
    EXPECT_EQ(s.chart.peakIndex(), -1);
    EXPECT_TRUE(s.chart.peakText().isEmpty());
}

// ---- showing the whole curve again ----

enum class Gesture { DoubleClick, RightClick, Escape };

struct GestureCase {
    const char* name;
    Gesture gesture;
};

void PrintTo(const GestureCase& c, std::ostream* os) {
    *os << c.name;
}

class CurveZoomReset : public ::testing::TestWithParam<GestureCase> {};

void perform(ShownChart& s, Gesture g, QPointF at) {
    switch (g) {
    case Gesture::DoubleClick: // as the system delivers it: press, release, double-click, release
        mouse(s.viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        mouse(s.viewport(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        mouse(s.viewport(), QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
        mouse(s.viewport(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        break;
    case Gesture::RightClick:
        mouse(s.viewport(), QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
        mouse(s.viewport(), QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
        break;
    case Gesture::Escape: {
        s.chart.setFocus();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&s.chart, &press);
        break;
    }
    }
}

TEST_P(CurveZoomReset, ShowsTheWholeCurveAgain) {
    const QList<double> y = rampCurve(5000);
    ShownChart s(y);
    ASSERT_EQ(s.chart.bottomAxis->min(), 0);
    ASSERT_EQ(s.chart.bottomAxis->max(), 4999);

    // A frame dragged from top left to bottom right zooms in.
    s.dragZoom(s.at(1000, 1500), s.at(2000, 500));
    ASSERT_TRUE(s.waitAnimation());
    ASSERT_TRUE(s.chart.zoomed());
    ASSERT_GT(s.chart.bottomAxis->min(), 900);
    ASSERT_LT(s.chart.bottomAxis->max(), 2100);
    ASSERT_GT(s.chart.leftAxis->min(), 400);

    // Another frame inside the zoomed one: the gesture still goes all the way back.
    s.dragZoom(s.at(1300, 1300), s.at(1600, 800));
    ASSERT_TRUE(s.waitAnimation());

    perform(s, GetParam().gesture, s.at(1500, 1000));
    EXPECT_FALSE(s.chart.zoomed());
    ASSERT_TRUE(s.waitAnimation());
    EXPECT_EQ(s.chart.bottomAxis->min(), 0);
    EXPECT_EQ(s.chart.bottomAxis->max(), 4999);
    EXPECT_EQ(s.chart.leftAxis->min(), 0);
    EXPECT_EQ(s.chart.leftAxis->max(), 2000);

    // Not zoomed, the same gesture leaves the chart as it is and the test's range stays.
    s.chart.setLeftAxisRange(0, 200);
    perform(s, GetParam().gesture, s.at(1500, 100));
    EXPECT_FALSE(s.chart.zoomAnimating());
    EXPECT_EQ(s.chart.leftAxis->max(), 200);
    EXPECT_EQ(s.chart.bottomAxis->max(), 4999);
}

INSTANTIATE_TEST_SUITE_P(Gestures, CurveZoomReset,
                         ::testing::Values(GestureCase{"double_click", Gesture::DoubleClick},
                                           GestureCase{"right_click", Gesture::RightClick},
                                           GestureCase{"escape", Gesture::Escape}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CurveZoomResetHint, TheChartsTooltipNamesTheGestures) {
    CurveChart chart;
    const QString tip = chart.toolTip();
    for (const char* word : {"Double-click", "right-click", "Esc", "zoom"})
        EXPECT_TRUE(tip.contains(QLatin1String(word))) << word;
}

// ---- the reference ----

TEST(CurveReference, AGreyLineUnderTheReadingOnScreenAndInThePicture) {
    // The reading runs at 1200, the reference at 800, both crossing at 1000 in the middle.
    const int n = 30000;
    QList<double> reading(n, 1200.0), reference(n, 800.0);
    for (int k = n / 2 - 1000; k < n / 2 + 1000; ++k)
        reading[k] = reference[k] = 1000;
    ShownChart s(reading);
    s.chart.setReference(reference);
    // Summarised like the curve: the pixel columns, not the samples, set the points.
    EXPECT_LT(s.chart.Reference->count(), 8 * 600);
    EXPECT_EQ(s.chart.referencePoints().size(), n);

    const auto checkPicture = [&](const QImage& image) {
        EXPECT_GT(pixelsNear(image, s.at(n / 4, 800), 2, isGrey), 3);
        EXPECT_GT(pixelsNear(image, s.at(n / 4, 1200), 2, isGreen), 3);
        // Where both run together the reading is drawn over the reference.
        EXPECT_GT(pixelsNear(image, s.at(n / 2, 1000), 1, isGreen), 3);
        EXPECT_EQ(pixelsNear(image, s.at(n / 2, 1000), 1, isGrey), 0);
    };
    checkPicture(chartImage(s.chart));
    QImage printed(s.chart.size(), QImage::Format_RGB32);
    printed.fill(Qt::white);
    {
        QPainter p(&printed);
        p.drawPicture(0, 0, s.chart.picture());
    }
    checkPicture(printed);

    // It stays with a new reading, follows a zoom, and goes with clearSeries.
    s.chart.setCurve(QList<double>(n, 1500.0));
    EXPECT_EQ(s.chart.referenceValues().size(), n);
    s.zoomTo(100, 200, 0, 2000);
    for (const QPointF& p : s.chart.Reference->points())
        EXPECT_TRUE(p.x() >= 90 && p.x() <= 210) << p.x();
    s.chart.clearSeries();
    EXPECT_EQ(s.chart.Reference->count(), 0);
    EXPECT_TRUE(s.chart.referenceValues().isEmpty());
}

TEST(CurveReference, ALongerReferenceWidensTheSampleAxis) {
    ShownChart s(QList<double>(1000, 900.0));
    EXPECT_EQ(s.chart.bottomAxis->max(), 999);
    s.chart.setReference(QList<double>(1500, 950.0));
    EXPECT_EQ(s.chart.bottomAxis->max(), 1499);
    s.chart.setReference({});
    EXPECT_EQ(s.chart.bottomAxis->max(), 999);
    EXPECT_EQ(s.chart.Reference->count(), 0);
}

} // namespace
