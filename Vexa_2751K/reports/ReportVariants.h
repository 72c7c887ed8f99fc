#pragma once

// A report layout opened under a title of its own (which layout and title a test prints with is
// in the test catalogue of readings/TestKind.h).

#include "ReportProject.h"

#include <QString>


namespace vexa::reports {

// Opens PROJECT afresh with TITLE (empty: the layout's own); closed again when that fails.
ReportError openProjectAs(ReportProject& project, const QString& title);

} // namespace vexa::reports
