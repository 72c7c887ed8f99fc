#include "ReportVariants.h"

namespace vexa::reports {

std::optional<ReportVariant> reportVariantFor(int item)
{
    switch (item) {
    case 0:
    case 1:
        return ReportVariant{QStringLiteral("ProjectCompression"), {}}; // petrol and diesel share it
    case 2:
        return ReportVariant{QStringLiteral("ProjectHighPressure"), {}};
    // The other curves get the high-pressure layout under their own title.
    case 3:
        return ReportVariant{QStringLiteral("ProjectHighPressure"), QStringLiteral("TURBO PRESSURE")};
    case 4:
        return ReportVariant{QStringLiteral("ProjectHighPressure"), QStringLiteral("FSI PRESSURE")};
    case 5:
        return ReportVariant{QStringLiteral("ProjectHighPressure"), QStringLiteral("TDI PRESSURE")};
    default:
        return std::nullopt;
    }
}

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
