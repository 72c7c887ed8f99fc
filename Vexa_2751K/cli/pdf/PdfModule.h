#pragma once

// The interface between vexa2751k and its PDF module, which holds everything that needs a GUI
// (the report engine and the window's chart widgets), so that the program itself needs Qt Core
// alone and loads the module only for `read --pdf`.

#include "readings/Diagnosis.h"
#include "readings/Measures.h"
#include "readings/TestKind.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

class QCoreApplication;

namespace vexa::cli {

// What the workshop report shows of a reading besides its values: the vehicle, the time, the
// measures and the verdict as the command made them.
struct PdfDetails {
    QString plate;
    QString vin;
    QString makeModel;
    QString customer;
    std::optional<qint64> mileage;
    QString notes;
    QDateTime takenAt;
    std::optional<vexa::measurements::CompressionMeasures> compression;
    std::optional<vexa::measurements::CurveMeasures> curve;
    std::optional<vexa::measurements::Verdict> verdict;
};

struct PdfModule {
    // Changes whenever the table below changes: program and module come from the same build.
    static constexpr int kInterface = 4;
    int interface = kInterface;
    // The application object for the run: the report draws chart widgets, so it is a GUI
    // application (offscreen when there is no display).
    QCoreApplication* (*makeApplication)();
    // The one-page report of a reading (its test, and the six cylinders or the curve's samples), as the window's "Report" and "Save to PDF" make it. False, with the
    // reason in error (empty when there is none to tell), when it could not be written.
    bool (*writeReadingPdf)(vexa::measurements::TestKind kind, const std::vector<double>& values, const QString& path, QString& error);
    // The workshop's own one-page report of the reading (the workshop's details from the settings).
    bool (*writeWorkshopPdf)(vexa::measurements::TestKind kind, const std::vector<double>& values,
                             const PdfDetails& details, const QString& path, QString& error);
};

} // namespace vexa::cli

// The module's one entry point.
inline constexpr const char* kPdfModuleEntry = "vexa2751k_pdf_module";
extern "C" const vexa::cli::PdfModule* vexa2751k_pdf_module();
