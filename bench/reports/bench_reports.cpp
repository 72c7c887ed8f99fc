// Generates the compression and the high-pressure report to PDF and prints the time per report.
// Then the high-pressure report of the longest curve (99,998 samples) with the real curve chart:
// OK in the output options to the preview shown, and the PDF's size, once with the chart's
// per-column summary and once with every point handed to the chart, in the same run.
// bench_reports [ROUNDS] [OUTDIR]: with OUTDIR the PDFs are also written there to look at.
#include "TesterPersonality.h"
#include "charts/CurveChart.h"
#include "reports/ReportDialogs.h"
#include "reports/ReportSystem.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPrintPreviewWidget>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace vexa::reports;

namespace {

// Six cylinder pressures in bar, used twice: as bar lengths in the sample picture (scaled so 14
// bar fills the plot width) and as the Cilindro_N report parameters, where 12.3 is written "12,3".
const double kBars[6] = {12.3, 9.8, 10.0, 11.4, 12.9, 11.7};

// A chart-like vector picture of the main window's chart size: six bars or a pressure curve.
QPicture samplePicture(bool bars) {
    // Same 561 x 369 size as the real curve chart later in main, so both kinds of picture fill the
    // report's graphic field alike.
    const QRect area(0, 0, 561, 369);
    QPicture picture;
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(area, Qt::white);
    p.setPen(QColor(0xC0, 0xC0, 0xC0));
    // Half a pixel inward puts the 1 px antialiased border on pixel centres, so it is neither
    // blurred over two pixels nor clipped at the area's edge.
    p.drawRoundedRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    QFont title(QStringLiteral("Liberation Sans"));
    title.setPixelSize(15);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 8, 561, 20), Qt::AlignCenter,
               bars ? QStringLiteral("Petrol Compression")
                    : QStringLiteral("Common rail high pressure (Bar)"));
    // Leaves 70 px on the left for the axis labels and 40 px at the top for the title; both axes
    // run along this rectangle's bottom and left edges.
    const QRectF plot(70, 40, 460, 290);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    QFont label(QStringLiteral("Liberation Sans"));
    label.setPixelSize(12);
    label.setBold(true);
    p.setFont(label);
    if (bars) {
        // Each of the six bars gets a sixth of the 290 px height (about 48.3 px) and fills its
        // middle 60%; 12.3 bar gives 460 * 12.3 / 14, about 404 px of length.
        const double slot = plot.height() / 6;
        for (int n = 0; n < 6; ++n) {
            const QRectF bar(plot.left(), plot.top() + n * slot + slot * 0.2, plot.width() * kBars[n] / 14,
                             slot * 0.6);
            // The dark shadow goes first, 5 px right and 5 px up, so the red bar painted over it
            // leaves only the offset edge visible.
            p.fillRect(bar.translated(5, -5), QColor(0x80, 0x00, 0x00));
            p.fillRect(bar, QColor(0xFF, 0x00, 0x00));
            // The cylinder label sits in the left margin, right-aligned to end 6 px before the
            // vertical axis.
            p.drawText(QRectF(0, bar.top(), plot.left() - 6, bar.height()), Qt::AlignRight | Qt::AlignVCenter,
                       QStringLiteral("Cyl # %1").arg(n + 1));
            // The value starts 10 px past the bar's end in a box widened by 60 px, with a comma
            // for the decimal point as in the report parameters.
            p.drawText(bar.adjusted(bar.width() + 10, 0, 60, 0), Qt::AlignLeft | Qt::AlignVCenter,
                       QString::number(kBars[n], 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')));
        }
    } else {
        // A grey band from the axis up to 1050 on the 0 to 2000 bar scale: 290 * 1050 / 2000,
        // about 152 px high.
        p.fillRect(QRectF(plot.left(), plot.bottom() - plot.height() * 1050 / 2000, plot.width(),
                          plot.height() * 1050 / 2000),
                   QColor(192, 192, 192, 100));
        QPainterPath curve;
        for (int x = 0; x <= 400; ++x) {
            // A synthetic pressure rise: 300 bar at x = 0, climbing towards 1700 with a 40 bar
            // ripple, capped at 1900; at x = 60 the rise alone gives about 1185 bar.
            const double bar =
                std::min(1900.0, 300 + 1400 * (1 - std::exp(-x / 60.0)) + 40 * std::sin(x / 7.0));
            // The 401 points are spread across the full plot width, with 2000 bar at the plot's
            // top edge.
            const QPointF pt(plot.left() + plot.width() * x / 400,
                             plot.bottom() - plot.height() * bar / 2000);
            // The first point starts the path and every later one extends it with a line.
            x == 0 ? curve.moveTo(pt) : curve.lineTo(pt);
        }
        p.setPen(QPen(Qt::green, 2));
        p.drawPath(curve);
        p.setPen(Qt::black);
        // Axis labels every 500 bar, each in a 16 px box centred on its height.
        for (int v = 0; v <= 2000; v += 500)
            p.drawText(QRectF(0, plot.bottom() - plot.height() * v / 2000 - 8, plot.left() - 6, 16),
                       Qt::AlignRight | Qt::AlignVCenter, QString::number(v));
    }
    // The painter must be ended before the picture is complete; the bounding rect is then set so
    // the picture reports the whole 561 x 369 area.
    p.end();
    picture.setBoundingRect(area);
    return picture;
}

// Notes that a widget has been painted.
class PaintWatch : public QObject {
  public:
    // Set once any watched widget receives a paint event; it is never cleared, so each watch
    // serves one wait.
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted = true;
        // Returning false lets every paint event through, so watching does not change what is
        // drawn.
        return false;
    }
};

struct LongCurveFigures {
    double okToPreviewMs = 0; // OK in the options dialog to the preview painted
    double pictureMs = 0;     // the chart's picture alone
    // Time to generate the document and turn it into PDF bytes; writing the optional file comes
    // later and is not counted.
    double pdfMs = 0;
    // Size of the in-memory PDF; 0 when no document was generated.
    qint64 pdfBytes = 0;
};

// "Report" on a 99,998-sample high-pressure curve: options dialog answered OK at once, then the
// preview is shown and painted; then the same report as PDF.
LongCurveFigures longCurveReport(ReportSystem& system, ReportProject& project, vexa::measurements::CurveChart& chart,
                                 const QString& pdfFile) {
    // clock is shared with the dialog hook below: started when the options dialog is answered,
    // read once the preview has painted.
    LongCurveFigures f;
    QElapsedTimer clock;
    {
        QElapsedTimer t;
        t.start();
        (void)chart.picture();
        f.pictureMs = t.nsecsElapsed() / 1e6;
    }
    // The hook answers each dialog the report system shows instead of running its own loop, which
    // lets the run be timed without a user.
    setReportDialogHook([&](QDialog& d) {
        if (qobject_cast<OutputOptionsDialog*>(&d)) {
            clock.start(); // the user presses OK
            return int(QDialog::Accepted);
        }
        if (auto* preview = qobject_cast<ReportPreviewDialog*>(&d)) {
            // The watch goes on every child widget, because the first paint can arrive at any one
            // of them rather than at the dialog itself.
            PaintWatch watch;
            const auto widgets = preview->findChildren<QWidget*>();
            for (QWidget* w : widgets)
                w->installEventFilter(&watch);
            preview->show();
            // Handles events for at most 5 ms per pass until a paint is seen, so the measured span
            // ends at the first painted frame.
            while (!watch.painted)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            f.okToPreviewMs = clock.nsecsElapsed() / 1e6;
            // The filters come off before the watch goes out of scope at the end of this branch.
            for (QWidget* w : widgets)
                w->removeEventFilter(&watch);
            // Hiding the preview leaves the next round starting without a window still on screen.
            preview->hide();
        }
        // Any other dialog is accepted at once and adds nothing to the figures.
        return int(QDialog::Accepted);
    });
    // execute shows the dialogs through the hook; the hook is cleared afterwards so the plain
    // generate below runs without it.
    project.Open();
    system.execute(project, nullptr);
    setReportDialogHook({});
    QElapsedTimer t;
    t.start();
    // A second pass without dialogs gives the PDF timing; a null document leaves the PDF empty and
    // its size 0.
    const auto document = system.generate(project);
    const QByteArray pdf = document ? ReportSystem::pdfBytes(*document) : QByteArray();
    f.pdfMs = t.nsecsElapsed() / 1e6;
    f.pdfBytes = pdf.size();
    // Saved only when a file name is given, and after the timing has stopped.
    if (!pdfFile.isEmpty() && document)
        ReportSystem::savePdf(*document, pdfFile);
    project.Close();
    return f;
}

} // namespace

int main(int argc, char** argv) {
    // Runs offscreen unless the caller has chosen a platform, so no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Defaults to 20 rounds and never fewer than 1, so the sorted times below always have a
    // median; a non-numeric argument becomes 0 and then 1.
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    const QString outDir = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();

    ReportSystem system;
    ReportProject* compression = system.addProject(QStringLiteral("ProjectCompression"));
    ReportProject* highPressure = system.addProject(QStringLiteral("ProjectHighPressure"));
    // Each picture is drawn once; the connections capture these by reference, so they must live as
    // long as system does, which they do in main's scope.
    const QPicture barChart = samplePicture(true);
    const QPicture curveChart = samplePicture(false);
    // Each connection pairs a field definition with a function that supplies its picture.
    system.addConnection(
        {QStringLiteral("RvCustomConnection1"),
         [] {
             return FieldDef{QStringLiteral("PieChart"), QStringLiteral("graphic"), 30, {}, {}};
         },
         [&] { return barChart; }});
    system.addConnection(
        {QStringLiteral("RvCustomConnection2"),
         [] {
             return FieldDef{QStringLiteral("ChartAltaPresion"), QStringLiteral("graphic"), 30, {}, {}};
         },
         [&] { return curveChart; }});
    // Every settings key gets the same four-line text.
    system.setSettingsSource(
        [](const QString&) { return QStringLiteral("VEXA DIAGNOSTIC TOOLS\nAutomotive pressure testers\nService and calibration\nVexa 2751K"); });
    // For n = 0 this sets Cilindro_1 to "Cylinder # 1: 12,3 Bar"; the width of 4 pads 9.8 to "
    // 9,8".
    for (int n = 0; n < 6; ++n)
        compression->SetParam(QStringLiteral("Cilindro_%1").arg(n + 1),
                              QStringLiteral("Cylinder # %1: %2 Bar")
                                  .arg(n + 1)
                                  .arg(kBars[n], 4, 'f', 1)
                                  .replace(QLatin1Char('.'), QLatin1Char(',')));

    for (ReportProject* project : {compression, highPressure}) {
        std::vector<double> ms;
        qint64 bytes = 0;
        // Each round times open, generate, PDF bytes and close; only the first round's PDF may be
        // saved, after its time is taken.
        for (int i = 0; i < rounds; ++i) {
            QElapsedTimer timer;
            timer.start();
            // One report as the command makes it: open, generate, PDF, close.
            project->Open();
            const auto document = system.generate(*project);
            const QByteArray pdf = document ? ReportSystem::pdfBytes(*document) : QByteArray();
            project->Close();
            ms.push_back(timer.nsecsElapsed() / 1e6);
            // The reported size is the last round's PDF.
            bytes = pdf.size();
            if (i == 0 && !outDir.isEmpty() && document)
                ReportSystem::savePdf(*document,
                                      outDir + QLatin1Char('/') + project->name() + QStringLiteral(".pdf"));
        }
        // After sorting, ms[size / 2] is the median (the upper middle when the count is even),
        // front the minimum and back the maximum.
        std::sort(ms.begin(), ms.end());
        std::printf("%-20s %d rounds: median %.1f ms, min %.1f ms, max %.1f ms per report, PDF %lld bytes\n",
                    qPrintable(project->name()), rounds, ms[ms.size() / 2], ms.front(), ms.back(), bytes);
    }

    // The longest curve the tester stores, on the real curve chart at the window's size, and a
    // short one for comparison.
    vexa::measurements::CurveChart chart;
    // Same size as the sample pictures, so the real chart takes the same place in the report.
    chart.resize(561, 369);
    chart.setTitleText(QStringLiteral("Common rail high pressure (Bar)"));
    // The connection asks the chart for a fresh picture on each report, so a curve set between
    // runs shows up in the next report.
    std::function<QPicture()> chartPicture = [&] { return chart.picture(); };
    ReportSystem curveSystem;
    // Copies the first system's settings before its own settings source is set.
    curveSystem.settings = system.settings;
    ReportProject* curveProject = curveSystem.addProject(QStringLiteral("ProjectHighPressure"));
    curveSystem.addConnection(
        {QStringLiteral("RvCustomConnection2"),
         [] {
             return FieldDef{QStringLiteral("ChartAltaPresion"), QStringLiteral("graphic"), 30, {}, {}};
         },
         chartPicture});
    curveSystem.setSettingsSource([](const QString&) { return QStringLiteral("Vexa 2751K"); });
    // The long-curve runs are capped at 5 rounds.
    std::printf("High-pressure report from Chart2 at 561 x 369 (median of %d):\n", std::min(rounds, 5));
    struct Run {
        int count;
        bool all;
        const char* what;
        const char* pdf;
    };
    // The first two runs both use the per-column summary and differ in length; the last two differ
    // only in whether every point is drawn.
    for (const Run& run : {Run{601, false, "600 samples:", "ShortCurve.pdf"},
                           Run{99999, false, "99998, per-column summary:", "LongCurve.pdf"},
                           Run{99999, true, "99998, every point drawn:", "LongCurveAllPoints.pdf"}}) {
        vexa::emulator::TesterOptions options;
        options.hpSamples = run.count;
        // The tester's integer samples become doubles for the chart.
        const std::vector<int> samples = vexa::emulator::TesterPersonality(options).curve('A');
        QList<double> values;
        values.reserve(qsizetype(samples.size()));
        for (int v : samples)
            values.append(v);
        // Each run replaces the curve and the drawing mode on the same chart widget.
        chart.setCurve(values, values.size());
        chart.setDrawAllPoints(run.all);
        // The warm-up round's figures are discarded.
        longCurveReport(curveSystem, *curveProject, chart, {}); // warm-up: fonts, layouts
        std::vector<LongCurveFigures> figures;
        // Only the first timed round writes its PDF, and only when OUTDIR is given.
        for (int i = 0; i < std::min(rounds, 5); ++i)
            figures.push_back(longCurveReport(curveSystem, *curveProject, chart,
                                              i == 0 && !outDir.isEmpty() ? outDir + QLatin1Char('/') + QLatin1String(run.pdf)
                                                                           : QString()));
        // Takes one field from each round through a pointer to member and returns the upper
        // median; figures holds at least one round because rounds is at least 1.
        auto median = [&](double LongCurveFigures::*field) {
            std::vector<double> v;
            for (const auto& f : figures)
                v.push_back(f.*field);
            std::sort(v.begin(), v.end());
            return v[v.size() / 2];
        };
        // The PDF size printed is the first timed round's.
        std::printf("  %-28s OK to preview shown %7.1f ms (target <= 50), chart picture %6.1f ms,\n"
                    "  %-28s PDF %7.1f ms, %8lld bytes (target <= 153600)\n",
                    run.what, median(&LongCurveFigures::okToPreviewMs), median(&LongCurveFigures::pictureMs), "",
                    median(&LongCurveFigures::pdfMs), (long long)figures.front().pdfBytes);
    }
    return 0;
}
