// The longest pressure curve the tester can announce (count 99999, so 99998 samples), downloaded
// through the main window's own handlers.
//  1. From an emulated tester that answers at once, over the socket HID backend: the whole road,
//     with the time in the window's reply handler split into the report writes (the stand-in
//     for the USB transfer) and the program's own time; peak memory; last sample to chart painted.
//  2. The same replies handed straight to the reply handler in a loop, no device and no socket:
//     the program's own cost per sample without any transfer or thread hand-over, and the last
//     sample to the chart painted, with the chart's per-column summary (also with a reference
//     curve under it) and with every point.
//  3. The zoom animation's steps on the finished curve, summary against every point.
//  4. Whole downloads of 1,000, 10,000 and 99,998 samples: samples per second of program time
//     and the fixed cost per download.
//   curve_download_bench [--count N]
#include "Main_2751K.h"
#include "tests/Form1Controls.h"

#include "TesterPersonality.h"
#include "VirtualDevice.h"
#include "charts/CurveChart.h"
#include "readings/CurveDownload.h"
#include "ui/Dialogs.h"
#include "ui/LogMemo.h"
#include "widgets/GradientProgressBar.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <sys/resource.h>

namespace {

using Clock = std::chrono::steady_clock;
using vexa::measurements::CurveChart;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

double threadCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// Resident set high-water mark of the process, in MiB.
double peakMiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

double currentMiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

// The socket backend with a stopwatch around every report write: the write stands in for the
// USB transfer, which is not the program's own cost.
struct WriteClock {
    Clock::duration total{};
    long writes = 0;
};

class TimedConnection : public vexa::hid::Connection {
public:
    TimedConnection(std::unique_ptr<vexa::hid::Connection> inner, WriteClock& clock)
        : m_inner(std::move(inner)), m_clock(clock)
    {
    }
    ReadResult read(std::vector<uint8_t>& report, int timeoutMs) override { return m_inner->read(report, timeoutMs); }
    long write(const uint8_t* data, size_t length) override
    {
        const auto t0 = Clock::now();
        const long n = m_inner->write(data, length);
        m_clock.total += Clock::now() - t0;
        ++m_clock.writes;
        return n;
    }
    void interrupt() override { m_inner->interrupt(); }

private:
    std::unique_ptr<vexa::hid::Connection> m_inner;
    WriteClock& m_clock;
};

class TimedBackend : public vexa::hid::Backend {
public:
    TimedBackend(std::unique_ptr<vexa::hid::Backend> inner, WriteClock& clock) : m_inner(std::move(inner)), m_clock(clock) {}
    std::vector<vexa::hid::DeviceInfo> enumerate() override { return m_inner->enumerate(); }
    std::unique_ptr<vexa::hid::Connection> open(const vexa::hid::DeviceInfo& info, vexa::hid::OpenError& error) override
    {
        auto c = m_inner->open(info, error);
        return c ? std::make_unique<TimedConnection>(std::move(c), m_clock) : nullptr;
    }
    bool watch(std::function<void()> onMaybeChanged, std::string& problem) override
    {
        return m_inner->watch(std::move(onMaybeChanged), problem);
    }
    const char* name() const override { return m_inner->name(); }

private:
    std::unique_ptr<vexa::hid::Backend> m_inner;
    WriteClock& m_clock;
};

// Records when a widget has finished a paint.
class PaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int count = 99999;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--count") == 0)
            count = std::atoi(argv[i + 1]);
    }
    if (count < 2 || count > 99999) {
        std::fprintf(stderr, "--count must be 2 to 99999\n");
        return 2;
    }
    const int samples = count - 1;
    vexa::ui::setBoxHook([](const vexa::ui::BoxRequest& r) {
        std::fprintf(stderr, "unexpected message box: %s\n", qPrintable(r.text));
        return true;
    });

    QTemporaryDir dir;
    vexa::emulator::TesterOptions options;
    options.hpSamples = count;
    options.latencyMs = 0;
    vexa::emulator::TesterPersonality tester(options);
    vexa::emulator::VirtualDevice device(dir.path().toStdString(), "tester", tester);
    if (!device.plug()) {
        std::fprintf(stderr, "cannot create the emulated tester in %s\n", qPrintable(dir.path()));
        return 1;
    }
    Form1Options opts;
    opts.settingsFile = dir.filePath(QStringLiteral("settings.ini"));
    WriteClock writes;
    opts.backend = std::make_unique<TimedBackend>(vexa::hid::makeSocketBackend(dir.path().toStdString()), writes);
    TForm1 form(std::move(opts));
    form.show();
    QDeadlineTimer found(10000);
    while (!(controlsOf(form).btnReaddata->isEnabled() && !form.model().session().timer2().enabled())) {
        if (found.hasExpired()) {
            std::fprintf(stderr, "the emulated tester was not found within 10 s\n");
            return 1;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    // The window's own reply handler, with a stopwatch around it.
    Clock::duration handlerTime{};
    long handled = 0;
    Clock::time_point lastArrived{};
    Clock::duration lastHandler{}, lastWrites{};
    double lastArrivedCpu = 0;
    form.model().link().setReportSink([&](const QByteArray& data) {
                         const bool wasRunning = form.model().session().curve().running();
                         // The request for the last sample is out: this reply should complete it.
                         const bool lastExpected =
                             wasRunning && quint32(form.model().session().curve().nextIndex()) == form.model().session().curve().lastIndex();
                         const double cpu0 = lastExpected ? threadCpuSeconds() : 0;
                         const auto t0 = Clock::now();
                         const Clock::duration written0 = writes.total;
                         form.model().session().reportArrived(data);
                         const auto t1 = Clock::now();
                         ++handled;
                         if (wasRunning && !form.model().session().curve().running()) {
                             // The last sample: handing the curve to the chart is counted apart.
                             lastArrived = t0;
                             lastArrivedCpu = cpu0;
                             lastHandler = t1 - t0;
                             lastWrites = writes.total - written0;
                         } else {
                             handlerTime += t1 - t0;
                         }
                         // The emulator keeps every request for tests; that is not the program's memory.
                         if (handled % 4096 == 0)
                             device.clearReceived();
                     });

    PaintWatch watch;
    controlsOf(form).Chart2->viewport()->installEventFilter(&watch);
    writes = {};
    const double rssBefore = currentMiB();

    form.setRadioGroup1ItemIndex(2);
    const double guiCpu0 = threadCpuSeconds();
    const auto start = Clock::now();
    controlsOf(form).btnReaddata->click();
    QDeadlineTimer deadline(600000);
    {
        // The program's own event loop, as in the running program; a check every 20 ms ends it.
        QEventLoop loop;
        bool failed = false;
        QTimer check;
        QObject::connect(&check, &QTimer::timeout, &loop, [&] {
            if (controlsOf(form).Chart2->isVisible() && !controlsOf(form).pb1->isVisible()) {
                loop.quit();
            } else if (deadline.hasExpired() ||
                       (!form.model().session().curve().running() && !controlsOf(form).Chart2->isVisible() && handled > 2)) {
                failed = true;
                loop.quit();
            }
        });
        check.start(20);
        loop.exec();
        if (failed) {
            std::fprintf(stderr, "the download did not complete (%ld replies handled)\n", handled);
            return 1;
        }
    }
    const auto end = Clock::now();
    const double guiCpu = threadCpuSeconds() - guiCpu0;
    while (!watch.painted) {
        if (deadline.hasExpired()) {
            std::fprintf(stderr, "the chart was never painted\n");
            return 1;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    const auto painted = Clock::now();

    const double paintedCpu = threadCpuSeconds();
    const qsizetype points = controlsOf(form).Chart2->curvePointCount();
    const double program = seconds(handlerTime);
    const double own = program - seconds(writes.total - lastWrites);
    std::printf("1. HP curve through the window from an emulated tester answering at once (socket HID)\n");
    std::printf("  count reply N                   %d (samples %d, points shown %lld)\n", count, samples,
                (long long)points);
    std::printf("  replies handled / reports sent  %ld / %ld\n", handled, writes.writes);
    std::printf("  wall time of the download       %.3f s (%.0f samples/s with the emulator, the socket and the\n"
                "                                  reader thread; GUI thread CPU %.3f s)\n",
                seconds(end - start), samples / seconds(end - start), guiCpu);
    std::printf("  reply handler, all but the last %.3f s, of which report writes %.3f s\n", program,
                seconds(writes.total - lastWrites));
    std::printf("  program's own time per sample   %.2f us = %.0f samples/s (target >= 50000)\n",
                own / (samples - 1) * 1e6, (samples - 1) / own);
    std::printf("  last sample's handler           %.1f ms (the last piece of the curve handed to the chart)\n",
                seconds(lastHandler) * 1e3);
    std::printf("  last sample to chart painted    %.1f ms wall, %.1f ms GUI thread CPU (target <= 30)\n",
                seconds(painted - lastArrived) * 1e3, (paintedCpu - lastArrivedCpu) * 1e3);
    std::printf("  log lines kept                  %lld\n", (long long)controlsOf(form).Memo1->lines().size());
    const double rssAfter = currentMiB();
    std::printf("  resident memory                 %.1f MiB before, %.1f MiB after: %+.1f MiB (target <= 20); peak %.1f MiB\n",
                rssBefore, rssAfter, rssAfter - rssBefore, peakMiB());
    if (points != samples)
        return 1;

    // 2. The same download with the replies handed straight to the handler, once with the
    //    chart's per-column summary and once with every point handed to the chart.
    QTemporaryDir empty;
    Form1Options directOpts;
    directOpts.settingsFile = empty.filePath(QStringLiteral("settings.ini"));
    directOpts.backend = vexa::hid::makeSocketBackend(empty.path().toStdString());
    TForm1 direct(std::move(directOpts));
    direct.show();
    QCoreApplication::processEvents();
    PaintWatch directWatch;
    controlsOf(direct).Chart2->viewport()->installEventFilter(&directWatch);

    struct DirectRun {
        double countToLastCpu = 0;  // count reply through the last sample's handler
        double countToLastWall = 0;
        double perSampleCpu = 0;    // samples 1 to L-1
        double lastHandlerCpu = 0;
        double lastToPaintedWall = 0, lastToPaintedCpu = 0;
    };
    const std::vector<int> fullCurve = tester.curve('A');
    QList<double> referenceCurve; // a known-good curve as long as the longest, a little lower
    for (int i = 1; i < 99999; ++i)
        referenceCurve.append(fullCurve[size_t(i - 1) % fullCurve.size()] * 0.95);
    auto directDownload = [&](int n, bool allPoints, const QList<double>& reference = {}) {
        const int last = n - 1;
        std::vector<QByteArray> replies;
        replies.reserve(size_t(last));
        for (int i = 1; i <= last; ++i) {
            QByteArray r = QStringLiteral("2751K_GAVA|%1|%2")
                               .arg(i, 5)
                               .arg(fullCurve[size_t(i - 1) % fullCurve.size()], 4, 10, QLatin1Char('0'))
                               .toLatin1();
            r.resize(64, '\0');
            replies.push_back(r);
        }
        direct.btnHomeClick();
        controlsOf(direct).Chart2->setDrawAllPoints(allPoints);
        controlsOf(direct).Chart2->setReference(reference); // stays under the new curve
        direct.setRadioGroup1ItemIndex(2);
        direct.btnReaddataClick();
        direct.model().session().stopReplyTimers();
        QCoreApplication::processEvents();
        QByteArray countReply = QStringLiteral("2751K_GAMX|%1|").arg(n, 5).toLatin1();
        countReply.resize(64, '\0');
        DirectRun run;
        const double c0 = threadCpuSeconds();
        const auto w0 = Clock::now();
        direct.HidContDeviceData(nullptr, 0, countReply);
        const double c1 = threadCpuSeconds();
        for (int i = 0; i + 1 < last; ++i)
            direct.HidContDeviceData(nullptr, 0, replies[size_t(i)]);
        const double c2 = threadCpuSeconds();
        const auto w2 = Clock::now();
        directWatch.painted = false;
        direct.HidContDeviceData(nullptr, 0, replies.back());
        const double c3 = threadCpuSeconds();
        const auto w3 = Clock::now();
        while (!directWatch.painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const double c4 = threadCpuSeconds();
        run.countToLastCpu = c3 - c0;
        run.countToLastWall = seconds(w3 - w0);
        run.perSampleCpu = last > 1 ? (c2 - c1) / (last - 1) : 0;
        run.lastHandlerCpu = c3 - c2;
        run.lastToPaintedWall = seconds(Clock::now() - w2);
        run.lastToPaintedCpu = c4 - c2;
        return run;
    };

    std::printf("2. The same replies handed straight to the window's reply handler (no device, no socket)\n");
    struct Variant {
        const char* name;
        bool all;
        bool reference;
    };
    double lastToPaintedWithout = 0, lastToPaintedWith = 0, cpuWithout = 0, cpuWith = 0;
    for (const Variant v : {Variant{"the chart's per-column summary:", false, false},
                            Variant{"the same with a 99,998-sample reference curve under it:", false, true},
                            Variant{"every point handed to the chart:", true, false}}) {
        // The median of three downloads for the summary: the reference's cost is a difference.
        std::vector<DirectRun> runs;
        for (int round = 0; round < (v.all ? 1 : 3); ++round)
            runs.push_back(directDownload(count, v.all, v.reference ? referenceCurve : QList<double>{}));
        std::sort(runs.begin(), runs.end(), [](const DirectRun& a, const DirectRun& b) {
            return a.lastToPaintedWall < b.lastToPaintedWall;
        });
        const DirectRun& r = runs[runs.size() / 2];
        if (!v.all)
            (v.reference ? lastToPaintedWith : lastToPaintedWithout) = r.lastToPaintedWall;
        if (!v.all)
            (v.reference ? cpuWith : cpuWithout) = r.lastToPaintedCpu;
        std::printf("  %s\n", v.name);
        std::printf("    samples 1 to L-1              %.2f us CPU each = %.0f samples/s\n", r.perSampleCpu * 1e6,
                    1 / r.perSampleCpu);
        std::printf("    last sample's handler         %.1f ms CPU\n", r.lastHandlerCpu * 1e3);
        std::printf("    last sample to chart painted  %.1f ms wall, %.1f ms CPU (target <= 30)\n",
                    r.lastToPaintedWall * 1e3, r.lastToPaintedCpu * 1e3);
        std::printf("    series points                 %lld for %lld samples, reference %lld for %lld\n",
                    (long long)controlsOf(direct).Chart2->Series2->count(), (long long)controlsOf(direct).Chart2->curvePointCount(),
                    (long long)controlsOf(direct).Chart2->Reference->count(),
                    (long long)controlsOf(direct).Chart2->referenceValues().size());
    }
    std::printf("  the reference adds %.1f ms wall, %.1f ms CPU to last sample to chart painted (target <= 5)\n",
                (lastToPaintedWith - lastToPaintedWithout) * 1e3, (cpuWith - cpuWithout) * 1e3);
    controlsOf(direct).Chart2->setReference({});

    // 3. Rubber-band zoom on the finished curve: each of the 100 animation steps sets the new
    //    ranges and repaints the chart, as the zoom's time line does.
    std::printf("3. Zoom animation steps on the %d-sample curve, each with its repaint\n", samples);
    for (bool all : {false, true}) {
        controlsOf(direct).Chart2->setDrawAllPoints(all);
        controlsOf(direct).Chart2->setLeftAxisRange(0, 2000); // back to the whole curve
        QCoreApplication::processEvents();
        controlsOf(direct).Chart2->viewport()->repaint();
        const double x0 = controlsOf(direct).Chart2->bottomAxis->min(), x1 = controlsOf(direct).Chart2->bottomAxis->max();
        const double tx0 = x0 + (x1 - x0) * 0.25, tx1 = x0 + (x1 - x0) * 0.35;
        const int steps = all ? 5 : CurveChart::kZoomSteps; // every point: a few steps tell enough
        std::vector<double> ms, cpuMs;
        for (int step = 1; step <= steps; ++step) {
            const double t = double(step) / CurveChart::kZoomSteps;
            const double c0 = threadCpuSeconds();
            const auto w0 = Clock::now();
            controlsOf(direct).Chart2->bottomAxis->setRange(x0 + (tx0 - x0) * t, x1 + (tx1 - x1) * t);
            controlsOf(direct).Chart2->leftAxis->setRange(0 + 500 * t, 2000 - 500 * t);
            QCoreApplication::processEvents();
            controlsOf(direct).Chart2->viewport()->repaint();
            ms.push_back(seconds(Clock::now() - w0) * 1e3);
            cpuMs.push_back((threadCpuSeconds() - c0) * 1e3);
        }
        std::sort(ms.begin(), ms.end());
        std::sort(cpuMs.begin(), cpuMs.end());
        std::printf("  %s %d steps, %lld series points at the end\n"
                    "    per step: wall median %.1f ms, max %.1f ms; CPU median %.1f ms, max %.1f ms (target <= 16)\n",
                    all ? "every point handed to the chart:" : "the chart's per-column summary:", steps,
                    (long long)controlsOf(direct).Chart2->Series2->count(), ms[ms.size() / 2], ms.back(),
                    cpuMs[cpuMs.size() / 2], cpuMs.back());
    }
    controlsOf(direct).Chart2->setDrawAllPoints(false);

    // 4. Program time of whole downloads of three lengths (count reply to the last sample,
    //    progress bar repaints included): samples per second and the fixed cost per download.
    std::printf("4. Whole downloads through the reply handler, GUI thread CPU (target >= 50000 samples/s)\n");
    std::vector<std::pair<double, double>> fitPoints; // samples, seconds
    for (int n : {1001, 10001, 99999}) {
        std::vector<double> cpu;
        for (int round = 0; round < (n < 50000 ? 5 : 1); ++round)
            cpu.push_back(directDownload(n, false).countToLastCpu);
        std::sort(cpu.begin(), cpu.end());
        const double t = cpu[cpu.size() / 2];
        fitPoints.push_back({double(n - 1), t});
        std::printf("  %6d samples: %8.2f ms, %8.0f samples/s\n", n - 1, t * 1e3, (n - 1) / t);
    }
    // Least squares: time = fixed + samples * perSample.
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto& [x, y] : fitPoints) {
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double k = double(fitPoints.size());
    const double slope = (k * sxy - sx * sy) / (k * sxx - sx * sx);
    const double fixed = (sy - slope * sx) / k;
    std::printf("  fit: %.2f ms fixed per download (target <= 10) + %.2f us per sample\n", fixed * 1e3, slope * 1e6);

    // 5. The progress bar's repaint at each new percentage (at most 100 per download).
    controlsOf(direct).pb1->show();
    controlsOf(direct).pb1->setPercent(0);
    QCoreApplication::processEvents();
    const double p0 = threadCpuSeconds();
    const auto pw0 = Clock::now();
    for (int round = 0; round < 10; ++round)
        for (int percent = 1; percent <= 100; ++percent)
            controlsOf(direct).pb1->setPercent(round % 2 ? 101 - percent : percent); // each one a repaint
    const double perRepaintCpu = (threadCpuSeconds() - p0) / 1000;
    const double perRepaintWall = seconds(Clock::now() - pw0) / 1000;
    std::printf("5. Progress bar repaint: %.3f ms wall, %.3f ms CPU each (target well under 0.1)\n",
                perRepaintWall * 1e3, perRepaintCpu * 1e3);
    controlsOf(direct).pb1->hide();
    return controlsOf(direct).Chart2->curvePointCount() == samples ? 0 : 1;
}
