// The PDF module of vexa2751k: the report of a reading with the window's charts.
#include "PdfModule.h"

#include "charts/CompressionChart.h"
#include "charts/CurveChart.h"
#include "charts/ReadingCharts.h"
#include "readings/Compression.h"
#include "readings/TestKind.h"
#include "reports/ReportProject.h"
#include "reports/ReportSystem.h"
#include "reports/ReportVariants.h"
#include "reports/WorkshopReport.h"
#include "settings/Settings.h"
#include "ui/Dialogs.h"

#include <QApplication>

namespace vexa::cli {

using namespace vexa::measurements;

namespace {

// An explicit QT_QPA_PLATFORM is kept. With no platform set and neither an X11 nor a Wayland
// display, the offscreen platform is chosen, so the GUI application can start on a headless
// machine.
QCoreApplication* makePdfApplication()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The argument count and vector are static because QApplication keeps references to them for
    // its whole life.
    static int argc = 1;
    static char name[] = "vexa2751k";
    static char* argv[] = {name, nullptr};
    // The application is allocated here and handed to the caller; nothing in this module deletes
    // it.
    auto* app = new QApplication(argc, argv);
    vexa::ui::installWidgetBoxes();
    QCoreApplication::setApplicationName(QStringLiteral("vexa2751k"));
    return app;
}

// Both charts and both report projects are always set up. The layout named by the test picks one
// project further down, and the connection callbacks take the chart pictures only when the report
// is generated, after the charts have been filled.
bool writeReadingPdf(TestKind kind, const std::vector<double>& samples, const QString& path, QString& error)
{
    // The window's charts at the window's size, filled as the window fills them.
    constexpr QSize kChartSize(561, 369);
    CompressionChart chart1;
    chart1.resize(kChartSize);
    CurveChart chart2;
    chart2.resize(kChartSize);

    vexa::reports::ReportSystem system;
    vexa::reports::ReportProject* compression = system.addProject(QStringLiteral("ProjectCompression"));
    system.addProject(QStringLiteral("ProjectHighPressure"));
    system.addConnection({QStringLiteral("RvCustomConnection1"),
                          [] { return vexa::reports::FieldDef{QStringLiteral("PieChart"), QStringLiteral("graphic"), 30, {}, {}}; },
                          [&] { return chart1.picture(); }});
    system.addConnection({QStringLiteral("RvCustomConnection2"),
                          [] {
                              return vexa::reports::FieldDef{QStringLiteral("ChartAltaPresion"), QStringLiteral("graphic"),
                                                             30, {}, {}};
                          },
                          [&] { return chart2.picture(); }});
    // The report asks for settings by name. Only MakerAddressText has a value, the address lines
    // joined by newlines; every other name gets an empty string.
    const QStringList address = vexa::settings::loadStartupSettings({}, nullptr, false).makerAddressText;
    system.setSettingsSource([address](const QString& name) {
        return name == QLatin1String("MakerAddressText") ? address.join(QLatin1Char('\n')) : QString();
    });

    const TestInfo& test = testInfo(kind);
    // For a compression test, samples must hold at least kCylinders values, because the first six
    // are indexed directly. Each value also becomes a report parameter as well as a bar.
    if (const auto compressionKind = test.compression) {
        std::array<double, 6> values{};
        for (int n = 1; n <= kCylinders; ++n) {
            values[size_t(n - 1)] = samples[size_t(n - 1)];
            compression->SetParam(cylinderParamName(n), cylinderReportText(n, values[size_t(n - 1)]));
        }
        showCompressionBars(chart1, *compressionKind, values);
    } else {
        QList<double> curve;
        curve.reserve(qsizetype(samples.size()));
        for (const auto value : samples)
            curve.append(double(value));
        showCurve(chart2, kind, curve);
    }
    vexa::reports::ReportProject* project = system.project(QLatin1StringView(test.reportLayout));

    // The project is closed only if it was opened. A failure from opening, generating or saving
    // ends up in failure and becomes the error text.
    vexa::reports::ReportError failure = vexa::reports::openProjectAs(*project, vexa::measurements::catalogueText(test.reportTitle));
    if (!failure) {
        if (const auto document = system.generate(*project, &failure))
            failure = vexa::reports::ReportSystem::savePdf(*document, path);
        project->Close();
    }
    if (failure) {
        error = QStringLiteral("the report could not be saved to %1: %2").arg(path, failure.message);
        return false;
    }
    return true;
}

// Only the chart that matches the test is drawn. Missing cylinders stay at 0: with four samples,
// cylinders 5 and 6 show 0.
bool writeWorkshopPdf(TestKind kind, const std::vector<double>& samples, const PdfDetails& details, const QString& path,
                      QString& error)
{
    // The chart as the window draws it, at the window's size.
    constexpr QSize kChartSize(561, 369);
    const TestInfo& test = testInfo(kind);
    vexa::reports::WorkshopReportDescription d;
    if (const auto compressionKind = test.compression) {
        CompressionChart chart;
        chart.resize(kChartSize);
        std::array<double, 6> values{};
        for (int n = 1; n <= kCylinders && size_t(n) <= samples.size(); ++n)
            values[size_t(n - 1)] = samples[size_t(n - 1)];
        showCompressionBars(chart, *compressionKind, values);
        d.chart = chart.picture();
    } else {
        CurveChart chart;
        chart.resize(kChartSize);
        showCurve(chart, kind, QList<double>(samples.begin(), samples.end()));
        d.chart = chart.picture();
    }
    d.workshop = vexa::reports::workshopDetails(vexa::settings::loadStartupSettings({}, nullptr, false));
    const QString title = vexa::measurements::catalogueText(test.reportTitle);
    // When the catalogue has no report title, the test's caption, upper-cased, is used instead.
    d.title = title.isEmpty() ? vexa::measurements::catalogueText(test.caption).toUpper() : title;
    d.vehicle = {details.plate, details.vin, details.makeModel, details.customer, details.mileage};
    d.takenAt = details.takenAt;
    d.compression = details.compression;
    d.curve = details.curve;
    d.curveUnit = QString::fromLatin1(test.unit);
    d.verdict = details.verdict;
    d.notes = details.notes;
    if (const vexa::reports::ReportError failure = vexa::reports::saveWorkshopReportPdf(d, path)) {
        error = QStringLiteral("the report could not be saved to %1: %2").arg(path, failure.message);
        return false;
    }
    return true;
}

} // namespace

} // namespace vexa::cli

// The table is a function-local static built once, in the struct's member order, so the pointer
// stays valid for as long as the module stays loaded.
extern "C" __attribute__((visibility("default"))) const vexa::cli::PdfModule* vexa2751k_pdf_module()
{
    static const vexa::cli::PdfModule module{vexa::cli::PdfModule::kInterface, &vexa::cli::makePdfApplication,
                                             &vexa::cli::writeReadingPdf, &vexa::cli::writeWorkshopPdf};
    return &module;
}
