// Readings through the main window, with an emulated tester on the socket HID backend.
#include "Main_2751K.h"
#include "tests/Form1Controls.h"

#include "TesterPersonality.h"
#include "VirtualDevice.h"
#include "charts/ChartStyle.h"
#include "charts/CompressionChart.h"
#include "charts/CurveChart.h"
#include "readings/CurveDownload.h"
#include "reports/ReportProject.h"
#include "testsupport/TestSupport.h"
#include "ui/Dialogs.h"
#include "ui/LogMemo.h"
#include "widgets/GradientProgressBar.h"

#include <QAreaSeries>
#include <QBarSet>
#include <QHorizontalBarSeries>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using vexa::emulator::Fault;
using vexa::emulator::TesterOptions;
using vexa::emulator::TesterPersonality;
using vexa::emulator::VirtualDevice;
using vexa::test::spin;
using vexa::test::waitUntil;

namespace {

// Exact box text expected when a curve count reply gives no samples, whether the count is 1, 0 or
// negative; compared whole, so any wording change in the window must be mirrored here.
const QString kNoData = QStringLiteral("No data available !");
// Exact box text expected when the firmware gate refuses an item; in these tests a tester
// reporting firmware 11 is refused Turbo, FSI and TDI but not HP.
const QString kRefused = QStringLiteral("Option not available, 2751K firmware must be updated to enable this function.");

// Values are passed straight to setRadioGroup1ItemIndex by Rig::read, so their order must match
// the window's radio group, Petrol being index 0 and TDI index 5.
enum Item { Petrol, Diesel, HP, Turbo, FSI, TDI };

// The window with a tester plugged into a private socket folder; every message box is recorded.
class Rig {
public:
    // Members are built in declaration order, so dir exists before tester and device use its path.
    // With plugTester false no device is plugged and no startup wait is done; such tests feed
    // replies through inject instead.
    explicit Rig(TesterOptions options = {}, bool plugTester = true) : tester(options)
    {
        // Installed before the window exists so that even a box raised during startup lands in
        // boxes; each box's text is appended in order, and tests compare the exact list.
        vexa::ui::setBoxHook([this](const vexa::ui::BoxRequest& r) {
            boxes.append(r.text);
            return true;
        });
        // The virtual tester lives in the rig's own temporary folder, so parallel or earlier rigs
        // cannot answer this window's requests.
        device = std::make_unique<VirtualDevice>(dir.path().toStdString(), "tester", tester);
        if (plugTester) {
            // With plugTester set, an unplugged device would make every later wait fail, so this
            // is checked once here.
            EXPECT_TRUE(device->plug());
        }
        Form1Options opts;
        // The settings file sits in the temporary folder, so each rig starts from no saved
        // settings and leaves none behind.
        opts.settingsFile = dir.filePath(QStringLiteral("settings.ini"));
        // The socket backend is pointed at the same folder as the device, which is how the window
        // finds the emulated tester.
        opts.backend = vexa::hid::makeSocketBackend(dir.path().toStdString());
        form = std::make_unique<TForm1>(std::move(opts));
        form->show();
        if (plugTester) {
            // Startup is over when Read data is enabled and timer2 has stopped; only then has the
            // window finished its version exchange, which the next line checks against the
            // configured firmware.
            EXPECT_TRUE(waitUntil([&] { return controlsOf(*form).btnReaddata->isEnabled() && !form->model().session().timer2().enabled(); }));
            EXPECT_EQ(form->model().session().deviceFirmwareVersion(), options.firmwareVersion);
            // Startup traffic is dropped so that requests() lists only what the test's own actions
            // sent.
            device->clearReceived();
        }
    }
    // The window is destroyed before the device it talks to; the hook is cleared last because its
    // lambda captures this, and a later box would otherwise write into a destroyed rig.
    ~Rig()
    {
        form.reset();
        device.reset();
        vexa::ui::setBoxHook(nullptr);
    }

    void read(int item)
    {
        // The item is selected first so the button click reads the chosen measurement.
        form->setRadioGroup1ItemIndex(item);
        controlsOf(*form).btnReaddata->click();
    }

    // The first `length` command characters of every output report the tester got.
    QStringList requests(int length = 17) const
    {
        // Byte 0 of each report is skipped and the following bytes are read as single characters.
        // For example, requests(10) on a compression request gives "2751K_COMG"; a report shorter
        // than length gives a shorter string.
        QStringList out;
        for (const auto& report : device->received()) {
            QString text;
            for (int i = 1; i <= length && i < int(report.size()); ++i)
                text += QChar(char16_t(report[size_t(i)]));
            out.append(text);
        }
        return out;
    }

    // This pair is the end state of a successful curve download: the curve chart shown and the
    // progress bar hidden.
    bool finished() const { return controlsOf(*form).Chart2->isVisible() && !controlsOf(*form).pb1->isVisible(); }

    // Hands the window one input report as the HID controller would.
    void inject(const QString& message)
    {
        // The text is padded with zero bytes to 64, the input report size, so the handler sees the
        // same layout as a report from the device.
        QByteArray data = message.toLatin1();
        data.resize(64, '\0');
        // Called with a null sender and 0, so the reply handler runs without any HID traffic;
        // tests using inject need no plugged tester.
        form->HidContDeviceData(nullptr, 0, data);
    }

    // Declared first, so it is destroyed last, after the device and window that use its folder.
    QTemporaryDir dir;
    // Declared before device so it is fully built when the constructor body hands it to
    // VirtualDevice.
    TesterPersonality tester;
    std::unique_ptr<VirtualDevice> device;
    std::unique_ptr<TForm1> form;
    QStringList boxes;
};


// Scans every pixel and counts those the predicate accepts; tests use the count as a rough measure
// of how much of a colour was drawn.
int colourCount(const QImage& image, const std::function<bool(QColor)>& match)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += match(image.pixelColor(x, y)) ? 1 : 0;
    return n;
}

// Draws the picture at the origin on a white ARGB image of the picture's bounding size; this
// matches only because the tests check that the bounding rectangle starts at (0, 0).
QImage toImage(const QPicture& picture)
{
    QImage image(picture.boundingRect().size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.drawPicture(0, 0, picture);
    return image;
}

} // namespace

// ---- compression ----

struct CompressionCase {
    // Radio group index to select for the reading.
    int item;
    // Heading line expected in the log between two blank lines.
    const char* logHeading;
    // Expected bar chart title, also used by PrintTo.
    const char* title;
    // Chooses the diesel request tag, field set and report checks.
    bool diesel;
};

// Gives gtest a readable name for the parameter in failure output.
void PrintTo(const CompressionCase& c, std::ostream* os) { *os << c.title; }

class MeasureCompressionReading : public ::testing::TestWithParam<CompressionCase> {};

TEST_P(MeasureCompressionReading, LogParametersBarsAndTitle)
{
    const CompressionCase& c = GetParam();
    TesterOptions o;
    // Fields are tenths of a bar: 98 is 9,8 Bar, 1000 is 100,0 Bar and 0 is 0,0 Bar, covering a
    // short value, a value wider than three digits and zero.
    o.petrol = {123, 98, 100, 0, 1000, 999};
    o.diesel = {285, 291, 279, 288, 262, 7};
    Rig rig(o);
    rig.read(c.item);
    ASSERT_TRUE(waitUntil([&] { return controlsOf(*rig.form).chart1->isVisible(); }));

    // Exactly one request, its first ten characters being the tag for the selected fuel.
    EXPECT_EQ(rig.requests(10), QStringList{QLatin1String(c.diesel ? "2751K_COMD" : "2751K_COMG")});
    const auto& fields = c.diesel ? o.diesel : o.petrol;
    // The log: the raw reply, then the block copied character by character.
    const QStringList log = controlsOf(*rig.form).Memo1->lines();
    // Ten lines: the raw reply, a blank, the heading, a blank and six cylinder lines.
    ASSERT_EQ(log.size(), 10);
    EXPECT_TRUE(log[0].startsWith(QLatin1String(c.diesel ? "2751K_COMD|0285" : "2751K_COMG|0123")));
    EXPECT_EQ(log.mid(1, 3), (QStringList{QStringLiteral(" "), QLatin1String(c.logHeading), QStringLiteral(" ")}));
    for (int n = 1; n <= 6; ++n) {
        // The field is zero-padded to four digits and split before the last one: 98 becomes "0098"
        // and is logged as "009,8", 1000 as "100,0".
        const QString f = QStringLiteral("%1").arg(fields[size_t(n - 1)], 4, 10, QLatin1Char('0'));
        EXPECT_EQ(log[3 + n], QStringLiteral("Cylinder nº %1..: %2,%3 Bar").arg(n).arg(f.left(3), f.right(1)));
    }
    if (!c.diesel) {
        // The report parameters right-align to four characters: 98 gives " 9,8", while 1000 simply
        // grows to "100,0".
        const char* expected[] = {"Cylinder # 1: 12,3 Bar", "Cylinder # 2:  9,8 Bar",  "Cylinder # 3: 10,0 Bar",
                                  "Cylinder # 4:  0,0 Bar", "Cylinder # 5: 100,0 Bar", "Cylinder # 6: 99,9 Bar"};
        for (int n = 1; n <= 6; ++n)
            EXPECT_EQ(reportProjectOf(*rig.form, 0)->GetParam(QStringLiteral("Cilindro_%1").arg(n)), QLatin1String(expected[n - 1]));
        // Index 1 is cylinder 2, whose field 98 is stored as 9.8.
        EXPECT_DOUBLE_EQ(rig.form->model().session().compressionValues(vexa::measurements::CompressionKind::Petrol)[1], 9.8);
    } else {
        // Diesel field 285 becomes 28,5 and field 7 becomes " 0,7" with the padding space.
        EXPECT_EQ(reportProjectOf(*rig.form, 0)->GetParam(QStringLiteral("Cilindro_1")), QStringLiteral("Cylinder # 1: 28,5 Bar"));
        EXPECT_EQ(reportProjectOf(*rig.form, 0)->GetParam(QStringLiteral("Cilindro_6")), QStringLiteral("Cylinder # 6:  0,7 Bar"));
        EXPECT_DOUBLE_EQ(rig.form->model().session().compressionValues(vexa::measurements::CompressionKind::Diesel)[5], 0.7);
    }

    auto* chart = controlsOf(*rig.form).chart1;
    // Labels run from cylinder 6 to cylinder 1.
    EXPECT_EQ(chart->barLabels(), (QStringList{QStringLiteral("Cyl # 6"), QStringLiteral("Cyl # 5"), QStringLiteral("Cyl # 4"),
                                               QStringLiteral("Cyl # 3"), QStringLiteral("Cyl # 2"), QStringLiteral("Cyl # 1")}));
    // Values follow the label order, so values[6 - n] holds cylinder n; cylinder 1's 123 is at
    // index 5 as 12.3.
    const QList<double> values = chart->barValues();
    ASSERT_EQ(values.size(), 6);
    for (int n = 1; n <= 6; ++n)
        EXPECT_DOUBLE_EQ(values[6 - n], fields[size_t(n - 1)] / 10.0);
    // On screen the first slot is the lowest: cylinder 1 is drawn above cylinder 6.
    const double yCyl1 = chart->chart()->mapToPosition(QPointF(values[5], 5), chart->Series1).y();
    const double yCyl6 = chart->chart()->mapToPosition(QPointF(values[0], 0), chart->Series1).y();
    EXPECT_LT(yCyl1, yCyl6);
    EXPECT_EQ(chart->titleText(), QLatin1String(c.title));
    EXPECT_TRUE(controlsOf(*rig.form).btnReport->isEnabled());
    // A finished compression reading leaves Read data disabled until the view is reset, hides the
    // curve chart and raises no box.
    EXPECT_FALSE(controlsOf(*rig.form).btnReaddata->isEnabled());
    EXPECT_FALSE(controlsOf(*rig.form).Chart2->isVisible());
    EXPECT_TRUE(rig.boxes.isEmpty());
}

// The name function yields "Petrol" or "Diesel", which gtest accepts as a test name.
INSTANTIATE_TEST_SUITE_P(PetrolAndDiesel, MeasureCompressionReading,
                         ::testing::Values(CompressionCase{Petrol, "Petrol compression", "Petrol Compression", false},
                                           CompressionCase{Diesel, "Diesel compression", "Diesel Compression", true}),
                         [](const auto& info) { return std::string(info.param.diesel ? "Diesel" : "Petrol"); });

// No tester is plugged; the selection says Petrol yet the injected diesel reply draws the diesel
// chart, showing the reply tag alone picks the handler.
TEST(MeasureCompressionReply, HandledByItsTagWhateverIsSelected)
{
    Rig rig({}, false);
    rig.form->setRadioGroup1ItemIndex(Petrol);
    rig.inject(QStringLiteral("2751K_COMD|0285|0291|0279|0288|0262|0284"));
    EXPECT_TRUE(controlsOf(*rig.form).chart1->isVisible());
    EXPECT_EQ(controlsOf(*rig.form).chart1->titleText(), QStringLiteral("Diesel Compression"));
}

TEST(MeasureCompressionReply, LateReplyStillLeavesReadDataDisabled)
{
    // With no request outstanding, an injected reply must still produce the finished state.
    Rig rig; // tester held: "Read data" is enabled, as after the no-reply message
    ASSERT_TRUE(controlsOf(*rig.form).btnReaddata->isEnabled());
    // Injected although the window never sent a compression request.
    rig.inject(QStringLiteral("2751K_COMG|0123|0118|0121|0128|0125|0120"));
    EXPECT_TRUE(controlsOf(*rig.form).chart1->isVisible());
    EXPECT_TRUE(controlsOf(*rig.form).btnReport->isEnabled());
    // Read data ends disabled even though it was enabled before the reply came.
    EXPECT_FALSE(controlsOf(*rig.form).btnReaddata->isEnabled());
}

TEST(MeasureCompressionReply, UnreadableFieldKeepsEarlierStepsAndShowsNothing)
{
    Rig rig({}, false);
    // btn1Click fills the bar chart with fixed values, so clearing them is observable.
    rig.form->btn1Click(); // bars that the failed reply must clear
    // Field 4 is "00x8", which is not a number; fields 1 to 3 are valid.
    rig.inject(QStringLiteral("2751K_COMG|0123|0118|0121|00x8|0125|0120"));
    // Fields before the bad one still reach the report parameters.
    EXPECT_EQ(reportProjectOf(*rig.form, 0)->GetParam(QStringLiteral("Cilindro_3")), QStringLiteral("Cylinder # 3: 12,1 Bar"));
    // Processing stops at the bad field, so parameter 4 and later are never set.
    EXPECT_FALSE(reportProjectOf(*rig.form, 0)->hasParam(QStringLiteral("Cilindro_4")));
    EXPECT_TRUE(controlsOf(*rig.form).chart1->barValues().isEmpty());
    EXPECT_FALSE(controlsOf(*rig.form).chart1->isVisible());
    EXPECT_FALSE(controlsOf(*rig.form).btnReport->isEnabled());
    // The failure is reported with exactly one box.
    EXPECT_EQ(rig.boxes.size(), 1);
    // The log block was written before the bad field.
    EXPECT_TRUE(controlsOf(*rig.form).Memo1->lines().contains(QStringLiteral("Cylinder nº 4..: 00x,8 Bar")));
}

TEST(MeasureCompressionReply, GarbageFromTheTesterLeavesReadDataUsable)
{
    TesterOptions o;
    // The first request after startup is answered with garbage instead of a compression reply.
    o.fault = Fault::Garbage;
    o.faultAt = 1;
    Rig rig(o);
    rig.read(Petrol);
    // The box is the only sign of the failure, so the test waits for it.
    ASSERT_TRUE(waitUntil([&] { return !rig.boxes.isEmpty(); }));
    EXPECT_FALSE(controlsOf(*rig.form).chart1->isVisible());
    EXPECT_FALSE(controlsOf(*rig.form).btnReport->isEnabled());
    // Read data is re-enabled so the user can retry, which the next read proves.
    EXPECT_TRUE(controlsOf(*rig.form).btnReaddata->isEnabled());
    // Reading again works.
    rig.read(Petrol);
    EXPECT_TRUE(waitUntil([&] { return controlsOf(*rig.form).chart1->isVisible(); }));
}

TEST(MeasureTestButton, FixedBarsInOrder)
{
    Rig rig({}, false);
    // The test button draws six fixed bars without any tester.
    rig.form->btn1Click();
    EXPECT_EQ(controlsOf(*rig.form).chart1->barLabels(),
              (QStringList{QStringLiteral("Cyl #1"), QStringLiteral("Cyl #2"), QStringLiteral("Cyl #3"),
                           QStringLiteral("Cyl #4"), QStringLiteral("Cyl #5"), QStringLiteral("Cyl #6")}));
    // Fixed values in label order: 30, 40.2, 50, 60, 70, 20.
    EXPECT_EQ(controlsOf(*rig.form).chart1->barValues(), (QList<double>{30, 40.2, 50, 60, 70, 20}));
    // The test button hides and disables itself after one use.
    EXPECT_FALSE(controlsOf(*rig.form).btn1->isVisible());
    EXPECT_FALSE(controlsOf(*rig.form).btn1->isEnabled());
}

// ---- curve downloads ----

struct CurveCase {
    // Radio group index to select.
    int item;
    // Tag of the first request, which asks for the sample count.
    const char* countTag;
    // Tag of every per-sample request.
    const char* sampleTag;
    // Letter naming the curve in TesterPersonality::curve, used to fetch the expected samples.
    char emulatorTest;
    // Expected left axis maximum set when reading starts.
    double axisMax;
    // Expected curve chart title.
    const char* title;
    // Whether the band series is filled; among these cases only HP has one.
    bool band;
    // Factor from raw sample to plotted value: 0.1 turns FSI raw 57 into 5.7.
    double scale;
};

// Names the parameter by its count tag in failure output.
void PrintTo(const CurveCase& c, std::ostream* os) { *os << c.countTag; }

class MeasureCurveReading : public ::testing::TestWithParam<CurveCase> {};

TEST_P(MeasureCurveReading, DownloadsEverySampleAndShowsTheChart)
{
    const CurveCase& c = GetParam();
    TesterOptions o;
    // A count of 121 means sample indices 1 to 120, plotted at x 0 to 119.
    o.hpSamples = o.turboSamples = o.fsiSamples = o.tdiSamples = 121;
    Rig rig(o);
    // Both spies count single point additions, to prove the points are set in bulk.
    QSignalSpy added(controlsOf(*rig.form).Chart2->Series2, &QXYSeries::pointAdded);
    // The band's upper series is spied on too, since the band is an area series.
    QSignalSpy bandAdded(controlsOf(*rig.form).Chart2->Series3->upperSeries(), &QXYSeries::pointAdded);
    rig.read(c.item);
    // Axis range and title are set synchronously by the click, before any reply arrives.
    EXPECT_EQ(controlsOf(*rig.form).Chart2->leftAxis->min(), 0);
    EXPECT_EQ(controlsOf(*rig.form).Chart2->leftAxis->max(), c.axisMax);
    EXPECT_EQ(controlsOf(*rig.form).Chart2->titleText(), QLatin1String(c.title));
    ASSERT_TRUE(waitUntil([&] { return rig.finished(); }));

    const QStringList sent = rig.requests();
    ASSERT_EQ(sent.size(), 121);
    EXPECT_TRUE(sent[0].startsWith(QLatin1String(c.countTag)));
    for (int i = 1; i <= 120; ++i)
        EXPECT_EQ(sent[i], QStringLiteral("%1|%2|").arg(QLatin1String(c.sampleTag)).arg(i, 5));

    const std::vector<int> curve = rig.tester.curve(c.emulatorTest);
    const QList<QPointF> line = controlsOf(*rig.form).Chart2->curvePoints();
    ASSERT_EQ(line.size(), 120);
    for (int x = 0; x < 120; ++x) {
        EXPECT_EQ(line[x].x(), x);
        // Plotted y is the raw sample times the case's scale.
        EXPECT_DOUBLE_EQ(line[x].y(), curve[size_t(x)] * c.scale);
    }
    const QList<QPointF> band = controlsOf(*rig.form).Chart2->bandPoints();
    if (c.band) {
        ASSERT_EQ(band.size(), 120);
        // The HP band lies at a constant 1050 across all 120 points.
        EXPECT_TRUE(std::all_of(band.begin(), band.end(), [](QPointF p) { return p.y() == 1050; }));
        EXPECT_EQ(band.back().x(), 119);
    } else {
        EXPECT_TRUE(band.isEmpty());
    }
    // The points reach the series in one go, never one by one.
    EXPECT_EQ(added.count(), 0);
    EXPECT_EQ(bandAdded.count(), 0);
    // The axis stays as the reading set it; the hidden bottom axis spans the samples.
    EXPECT_EQ(controlsOf(*rig.form).Chart2->leftAxis->max(), c.axisMax);
    EXPECT_FALSE(controlsOf(*rig.form).Chart2->bottomAxis->isVisible());
    // 119 is the x of the last of the 120 points.
    EXPECT_EQ(controlsOf(*rig.form).Chart2->bottomAxis->max(), 119);

    EXPECT_TRUE(controlsOf(*rig.form).btnReport->isEnabled());
    EXPECT_FALSE(controlsOf(*rig.form).btnReaddata->isEnabled());
    // The progress bar is reset to 0 after the last sample.
    EXPECT_EQ(controlsOf(*rig.form).pb1->percent(), 0);
    EXPECT_FALSE(controlsOf(*rig.form).chart1->isVisible());
    // The last index is logged after every request but the last one.
    EXPECT_EQ(controlsOf(*rig.form).Memo1->lines().count(QStringLiteral("120")), 119);
    EXPECT_TRUE(rig.boxes.isEmpty());
}

// Tester letters A, T, F and D pick the emulator curve matching each tag pair.
INSTANTIATE_TEST_SUITE_P(
    FourCurves, MeasureCurveReading,
    ::testing::Values(CurveCase{HP, "2751K_GAMX", "2751K_GAVA", 'A', 2000, "Common rail high pressure (Bar)", true, 1.0},
                      CurveCase{Turbo, "2751K_GTMX", "2751K_GTVA", 'T', 3000, "Turbo pressure (mBar)", false, 1.0},
                      CurveCase{FSI, "2751K_GFMX", "2751K_GFVA", 'F', 200, "FSI Pressure (Bar)", false, 0.1},
                      CurveCase{TDI, "2751K_GDMX", "2751K_GDVA", 'D', 10, "TDI Pressure (Bar)", false, 0.1}),
    [](const auto& info) { return std::string(info.param.countTag + 6, 4); });

TEST(MeasureCurveDownloadWindow, ProgressBarRisesAndRepaintsOnlyOnWholePercentages)
{
    // last 3 checks exact rounding of a few steps; last 200 checks that repaints follow whole
    // percentages.
    for (int last : {3, 200}) {
        SCOPED_TRACE(last);
        TesterOptions o;
        // One more than last, since the count includes the count step: samples 1 to last are
        // requested.
        o.turboSamples = last + 1;
        Rig rig(o);
        std::vector<int> seen;
        std::vector<int> paints;
        // Connected after the rig's startup, so only the reading's input reports are recorded, and
        // only while the bar is visible.
        QObject::connect(&rig.form->model().link().controller(), &vexa::hid::HidController::deviceData, rig.form.get(), [&] {
            if (controlsOf(*rig.form).pb1->isVisible()) {
                seen.push_back(controlsOf(*rig.form).pb1->percent());
                paints.push_back(controlsOf(*rig.form).pb1->paintCount());
            }
        });
        rig.read(Turbo);
        ASSERT_TRUE(waitUntil([&] { return rig.finished(); }));
        // The last sample hides the bar and puts it back to 0.
        ASSERT_EQ(seen.size(), size_t(last - 1) + 1); // the count reply, then every sample but the last
        // The count reply's entry is dropped, leaving one per sample.
        seen.erase(seen.begin());
        paints.erase(paints.begin());
        if (last == 3) {
            // 1 of 3 gives 34 and 2 of 3 gives 67, so the percentage is rounded up.
            EXPECT_EQ(seen, (std::vector<int>{34, 67}));
        } else {
            // With 200 samples: 0.5% shows 1, 1.0% shows 1, 1.5% shows 2, again rounded up.
            EXPECT_EQ(seen[0], 1);
            EXPECT_EQ(seen[1], 1);
            EXPECT_EQ(seen[2], 2);
            EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
            // No repaint for sample 2, whose percentage did not rise; one for sample 3.
            EXPECT_EQ(paints[1], paints[0]);
            EXPECT_EQ(paints[2], paints[1] + 1);
            // At most one repaint per whole percentage across the run.
            EXPECT_LE(paints.back() - paints.front(), 99);
        }
        // Caption format with a printf-style %d and an escaped percent sign.
        EXPECT_EQ(controlsOf(*rig.form).pb1->captionFormat(), QStringLiteral("Progress...[%d%%]"));
        EXPECT_FALSE(controlsOf(*rig.form).pb1->isVisible());
        EXPECT_EQ(controlsOf(*rig.form).pb1->percent(), 0);
    }
}

TEST(MeasureCurveDownloadWindow, TwoCountsMeansOneRequestAndCompletesAtOnce)
{
    TesterOptions o;
    // A count of 2 leaves one sample, index 1.
    o.hpSamples = 2;
    Rig rig(o);
    rig.read(HP);
    ASSERT_TRUE(waitUntil([&] { return rig.finished(); }));
    // A short wait to show no further request follows the only one.
    spin(50);
    const QStringList sent = rig.requests();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[1], QStringLiteral("2751K_GAVA|    1|"));
    EXPECT_EQ(controlsOf(*rig.form).Chart2->curvePointCount(), 1);
    // The HP band gets one point for the single sample as well.
    EXPECT_EQ(controlsOf(*rig.form).Chart2->bandPointCount(), 1);
    EXPECT_TRUE(controlsOf(*rig.form).btnReport->isEnabled());
}

TEST(MeasureCurveDownloadWindow, ReplyIndexJumpSkipsSamples)
{
    TesterOptions o;
    o.hpSamples = 21;
    o.fault = Fault::WrongIndex;
    // The request for sample 7 is answered as sample 10, 7 plus the jump of 3.
    o.faultAt = 8; // the count request is 1, so this is the request for sample 7
    // Jump added to the requested index by the faulty tester.
    o.wrongIndexJump = 3;
    Rig rig(o);
    rig.read(HP);
    ASSERT_TRUE(waitUntil([&] { return rig.finished(); }));
    const QStringList sent = rig.requests();
    // The count, samples 1 to 7, then 11 to 20: requests continue after the index the reply
    // carried, so samples 8 to 10 are never asked for.
    ASSERT_EQ(sent.size(), 1 + 7 + 10);
    EXPECT_EQ(sent[7], QStringLiteral("2751K_GAVA|    7|"));
    EXPECT_EQ(sent[8], QStringLiteral("2751K_GAVA|   11|"));
    EXPECT_EQ(sent.back(), QStringLiteral("2751K_GAVA|   20|"));
    const std::vector<int> curve = rig.tester.curve('A');
    const QList<QPointF> line = controlsOf(*rig.form).Chart2->curvePoints();
    // Samples 1 to 6, 10 and 11 to 20: 6 + 1 + 10 = 17 points.
    ASSERT_EQ(line.size(), 17);
    EXPECT_EQ(line[6], QPointF(6, curve[9])); // sample 10 plotted as the seventh point
    // Stored by its reply index, curve[9] being sample 10, even though it was plotted seventh.
    EXPECT_EQ(rig.form->model().session().curve().intSamples(vexa::measurements::CurveTest::HP)[9], curve[9]);
}

TEST(MeasureCurveDownloadWindow, HomeMidDownloadDoesNotStopIt)
{
    TesterOptions o;
    // 601 samples with 1 ms latency keep the download running long enough to press Home during it.
    o.hpSamples = 601;
    o.latencyMs = 1;
    Rig rig(o);
    rig.read(HP);
    // Waiting for 10% makes sure the press lands mid-download.
    ASSERT_TRUE(waitUntil([&] { return controlsOf(*rig.form).pb1->percent() >= 10; }));
    controlsOf(*rig.form).btnHome->click();
    EXPECT_FALSE(controlsOf(*rig.form).Chart2->isVisible());
    EXPECT_FALSE(controlsOf(*rig.form).btnReport->isEnabled());
    EXPECT_TRUE(controlsOf(*rig.form).btnReaddata->isEnabled());
    // Home resets the view but the progress bar stays, showing the download carries on.
    EXPECT_TRUE(controlsOf(*rig.form).pb1->isVisible());
    // The longer timeout allows for 600 samples.
    ASSERT_TRUE(waitUntil([&] { return rig.finished(); }, 10000));
    EXPECT_EQ(controlsOf(*rig.form).Chart2->curvePointCount(), 600);
    EXPECT_TRUE(controlsOf(*rig.form).btnReport->isEnabled());
    // On completion the finished state returns: Report enabled, Read data disabled.
    EXPECT_FALSE(controlsOf(*rig.form).btnReaddata->isEnabled());
}

TEST(MeasureCurveDownloadWindow, ReadDataMidDownloadEndsItBeforeTheNewRequest)
{
    TesterOptions o;
    o.hpSamples = 601;
    o.latencyMs = 1;
    Rig rig(o);
    rig.read(HP);
    ASSERT_TRUE(waitUntil([&] { return controlsOf(*rig.form).pb1->percent() >= 10; }));
    controlsOf(*rig.form).btnHome->click();
    rig.read(HP);
    // The old download ends at once, before the new count request is answered.
    EXPECT_FALSE(controlsOf(*rig.form).pb1->isVisible()); // the old download is over
    ASSERT_TRUE(waitUntil([&] { return rig.finished(); }, 10000));
    // One chain only: after the new count request, samples 1 to 600 once each, in order, and
    // before it nothing but the old chain, its last request answered first.
    const QStringList sent = rig.requests();
    // Finds the last count request, the start of the new chain.
    qsizetype second = -1;
    for (qsizetype i = 0; i < sent.size(); ++i)
        if (sent[i].startsWith(QStringLiteral("2751K_GAMX")))
            second = i;
    // Above 1 means the old chain had sent at least its count request and one sample.
    ASSERT_GT(second, 1);
    // Exactly 600 requests after the new count: no leftover old-chain requests interleave.
    ASSERT_EQ(sent.size() - second - 1, 600);
    for (int i = 1; i <= 600; ++i)
        ASSERT_EQ(sent[second + i], vexa::measurements::sampleRequest(vexa::measurements::CurveTest::HP, quint32(i)));
    const auto& log = controlsOf(*rig.form).Memo1->lines();
    // Logged when the new reading ends the old chain.
    EXPECT_TRUE(log.contains(QStringLiteral("Descarga interrumpida por una nueva lectura")));
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const QString& l) {
        return l.startsWith(QStringLiteral("Muestra sin descarga en curso: "));
    })); // the old chain's reply in flight, ignored
    EXPECT_EQ(controlsOf(*rig.form).Chart2->curvePointCount(), 600);
    const auto& samples = rig.form->model().session().curve().intSamples(vexa::measurements::CurveTest::HP);
    // The first point equals the first stored sample, so the curve was refilled from the new
    // chain.
    EXPECT_EQ(rig.form->model().session().curve().curvePoints().first().y(), samples.front());
}

TEST(MeasureCurveDownloadWindow, CountOfOneOrLessMeansNoData)
{
    // Counts 1 and 0 both leave no sample to fetch.
    for (int n : {1, 0}) {
        SCOPED_TRACE(n);
        TesterOptions o;
        o.fsiSamples = n;
        Rig rig(o);
        rig.read(FSI);
        ASSERT_TRUE(waitUntil([&] { return !rig.boxes.isEmpty(); }));
        EXPECT_EQ(rig.boxes, QStringList{kNoData});
        spin(100);
        // No sample request follows a count of one or less.
        EXPECT_EQ(rig.requests().size(), 1); // the count request only
        EXPECT_FALSE(controlsOf(*rig.form).pb1->isVisible());
        // Unlike the give-up cases, Read data stays disabled here.
        EXPECT_FALSE(controlsOf(*rig.form).btnReaddata->isEnabled());
        EXPECT_FALSE(controlsOf(*rig.form).Chart2->isVisible());
    }
    // A negative count, straight from a reply.
    Rig rig({}, false);
    // GDMX is the TDI count tag; a negative count is treated like the others.
    rig.inject(QStringLiteral("2751K_GDMX|   -3|"));
    EXPECT_EQ(rig.boxes, QStringList{kNoData});
    EXPECT_FALSE(controlsOf(*rig.form).pb1->isVisible());
}

TEST(MeasureCurveDownloadWindow, GiveUpAfterUnusableRepliesSaysSo)
{
    TesterOptions o;
    // A count of 50 makes 49 the last sample index.
    o.hpSamples = 50; // L = 49
    o.fault = Fault::WrongIndex;
    // Request 1 is the count, so request 49 asks for sample 48.
    o.faultAt = 49; // the request for sample 48 is answered as sample 51
    Rig rig(o);
    rig.read(HP);
    // The give-up comes after 2 seconds of unusable replies, so 4 seconds is allowed.
    ASSERT_TRUE(waitUntil([&] { return !rig.boxes.isEmpty(); }, 4000));
    ASSERT_EQ(rig.boxes.size(), 1);
    EXPECT_EQ(rig.boxes[0], QStringLiteral("The curve download has stopped: for 2 seconds the tester sent only replies "
                                           "that could not be used (1 reply, the last: sample 51 is outside 1 to "
                                           "49).\r\nSelect USB>PC function in 2751K and read the data again."));
    // Unusable replies get their own wording, distinct from the no-answer message.
    EXPECT_FALSE(rig.boxes[0].contains(QStringLiteral("did not answer")));
    EXPECT_FALSE(controlsOf(*rig.form).pb1->isVisible());
    // After a give-up Read data is enabled again for a retry.
    EXPECT_TRUE(controlsOf(*rig.form).btnReaddata->isEnabled());
}

TEST(MeasureCurveDownloadWindow, StalledDownloadIsGivenUp)
{
    TesterOptions o;
    o.hpSamples = 50;
    o.fault = Fault::NoReply;
    // Request 5 asks for sample 4; the tester stays silent from then on.
    o.faultAt = 5; // sample 4 is never answered
    Rig rig(o);
    rig.read(HP);
    // Five requests means the stalled one has been sent.
    ASSERT_TRUE(waitUntil([&] { return rig.requests().size() == 5; }));
    EXPECT_TRUE(controlsOf(*rig.form).pb1->isVisible());
    QElapsedTimer silence;
    silence.start();
    ASSERT_TRUE(waitUntil([&] { return !rig.boxes.isEmpty(); }, 4000));
    // Timed from the stalled request: the give-up comes only after at least a second of silence.
    EXPECT_GE(silence.elapsed(), 1000); // not at the first stall: it waits for the interval
    ASSERT_EQ(rig.boxes.size(), 1);
    // A silent tester gives the no-answer wording.
    EXPECT_TRUE(rig.boxes[0].contains(QStringLiteral("did not answer")));
    EXPECT_FALSE(controlsOf(*rig.form).pb1->isVisible());
    EXPECT_EQ(controlsOf(*rig.form).pb1->percent(), 0);
    EXPECT_TRUE(controlsOf(*rig.form).btnReaddata->isEnabled());
    EXPECT_FALSE(controlsOf(*rig.form).Chart2->isVisible());
    // Reading again works from scratch.
    rig.read(HP);
    ASSERT_TRUE(waitUntil([&] { return rig.finished(); }));
    // A full rerun yields 49 points, one per sample.
    EXPECT_EQ(controlsOf(*rig.form).Chart2->curvePointCount(), 49);
}

TEST(MeasureCurveDownloadWindow, UnplugMidDownloadIsGivenUpWithReadDataOff)
{
    TesterOptions o;
    o.tdiSamples = 50;
    o.fault = Fault::Unplug;
    // The tester disappears at request 6.
    o.faultAt = 6;
    Rig rig(o);
    rig.read(TDI);
    ASSERT_TRUE(waitUntil([&] { return !rig.boxes.isEmpty(); }, 5000));
    // The window no longer holds a tester after the unplug.
    EXPECT_FALSE(rig.form->model().testerHeld());
    EXPECT_FALSE(controlsOf(*rig.form).pb1->isVisible());
    EXPECT_FALSE(controlsOf(*rig.form).btnReaddata->isEnabled()); // no tester to read from
    // The unplug and the ended download raise only one box.
    EXPECT_EQ(rig.boxes.size(), 1);
}

TEST(MeasureCurveDownloadWindow, GarbageSampleEndsTheDownloadOnce)
{
    TesterOptions o;
    o.hpSamples = 50;
    o.fault = Fault::Garbage;
    // Request 5, for sample 4, is answered with garbage.
    o.faultAt = 5;
    Rig rig(o);
    rig.read(HP);
    ASSERT_TRUE(waitUntil([&] { return !rig.boxes.isEmpty(); }));
    EXPECT_FALSE(controlsOf(*rig.form).pb1->isVisible());
    EXPECT_TRUE(controlsOf(*rig.form).btnReaddata->isEnabled());
    // No request is sent after the garbage reply.
    EXPECT_EQ(rig.requests().size(), 5);
    // No give-up message follows: the download has already ended.
    spin(2300);
    EXPECT_EQ(rig.boxes.size(), 1);
}

TEST(MeasureCurveDownloadWindow, IndexBeyondTheLastIsDroppedAndTheDownloadGivenUp)
{
    TesterOptions o;
    // A count of 11 makes 10 the last index.
    o.fsiSamples = 11; // L = 10
    o.fault = Fault::WrongIndex;
    // The jump of 5 turns the request for 10 into a reply for 15.
    o.faultAt = 11; // the request for sample 10 comes back as 15
    o.wrongIndexJump = 5;
    Rig rig(o);
    rig.read(FSI);
    ASSERT_TRUE(waitUntil([&] { return !rig.boxes.isEmpty(); }, 4000));
    // The dropped reply is logged with its index and the last valid one.
    EXPECT_TRUE(controlsOf(*rig.form).Memo1->lines().contains(QStringLiteral("Índice fuera de rango: 15 (último 10)")));
    // Storage is sized to the 10 expected samples; index 15 did not grow it.
    EXPECT_EQ(rig.form->model().session().curve().realSamples(vexa::measurements::CurveTest::FSI).size(), 10u);
    // Only samples 1 to 9 were plotted before the bad reply.
    EXPECT_EQ(rig.form->model().session().curve().curvePoints().size(), 9);
    // The count plus samples 1 to 10: nothing is requested after index 15.
    EXPECT_EQ(rig.requests().size(), 11);
    // The download was given up, so the chart never shows.
    EXPECT_FALSE(controlsOf(*rig.form).Chart2->isVisible());
    EXPECT_FALSE(controlsOf(*rig.form).pb1->isVisible());
}

TEST(MeasureCurveDownloadWindow, ValueAboveTheAxisDoesNotWidenIt)
{
    Rig rig({}, false);
    rig.form->setRadioGroup1ItemIndex(HP);
    // Sets the 0 to 2000 axis for HP with no tester plugged.
    rig.form->btnReaddataClick(); // no tester: nothing is written, the chart is set up
    // A count of 3 means samples 1 and 2.
    rig.inject(QStringLiteral("2751K_GAMX|    3|"));
    // 2500 lies above the axis maximum of 2000.
    rig.inject(QStringLiteral("2751K_GAVA|    1|2500"));
    rig.inject(QStringLiteral("2751K_GAVA|    2|1800"));
    // The chart is shown once sample 2, the last, is handled.
    ASSERT_TRUE(controlsOf(*rig.form).Chart2->isVisible());
    EXPECT_EQ(controlsOf(*rig.form).Chart2->curvePoints(), (QList<QPointF>{{0, 2500}, {1, 1800}}));
    EXPECT_EQ(controlsOf(*rig.form).Chart2->leftAxis->min(), 0);
    // The axis is not widened to fit 2500.
    EXPECT_EQ(controlsOf(*rig.form).Chart2->leftAxis->max(), 2000);
}

TEST(MeasureCurveDownloadWindow, LongCurveReachesTheSeriesAsAFewPointsPerColumn)
{
    // A curve far longer than the plot is wide, handed straight to the reply handler.
    const int last = 24699;
    Rig rig({}, false);
    rig.form->setRadioGroup1ItemIndex(HP);
    rig.form->btnReaddataClick();
    rig.inject(QStringLiteral("2751K_GAMX|%1|").arg(last + 1, 5));
    // Values stay in 0 to 1999: for example 100 × 37 = 3700, and 3700 mod 2000 = 1700.
    auto value = [](int i) { return (i * 37) % 2000; };
    for (int i = 1; i <= last; ++i)
        rig.inject(QStringLiteral("2751K_GAVA|%1|%2").arg(i, 5).arg(value(i), 4, 10, QLatin1Char('0')));
    ASSERT_TRUE(controlsOf(*rig.form).Chart2->isVisible());
    // The chart keeps every sample ...
    const QList<QPointF> kept = controlsOf(*rig.form).Chart2->curvePoints();
    ASSERT_EQ(kept.size(), last);
    for (int x = 0; x < last; ++x)
        ASSERT_EQ(kept[x], QPointF(x, value(x + 1))) << x;
    EXPECT_EQ(controlsOf(*rig.form).Chart2->bandPointCount(), last);
    EXPECT_EQ(controlsOf(*rig.form).Chart2->bottomAxis->max(), last - 1);
    // ... and hands Qt Charts at most eight per pixel column, from both ends of the curve.
    const double columns = controlsOf(*rig.form).Chart2->chart()->plotArea().width() * controlsOf(*rig.form).Chart2->devicePixelRatioF();
    const QList<QPointF> drawn = controlsOf(*rig.form).Chart2->Series2->points();
    // No more than eight points per column plus a small margin, and at least one per column.
    EXPECT_LE(drawn.size(), 8 * (columns + 8));
    EXPECT_GE(drawn.size(), columns);
    EXPECT_EQ(drawn.first(), kept.first());
    EXPECT_EQ(drawn.last(), kept.last());
    // Thinned points keep their x order.
    EXPECT_TRUE(std::is_sorted(drawn.begin(), drawn.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); }));
    // The band is straight: its two ends are enough.
    EXPECT_EQ(controlsOf(*rig.form).Chart2->Series3->upperSeries()->points(),
              (QList<QPointF>{QPointF(0, 1050), QPointF(last - 1, 1050)}));

    // The next reading clears both.
    controlsOf(*rig.form).btnHome->click();
    // A petrol reading is used to show that any new reading clears both curve series.
    rig.form->setRadioGroup1ItemIndex(Petrol);
    rig.form->btnReaddataClick();
    EXPECT_EQ(controlsOf(*rig.form).Chart2->curvePointCount(), 0);
    EXPECT_EQ(controlsOf(*rig.form).Chart2->Series2->count(), 0);
    EXPECT_EQ(controlsOf(*rig.form).Chart2->Series3->upperSeries()->count(), 0);
}

TEST(MeasureCurveDownloadWindow, RepeatedSampleRepliesOverwriteTheirPoint)
{
    // A tester that answers some requests many times over (or a flood of in-range replies)
    // never gives the chart more points than the curve has samples.
    Rig rig({}, false);
    rig.form->setRadioGroup1ItemIndex(HP);
    rig.form->btnReaddataClick();
    // A count of 11 makes 10 the last index.
    rig.inject(QStringLiteral("2751K_GAMX|   11|")); // L = 10
    for (int i = 1; i <= 4; ++i)
        rig.inject(QStringLiteral("2751K_GAVA|%1|0100").arg(i, 5));
    for (int round = 0; round < 50; ++round)
        rig.inject(QStringLiteral("2751K_GAVA|    3|%1").arg(200 + round, 4, 10, QLatin1Char('0')));
    for (int i = 5; i <= 10; ++i)
        rig.inject(QStringLiteral("2751K_GAVA|%1|0300").arg(i, 5));
    ASSERT_TRUE(controlsOf(*rig.form).Chart2->isVisible());
    // Stored values stay at 10 despite the 60 sample replies.
    EXPECT_EQ(rig.form->model().session().curve().curveValues().size(), 10);
    EXPECT_EQ(controlsOf(*rig.form).Chart2->curvePointCount(), 10);
    EXPECT_EQ(controlsOf(*rig.form).Chart2->bandPointCount(), 10);
    const QList<QPointF> line = controlsOf(*rig.form).Chart2->curvePoints();
    // The last repeat, 249, replaced the earlier values at x 2.
    EXPECT_EQ(line[2], QPointF(2, 249)); // the latest reply for sample 3, at its own place
    // Sample 5, sent after the repeats, still lands at x 4.
    EXPECT_EQ(line[4], QPointF(4, 300));
    EXPECT_EQ(rig.form->model().session().curve().intSamples(vexa::measurements::CurveTest::HP)[2], 249);
}

TEST(MeasureReadData, FirmwareGateRefusesAfterSettingTheChart)
{
    TesterOptions o;
    // Firmware 11 is gated for Turbo, FSI and TDI in this test.
    o.firmwareVersion = 11;
    o.hpSamples = 11;
    Rig rig(o);
    // HP is read first to leave a 10-point curve that the refused items must not clear.
    rig.read(HP); // no gate for HP
    ASSERT_TRUE(waitUntil([&] { return rig.finished(); }));
    controlsOf(*rig.form).btnHome->click();
    // Counted after Home, so later growth can only come from the refused reads.
    const int before = int(rig.device->received().size());
    for (int item : {Turbo, FSI, TDI}) {
        SCOPED_TRACE(item);
        rig.boxes.clear();
        rig.read(item);
        EXPECT_EQ(rig.boxes, QStringList{kRefused});
        EXPECT_TRUE(controlsOf(*rig.form).btnReaddata->isEnabled());
        // No timed request is started for a refused item.
        EXPECT_FALSE(rig.form->model().session().timer1().enabled());
    }
    spin(50);
    // The refused reads sent nothing to the tester.
    EXPECT_EQ(int(rig.device->received().size()), before);
    // The last refused item's range and title stay; the curve is not cleared.
    EXPECT_EQ(controlsOf(*rig.form).Chart2->titleText(), QStringLiteral("TDI Pressure (Bar)"));
    // TDI's 0 to 10 range stays from the last refused item.
    EXPECT_EQ(controlsOf(*rig.form).Chart2->leftAxis->max(), 10);
    EXPECT_EQ(rig.form->model().session().curve().curvePoints().size(), 10);
    rig.form->setRadioGroup1ItemIndex(Turbo);
    controlsOf(*rig.form).btnReaddata->click();
    EXPECT_EQ(controlsOf(*rig.form).Chart2->titleText(), QStringLiteral("Turbo pressure (mBar)"));
    // A refused click still sets the Turbo title and range.
    EXPECT_EQ(controlsOf(*rig.form).Chart2->leftAxis->max(), 3000);
}

TEST(MeasureReadData, SendsTheRequestWithTimer1AndClearsTheCurve)
{
    TesterOptions o;
    o.hpSamples = 11;
    Rig rig(o);
    rig.read(HP);
    ASSERT_TRUE(waitUntil([&] { return rig.finished(); }));
    controlsOf(*rig.form).btnHome->click();
    // Cleared so the next check sees only the petrol request.
    rig.device->clearReceived();
    controlsOf(*rig.form).Memo1->add(QStringLiteral("old line"));
    rig.read(Petrol);
    // Either the request is still pending on Timer1 or the reply has already drawn the bars.
    EXPECT_TRUE(rig.form->model().session().timer1().enabled() || controlsOf(*rig.form).chart1->isVisible());
    EXPECT_FALSE(controlsOf(*rig.form).btnReaddata->isEnabled());
    // A new reading clears the log.
    EXPECT_FALSE(controlsOf(*rig.form).Memo1->lines().contains(QStringLiteral("old line")));
    EXPECT_EQ(controlsOf(*rig.form).Chart2->curvePointCount(), 0);
    EXPECT_EQ(controlsOf(*rig.form).Chart2->bandPointCount(), 0);
    ASSERT_TRUE(waitUntil([&] { return controlsOf(*rig.form).chart1->isVisible(); }));
    // Only the petrol compression request was sent.
    EXPECT_EQ(rig.requests(10), QStringList{QStringLiteral("2751K_COMG")});
    controlsOf(*rig.form).btnHome->click();
    // Home hides the bar chart.
    EXPECT_FALSE(controlsOf(*rig.form).chart1->isVisible());
}

// ---- pictures and zoom ----

TEST(MeasureChartPictures, WholeRectangleDrawnWhileHidden)
{
    TesterOptions o;
    // 200 samples give enough line and band pixels to count.
    o.hpSamples = 200;
    Rig rig(o);
    rig.read(HP);
    ASSERT_TRUE(waitUntil([&] { return rig.finished(); }));
    controlsOf(*rig.form).btnHome->click();
    rig.form->btn1Click();
    // Both charts must be hidden, so the pictures come from hidden widgets.
    ASSERT_FALSE(controlsOf(*rig.form).Chart2->isVisible());
    ASSERT_FALSE(controlsOf(*rig.form).chart1->isVisible());

    const QPicture curve = rig.form->Chart2Picture();
    // The full 561 × 369 widget area is drawn even while hidden.
    EXPECT_EQ(curve.boundingRect(), QRect(0, 0, 561, 369));
    const QImage curveImage = toImage(curve);
    // The green (0, 128, 0) line and the translucent silver band over white.
    EXPECT_GT(colourCount(curveImage, [](QColor c) { return c.green() > 100 && c.green() < 150 && c.red() < 40 && c.blue() < 40; }), 300);
    // Light grey pixels between 216 and 244 come from the band over white.
    EXPECT_GT(colourCount(curveImage, [](QColor c) { return c.red() == c.green() && c.green() == c.blue() &&
                                                             c.red() > 215 && c.red() < 245; }),
              10000);

    const QPicture bars = rig.form->chart1Picture();
    EXPECT_EQ(bars.boundingRect(), QRect(0, 0, 561, 369));
    // Bar pixels are matched by hue within 8 of the series colour and saturation above 120.
    const QColor barColour = vexa::measurements::kAutomaticSeriesColor;
    EXPECT_GT(colourCount(toImage(bars), [&](QColor c) {
                  return std::abs(c.hue() - barColour.hue()) < 8 && c.saturation() > 120;
              }),
              2000);

    // A chart squeezed to nothing still gives a 1 x 1 picture.
    controlsOf(*rig.form).chart1->setMinimumSize(0, 0);
    controlsOf(*rig.form).chart1->resize(0, 0);
    // Even a 0 × 0 chart gives a 1 × 1 picture.
    EXPECT_EQ(rig.form->chart1Picture().boundingRect(), QRect(0, 0, 1, 1));
}

namespace {

void drag(QWidget* view, QPoint from, QPoint to)
{
    // Mouse events go to the scroll area's viewport, where the view receives input.
    QWidget* vp = static_cast<QAbstractScrollArea*>(view)->viewport();
    QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, from);
    // A middle move lets the view see a drag between press and release.
    QTest::mouseMove(vp, (from + to) / 2);
    QTest::mouseMove(vp, to);
    QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, to);
}

} // namespace

TEST(MeasureChartZoom, LeftDragZoomsTheCurveChartOnly)
{
    TesterOptions o;
    o.hpSamples = 200;
    Rig rig(o);
    rig.read(HP);
    ASSERT_TRUE(waitUntil([&] { return rig.finished(); }));
    auto* chart = controlsOf(*rig.form).Chart2;
    // Lets the layout settle so the plot area is measured at its final size.
    spin(50);
    const QRectF plot = chart->chart()->plotArea();
    // Scene points at a quarter and three quarters of the plot, mapped to view coordinates.
    const QPoint a = chart->mapFromScene(plot.topLeft() + QPointF(plot.width() * 0.25, plot.height() * 0.25));
    const QPoint b = chart->mapFromScene(plot.topLeft() + QPointF(plot.width() * 0.75, plot.height() * 0.75));
    drag(chart, a, b);
    // The zoom is animated rather than applied at once.
    EXPECT_TRUE(chart->zoomAnimating());
    ASSERT_TRUE(waitUntil([&] { return !chart->zoomAnimating(); }));
    EXPECT_TRUE(chart->zoomed());
    // On the 0 to 2000 axis the band between a quarter and three quarters down spans 500 to 1500.
    EXPECT_NEAR(chart->leftAxis->min(), 500, 30);
    EXPECT_NEAR(chart->leftAxis->max(), 1500, 30);
    // 200 samples end at x 198: a quarter is 49.5 and three quarters 148.5.
    EXPECT_NEAR(chart->bottomAxis->min(), 198 * 0.25, 5);
    EXPECT_NEAR(chart->bottomAxis->max(), 198 * 0.75, 5);
    // Dragging back up and left undoes it.
    drag(chart, b, a);
    ASSERT_TRUE(waitUntil([&] { return !chart->zoomAnimating(); }));
    EXPECT_FALSE(chart->zoomed());
    EXPECT_EQ(chart->leftAxis->min(), 0);
    // The unzoomed left range is back to 0 to 2000 exactly.
    EXPECT_EQ(chart->leftAxis->max(), 2000);

    // The bar chart ignores the gesture.
    controlsOf(*rig.form).btnHome->click();
    rig.form->btn1Click();
    // btn1Click leaves the chart hidden, so it is shown for the gesture.
    controlsOf(*rig.form).chart1->show();
    spin(50);
    const double min = controlsOf(*rig.form).chart1->bottomAxis->min(), max = controlsOf(*rig.form).chart1->bottomAxis->max();
    drag(controlsOf(*rig.form).chart1, a, b);
    // 600 ms gives any zoom animation time to finish before the axes are compared.
    spin(600);
    EXPECT_EQ(controlsOf(*rig.form).chart1->bottomAxis->min(), min);
    // Both bottom axis limits are unchanged.
    EXPECT_EQ(controlsOf(*rig.form).chart1->bottomAxis->max(), max);
}
