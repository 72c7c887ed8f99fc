/*
 * Opens a project, writes a non-empty title into its Text1 element, and closes the project again
 * on any error.
 */
#include "ReportVariants.h"

namespace vexa::reports {

ReportError openProjectAs(ReportProject& project, const QString& title)
{
    ReportError error = project.Open();
    if (!error && !title.isEmpty())
        error = project.setElementText(QStringLiteral("Text1"), title);
    if (error)
        project.Close();
    return error;
}

} // namespace vexa::reports
