#pragma once

// Which layout prints a reading of each "Select function" item, and under which title.

#include "ReportProject.h"

#include <QString>

#include <optional>

namespace vexa::reports {

struct ReportVariant {
    QString layout; // "ProjectCompression" or "ProjectHighPressure"
    QString title;  // replaces the layout's "Text1"; empty: the layout's own
};

// Nothing for an item that is not there.
std::optional<ReportVariant> reportVariantFor(int item);

// Opens PROJECT afresh with TITLE (empty: the layout's own); closed again when that fails.
ReportError openProjectAs(ReportProject& project, const QString& title);

} // namespace vexa::reports
