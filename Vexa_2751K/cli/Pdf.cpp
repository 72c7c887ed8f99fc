#include "Pdf.h"

#include "TesterRun.h"

#include "measurements/Compression.h"
#include "measurements/CompressionChart.h"
#include "measurements/CurveChart.h"
#include "measurements/Readings.h"
#include "reports/ReportProject.h"
#include "reports/ReportSystem.h"
#include "settings/Settings.h"

#include <QApplication>

namespace vexa::cli {

using namespace vexa::measurements;

std::unique_ptr<QCoreApplication> makePdfApplication()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "vexa2751k";
    static char* argv[] = {name, nullptr};
    auto app = std::make_unique<QApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vexa2751k"));
    return app;
}

bool writeReadingPdf(const Reading& reading, const QString& path)
{
    // The window's charts at the window's size, filled as the window fills them.
    constexpr QSize kChartSize(561, 369);
    CompressionChart chart1;
    chart1.resize(kChartSize);
    CurveChart chart2;
    chart2.resize(kChartSize);
    const auto choice = readingChoice(reading.item);

    vexa::reports::ReportSystem system;
    vexa::reports::ReportProject* compression = system.addProject(QStringLiteral("ProjectCompression"));
    vexa::reports::ReportProject* highPressure = system.addProject(QStringLiteral("ProjectHighPressure"));
    system.addConnection({QStringLiteral("RvCustomConnection1"),
                          [] { return vexa::reports::FieldDef{QStringLiteral("PieChart"), QStringLiteral("graphic"), 30, {}, {}}; },
                          [&] { return chart1.picture(); }});
    system.addConnection({QStringLiteral("RvCustomConnection2"),
                          [] {
                              return vexa::reports::FieldDef{QStringLiteral("ChartAltaPresion"), QStringLiteral("graphic"),
                                                             30, {}, {}};
                          },
                          [&] { return chart2.picture(); }});
    const QStringList address = vexa::settings::loadStartupSettings({}, nullptr, false).makerAddressText;
    system.setSettingsSource([address](const QString& name) {
        return name == QLatin1String("MakerAddressText") ? address.join(QLatin1Char('\n')) : QString();
    });

    vexa::reports::ReportProject* project = nullptr;
    QString title;
    if (reading.item <= 1) {
        const auto kind = reading.item == 0 ? CompressionKind::Petrol : CompressionKind::Diesel;
        for (int n = 1; n <= kCylinders; ++n)
            compression->SetParam(cylinderParamName(n), cylinderReportText(n, reading.values[size_t(n - 1)]));
        for (int n = kCylinders; n >= 1; --n)
            chart1.addBar(reading.values[size_t(n - 1)], cylinderBarLabel(n));
        chart1.setTitleText(compressionChartTitle(kind));
        project = compression;
    } else {
        chart2.setLeftAxisRange(choice->axisMin, choice->axisMax);
        chart2.setTitleText(QString::fromLatin1(choice->chartTitle));
        QList<double> curve;
        curve.reserve(qsizetype(reading.values.size()));
        for (const auto value : reading.values)
            curve.append(double(value));
        chart2.setCurve(curve, reading.item == 2 ? curve.size() : 0, CurveDownload::kBandLevel);
        static const char* const titles[] = {"", "", "", "TURBO PRESSURE", "FSI PRESSURE", "TDI PRESSURE"};
        title = QLatin1String(titles[reading.item]);
        project = highPressure;
    }

    vexa::reports::ReportError failure = project->Open();
    if (!failure && !title.isEmpty())
        failure = project->setElementText(QStringLiteral("Text1"), title);
    if (!failure) {
        if (const auto document = system.generate(*project, &failure))
            failure = vexa::reports::ReportSystem::savePdf(*document, path);
    }
    project->Close();
    if (failure) {
        error(QStringLiteral("the report could not be saved to %1: %2").arg(path, failure.message));
        return false;
    }
    return true;
}

} // namespace vexa::cli
