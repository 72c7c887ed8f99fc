// Reports: "Report" and the hidden "Save to PDF".
#include "Main_2751K.h"

#include "readings/CurveDownload.h"
#include "readings/Readings.h"
#include "reports/ReportProject.h"
#include "reports/ReportSystem.h"
#include "reports/ReportVariants.h"
#include "ui/Dialogs.h"

using vexa::reports::FieldDef;
using vexa::reports::ReportProject;

// Builds two report projects and two custom connections, each feeding a single graphic column. The
// settings source answers only "MakerAddressText", with the maker's address lines joined by
// newlines. Any other name gets an empty string.
void TForm1::setupReports() {
    RvSystem1 = new vexa::reports::ReportSystem(this);
    RvProject1 = RvSystem1->addProject(QStringLiteral("ProjectCompression"));
    RvProject2 = RvSystem1->addProject(QStringLiteral("ProjectHighPressure"));
    // Each connection pairs a column description with a row getter. The row getter renders the
    // chart as it stands when the report runs, so the picture is taken at print time, not at
    // setup.
    RvSystem1->addConnection({QStringLiteral("RvCustomConnection1"),
                              [this] { return RvCustomConnection1GetCols(); },
                              [this] { return RvCustomConnection1GetRow(); }});
    RvSystem1->addConnection({QStringLiteral("RvCustomConnection2"),
                              [this] { return RvCustomConnection2GetCols(); },
                              [this] { return RvCustomConnection2GetRow(); }});
    RvSystem1->setSettingsSource([this](const QString& name) {
        return name == QLatin1String("MakerAddressText") ? makerAddressText().join(QLatin1Char('\n'))
                                                         : QString();
    });
}

// A single graphic column of width 30; the two trailing fields are left empty.
FieldDef TForm1::RvCustomConnection1GetCols() const {
    return {QStringLiteral("PieChart"), QStringLiteral("graphic"), 30, {}, {}};
}

FieldDef TForm1::RvCustomConnection2GetCols() const {
    return {QStringLiteral("ChartAltaPresion"), QStringLiteral("graphic"), 30, {}, {}};
}

QPicture TForm1::RvCustomConnection1GetRow() {
    return chart1Picture();
}
// Chart2Picture first brings Chart2 up to the latest downloaded curve, so a report never prints a
// curve older than the download.
QPicture TForm1::RvCustomConnection2GetRow() {
    return Chart2Picture();
}

// Maps the radio item to its project and fills title, which must not be null. It returns nullptr
// with an empty title in two cases: the item maps to no reading, or a curve item other than high
// pressure is chosen while no curve is on show.
ReportProject* TForm1::reportProjectFor(int item, QString* title) const {
    using namespace vexa::measurements;
    title->clear();
    const auto choice = readingChoice(item);
    if (!choice)
        return nullptr;
    const TestInfo* test = &testInfo(choice->kind);
    // High pressure keeps its own entry. For the other curve items, the test actually on Chart2
    // replaces the selected one, so layout and title follow the shown curve.
    if (test->curve && test->kind != TestKind::HighPressure) {
        // The turbo, FSI and TDI items print the curve that is on Chart2, titled after it (the
        // item may have changed since), and nothing without one.
        const auto shown = m_model->session().curve().curveTest();
        if (!shown)
            return nullptr;
        test = &testInfo(*shown);
    }
    *title = catalogueText(test->reportTitle);
    return RvSystem1->project(QLatin1StringView(test->reportLayout));
}

namespace {

// Opens the project afresh (with the variant's title); false, after telling the user, if it fails.
bool openProject(QWidget* parent, ReportProject& project, const QString& title) {
    // A ReportError that converts to true means opening failed; its message is appended to the
    // user's notice.
    if (const vexa::reports::ReportError error = vexa::reports::openProjectAs(project, title)) {
        vexa::ui::showInformation(parent,
                                  TForm1::tr("The report could not be opened.\r\n") + error.message);
        return false;
    }
    return true;
}

} // namespace

void TForm1::btnReportClick() {
    // The item selected now decides, not the test read last.
    QString title;
    ReportProject* project = reportProjectFor(RadioGroup1ItemIndex(), &title);
    if (!project || !openProject(this, *project, title))
        return;
    RvSystem1->execute(*project, this);
    // Closed after each run so the next report opens the project afresh, possibly under another
    // title.
    project->Close();
}

void TForm1::btn3Click() {
    QString title;
    ReportProject* project = reportProjectFor(RadioGroup1ItemIndex(), &title);
    if (!project || !openProject(this, *project, title))
        return;
    vexa::reports::ReportError error;
    // The savePdf result replaces error only when generate produced a document. The project is
    // closed either way before any message is shown. The file name has no folder, so it lands in
    // the working directory.
    if (const auto document = RvSystem1->generate(*project, &error))
        error = vexa::reports::ReportSystem::savePdf(*document, QStringLiteral("test.pdf"));
    project->Close();
    if (error)
        vexa::ui::showInformation(this, tr("The report could not be saved.\r\n") + error.message);
}
