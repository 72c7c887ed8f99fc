// Generates the compression and the high-pressure report to PDF and prints the time per report.
// bench_reports [ROUNDS] [OUTDIR]: with OUTDIR the two PDFs are also written there to look at.
#include "reports/ReportSystem.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace vexa::reports;

namespace {

const double kBars[6] = {12.3, 9.8, 10.0, 11.4, 12.9, 11.7};

// A chart-like vector picture of the main window's chart size: six bars or a pressure curve.
QPicture samplePicture(bool bars) {
    const QRect area(0, 0, 561, 369);
    QPicture picture;
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(area, Qt::white);
    p.setPen(QColor(0xC0, 0xC0, 0xC0));
    p.drawRoundedRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    QFont title(QStringLiteral("Liberation Sans"));
    title.setPixelSize(15);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 8, 561, 20), Qt::AlignCenter,
               bars ? QStringLiteral("Petrol Compression")
                    : QStringLiteral("Common rail high pressure (Bar)"));
    const QRectF plot(70, 40, 460, 290);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    QFont label(QStringLiteral("Liberation Sans"));
    label.setPixelSize(12);
    label.setBold(true);
    p.setFont(label);
    if (bars) {
        const double slot = plot.height() / 6;
        for (int n = 0; n < 6; ++n) {
            const QRectF bar(plot.left(), plot.top() + n * slot + slot * 0.2, plot.width() * kBars[n] / 14,
                             slot * 0.6);
            p.fillRect(bar.translated(5, -5), QColor(0x80, 0x00, 0x00));
            p.fillRect(bar, QColor(0xFF, 0x00, 0x00));
            p.drawText(QRectF(0, bar.top(), plot.left() - 6, bar.height()), Qt::AlignRight | Qt::AlignVCenter,
                       QStringLiteral("Cyl # %1").arg(n + 1));
            p.drawText(bar.adjusted(bar.width() + 10, 0, 60, 0), Qt::AlignLeft | Qt::AlignVCenter,
                       QString::number(kBars[n], 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')));
        }
    } else {
        p.fillRect(QRectF(plot.left(), plot.bottom() - plot.height() * 1050 / 2000, plot.width(),
                          plot.height() * 1050 / 2000),
                   QColor(192, 192, 192, 100));
        QPainterPath curve;
        for (int x = 0; x <= 400; ++x) {
            const double bar =
                std::min(1900.0, 300 + 1400 * (1 - std::exp(-x / 60.0)) + 40 * std::sin(x / 7.0));
            const QPointF pt(plot.left() + plot.width() * x / 400,
                             plot.bottom() - plot.height() * bar / 2000);
            x == 0 ? curve.moveTo(pt) : curve.lineTo(pt);
        }
        p.setPen(QPen(Qt::green, 2));
        p.drawPath(curve);
        p.setPen(Qt::black);
        for (int v = 0; v <= 2000; v += 500)
            p.drawText(QRectF(0, plot.bottom() - plot.height() * v / 2000 - 8, plot.left() - 6, 16),
                       Qt::AlignRight | Qt::AlignVCenter, QString::number(v));
    }
    p.end();
    picture.setBoundingRect(area);
    return picture;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    const QString outDir = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();

    ReportSystem system;
    ReportProject* compression = system.addProject(QStringLiteral("ProjectCompression"));
    ReportProject* highPressure = system.addProject(QStringLiteral("ProjectHighPressure"));
    const QPicture barChart = samplePicture(true);
    const QPicture curveChart = samplePicture(false);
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
    system.setSettingsSource(
        [](const QString&) { return QStringLiteral("VEXA DIAGNOSTIC TOOLS\nAutomotive pressure testers\nService and calibration\nVexa 2751K"); });
    for (int n = 0; n < 6; ++n)
        compression->SetParam(QStringLiteral("Cilindro_%1").arg(n + 1),
                              QStringLiteral("Cylinder # %1: %2 Bar")
                                  .arg(n + 1)
                                  .arg(kBars[n], 4, 'f', 1)
                                  .replace(QLatin1Char('.'), QLatin1Char(',')));

    for (ReportProject* project : {compression, highPressure}) {
        std::vector<double> ms;
        qint64 bytes = 0;
        for (int i = 0; i < rounds; ++i) {
            QElapsedTimer timer;
            timer.start();
            // One report as the command makes it: open, generate, PDF, close.
            project->Open();
            const auto document = system.generate(*project);
            const QByteArray pdf = document ? ReportSystem::pdfBytes(*document) : QByteArray();
            project->Close();
            ms.push_back(timer.nsecsElapsed() / 1e6);
            bytes = pdf.size();
            if (i == 0 && !outDir.isEmpty() && document)
                ReportSystem::savePdf(*document,
                                      outDir + QLatin1Char('/') + project->name() + QStringLiteral(".pdf"));
        }
        std::sort(ms.begin(), ms.end());
        std::printf("%-20s %d rounds: median %.1f ms, min %.1f ms, max %.1f ms per report, PDF %lld bytes\n",
                    qPrintable(project->name()), rounds, ms[ms.size() / 2], ms.front(), ms.back(), bytes);
    }
    return 0;
}
