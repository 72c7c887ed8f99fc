#pragma once

// The interface between vexa2751k and its PDF module, which holds everything that needs a GUI
// (the report engine and the window's chart widgets), so that the program itself needs Qt Core
// alone and loads the module only for `read --pdf`.

#include "readings/TestKind.h"

#include <QString>

#include <vector>

class QCoreApplication;

namespace vexa::cli {

struct PdfModule {
    // Changes whenever the table below changes: program and module come from the same build.
    static constexpr int kInterface = 3;
    int interface = kInterface;
    // The application object for the run: the report draws chart widgets, so it is a GUI
    // application (offscreen when there is no display).
    QCoreApplication* (*makeApplication)();
    // The one-page report of a reading (its test, and the six cylinders or the curve's samples), as the window's "Report" and "Save to PDF" make it. False, with the
    // reason in error (empty when there is none to tell), when it could not be written.
    bool (*writeReadingPdf)(vexa::measurements::TestKind kind, const std::vector<double>& values, const QString& path, QString& error);
};

} // namespace vexa::cli

// The module's one entry point.
inline constexpr const char* kPdfModuleEntry = "vexa2751k_pdf_module";
extern "C" const vexa::cli::PdfModule* vexa2751k_pdf_module();
