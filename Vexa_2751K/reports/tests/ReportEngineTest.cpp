// The engine around the page: layout files, data binding, the output-options dialog, the status
// window, the modal preview, printing and saving.
#include "ReportFixtures.h"

#include "ui/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

using namespace vexa::reports;
using namespace vexa::reports::test;

namespace {

// --- layout files ---

struct LayoutCase {
    // Layout file name passed to loadTemplate.
    const char* name;
    // Connection the data view must name.
    const char* connection;
    // Graphic field the view declares; MetaFile1's dataField must be "DataView1." followed by it.
    const char* field;
    // Element names in the order the file lists them.
    std::vector<const char*> order;
};

class ReportLayoutFile : public ::testing::TestWithParam<LayoutCase> {};

// Checks the whole binding chain: DataView1 names a connection and a graphic field 30 wide,
// MetaFile1 reads that field, and Bitmap1 holds the 709 x 173 header picture that expectCommonPage
// later finds in the PDF.
TEST_P(ReportLayoutFile, LoadsWithItsBindingAndDrawingOrder) {
    const LayoutCase& c = GetParam();
    ReportError error;
    const auto layout = loadTemplate(QString::fromLatin1(c.name), &error);
    ASSERT_TRUE(layout) << error.message.toStdString();
    EXPECT_EQ(layout->report, QStringLiteral("Report1"));
    EXPECT_EQ(layout->page, QStringLiteral("Page1"));
    EXPECT_EQ(layout->pageSize.id(), QPageSize::A4);
    EXPECT_EQ(layout->dataView.name, QStringLiteral("DataView1"));
    EXPECT_EQ(layout->dataView.connection, QLatin1String(c.connection));
    EXPECT_EQ(layout->dataView.fieldName, QLatin1String(c.field));
    EXPECT_EQ(layout->dataView.fieldType, QStringLiteral("graphic"));
    EXPECT_EQ(layout->dataView.fieldWidth, 30);
    std::vector<QString> names;
    for (const auto& e : layout->elements)
        names.push_back(e.name);
    std::vector<QString> expected;
    for (const char* n : c.order)
        expected.push_back(QLatin1String(n));
    // Comparing whole vectors checks both which elements load and their order, the order the test
    // name treats as drawing order.
    EXPECT_EQ(names, expected);
    const TemplateElement* chart = layout->element(QStringLiteral("MetaFile1"));
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->dataField, QStringLiteral("DataView1.") + QLatin1String(c.field));
    const TemplateElement* header = layout->element(QStringLiteral("Bitmap1"));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->picture.size(), QSize(709, 173));
}

// The compression layout adds Texto and DataText1 to DataText5 for per-reading text, while the
// high-pressure layout has only the frame lines, title, header, chart and memo.
INSTANTIATE_TEST_SUITE_P(ReportLayouts, ReportLayoutFile,
                         ::testing::Values(LayoutCase{"ProjectCompression",
                                                      "RvCustomConnection1",
                                                      "PieChart",
                                                      {"Rectangle1", "Texto", "DataText1", "DataText2",
                                                       "DataText3", "DataText4", "DataText5", "HLine1",
                                                       "HLine2", "Text1", "Bitmap1", "VLine1", "MetaFile1",
                                                       "Memo1"}},
                                           LayoutCase{"ProjectHighPressure",
                                                      "RvCustomConnection2",
                                                      "ChartAltaPresion",
                                                      {"Rectangle1", "HLine1", "HLine2", "Text1", "Bitmap1",
                                                       "VLine1", "MetaFile1", "Memo1"}}));

TEST(ReportLayoutFile, UnknownNameIsMissing) {
    ReportError error;
    // A name with no layout file gives TemplateMissing, kept apart from TemplateInvalid for a file
    // that exists but is broken.
    EXPECT_FALSE(loadTemplate(QStringLiteral("ProjectNothing"), &error));
    EXPECT_EQ(error.code, ReportErrorCode::TemplateMissing);
}

// A valid layout with one element; each case breaks one thing.
QByteArray layoutWith(const QString& element, const QString& paper = QStringLiteral("A4")) {
    // %1 takes the element list and %2 the paper name; an empty element gives "elements": [],
    // which the "no elements" case relies on.
    return QStringLiteral(R"({"name": "T", "report": "Report1",
        "page": {"name": "Page1", "paper": "%2", "units": "inch", "lineWidthUnits": "px96"},
        "dataView": {"name": "DataView1", "connection": "C", "field": {"name": "F", "type": "graphic", "width": 30}},
        "elements": [%1]})")
        .arg(element, paper)
        .toUtf8();
}

TEST(ReportLayoutFile, BrokenLayoutsAreRejectedWithAReason) {
    const QString text = QStringLiteral(
        R"({"name": "Text1", "kind": "text", "left": 1, "top": 1, "width": 2, "font": {"family": "Arial", "size": 16, "bold": true}, "align": "center", "text": "T"})");
    ReportError error;
    // The unchanged text element must parse, so each rejection below comes from its one edit
    // alone.
    ASSERT_TRUE(parseTemplate(layoutWith(text), &error)) << error.message.toStdString();

    // Most cases edit the valid text element with a string replace; for example, renaming "font"
    // to "fnt" leaves a text element with no font.
    const std::pair<const char*, QByteArray> broken[] = {
        {"not JSON", "{"},
        {"no elements", layoutWith(QString())},
        {"paper other than A4", layoutWith(text, QStringLiteral("Letter"))},
        {"element twice", layoutWith(text + QLatin1Char(',') + text)},
        {"unknown kind", layoutWith(QString(text).replace(QLatin1String("\"text\", \"left\""),
                                                          QLatin1String("\"circle\", \"left\"")))},
        {"text without font",
         layoutWith(QString(text).replace(QLatin1String("\"font\""), QLatin1String("\"fnt\"")))},
        {"unknown alignment",
         layoutWith(QString(text).replace(QLatin1String("\"center\""), QLatin1String("\"middle\"")))},
        {"position not a number",
         layoutWith(QString(text).replace(QLatin1String("\"left\": 1"), QLatin1String("\"left\": \"1\"")))},
        {"picture not found",
         layoutWith(QStringLiteral(
             R"({"name": "B", "kind": "bitmap", "left": 1, "top": 1, "width": 2, "image": ":/reports/none.png"})"))},
        {"vertical line without height",
         layoutWith(
             QStringLiteral(R"({"name": "V", "kind": "vline", "left": 1, "top": 1, "lineWidth": 2})"))},
    };
    for (const auto& [what, json] : broken) {
        ReportError e;
        EXPECT_FALSE(parseTemplate(json, &e)) << what;
        EXPECT_EQ(e.code, ReportErrorCode::TemplateInvalid) << what;
        // Every rejection also carries a message, which loading failures report to the user.
        EXPECT_FALSE(e.message.isEmpty()) << what;
    }
}

// --- data binding ---

TEST(ReportData, EveryBindingIsFilledFromItsSource) {
    // Engine binds RvCustomConnection1 to a 561 x 369 chart fixture and answers the
    // MakerAddressText setting with kMaker's four lines.
    Engine engine;
    // Parameters are set before Open, and the text reaches DataText2 unchanged, decimal comma and
    // all.
    engine.compression->SetParam(QStringLiteral("Cilindro_3"), QStringLiteral("Cylinder # 3: 10,0 Bar"));
    ASSERT_FALSE(engine.compression->Open());
    const auto document = engine.system.generate(*engine.compression);
    ASSERT_TRUE(document);
    EXPECT_EQ(document->contentOf(QStringLiteral("DataText2"))->text,
              QStringLiteral("Cylinder # 3: 10,0 Bar"));
    // Texto gets no value here and comes out as an empty text, not as a failure.
    EXPECT_TRUE(document->contentOf(QStringLiteral("Texto"))->text.isEmpty());
    // Memo1 is filled from the settings source: the four maker lines joined by newlines.
    EXPECT_EQ(document->contentOf(QStringLiteral("Memo1"))->text, kMaker.join(QLatin1Char('\n')));
    EXPECT_EQ(document->contentOf(QStringLiteral("Text1"))->text, QStringLiteral("COMPRESSION TEST"));
    // The picture keeps the connection's own bounding rect, 0,0 561 x 369, rather than the size of
    // the layout box.
    EXPECT_EQ(document->contentOf(QStringLiteral("MetaFile1"))->picture.boundingRect(),
              QRect(0, 0, 561, 369));
}

// Close drops edits made to the loaded layout but keeps parameters: after reopening, Text1 shows
// the file's title again while Cilindro_1 still reads "one".
TEST(ReportData, ParametersOutliveCloseAndTheLayoutIsLoadedAfresh) {
    Engine engine;
    engine.compression->SetParam(QStringLiteral("Cilindro_1"), QStringLiteral("one"));
    ASSERT_FALSE(engine.compression->Open());
    ASSERT_FALSE(engine.compression->setElementText(QStringLiteral("Text1"), QStringLiteral("OTHER")));
    engine.compression->Close();
    EXPECT_FALSE(engine.compression->isOpen());
    EXPECT_EQ(engine.compression->GetParam(QStringLiteral("Cilindro_1")), QStringLiteral("one"));
    ASSERT_FALSE(engine.compression->Open());
    EXPECT_EQ(engine.compression->layout()->element(QStringLiteral("Text1"))->text,
              QStringLiteral("COMPRESSION TEST"));
    // Memo1 cannot be set through setElementText; the attempt gives UnknownBinding.
    EXPECT_EQ(engine.compression->setElementText(QStringLiteral("Memo1"), QStringLiteral("x")).code,
              ReportErrorCode::UnknownBinding);
}

// Each stage of generation has its own error code: project not open, connection not found, and
// field not defined by the connection.
TEST(ReportData, FailuresAreTyped) {
    Engine engine;
    ReportError error;
    // highPressure was never opened in this Engine, so generate stops with NotOpen.
    EXPECT_FALSE(engine.system.generate(*engine.highPressure, &error));
    EXPECT_EQ(error.code, ReportErrorCode::NotOpen);

    // A ReportSystem with no connections: the layout file still opens, but DataView1's connection
    // is unknown.
    ReportSystem bare;
    ReportProject* project = bare.addProject(QStringLiteral("ProjectHighPressure"));
    ASSERT_FALSE(project->Open());
    EXPECT_FALSE(bare.generate(*project, &error));
    EXPECT_EQ(error.code, ReportErrorCode::NoConnection);

    // A connection that defines another field than the layout reads.
    bare.addConnection(
        {QStringLiteral("RvCustomConnection2"),
         [] {
             // This offers PieChart while the high-pressure layout reads ChartAltaPresion, so the
             // connection now exists but the field does not.
             return FieldDef{QStringLiteral("PieChart"), QStringLiteral("graphic"), 30, {}, {}};
         },
         [] { return QPicture(); }});
    EXPECT_FALSE(bare.generate(*project, &error));
    EXPECT_EQ(error.code, ReportErrorCode::UnknownBinding);
}

// --- execution: dialogs, status, preview, printer ---

class ReportRun : public ::testing::Test {
  protected:
    // The hooks record each message box's text and each status title and line instead of showing
    // any window; the box hook answers true.
    void SetUp() override {
        vexa::ui::setBoxHook([this](const vexa::ui::BoxRequest& r) {
            boxes.push_back(r.text);
            return true;
        });
        setReportStatusHook(
            [this](const QString& title, const QString& text) { statuses.push_back(title + " / " + text); });
    }
    // The hooks are set through free functions, not owned by this fixture, so all three are reset
    // here; otherwise later tests would call lambdas holding a destroyed fixture.
    void TearDown() override {
        vexa::ui::setBoxHook({});
        setReportStatusHook({});
        setReportDialogHook({});
    }

    QTemporaryDir dir;
    Engine engine;
    std::vector<QString> boxes;
    std::vector<QString> statuses;
};

// Defaults: preview chosen, printer not chosen, one copy, both setup buttons enabled, and only two
// destination buttons, neither offering file output.
TEST_F(ReportRun, OptionsDialogOffersPreviewFirstAndNoFileOutput) {
    OutputOptionsDialog dialog(engine.system.settings, nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Output Options"));
    EXPECT_TRUE(dialog.previewButton->isChecked());
    EXPECT_FALSE(dialog.printerButton->isChecked());
    EXPECT_EQ(dialog.copies->value(), 1);
    EXPECT_TRUE(dialog.printerSetup->isEnabled());
    EXPECT_TRUE(dialog.previewSetup->isEnabled());
    const auto destinations = dialog.findChildren<QRadioButton*>();
    EXPECT_EQ(destinations.size(), 2);
    for (const QRadioButton* b : destinations)
        EXPECT_FALSE(b->text().contains(QLatin1String("file"), Qt::CaseInsensitive));

    dialog.printerButton->setChecked(true);
    dialog.copies->setValue(3);
    dialog.collate->setChecked(true);
    // The duplex combo keeps each QPrinter::DuplexMode as int item data, so the mode is picked
    // with findData.
    dialog.duplex->setCurrentIndex(dialog.duplex->findData(int(QPrinter::DuplexLongSide)));
    const OutputOptions o = dialog.options();
    EXPECT_EQ(o.destination, Destination::Printer);
    EXPECT_EQ(o.copies, 3);
    EXPECT_TRUE(o.collate);
    EXPECT_EQ(o.duplex, QPrinter::DuplexLongSide);
    // The zoom stays at its 100 % default because nothing here changes it.
    EXPECT_EQ(o.previewZoomPercent, 100);
}

// The dialog hook stands in for each modal run; rejecting the first dialog, the output options,
// must end execute with Cancelled before any status line, message box or second dialog.
TEST_F(ReportRun, CancellingTheOptionsEndsWithNoOutput) {
    int dialogs = 0;
    setReportDialogHook([&](QDialog& d) {
        ++dialogs;
        EXPECT_NE(qobject_cast<OutputOptionsDialog*>(&d), nullptr);
        return int(QDialog::Rejected);
    });
    ASSERT_FALSE(engine.compression->Open());
    EXPECT_EQ(engine.system.execute(*engine.compression, nullptr), ReportSystem::Outcome::Cancelled);
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(statuses.empty());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ReportRun, PreviewIsModalAtFullSizeAndSavesThePage) {
    const QString file = dir.filePath(QStringLiteral("saved.pdf"));
    bool previewed = false;
    setReportDialogHook([&](QDialog& d) {
        // Options are accepted unchanged, so the preview destination, the default, is used.
        if (qobject_cast<OutputOptionsDialog*>(&d))
            return int(QDialog::Accepted);
        auto* preview = qobject_cast<ReportPreviewDialog*>(&d);
        EXPECT_NE(preview, nullptr);
        if (!preview)
            return int(QDialog::Rejected);
        previewed = true;
        EXPECT_EQ(preview->windowTitle(), QStringLiteral("Report Preview"));
        EXPECT_EQ(preview->size(), QSize(1000, 700));
        EXPECT_TRUE(preview->isModal());
        EXPECT_DOUBLE_EQ(preview->zoomPercent(), 100.0);
        // updatePreview makes the widget build its pages now, so pageCount is valid without
        // showing the dialog.
        preview->view()->updatePreview();
        EXPECT_EQ(preview->view()->pageCount(), 1);
        EXPECT_TRUE(preview->saveAsPdf(file));
        return int(QDialog::Accepted);
    });
    ASSERT_FALSE(engine.highPressure->Open());
    EXPECT_EQ(engine.system.execute(*engine.highPressure, nullptr), ReportSystem::Outcome::Previewed);
    EXPECT_TRUE(previewed);
    // A one-page report gives exactly one status line while generating.
    EXPECT_EQ(statuses, std::vector<QString>{QStringLiteral("Report Status / Generating page 1")});
    EXPECT_EQ(pdfInfo(file).pages, 1);
    EXPECT_NE(findLine(pdfLines(file), QStringLiteral("HIGH PRESSURE COMMON RAIL")), nullptr);
    EXPECT_TRUE(boxes.empty());
}

// The folder does not exist: saveAsPdf returns false, leaves no file behind and shows one box
// whose text names the path.
TEST_F(ReportRun, SaveFailureIsToldAndLeavesNoFile) {
    ASSERT_FALSE(engine.highPressure->Open());
    auto document = engine.system.generate(*engine.highPressure);
    ASSERT_TRUE(document);
    // The preview is built directly from a generated document and never executed, so no dialog
    // hook is needed.
    ReportPreviewDialog preview(engine.system, std::move(*document), {}, nullptr);
    const QString file = dir.filePath(QStringLiteral("no/such/folder/out.pdf"));
    EXPECT_FALSE(preview.saveAsPdf(file));
    EXPECT_FALSE(QFileInfo::exists(file));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].contains(file));
}

// configurePrinter copies the options onto a QPrinter and also sets the job name, full-page mode,
// A4 and portrait.
TEST_F(ReportRun, PrinterGetsTheJobTitleCopiesCollationAndDuplex) {
    OutputOptions options;
    options.destination = Destination::Printer;
    options.copies = 2;
    options.collate = true;
    options.duplex = QPrinter::DuplexShortSide;
    QPrinter native(QPrinter::HighResolution);
    engine.system.configurePrinter(native, options);
    EXPECT_EQ(native.docName(), QStringLiteral("Rave Report"));
    EXPECT_EQ(native.copyCount(), 2);
    EXPECT_TRUE(native.collateCopies());
    if (native.outputFormat() == QPrinter::NativeFormat) { // without printers Qt falls back to PDF: no duplex
        EXPECT_EQ(native.duplex(), QPrinter::DuplexShortSide);
    }
    // Full-page mode puts the origin at the paper's corner, so layout positions in millimetres are
    // not shifted by printer margins.
    EXPECT_TRUE(native.fullPage());
    EXPECT_EQ(native.pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(native.pageLayout().orientation(), QPageLayout::Portrait);

    // A second printer writes PDF to a file so that what it receives can be read back with
    // poppler.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString file = dir.filePath(QStringLiteral("printed.pdf"));
    printer.setOutputFileName(file);
    engine.system.configurePrinter(printer, options);

    // What the printer receives is the same page, in the same places.
    ASSERT_FALSE(engine.highPressure->Open());
    const auto document = engine.system.generate(*engine.highPressure);
    ASSERT_TRUE(document);
    // print returns an error value that tests false on success, and shows one "Printing page 1"
    // status line.
    EXPECT_FALSE(engine.system.print(*document, printer, nullptr));
    EXPECT_EQ(statuses, std::vector<QString>{QStringLiteral("Report Status / Printing page 1")});
    EXPECT_EQ(pdfInfo(file).pages, 1);
    const auto lines = pdfLines(file);
    // Same place as in the PDF saved from the preview: centred in the box from 85.5 mm, 116.8 mm
    // wide, with its top at 15.7 mm.
    expectText(lines, {QStringLiteral("HIGH PRESSURE COMMON RAIL"), 85.5, 116.8, 15.7});
    // A chart box 182.2 mm wide gives 182.2 / 561 ≈ 0.325 mm per fixture pixel, so TOPMARK is
    // expected at about 14.9 + 3.25 = 18.15 mm from the left.
    expectChart(lines, 14.9, 91.6, 182.2);
}

TEST_F(ReportRun, PrintingWithoutAPrinterIsTold) {
    // With a printer installed, printing would really run, so the test only runs where none is
    // installed.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has printers";
    setReportDialogHook([](QDialog& d) {
        if (auto* options = qobject_cast<OutputOptionsDialog*>(&d))
            options->printerButton->setChecked(true);
        return int(QDialog::Accepted);
    });
    ASSERT_FALSE(engine.compression->Open());
    // Choosing the printer with none installed ends execute with Failed and exactly one message
    // box saying so.
    EXPECT_EQ(engine.system.execute(*engine.compression, nullptr), ReportSystem::Outcome::Failed);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], QStringLiteral("No printer is installed."));
}

} // namespace
