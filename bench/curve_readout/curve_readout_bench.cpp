// The readout under the pointer on the longest curve the tester sends (99,998 samples), in the
// chart at the main window's size: the pointer sweeps across the plot, each move handed to the
// chart as the system hands it, and the chart repainted before the next. Whole curve and zoomed.
//   curve_readout_bench [--moves N]
#include "charts/CurveChart.h"

#include <QApplication>
#include <QMouseEvent>
#include <QValueAxis>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double threadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

struct Figures {
    double wallMedian, wallMax, cpuMedian, cpuMax;
    int shown;
};

Figures sweep(vexa::measurements::CurveChart& chart, int moves) {
    const QRectF plot = chart.chart()->plotArea();
    std::vector<double> wall, cpu;
    int shown = 0;
    for (int i = 0; i < moves; ++i) {
        // Back and forth across the plot, and up and down a little.
        const double t = double(i % 200) / 199;
        const double x = plot.left() + 1 + (plot.width() - 2) * (i / 200 % 2 ? 1 - t : t);
        const double y = plot.top() + plot.height() * (0.3 + 0.4 * std::sin(i / 17.0) * 0.5);
        const QPoint at = chart.mapFromScene(QPointF(x, y));
        const double c0 = threadCpuSeconds();
        const auto w0 = Clock::now();
        QMouseEvent move(QEvent::MouseMove, QPointF(at), chart.viewport()->mapToGlobal(QPointF(at)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(chart.viewport(), &move);
        QCoreApplication::processEvents(); // the repaint of what the readout moved over
        wall.push_back(std::chrono::duration<double, std::milli>(Clock::now() - w0).count());
        cpu.push_back((threadCpuSeconds() - c0) * 1e3);
        shown += chart.readout().index >= 0 ? 1 : 0;
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    return {wall[wall.size() / 2], wall.back(), cpu[cpu.size() / 2], cpu.back(), shown};
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int moves = 600;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--moves") == 0)
            moves = std::max(10, std::atoi(argv[i + 1]));

    constexpr int samples = 99998;
    QList<double> y;
    y.reserve(samples);
    for (int k = 0; k < samples; ++k)
        y.append(300 + 1400 * (1 - std::exp(-k / 15000.0)) + 60 * std::sin(k / 900.0) + (k * 7919 % 41) - 20);

    vexa::measurements::CurveChart chart;
    chart.resize(561, 369);
    chart.show();
    chart.setCurve(y, samples);
    QCoreApplication::processEvents();

    // The lookup alone: pointer X to the nearest sample.
    {
        const int lookups = 1000000;
        qsizetype sum = 0;
        const auto t0 = Clock::now();
        for (int i = 0; i < lookups; ++i)
            sum += chart.nearestSample(double(i % samples) + 0.3);
        const double ns = std::chrono::duration<double, std::nano>(Clock::now() - t0).count() / lookups;
        std::printf("nearest-sample lookup: %.1f ns each (%lld)\n", ns, (long long)(sum % 2));
    }

    struct View {
        const char* name;
        double from, to, yMin, yMax;
    } views[] = {{"whole curve (99,998 samples)", 0, samples - 1, 0, 2000},
                 {"zoomed to 2,000 samples", 40000, 42000, 500, 1900},
                 {"zoomed to 40 samples", 70000, 70040, 1400, 1900}};
    std::printf("pointer move to chart repainted, %d moves each (target <= 16 ms a move):\n", moves);
    for (const View& v : views) {
        chart.bottomAxis->setRange(v.from, v.to);
        chart.leftAxis->setRange(v.yMin, v.yMax);
        QCoreApplication::processEvents();
        chart.viewport()->repaint();
        sweep(chart, 20); // warm up
        const Figures f = sweep(chart, moves);
        std::printf("  %-30s wall median %.2f ms, max %.2f ms; CPU median %.2f ms, max %.2f ms; readout "
                    "shown %d/%d\n",
                    v.name, f.wallMedian, f.wallMax, f.cpuMedian, f.cpuMax, f.shown, moves);
    }
    return 0;
}
