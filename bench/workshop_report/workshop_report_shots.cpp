// Pictures to look at: the settings dialog filled in as a workshop would, and the workshop
// report of a petrol compression with a verdict as PDF (turned into a picture with pdftoppm).
// workshop_report_shots OUTDIR
#include "SettingsDialog.h"
#include "charts/CompressionChart.h"
#include "charts/ReadingCharts.h"
#include "reports/WorkshopReport.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>

#include <cstdio>

using namespace vexa::measurements;

// Takes only OUTDIR and exits with 2 without it.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: workshop_report_shots OUTDIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // Creates OUTDIR itself when it is missing.
    out.mkpath(QStringLiteral("."));

    QImage logo(400, 160, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    {
        QPainter p(&logo);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(0xc8, 0x30, 0x1e));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(0, 0, 160, 160));
        p.setPen(Qt::white);
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(90);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRectF(0, 0, 160, 160), Qt::AlignCenter, QStringLiteral("M"));
        p.setPen(QColor(0xc8, 0x30, 0x1e));
        f.setPixelSize(48);
        p.setFont(f);
        p.drawText(QRectF(175, 0, 225, 160), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Motor\nSur"));
    }
    const QString logoFile = out.filePath(QStringLiteral("motor-sur.png"));
    logo.save(logoFile);

    // Filled in as a workshop would, with the logo pointing at the file just saved, so the report
    // below shows the same details.
    vexa::settings::Settings s;
    s.workshopName = QStringLiteral("Taller Motor Sur");
    s.workshopAddress = QStringLiteral("Avenida de Andalucía 48\n41006 Sevilla");
    s.workshopPhone = QStringLiteral("+34 954 000 222");
    s.workshopLogo = logoFile;
    s.technician = QStringLiteral("Luis Romero");
    s.reportLayout = QStringLiteral("workshop");
    s.updateServerAddress = QStringLiteral("updates.example:2121");
    // The dialog's settings file and data folder both lie inside OUTDIR.
    SettingsDialog dialog(s, out.filePath(QStringLiteral("settings.ini")), out.filePath(QStringLiteral("data")));
    dialog.edServerAddress->setText(QStringLiteral("ftp://updates.example/vexa"));
    dialog.show();
    dialog.save(); // refused: the reason shows under the fields
    // Resized after the refused save, so the grabbed picture includes the reason shown under the
    // fields; processEvents lets it lay out and paint first.
    dialog.adjustSize();
    QApplication::processEvents();
    dialog.grab().save(out.filePath(QStringLiteral("settings-dialog.png")));

    CompressionChart chart;
    chart.resize(561, 369);
    // One value per cylinder of the six the petrol compression takes.
    const std::array<double, 6> bar = {12.4, 12.1, 8.6, 8.9, 12.3, 0};
    showCompressionBars(chart, CompressionKind::Petrol, bar);
    vexa::reports::WorkshopReportDescription d;
    // The report's workshop block comes from the same settings as the dialog.
    d.workshop = vexa::reports::workshopDetails(s);
    d.title = vexa::reports::layoutTitle(QStringLiteral("ProjectCompression"));
    d.vehicle = {QStringLiteral("4821 KLM"), QStringLiteral("WVWZZZ1KZ6W000123"), QStringLiteral("Volkswagen Golf 1.6"),
                 QStringLiteral("María López"), 214300};
    d.takenAt = QDateTime::currentDateTime();
    d.compression = compressionMeasures(CompressionKind::Petrol, bar);
    d.verdict = evaluate(*d.compression, compressionRules(CompressionKind::Petrol, 75));
    d.chart = chart.picture();
    d.notes = QStringLiteral("Coolant loss reported. Cylinders 3 and 4 low together.");
    const QString pdf = out.filePath(QStringLiteral("workshop-report-compression.pdf"));
    const auto error = vexa::reports::saveWorkshopReportPdf(d, pdf);
    std::printf("%s\n%s%s\n", qPrintable(out.filePath(QStringLiteral("settings-dialog.png"))), qPrintable(pdf),
                error ? " (not written)" : "");
    // Fails when the PDF was not written, so a script running this can tell.
    return error ? 1 : 0;
}
