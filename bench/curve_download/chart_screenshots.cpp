// Grabs the main window with each chart shown (compression bars, HP curve with its band, turbo
// curve without it) and the chart pictures the reports use, as PNG files in a folder.
//   chart_screenshots OUTDIR
#include "Main_2751K.h"
#include "tests/Form1Controls.h"

#include "TesterPersonality.h"
#include "VirtualDevice.h"
#include "charts/CompressionChart.h"
#include "charts/CurveChart.h"
#include "ui/Dialogs.h"
#include "widgets/GradientProgressBar.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

// Polls pred while running events in 5 ms slices. On time-out it returns false instead of
// stopping, so main can go on and report every failure through its return code.
bool waitFor(const std::function<bool()>& pred, int ms = 120000)
{
    QDeadlineTimer deadline(ms);
    while (!pred()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Runs 150 ms of events, so repaints and layout changes are done before a grab.
void settle()
{
    QDeadlineTimer d(150);
    while (!d.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Prints a line for each file, written or FAILED, so the output lists every picture produced.
bool save(const QImage& image, const QString& path)
{
    const bool ok = image.save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

// Draws the picture on a transparent ARGB image the size of its bounding rectangle, antialiased.
QImage pictureImage(const QPicture& picture)
{
    QImage image(picture.boundingRect().size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawPicture(0, 0, picture);
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    // Falls back to the offscreen platform only if none is set, so the tool needs no display. The
    // variable is read when QApplication is built, so it has to be set before that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A missing output folder gives exit code 2; the failures after this give 1.
    if (argc < 2) {
        std::fprintf(stderr, "usage: chart_screenshots OUTDIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    // Boxes are printed to stderr instead of shown, so nothing stops the run waiting for a click.
    vexa::ui::setBoxHook([](const vexa::ui::BoxRequest& r) {
        std::fprintf(stderr, "message box: %s\n", qPrintable(r.text));
        return true;
    });

    QTemporaryDir dir;
    vexa::emulator::TesterOptions options;
    options.hpSamples = 99999; // the longest curve the tester stores
    options.turboSamples = 800;
    vexa::emulator::TesterPersonality tester(options);
    // Emulator and backend share the temporary folder, which is how the window finds this tester.
    vexa::emulator::VirtualDevice device(dir.path().toStdString(), "tester", tester);
    if (!device.plug()) {
        std::fprintf(stderr, "cannot create the emulated tester in %s\n", qPrintable(dir.path()));
        return 1;
    }
    Form1Options opts;
    opts.settingsFile = dir.filePath(QStringLiteral("settings.ini"));
    opts.backend = vexa::hid::makeSocketBackend(dir.path().toStdString());
    TForm1 form(std::move(opts));
    form.show();
    // An enabled read button with timer2 stopped is taken as the tester having been found.
    if (!waitFor([&] { return controlsOf(form).btnReaddata->isEnabled() && !form.model().session().timer2().enabled(); })) {
        std::fprintf(stderr, "the emulated tester was not found\n");
        return 1;
    }
    bool ok = true;

    // Item 0 gives the compression bars; the window and the chart picture are grabbed after it
    // shows.
    form.setRadioGroup1ItemIndex(0);
    controlsOf(form).btnReaddata->click();
    ok &= waitFor([&] { return controlsOf(form).chart1->isVisible(); });
    settle();
    ok &= save(form.grab().toImage(), out.filePath(QStringLiteral("window_compression.png")));
    ok &= save(pictureImage(form.chart1Picture()), out.filePath(QStringLiteral("picture_compression.png")));

    form.btnHomeClick();
    form.setRadioGroup1ItemIndex(2);
    controlsOf(form).btnReaddata->click();
    // The window is grabbed once the progress bar reaches 40 %, to show the download in progress.
    ok &= waitFor([&] { return controlsOf(form).pb1->isVisible() && controlsOf(form).pb1->percent() >= 40; });
    ok &= save(form.grab().toImage(), out.filePath(QStringLiteral("window_progress.png")));
    ok &= waitFor([&] { return controlsOf(form).Chart2->isVisible() && !controlsOf(form).pb1->isVisible(); });
    settle();
    ok &= save(form.grab().toImage(), out.filePath(QStringLiteral("window_hp.png")));
    ok &= save(pictureImage(form.Chart2Picture()), out.filePath(QStringLiteral("picture_hp.png")));

    // A rubber band being dragged, then the zoomed curve.
    QWidget* viewport = controlsOf(form).Chart2->viewport();
    const QRectF plot = controlsOf(form).Chart2->chart()->plotArea();
    // The band runs from 5 % across and 10 % down to 30 % across and 60 % down of the plot area,
    // mapped from scene to view coordinates for the mouse events.
    const QPoint from = controlsOf(form).Chart2->mapFromScene(plot.topLeft() + QPointF(plot.width() * 0.05, plot.height() * 0.1));
    const QPoint to = controlsOf(form).Chart2->mapFromScene(plot.topLeft() + QPointF(plot.width() * 0.3, plot.height() * 0.6));
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
    // The button is still held at this grab, so the picture shows the band before any zoom.
    QTest::mouseMove(viewport, to);
    settle();
    ok &= save(form.grab().toImage(), out.filePath(QStringLiteral("window_hp_dragging.png")));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
    // Waits for the zoom animation to end, so the grab shows the final zoomed curve.
    ok &= waitFor([&] { return !controlsOf(form).Chart2->zoomAnimating(); });
    settle();
    ok &= save(form.grab().toImage(), out.filePath(QStringLiteral("window_hp_zoomed.png")));

    form.btnHomeClick();
    form.setRadioGroup1ItemIndex(3);
    controlsOf(form).btnReaddata->click();
    ok &= waitFor([&] { return controlsOf(form).Chart2->isVisible() && !controlsOf(form).pb1->isVisible(); });
    settle();
    ok &= save(form.grab().toImage(), out.filePath(QStringLiteral("window_turbo.png")));
    // Exit code 1 if any wait timed out or any file failed to save.
    return ok ? 0 : 1;
}
