// Online update: the check on activation, the downloads, the work on close.
#include "Main_2751K.h"

void TForm1::setupUpdate() {}
void TForm1::FormActivate() {}
void TForm1::FormClose() {}
void TForm1::LaunchVexaFlash()
{
    if (FirmwareUpdateStarted)
        return;
    FirmwareUpdateStarted = true;
}
void TForm1::btn2Click() {}
void TForm1::btn4Click() {}
void TForm1::btn5Click() {}
void TForm1::btn6Click() {}
QStringList TForm1::makerAddressText() const
{
    return {QStringLiteral("Vexa Diagnostic Tools"), QStringLiteral("Service department"), QString(), QString()};
}
