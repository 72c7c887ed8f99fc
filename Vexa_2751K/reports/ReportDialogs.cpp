/*
 * Builds the report engine's windows: a status window shown while a report is made, the
 * output-options dialog and the modal preview. The option, printer, zoom and file dialogs opened
 * here all run through execReportDialog, which hands them to the installed dialog hook instead of
 * exec() when one is set. The status window likewise passes every text it shows to the status
 * hook. OutputOptionsDialog gathers destination, printer, copies, collate, duplex, preview zoom
 * and, when offered, the layout into an OutputOptions. ReportPreviewDialog then lays the
 * ReportDocument onto a PDF-format QPrinter configured through ReportSystem, and its print and
 * save commands call back into ReportSystem.
 */
#include "ReportDialogs.h"

#include "ui/Dialogs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

namespace vexa::reports {

namespace {
// Function-local statics are created on first use, so a hook can be set before any report window
// exists; every caller shares the same object.
ReportDialogHook& dialogHook() {
    static ReportDialogHook hook;
    return hook;
}
ReportStatusHook& statusHook() {
    static ReportStatusHook hook;
    return hook;
}
} // namespace

void setReportDialogHook(ReportDialogHook hook) {
    dialogHook() = std::move(hook);
}
void setReportStatusHook(ReportStatusHook hook) {
    statusHook() = std::move(hook);
}

// Returns whatever the hook returns, so a hook that answers QDialog::Accepted makes callers read
// the dialog's fields as if the user had pressed OK.
int execReportDialog(QDialog& dialog) {
    if (dialogHook())
        return dialogHook()(dialog);
    return dialog.exec();
}

// --- status window ---

ReportStatusWindow::ReportStatusWindow(const QString& title, QWidget* parent)
    : QDialog(parent), m_label(new QLabel(this)) {
    setWindowTitle(title);
    // CustomizeWindowHint with only the title hint shows the title bar without the close and other
    // title buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    m_label->setMinimumWidth(260);
    m_label->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_label);
}

// Shows the window on its first call; the hook receives the window title together with the new
// text.
void ReportStatusWindow::setText(const QString& text) {
    m_label->setText(text);
    if (statusHook())
        statusHook()(windowTitle(), text);
    if (!isVisible())
        show();
    // Let it paint before the work starts; no user input while the report is made.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// --- output options ---

namespace {
// The labels are marked for translation under the dialog's context, so tr(text) in the constructor
// finds their translations at run time.
const std::pair<const char*, QPrinter::DuplexMode> kDuplexChoices[] = {
    {QT_TRANSLATE_NOOP("vexa::reports::OutputOptionsDialog", "None"), QPrinter::DuplexNone},
    {QT_TRANSLATE_NOOP("vexa::reports::OutputOptionsDialog", "Long side"), QPrinter::DuplexLongSide},
    {QT_TRANSLATE_NOOP("vexa::reports::OutputOptionsDialog", "Short side"), QPrinter::DuplexShortSide},
};
} // namespace

// m_printerName and m_zoomPercent hold the two values that have no widget of their own; only
// choosePrinter and choosePreviewZoom change them.
OutputOptionsDialog::OutputOptionsDialog(const ReportSettings& settings, QWidget* parent)
    : QDialog(parent), m_printerName(settings.defaults.printerName),
      m_zoomPercent(settings.defaults.previewZoomPercent) {
    setWindowTitle(settings.optionsTitle);
    auto* layout = new QVBoxLayout(this);

    auto* destination = new QGroupBox(tr("Send report to"), this);
    auto* destinationLayout = new QVBoxLayout(destination);
    previewButton = new QRadioButton(tr("Pre&view"), destination);
    printerButton = new QRadioButton(tr("P&rinter"), destination);
    // Both buttons share one group box, so they are mutually exclusive; Preview is checked only
    // when the default destination is Preview, otherwise Printer.
    destinationLayout->addWidget(previewButton);
    destinationLayout->addWidget(printerButton);
    (settings.defaults.destination == Destination::Preview ? previewButton : printerButton)->setChecked(true);
    layout->addWidget(destination);

    auto* printer = new QGroupBox(tr("Printer"), this);
    auto* form = new QFormLayout(printer);
    printerLabel = new QLabel(printer);
    printerSetup = new QPushButton(tr("Printer &Setup..."), printer);
    auto* printerRow = new QHBoxLayout;
    printerRow->addWidget(printerLabel, 1);
    printerRow->addWidget(printerSetup);
    form->addRow(tr("Name:"), printerRow);
    copies = new QSpinBox(printer);
    copies->setRange(1, 999);
    // A default of zero or below becomes 1; values above 999 are limited by the spin box range.
    copies->setValue(std::max(1, settings.defaults.copies));
    form->addRow(tr("&Copies:"), copies);
    collate = new QCheckBox(tr("C&ollate"), printer);
    collate->setChecked(settings.defaults.collate);
    form->addRow(QString(), collate);
    duplex = new QComboBox(printer);
    // Each item stores its DuplexMode as int data, which options() and choosePrinter read back. If
    // the default matches no entry, the first item added (None) stays current.
    for (const auto& [text, mode] : kDuplexChoices) {
        duplex->addItem(tr(text), int(mode));
        if (mode == settings.defaults.duplex)
            duplex->setCurrentIndex(duplex->count() - 1);
    }
    form->addRow(tr("&Duplex:"), duplex);
    layout->addWidget(printer);

    previewSetup = new QPushButton(tr("Preview Se&tup..."), this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->addButton(previewSetup, QDialogButtonBox::ActionRole);
    layout->addWidget(buttons);

    // An empty name means the system's default printer.
    printerLabel->setText(m_printerName.isEmpty() ? tr("Default printer") : m_printerName);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(printerSetup, &QPushButton::clicked, this, &OutputOptionsDialog::choosePrinter);
    connect(previewSetup, &QPushButton::clicked, this, &OutputOptionsDialog::choosePreviewZoom);
}

// Must be called after the constructor, because the group is inserted at count() - 1 of the
// dialog's top-level layout, just before the button box that was added last. Standard sits at
// index 0 and Workshop at 1; any other current value selects Standard.
void OutputOptionsDialog::offerLayouts(ReportLayoutChoice current) {
    auto* group = new QGroupBox(tr("Report"), this);
    auto* form = new QFormLayout(group);
    layoutChoice = new QComboBox(group);
    layoutChoice->setObjectName(QStringLiteral("layout"));
    layoutChoice->addItem(tr("Standard report"), int(ReportLayoutChoice::Standard));
    layoutChoice->addItem(tr("Workshop report"), int(ReportLayoutChoice::Workshop));
    layoutChoice->setCurrentIndex(current == ReportLayoutChoice::Workshop ? 1 : 0);
    form->addRow(tr("&Layout:"), layoutChoice);
    // Above the buttons, which stay last.
    auto* box = static_cast<QVBoxLayout*>(QDialog::layout());
    box->insertWidget(box->count() - 1, group);
}

// Reads the widgets at call time. The layout keeps the OutputOptions default when offerLayouts was
// never called, since layoutChoice is then null.
OutputOptions OutputOptionsDialog::options() const {
    OutputOptions o;
    o.destination = printerButton->isChecked() ? Destination::Printer : Destination::Preview;
    o.copies = copies->value();
    o.collate = collate->isChecked();
    o.duplex = QPrinter::DuplexMode(duplex->currentData().toInt());
    o.printerName = m_printerName;
    if (layoutChoice)
        o.layout = ReportLayoutChoice(layoutChoice->currentData().toInt());
    o.previewZoomPercent = m_zoomPercent;
    return o;
}

// Seeds a temporary printer with the dialog's current values so the print dialog opens on them.
// Only on acceptance are the chosen printer, copies, collate and duplex copied back into the
// widgets. Print-to-file and page ranges are switched off.
void OutputOptionsDialog::choosePrinter() {
    QPrinter printer(QPrinter::HighResolution);
    if (!m_printerName.isEmpty())
        printer.setPrinterName(m_printerName);
    printer.setCopyCount(copies->value());
    printer.setCollateCopies(collate->isChecked());
    printer.setDuplex(QPrinter::DuplexMode(duplex->currentData().toInt()));
    QPrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (execReportDialog(dialog) != QDialog::Accepted)
        return;
    m_printerName = printer.printerName();
    printerLabel->setText(m_printerName.isEmpty() ? tr("Default printer") : m_printerName);
    copies->setValue(printer.copyCount());
    collate->setChecked(printer.collateCopies());
    // findData gives -1 for a duplex mode that is not in the list; max turns that into index 0,
    // None.
    duplex->setCurrentIndex(std::max(0, duplex->findData(int(printer.duplex()))));
}

// Only an accepted answer replaces m_zoomPercent; the input is limited to 10 to 400 percent.
void OutputOptionsDialog::choosePreviewZoom() {
    QInputDialog dialog(this);
    dialog.setWindowTitle(tr("Preview Setup"));
    dialog.setLabelText(tr("Zoom (%):"));
    dialog.setInputMode(QInputDialog::IntInput);
    dialog.setIntRange(10, 400);
    dialog.setIntValue(m_zoomPercent);
    if (execReportDialog(dialog) == QDialog::Accepted)
        m_zoomPercent = dialog.intValue();
}

// --- preview ---

ReportPreviewDialog::ReportPreviewDialog(const ReportSystem& system, ReportDocument document,
                                         OutputOptions options, QWidget* parent)
    : QDialog(parent), m_system(system), m_document(std::move(document)), m_options(std::move(options)),
      m_previewPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    // The preview is modal and resizable, with its title and starting size taken from the report
    // settings.
    setWindowTitle(system.settings.previewTitle);
    setModal(true);
    resize(system.settings.previewSize);
    setSizeGripEnabled(true);

    // The preview lays the page out on a PDF-format printer: no printer needs to be installed.
    m_previewPrinter->setOutputFormat(QPrinter::PdfFormat);
    // Gives the preview printer the same resolution, page layout and full-page mode used for real
    // printing, so the preview matches the paper.
    system.configurePrinter(*m_previewPrinter, m_options);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* toolBar = new QToolBar(this);
    layout->addWidget(toolBar);
    m_view = new QPrintPreviewWidget(m_previewPrinter.get(), this);
    layout->addWidget(m_view, 1);
    // The widget asks for a repaint whenever it needs one; each request renders the page afresh
    // from m_document.
    connect(m_view, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) {
        QPainter painter(printer);
        renderPage(painter, m_document);
    });
    m_view->setZoomMode(QPrintPreviewWidget::CustomZoom);
    // The stored percentage becomes a factor: 150 percent gives 1.5.
    m_view->setZoomFactor(m_options.previewZoomPercent / 100.0);

    toolBar->addAction(tr("Print"), this, [this] { printReport(); });
    toolBar->addAction(tr("Save..."), this, [this] { askAndSave(); });
    toolBar->addSeparator();
    toolBar->addAction(tr("Zoom in"), m_view, &QPrintPreviewWidget::zoomIn);
    toolBar->addAction(tr("Zoom out"), m_view, [this] { m_view->zoomOut(); });
    // Sets custom mode explicitly so the fixed factor of 1.0 applies even after Whole page has
    // switched the view to fit mode.
    toolBar->addAction(tr("100 %"), m_view, [this] {
        m_view->setZoomMode(QPrintPreviewWidget::CustomZoom);
        m_view->setZoomFactor(1.0);
    });
    toolBar->addAction(tr("Whole page"), m_view, &QPrintPreviewWidget::fitInView);
    toolBar->addSeparator();
    // Close accepts the dialog, so execReportDialog returns Accepted for a normal close.
    toolBar->addAction(tr("Close"), this, &QDialog::accept);
}

ReportPreviewDialog::~ReportPreviewDialog() = default;

// Read from the view, so it reflects toolbar zooming rather than the percentage passed in the
// options: a factor of 0.75 gives 75.
double ReportPreviewDialog::zoomPercent() const {
    return m_view->zoomFactor() * 100.0;
}

// The file filter comes from the settings, and the default suffix adds .pdf to a name typed
// without one. Cancelling or selecting nothing saves nothing.
void ReportPreviewDialog::askAndSave() {
    QFileDialog dialog(this, tr("Save report"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(
        QStringLiteral("%1 (%2)").arg(m_system.settings.pdfFormatName, m_system.settings.pdfExtension));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (execReportDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    saveAsPdf(dialog.selectedFiles().constFirst());
}

// Returns true only when savePdf reports no error; otherwise the message is shown after a
// translated prefix.
bool ReportPreviewDialog::saveAsPdf(const QString& fileName) {
    const ReportError error = ReportSystem::savePdf(m_document, fileName);
    if (error)
        ui::showInformation(this, QCoreApplication::translate("ReportSystem", "The report could not be saved.\r\n") + error.message);
    return !error;
}

// Prints with the options given at construction through a new printer, not through the preview's
// PDF-format printer.
bool ReportPreviewDialog::printReport() {
    const ReportError error = m_system.print(m_document, m_options, this);
    if (error)
        ui::showInformation(this, error.message);
    return !error;
}

} // namespace vexa::reports
