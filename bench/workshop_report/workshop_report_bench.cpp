// The workshop report of a 30,000-sample high-pressure curve, as "Report" makes it with the
// workshop layout chosen: from OK in the output options to the preview painted (the curve's
// measures, the chart's picture, the page and its first paint), best and median of ROUNDS,
// against the target of 100 ms. Then the same page as PDF.
// workshop_report_bench [ROUNDS] [OUTDIR]: with OUTDIR the PDF is written there to look at.
#include "charts/CurveChart.h"
#include "charts/ReadingCharts.h"
#include "readings/Measures.h"
#include "reports/ReportDialogs.h"
#include "reports/ReportSystem.h"
#include "reports/WorkshopReport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace vexa::reports;
using namespace vexa::measurements;

namespace {

// Length of the generated curve; the summary line prints it as the sample count.
constexpr int kSamples = 30000;
// Checked against the median of the rounds, not the best.
constexpr double kTargetMs = 100;

// Event filter that only notes that some watched widget got a paint event; returning false passes
// every event on, so the widget still paints.
class PaintWatch : public QObject {
  public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// Sample i is 300 + 1400·(1 − e^(−i/3000)) + 40·sin(i/70), rounded: i = 0 gives 300, and the curve
// climbs towards 1700 with a ripple of ±40. It never goes above 1740, under the peakMin of 1800
// set below.
QList<double> pressureCurve() {
    QList<double> y;
    y.reserve(kSamples);
    for (int i = 0; i < kSamples; ++i)
        y.append(std::round(300 + 1400 * (1 - std::exp(-i / 3000.0)) + 40 * std::sin(i / 70.0)));
    return y;
}

// Draws a logo, writes it as a PNG into FOLDER and returns that path, because the workshop details
// take the logo as a file.
QString logoFile(const QString& folder) {
    QImage logo(480, 200, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x1e, 0x50, 0xc8));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(0, 0, 200, 200), 40, 40);
    p.setPen(Qt::white);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(130);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(0, 0, 200, 200), Qt::AlignCenter, QStringLiteral("TR"));
    p.setPen(QColor(0x1e, 0x50, 0xc8));
    f.setPixelSize(60);
    p.setFont(f);
    p.drawText(QRectF(215, 0, 265, 200), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Rueda"));
    // Ends painting so all drawing is in the image before it is written.
    p.end();
    const QString file = QDir(folder).filePath(QStringLiteral("workshop-logo.png"));
    logo.save(file);
    return file;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // At least one round: a zero or non-numeric argument gives atoi 0, which max lifts to 1.
    // Without an argument there are 20.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const QString outDir = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QDir::tempPath();
    // The folder must exist before the logo and the PDF are written into it.
    QDir().mkpath(outDir);

    CurveChart chart;
    chart.resize(561, 369);
    const QList<double> curve = pressureCurve();
    // The curve is shown once; each description takes a fresh picture of this chart.
    showCurve(chart, TestKind::HighPressure, curve);

    WorkshopDetails workshop{QStringLiteral("Talleres Rueda"), QStringLiteral("Calle Mayor 12\n28013 Madrid"),
                             QStringLiteral("+34 910 000 111"), logoFile(outDir), QStringLiteral("Ana Pérez")};
    // The engine's limits as a workshop enters them: the peak is checked against them.
    EngineLimits limits;
    limits.engineCode = QStringLiteral("ASZ");
    limits.curves[CurveTest::HP].peakMin = 1800;
    limits.curves[CurveTest::HP].peakMax = 2200;
    // Builds the whole description anew on every call, so the measures, the verdict and the chart
    // picture are paid for in every timed round.
    auto describe = [&] {
        WorkshopReportDescription d;
        d.workshop = workshop;
        d.title = QStringLiteral("HIGH PRESSURE COMMON RAIL");
        d.vehicle = {QStringLiteral("1234 BCD"), QStringLiteral("VSSZZZ6JZ9R000001"), QStringLiteral("Seat Ibiza 1.9 TDI"),
                     QStringLiteral("José García"), 187400};
        d.takenAt = QDateTime::currentDateTime();
        d.curve = curveMeasures(curve);
        d.verdict = evaluate(*d.curve, curveRules(CurveTest::HP, &limits));
        d.chart = chart.picture();
        d.notes = QStringLiteral("Rail pressure builds slowly after cranking.");
        return d;
    };

    ReportSystem system;
    ReportProject* project = system.addProject(QStringLiteral("ProjectHighPressure"));
    // The workshop layout is offered as a factory, so each report runs describe() again; the
    // default layout makes execute() pick it without asking.
    system.offerWorkshopLayout([&] { return workshopReportDocument(describe()); });
    system.settings.defaults.layout = ReportLayoutChoice::Workshop;

    std::vector<double> times;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer clock;
        // Stands in for every dialog execute() opens. The output options start the clock and are
        // accepted. The preview is shown, and the clock is read once the first paint reaches any
        // of its child widgets. Any other dialog is just accepted.
        setReportDialogHook([&](QDialog& d) {
            if (qobject_cast<OutputOptionsDialog*>(&d)) {
                clock.start(); // the user presses OK
                return int(QDialog::Accepted);
            }
            if (qobject_cast<ReportPreviewDialog*>(&d)) {
                PaintWatch watch;
                const auto widgets = d.findChildren<QWidget*>();
                for (QWidget* w : widgets)
                    w->installEventFilter(&watch);
                d.show();
                while (!watch.painted)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                times.push_back(clock.nsecsElapsed() / 1e6);
                for (QWidget* w : widgets)
                    w->removeEventFilter(&watch);
                d.hide();
            }
            return int(QDialog::Accepted);
        });
        system.execute(*project, nullptr);
    }
    // Clears the hook so no later dialog is answered by this round's lambda.
    setReportDialogHook({});
    std::sort(times.begin(), times.end());
    const double best = times.front();
    // Index size/2 after sorting: with 20 rounds that is element 10, the upper of the two middle
    // values.
    const double median = times[times.size() / 2];

    // Where the time goes: the description (measures, verdict, chart picture) and the page.
    std::vector<double> describeTimes, pageTimes;
    // Times the two halves separately with a restarted timer: building the description, then
    // laying out the page from it.
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer s;
        s.start();
        const WorkshopReportDescription d = describe();
        describeTimes.push_back(s.nsecsElapsed() / 1e6);
        s.start();
        const ReportDocument page = workshopReportDocument(d);
        pageTimes.push_back(s.nsecsElapsed() / 1e6);
    }
    std::sort(describeTimes.begin(), describeTimes.end());
    std::sort(pageTimes.begin(), pageTimes.end());

    QElapsedTimer t;
    t.start();
    const QString pdf = QDir(outDir).filePath(QStringLiteral("workshop-report.pdf"));
    // The PDF time also includes building a fresh description.
    const ReportError error = saveWorkshopReportPdf(describe(), pdf);
    const double pdfMs = t.nsecsElapsed() / 1e6;

    std::printf("workshop report, %d-sample curve: OK to preview painted best %.1f ms, median %.1f ms over %d rounds "
                "(target <= %.0f ms: %s)\n",
                kSamples, best, median, int(times.size()), kTargetMs, median <= kTargetMs ? "met" : "NOT met");
    std::printf("of which: measures, verdict and chart picture median %.1f ms; page with its logo median %.1f ms\n",
                describeTimes[describeTimes.size() / 2], pageTimes[pageTimes.size() / 2]);
    std::printf("as PDF: %.1f ms, %s%s\n", pdfMs, qPrintable(pdf), error ? " (not written)" : "");
    return 0;
}
