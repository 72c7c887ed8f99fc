#pragma once

// The report engine of the main window: projects, data connections, output options, generation,
// preview, printing and PDF. Every window it opens goes through the hooks of ReportDialogs.h.

#include <QCoreApplication>
#include "ReportProject.h"
#include "ReportRenderer.h"
#include "WorkshopReport.h"

#include <QObject>
#include <QPageLayout>
#include <QPicture>
#include <QPrinter>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace vexa::reports {

enum class Destination { Preview, Printer };

// What the output-options dialog gives.
struct OutputOptions {
    Destination destination = Destination::Preview;
    int copies = 1;
    bool collate = false;
    QPrinter::DuplexMode duplex = QPrinter::DuplexNone;
    QString printerName; // empty: the system's default printer
    int previewZoomPercent = 100;
    ReportLayoutChoice layout = ReportLayoutChoice::Standard;
};

// Fixed texts and sizes of the engine's windows and print jobs.
struct ReportSettings {
    QString optionsTitle = QCoreApplication::translate("ReportSettings", "Output Options");
    QString statusTitle = QCoreApplication::translate("ReportSettings", "Report Status");
    QString previewTitle = QCoreApplication::translate("ReportSettings", "Report Preview");
    QString generatingText = QCoreApplication::translate("ReportSettings", "Generating page %p");
    QString printingText = QCoreApplication::translate("ReportSettings", "Printing page %p");
    QString printJobTitle = QStringLiteral("Rave Report");
    QString pdfFormatName = QCoreApplication::translate("ReportSettings", "Adobe Acrobat (PDF)");
    QString pdfExtension = QStringLiteral("*.pdf");
    QSize previewSize{1000, 700};
    OutputOptions defaults;
};

// The one field a data connection offers, and how its one row is fetched.
struct FieldDef {
    QString name;
    QString type; // "graphic"
    int width = 0;
    QString fullName;
    QString description;
};

struct ReportConnection {
    QString name;                      // component name the layouts refer to
    std::function<FieldDef()> getCols; // defines the field
    std::function<QPicture()> getRow;  // fetches the row's picture
};

class ReportSystem : public QObject {
    Q_OBJECT
  public:
    explicit ReportSystem(QObject* parent = nullptr);
    ~ReportSystem() override;

    ReportSettings settings;

    // Projects belong to the engine; the name is that of the layout.
    ReportProject* addProject(const QString& layoutName);
    // The project of that layout (a test's report layout names it); null when none was added.
    ReportProject* project(QLatin1StringView layoutName) const;
    void addConnection(ReportConnection connection);
    // The workshop report offered beside the test's own layout in the output dialog: SOURCE
    // gives its page for the reading on show; CHOSEN hears the layout picked there (to keep it).
    void offerWorkshopLayout(std::function<ReportDocument()> source,
                             std::function<void(ReportLayoutChoice)> chosen = {});
    bool offersWorkshopLayout() const { return bool(m_workshop); }
    // The page of the layout chosen last (settings.defaults.layout): the workshop report when it
    // is offered and chosen, else PROJECT generated.
    std::optional<ReportDocument> generateChosen(const ReportProject& project, ReportError* error = nullptr) const;

    // Text of a "setting.X" binding.
    void setSettingsSource(std::function<QString(const QString&)> source) { m_settings = std::move(source); }

    // Fetches every element's data for an open project.
    std::optional<ReportDocument> generate(const ReportProject& project, ReportError* error = nullptr) const;

    enum class Outcome { Cancelled, Previewed, Printed, Failed };
    // Output-options dialog, then the modal preview or the printer. Problems are shown to the user.
    Outcome execute(const ReportProject& project, QWidget* parent);

    // The page as a one-page A4 PDF. The file is replaced only when complete.
    static ReportError savePdf(const ReportDocument& document, const QString& fileName);
    static QByteArray pdfBytes(const ReportDocument& document);

    void configurePrinter(QPrinter& printer, const OutputOptions& options) const;
    // Prints on a configured printer under the status window.
    ReportError print(const ReportDocument& document, QPrinter& printer, QWidget* parent) const;
    // Prints to the printer the options name, with their copies, collation and duplex.
    ReportError print(const ReportDocument& document, const OutputOptions& options, QWidget* parent) const;

    // "Generating page 1" and the like.
    static QString pageText(const QString& format, int page) {
        return QString(format).replace(QLatin1String("%p"), QString::number(page));
    }

  private:
    std::vector<std::unique_ptr<ReportProject>> m_projects;
    std::vector<ReportConnection> m_connections;
    std::function<QString(const QString&)> m_settings;
    std::function<ReportDocument()> m_workshop;
    std::function<void(ReportLayoutChoice)> m_layoutChosen;
};

} // namespace vexa::reports
