#pragma once

#include "pdf/PdfModule.h"

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <optional>

namespace vexa::cli {

struct Reading;
struct Args;

// --layout of ARGS (standard or workshop; only with --pdf), or else the setting ReportLayout.
// Nothing after one usage error line.
std::optional<bool> workshopLayoutWanted(const Args& args, const QString& command);

// Both come from the PDF module (pdf/), loaded on the first call; without it the program says
// why and ends before the tester is touched.

// The application object for a run that writes a PDF: the report draws the window's chart
// widgets, so it needs a GUI (offscreen when there is no display).
std::unique_ptr<QCoreApplication> makePdfApplication();

// The one-page report of a reading, as the window's "Report" and "Save to PDF" make it.
bool writeReadingPdf(const Reading& reading, const QString& path);
// The workshop's own report of a reading, with DETAILS (the vehicle, the time, the measures and
// the verdict).
bool writeWorkshopPdf(const Reading& reading, const PdfDetails& details, const QString& path);

} // namespace vexa::cli
