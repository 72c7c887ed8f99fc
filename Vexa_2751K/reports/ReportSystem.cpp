/*
 * Owns the report projects and named data connections, turns an open project into a ReportDocument
 * by resolving each element's data binding, and drives output. execute is the interactive path:
 * the options dialog, an optional layout choice kept in the settings, a status window during
 * generation, then preview or print. Saving renders a PDF into memory with QPdfWriter before
 * writing it through QSaveFile. Printing configures a QPrinter with the report resolution and a
 * full-page A4 layout before rendering.
 */
#include "ReportSystem.h"

#include <QCoreApplication>
#include "ReportDialogs.h"
#include "ui/Dialogs.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QSaveFile>

// The fixed texts of the layouts (templates/*.json), translated where they are drawn.
[[maybe_unused]] static const char* const kLayoutTexts[] = {
    QT_TRANSLATE_NOOP("ReportTemplate", "COMPRESSION TEST"),
    QT_TRANSLATE_NOOP("ReportTemplate", "HIGH PRESSURE COMMON RAIL"),
};

namespace vexa::reports {

ReportSystem::ReportSystem(QObject* parent) : QObject(parent) {}
ReportSystem::~ReportSystem() = default;

// Projects are held by unique_ptr, so a returned pointer stays valid as more are added. Duplicate
// names are accepted, and project() returns the first.
ReportProject* ReportSystem::addProject(const QString& layoutName) {
    m_projects.push_back(std::make_unique<ReportProject>(layoutName));
    return m_projects.back().get();
}

ReportProject* ReportSystem::project(QLatin1StringView layoutName) const {
    for (const auto& project : m_projects)
        if (project->name() == layoutName)
            return project.get();
    return nullptr;
}

void ReportSystem::addConnection(ReportConnection connection) {
    m_connections.push_back(std::move(connection));
}

// *error is written only on failure, and only when it is not null.
std::optional<ReportDocument> ReportSystem::generate(const ReportProject& project, ReportError* error) const {
    auto fail = [error](ReportErrorCode code, const QString& message) {
        if (error)
            *error = {code, message};
        return std::nullopt;
    };
    const ReportTemplate* layout = project.layout();
    if (!layout)
        return fail(ReportErrorCode::NotOpen,
                    QStringLiteral("report project \"%1\" is not open").arg(project.name()));

    // The data view's connection defines its field, then hands over its one row.
    const DataViewDef& view = layout->dataView;
    const auto connection =
        std::find_if(m_connections.begin(), m_connections.end(),
                     [&](const ReportConnection& c) { return c.name == view.connection; });
    if (connection == m_connections.end())
        return fail(ReportErrorCode::NoConnection,
                    QStringLiteral("no data connection named \"%1\"").arg(view.connection));
    // A connection without getCols yields a default FieldDef, which is compared with the view like
    // any other.
    const FieldDef field = connection->getCols ? connection->getCols() : FieldDef{};
    if (field.name != view.fieldName || field.type != view.fieldType)
        return fail(ReportErrorCode::UnknownBinding,
                    QStringLiteral("data connection \"%1\" does not offer the field \"%2\"")
                        .arg(view.connection, view.fieldName));
    const QPicture row = connection->getRow ? connection->getRow() : QPicture();
    // A view named "chart" with field "curve" gives the binding "chart.curve".
    const QString rowField = view.name + QLatin1Char('.') + view.fieldName;

    // The document copies the layout, so later changes to the project leave a generated document
    // unchanged.
    ReportDocument document{*layout, {}};
    for (const TemplateElement& e : layout->elements) {
        ElementContent content;
        if (e.kind == ElementKind::Text)
            content.text = QCoreApplication::translate("ReportTemplate", e.text.toUtf8().constData());
        if (!e.dataField.isEmpty()) {
            const QString binding = e.dataField;
            // A MetaFile takes the row only when bound to exactly rowField. Other kinds read
            // "param." or "setting." bindings, where mid(6) turns "param.Cilindro_1" into
            // "Cilindro_1". Any other binding fails the whole generation.
            if (e.kind == ElementKind::MetaFile && binding == rowField)
                content.picture = row;
            else if (e.kind != ElementKind::MetaFile && binding.startsWith(QLatin1String("param.")))
                content.text = project.GetParam(binding.mid(6));
            else if (e.kind != ElementKind::MetaFile && binding.startsWith(QLatin1String("setting.")))
                content.text = m_settings ? m_settings(binding.mid(8)) : QString();
            else
                return fail(ReportErrorCode::UnknownBinding,
                            QStringLiteral("%1: no data for \"%2\"").arg(e.name, binding));
        }
        document.content.push_back(std::move(content));
    }
    return document;
}

void ReportSystem::offerWorkshopLayout(std::function<ReportDocument()> source,
                                       std::function<void(ReportLayoutChoice)> chosen) {
    m_workshop = std::move(source);
    m_layoutChosen = std::move(chosen);
}

std::optional<ReportDocument> ReportSystem::generateChosen(const ReportProject& project, ReportError* error) const {
    // The workshop source is used only when one is registered and it is the default layout. That
    // path never fills *error.
    if (m_workshop && settings.defaults.layout == ReportLayoutChoice::Workshop)
        return m_workshop();
    return generate(project, error);
}

ReportSystem::Outcome ReportSystem::execute(const ReportProject& project, QWidget* parent) {
    OutputOptionsDialog optionsDialog(settings, parent);
    if (m_workshop)
        optionsDialog.offerLayouts(settings.defaults.layout);
    if (execReportDialog(optionsDialog) != QDialog::Accepted)
        return Outcome::Cancelled;
    const OutputOptions options = optionsDialog.options();
    // The choice is stored in the defaults so the next run preselects it; the callback fires only
    // when the choice changed.
    if (m_workshop && options.layout != settings.defaults.layout) {
        settings.defaults.layout = options.layout;
        if (m_layoutChosen)
            m_layoutChosen(options.layout);
    }

    ReportError error;
    std::optional<ReportDocument> document;
    {
        // The scope closes the status window before any error message or preview appears.
        ReportStatusWindow status(settings.statusTitle, parent);
        status.setText(pageText(settings.generatingText, 1));
        document = generateChosen(project, &error);
    }
    if (!document) {
        ui::showInformation(parent, QCoreApplication::translate("ReportSystem", "The report could not be generated:\r\n") + error.message);
        return Outcome::Failed;
    }
    if (options.destination == Destination::Preview) {
        // The document is moved into the preview, which keeps it for repainting, saving and
        // printing.
        ReportPreviewDialog preview(*this, std::move(*document), options, parent);
        execReportDialog(preview);
        return Outcome::Previewed;
    }
    error = print(*document, options, parent);
    if (error) {
        ui::showInformation(parent, error.message);
        return Outcome::Failed;
    }
    return Outcome::Printed;
}

// The inner scope ends the painter and the writer before the bytes are returned, so the buffer
// holds the finished PDF. The page has the layout's size with zero margins, at the report
// resolution.
QByteArray ReportSystem::pdfBytes(const ReportDocument& document) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Vexa 2751K"));
        writer.setTitle(document.layout.name);
        writer.setResolution(reportResolution());
        writer.setPageLayout(QPageLayout(document.layout.pageSize, QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&writer);
        renderPage(painter, document);
    }
    return bytes;
}

ReportError ReportSystem::savePdf(const ReportDocument& document, const QString& fileName) {
    const QByteArray bytes = pdfBytes(document);
    QSaveFile file(fileName);
    // Empty output counts as a failure. QSaveFile replaces the target only on commit, so a failure
    // leaves any existing file untouched.
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
        !file.commit())
        return {ReportErrorCode::WriteFailed,
                QCoreApplication::translate("ReportSystem", "\"%1\" could not be written: %2").arg(fileName, file.errorString())};
    return {};
}

void ReportSystem::configurePrinter(QPrinter& printer, const OutputOptions& options) const {
    if (!options.printerName.isEmpty())
        printer.setPrinterName(options.printerName);
    printer.setDocName(settings.printJobTitle);
    // Copy counts of zero or below become 1.
    printer.setCopyCount(std::max(1, options.copies));
    printer.setCollateCopies(options.collate);
    printer.setDuplex(options.duplex);
    printer.setResolution(reportResolution());
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    printer.setFullPage(true); // positions are measured from the paper's corner
}

// The status window is shown before painting begins, and painter.end() reports whether the printer
// accepted the page.
ReportError ReportSystem::print(const ReportDocument& document, QPrinter& printer, QWidget* parent) const {
    ReportStatusWindow status(settings.statusTitle, parent);
    status.setText(pageText(settings.printingText, 1));
    QPainter painter;
    if (!painter.begin(&printer))
        return {ReportErrorCode::PrinterFailed,
                QCoreApplication::translate("ReportSystem", "The printer \"%1\" could not be started.").arg(printer.printerName())};
    renderPage(painter, document);
    if (!painter.end())
        return {ReportErrorCode::PrinterFailed,
                QCoreApplication::translate("ReportSystem", "The printer \"%1\" did not accept the report.").arg(printer.printerName())};
    return {};
}

ReportError ReportSystem::print(const ReportDocument& document, const OutputOptions& options,
                                QWidget* parent) const {
    // With no printer name and no installed printers this fails early; otherwise isValid checks
    // the configured printer.
    if (options.printerName.isEmpty() && QPrinterInfo::availablePrinterNames().isEmpty())
        return {ReportErrorCode::PrinterFailed, QCoreApplication::translate("ReportSystem", "No printer is installed.")};
    QPrinter printer(QPrinter::HighResolution);
    configurePrinter(printer, options);
    if (!printer.isValid())
        return {ReportErrorCode::PrinterFailed,
                QCoreApplication::translate("ReportSystem", "The printer \"%1\" is not available.").arg(options.printerName)};
    return print(document, printer, parent);
}

} // namespace vexa::reports
