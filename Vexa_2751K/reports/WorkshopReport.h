#pragma once

// The workshop's own report of one reading: its logo and details, the vehicle and customer, the
// values and the verdict with its findings, the chart and the notes, on one A4 page. The window,
// the history window and the command line all render it from the same description, so the page
// is the same on screen, on paper and as PDF.

#include "ReportRenderer.h"
#include "ReportTemplate.h"
#include "readings/Diagnosis.h"
#include "readings/Measures.h"

#include <QDateTime>
#include <QPicture>
#include <QString>

#include <optional>

namespace vexa::settings {
struct Settings;
}

namespace vexa::reports {

// Which page a reading's report is: the test's own layout or the workshop report. Kept in the
// setting ReportLayout as "standard" or "workshop".
enum class ReportLayoutChoice { Standard, Workshop };
QString reportLayoutName(ReportLayoutChoice layout);
std::optional<ReportLayoutChoice> reportLayoutNamed(QStringView name);
// The layout the settings choose (the standard one unless they say "workshop").
ReportLayoutChoice reportLayoutOf(const vexa::settings::Settings& settings);

struct WorkshopDetails {
    QString name;
    QString address; // may hold several lines
    QString phone;
    QString logoFile; // PNG or SVG; empty or unreadable: no logo
    QString technician;
};
// The details the settings hold (WorkshopName, WorkshopAddress, WorkshopPhone, WorkshopLogo, Technician).
WorkshopDetails workshopDetails(const vexa::settings::Settings& settings);

struct ReportVehicle {
    QString plate;
    QString vin;
    QString makeModel;
    QString customer;
    std::optional<qint64> mileage; // km
};

struct WorkshopReportDescription {
    WorkshopDetails workshop;
    QString title;      // the test's report title, e.g. "COMPRESSION TEST"
    ReportVehicle vehicle;
    QDateTime takenAt;  // when the reading completed; shown in local time
    // The values: compression or a curve (the one that is set is shown).
    std::optional<vexa::measurements::CompressionMeasures> compression;
    std::optional<vexa::measurements::CurveMeasures> curve;
    QString curveUnit = QStringLiteral("bar");
    std::optional<vexa::measurements::Verdict> verdict; // nothing: no verdict section
    QPicture chart;     // the chart as the window draws it
    QString notes;
};

// The page, ready for ReportSystem's preview, printing and PDF (ReportPreviewDialog,
// ReportSystem::print, ReportSystem::savePdf). Needs a QGuiApplication (fonts, the logo).
ReportDocument workshopReportDocument(const WorkshopReportDescription& description);

// The page as a one-page A4 PDF file, replaced only when complete.
ReportError saveWorkshopReportPdf(const WorkshopReportDescription& description, const QString& fileName);

} // namespace vexa::reports
