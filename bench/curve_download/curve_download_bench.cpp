// The longest pressure curve the tester can announce (count 99999, so 99998 samples), downloaded
// through the main window's own handlers.
//  1. From an emulated tester that answers at once, over the socket HID backend: the whole road,
//     with the time in the window's reply handler split into the report writes (the stand-in
//     for the USB transfer) and the program's own time; peak memory; last sample to chart painted.
//  2. The same replies handed straight to the reply handler in a loop, no device and no socket:
//     the program's own cost per sample without any transfer or thread hand-over.
//   curve_download_bench [--count N]
#include "Main_2751K.h"

#include "TesterPersonality.h"
#include "VirtualDevice.h"
#include "measurements/CurveChart.h"
#include "measurements/CurveDownload.h"
#include "ui/Dialogs.h"
#include "ui/LogMemo.h"
#include "widgets/GradientProgressBar.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLineSeries>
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
    while (!(form.btnReaddata->isEnabled() && !form.Timer2.enabled())) {
        if (found.hasExpired()) {
            std::fprintf(stderr, "the emulated tester was not found within 10 s\n");
            return 1;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    // The window's own reply handler, with a stopwatch around it.
    QObject::disconnect(form.HidCont, &vexa::hid::HidController::deviceData, &form, &TForm1::HidContDeviceData);
    Clock::duration handlerTime{};
    long handled = 0;
    Clock::time_point lastArrived{};
    Clock::duration lastHandler{}, lastWrites{};
    double lastArrivedCpu = 0;
    QObject::connect(form.HidCont, &vexa::hid::HidController::deviceData, &form,
                     [&](vexa::hid::HidDevice* d, quint8 id, const QByteArray& data) {
                         const bool wasRunning = form.CurveState->running();
                         // The request for the last sample is out: this reply should complete it.
                         const bool lastExpected =
                             wasRunning && quint32(form.CurveState->nextIndex()) == form.CurveState->lastIndex();
                         const double cpu0 = lastExpected ? threadCpuSeconds() : 0;
                         const auto t0 = Clock::now();
                         const Clock::duration written0 = writes.total;
                         form.HidContDeviceData(d, id, data);
                         const auto t1 = Clock::now();
                         ++handled;
                         if (wasRunning && !form.CurveState->running()) {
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
    form.Chart2->viewport()->installEventFilter(&watch);
    writes = {};
    const double rssBefore = currentMiB();

    form.setRadioGroup1ItemIndex(2);
    const double guiCpu0 = threadCpuSeconds();
    const auto start = Clock::now();
    form.btnReaddata->click();
    QDeadlineTimer deadline(600000);
    {
        // The program's own event loop, as in the running program; a check every 20 ms ends it.
        QEventLoop loop;
        bool failed = false;
        QTimer check;
        QObject::connect(&check, &QTimer::timeout, &loop, [&] {
            if (form.Chart2->isVisible() && !form.pb1->isVisible()) {
                loop.quit();
            } else if (deadline.hasExpired() ||
                       (!form.CurveState->running() && !form.Chart2->isVisible() && handled > 2)) {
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
    const qsizetype points = form.Chart2->curvePointCount();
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
    std::printf("  last sample to chart painted    %.1f ms wall, %.1f ms GUI thread CPU (target < 200)\n",
                seconds(painted - lastArrived) * 1e3, (paintedCpu - lastArrivedCpu) * 1e3);
    std::printf("  log lines kept                  %lld\n", (long long)form.Memo1->lines().size());
    std::printf("  resident memory                 %.1f MiB before, %.1f MiB after; peak %.1f MiB\n", rssBefore,
                currentMiB(), peakMiB());
    if (points != samples)
        return 1;

    // 2. The same download with the replies handed straight to the handler.
    QTemporaryDir empty;
    Form1Options directOpts;
    directOpts.settingsFile = empty.filePath(QStringLiteral("settings.ini"));
    directOpts.backend = vexa::hid::makeSocketBackend(empty.path().toStdString());
    TForm1 direct(std::move(directOpts));
    direct.show();
    QCoreApplication::processEvents();
    const std::vector<int> curve = tester.curve('A');
    std::vector<QByteArray> replies;
    replies.reserve(size_t(samples));
    for (int i = 1; i <= samples; ++i) {
        QByteArray r = QStringLiteral("2751K_GAVA|%1|%2").arg(i, 5).arg(curve[size_t(i - 1)], 4, 10, QLatin1Char('0')).toLatin1();
        r.resize(64, '\0');
        replies.push_back(r);
    }
    PaintWatch directWatch;
    direct.Chart2->viewport()->installEventFilter(&directWatch);
    direct.setRadioGroup1ItemIndex(2);
    direct.btnReaddataClick();
    QByteArray countReply = QStringLiteral("2751K_GAMX|%1|").arg(count, 5).toLatin1();
    countReply.resize(64, '\0');
    direct.HidContDeviceData(nullptr, 0, countReply);
    const double d0 = threadCpuSeconds();
    const auto w0 = Clock::now();
    for (int i = 0; i + 1 < samples; ++i)
        direct.HidContDeviceData(nullptr, 0, replies[size_t(i)]);
    const auto w1 = Clock::now();
    const double d1 = threadCpuSeconds();
    direct.HidContDeviceData(nullptr, 0, replies.back());
    const double d2 = threadCpuSeconds();
    while (!directWatch.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const auto w3 = Clock::now();
    const double d3 = threadCpuSeconds();
    std::printf("2. The same replies handed straight to the window's reply handler (no device, no socket)\n");
    std::printf("  samples 1 to L-1                %.3f s wall, %.3f s CPU: %.2f us = %.0f samples/s by CPU\n",
                seconds(w1 - w0), d1 - d0, (d1 - d0) / (samples - 1) * 1e6, (samples - 1) / (d1 - d0));
    std::printf("  last sample's handler           %.1f ms CPU\n", (d2 - d1) * 1e3);
    std::printf("  last sample to chart painted    %.1f ms wall, %.1f ms CPU (target < 200)\n",
                seconds(w3 - w1) * 1e3, (d3 - d1) * 1e3);
    std::printf("  points shown                    %lld\n", (long long)direct.Chart2->curvePointCount());
    return direct.Chart2->curvePointCount() == samples ? 0 : 1;
}
