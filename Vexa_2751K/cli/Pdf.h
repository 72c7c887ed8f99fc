#pragma once

#include <QCoreApplication>
#include <QString>

#include <memory>

namespace vexa::cli {

struct Reading;

// Both come from the PDF module (pdf/), loaded on the first call; without it the program says
// why and ends before the tester is touched.

// The application object for a run that writes a PDF: the report draws the window's chart
// widgets, so it needs a GUI (offscreen when there is no display).
std::unique_ptr<QCoreApplication> makePdfApplication();

// The one-page report of a reading, as the window's "Report" and "Save to PDF" make it.
bool writeReadingPdf(const Reading& reading, const QString& path);

} // namespace vexa::cli
