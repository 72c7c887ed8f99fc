#pragma once

// The report engine's windows: output options, the status window and the modal preview.

#include "ReportSystem.h"

#include <QDialog>
#include <QPrinter>

#include <functional>
#include <memory>

class QLabel;
class QRadioButton;
class QSpinBox;
class QCheckBox;
class QComboBox;
class QPushButton;
class QPrintPreviewWidget;

namespace vexa::reports {

// Runs instead of QDialog::exec() for every modal report window when set (tests answer them).
using ReportDialogHook = std::function<int(QDialog&)>;
void setReportDialogHook(ReportDialogHook hook);
int execReportDialog(QDialog& dialog);

// Sees every text the status window shows (tests check them).
using ReportStatusHook = std::function<void(const QString& title, const QString& text)>;
void setReportStatusHook(ReportStatusHook hook);

class ReportStatusWindow : public QDialog {
    Q_OBJECT
  public:
    ReportStatusWindow(const QString& title, QWidget* parent);
    void setText(const QString& text);

  private:
    QLabel* m_label;
};

class OutputOptionsDialog : public QDialog {
    Q_OBJECT
  public:
    OutputOptionsDialog(const ReportSettings& settings, QWidget* parent);
    OutputOptions options() const;
    // Adds the choice of layout (the test's own or the workshop report), CURRENT chosen.
    void offerLayouts(ReportLayoutChoice current);

    QRadioButton* previewButton = nullptr;
    QRadioButton* printerButton = nullptr;
    QSpinBox* copies = nullptr;
    QCheckBox* collate = nullptr;
    QComboBox* duplex = nullptr;
    QPushButton* printerSetup = nullptr;
    QPushButton* previewSetup = nullptr;
    QLabel* printerLabel = nullptr;
    QComboBox* layoutChoice = nullptr; // only when layouts are offered

  private:
    void choosePrinter();
    void choosePreviewZoom();
    QString m_printerName;
    int m_zoomPercent;
};

class ReportPreviewDialog : public QDialog {
    Q_OBJECT
  public:
    ReportPreviewDialog(const ReportSystem& system, ReportDocument document, OutputOptions options,
                        QWidget* parent);
    ~ReportPreviewDialog() override;

    const ReportDocument& document() const { return m_document; }
    double zoomPercent() const;
    QPrintPreviewWidget* view() const { return m_view; }

    // The preview's save command once a file name is chosen; problems are shown to the user.
    bool saveAsPdf(const QString& fileName);
    // The preview's print command: the printer chosen in the output options.
    bool printReport();

  private:
    void askAndSave();
    const ReportSystem& m_system;
    ReportDocument m_document;
    OutputOptions m_options;
    std::unique_ptr<QPrinter> m_previewPrinter;
    QPrintPreviewWidget* m_view = nullptr;
};

} // namespace vexa::reports
