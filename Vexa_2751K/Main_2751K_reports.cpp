// Reports: "Report" and the hidden "Save to PDF".
#include "Main_2751K.h"

#include "reports/ReportProject.h"

void TForm1::setupReports()
{
    RvProject1 = new vexa::reports::ReportProject(QStringLiteral("ProjectCompression"));
    RvProject2 = new vexa::reports::ReportProject(QStringLiteral("ProjectHighPressure"));
}
void TForm1::btnReportClick() {}
void TForm1::btn3Click() {}
