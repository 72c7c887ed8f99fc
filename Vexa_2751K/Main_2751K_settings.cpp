// The workshop: "Settings..." in the Tools menu and the history window, and the workshop report
// offered beside each test's own layout.
#include "Main_2751K.h"

#include "HistoryForm.h"
#include "SettingsDialog.h"
#include "charts/CompressionChart.h"
#include "charts/CurveChart.h"
#include "readings/Measures.h"
#include "readings/TestKind.h"
#include "reports/ReportSystem.h"
#include "history/KeptTest.h"

#include <QMenu>

using namespace vexa::measurements;
using vexa::reports::ReportLayoutChoice;
using vexa::reports::WorkshopReportDescription;

namespace {

// The title the test's own report prints.
QString titleOf(TestKind kind)
{
    // Falls back to the layout's own title when the catalogue text is empty. For example, a test
    // whose reportTitle translates to nothing is titled after its reportLayout.
    const TestInfo& test = testInfo(kind);
    const QString title = catalogueText(test.reportTitle);
    return title.isEmpty() ? vexa::reports::layoutTitle(QLatin1String(test.reportLayout)) : title;
}

// The description of a kept test's workshop report, without its chart.
WorkshopReportDescription describe(const vexa::history::KeptTest& test, const vexa::settings::Settings& settings)
{
    // Built only from the kept test, never from the live charts. Callers add the chart afterwards.
    WorkshopReportDescription d;
    d.workshop = vexa::reports::workshopDetails(settings);
    d.title = titleOf(test.kind);
    d.vehicle = {test.vehicle.plate, test.vehicle.vin, test.vehicle.makeModel, test.vehicle.customer,
                 test.vehicle.mileage};
    d.takenAt = test.takenUtc;
    d.notes = test.vehicle.notes;
    d.verdict = test.verdict;
    // A test whose info has a compression kind gets its cylinder bars, read for n = 1..kCylinders
    // into index n-1. Any other test is treated as a curve: its samples are converted one by one
    // with sampleValue and given the unit for its kind.
    if (const auto kind = testInfo(test.kind).compression) {
        std::array<double, 6> bar{};
        for (int n = 1; n <= kCylinders; ++n)
            bar[size_t(n - 1)] = test.cylinderBar(n);
        d.compression = compressionMeasures(*kind, bar);
    } else {
        QList<double> values;
        values.reserve(test.samples.size());
        for (qsizetype i = 0; i < test.samples.size(); ++i)
            values.append(test.sampleValue(i));
        d.curve = curveMeasures(values);
        d.curveUnit = vexa::history::sampleUnit(test.kind);
    }
    return d;
}

} // namespace

// Adds "Settings..." to the Tools menu. It also offers the workshop layout to the main report
// system with two callbacks: one builds the document when asked, the other stores the layout the
// user picks.
void TForm1::setupWorkshop()
{
    QAction* settings = toolsMenu()->addAction(tr("Settings..."));
    settings->setObjectName(QStringLiteral("actSettings"));
    connect(settings, &QAction::triggered, this, &TForm1::openSettings);

    // The main report system starts from the layout saved in the settings.
    RvSystem1->settings.defaults.layout = vexa::reports::reportLayoutOf(m_model->settings());
    RvSystem1->offerWorkshopLayout(
        [this] {
            QString title;
            // A test with an empty catalogue title is titled after its project's layout, matching
            // what titleOf gives, so workshopReport can still pair it with the last reading. With
            // no project the title stays empty.
            if (const vexa::reports::ReportProject* project = reportProjectFor(RadioGroup1ItemIndex(), &title);
                project && title.isEmpty())
                title = vexa::reports::layoutTitle(project->name());
            return vexa::reports::workshopReportDocument(workshopReport(title));
        },
        [this](ReportLayoutChoice layout) { keepReportLayout(layout); });
}

// Values are filled only when the last reading's title equals the requested one. Otherwise only
// the workshop details are set. The requested title always overrides the one describe set.
WorkshopReportDescription TForm1::workshopReport(const QString& title) const
{
    const vexa::settings::Settings& settings = m_model->settings();
    WorkshopReportDescription d;
    // The values only when the reading on show is the one the report is about.
    if (m_lastReading && titleOf(m_lastReading->kind) == title)
        d = describe(*m_lastReading, settings);
    else
        d.workshop = vexa::reports::workshopDetails(settings);
    d.title = title;
    // Chart choice: curve values take Chart2, compression values take chart1. With neither, the
    // Petrol title takes chart1 and any other title takes Chart2.
    d.chart = (d.curve || (!d.compression && title != titleOf(TestKind::Petrol))) ? Chart2->picture() : chart1->picture();
    return d;
}

// The model's settings are replaced only when the file was written. The history window's default
// layout changes regardless, so the choice holds for this session even if saving failed.
void TForm1::keepReportLayout(ReportLayoutChoice layout)
{
    vexa::settings::Settings s = m_model->settings();
    s.reportLayout = vexa::reports::reportLayoutName(layout);
    if (vexa::settings::saveSettings(m_model->settingsPath(), s))
        m_model->replaceSettings(s);
    if (HistoryWindow && HistoryWindow->RvSystem)
        HistoryWindow->RvSystem->settings.defaults.layout = layout;
}

// The dialog writes the file itself on OK. Here only the model and both report systems pick up the
// result; Cancel leaves everything as it was.
void TForm1::openSettings()
{
    SettingsDialog dialog(m_model->settings(), m_model->settingsPath(), vexa::settings::defaultDataFolder(), this);
    if (SettingsDialog::execModal(dialog) != QDialog::Accepted)
        return;
    m_model->replaceSettings(dialog.saved());
    const ReportLayoutChoice layout = vexa::reports::reportLayoutOf(dialog.saved());
    RvSystem1->settings.defaults.layout = layout;
    if (HistoryWindow && HistoryWindow->RvSystem)
        HistoryWindow->RvSystem->settings.defaults.layout = layout;
}

// Both callbacks capture this form and the history window by reference, so they must not run after
// either is destroyed.
void TForm1::connectWorkshop(HistoryForm& history)
{
    history.openSettings = [this] { openSettings(); };
    history.RvSystem->settings.defaults.layout = vexa::reports::reportLayoutOf(m_model->settings());
    history.RvSystem->offerWorkshopLayout(
        [this, &history] {
            WorkshopReportDescription d;
            if (const vexa::history::KeptTest* test = history.currentTest()) {
                d = describe(*test, m_model->settings());
                // Without a current test, d stays default-built: workshop details, values and
                // chart are all left empty.
                d.chart = testInfo(test->kind).compression ? history.chart1->picture() : history.Chart2->picture();
            }
            return vexa::reports::workshopReportDocument(d);
        },
        [this](ReportLayoutChoice layout) {
            keepReportLayout(layout);
            // A layout chosen in the history window is also copied to the main report system,
            // mirroring what keepReportLayout does for the history window.
            RvSystem1->settings.defaults.layout = layout;
        });
}
