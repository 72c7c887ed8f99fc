// Online update: the check on activation, the downloads, the work on close.
#include "Main_2751K.h"

#include "settings/Settings.h"
#include "ui/ActiveForm.h"
#include "ui/Dialogs.h"
#include "ui/LogMemo.h"
#include "update/Updater.h"

#include <QApplication>
#include <QCursor>
#include <QThread>
#include <QTimer>

void TForm1::setupUpdate()
{
    // Only the program itself leaves a settings file for the user to fill in; windows made by
    // other hosts (the test programs) do not touch the user's configuration folder.
    const bool isProgram = QCoreApplication::applicationName() == QLatin1String("Vexa_2751K");
    vexa::settings::SettingsReport report;
    const vexa::settings::Settings settings =
        vexa::settings::loadStartupSettings(m_options.settingsFile, nullptr, isProgram, &report);
    MakerAddress = settings.makerAddressText;
    for (const QString& line : report.logLines)
        addLog(line);
    // A settings file that cannot be read turns the update check off: the user hears it once,
    // when the window is up.
    if (!report.userMessage.isEmpty()) {
        QTimer::singleShot(0, this, [this, text = report.userMessage] { vexa::ui::showInformation(this, text); });
    }

    vexa::update::UpdateHooks hooks;
    hooks.log = [this](const QString& line) { addLog(line); };
    hooks.clearLog = [this] { Memo1->clearLog(); };
    hooks.deviceFirmwareVersion = [this] { return DeviceFirmwareVersion; };
    hooks.serverFirmwareVersion = [this] { return ServerFirmwareVersion; };
    hooks.setServerFirmwareVersion = [this](qint32 v) { ServerFirmwareVersion = v; };
    hooks.launchVexaFlash = [this] { LaunchVexaFlash(); };
    hooks.startDetached = &vexa::update::startDetachedProcess;
    Update = new vexa::update::Updater(settings, std::move(hooks), ProgramVersion, this);
    ActiveForms = new vexa::ui::ActiveFormTracker(this);
}

void TForm1::FormActivate()
{
    // Only when the window becomes the program's active form anew; a check still running
    // is left alone.
    if (!ActiveForms->activationStartsCheck())
        return;
    btn2Click();
}

void TForm1::FormClose() { Update->closeDown(); }

void TForm1::LaunchVexaFlash()
{
    if (FirmwareUpdateStarted)
        return;
    Update->startFirmwareDownload();
    FirmwareUpdateStarted = true;
}

void TForm1::btn2Click()
{
    if (Update->checkRunning())
        return;
    Update->startCheck();
}

void TForm1::btn4Click() { Update->logoutCheck(); }

void TForm1::btn5Click() { Update->askCurrentDirectory(); }

void TForm1::btn6Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QApplication::processEvents();
    QThread::msleep(2000);
    QApplication::restoreOverrideCursor();
    QApplication::processEvents();
}

QStringList TForm1::makerAddressText() const { return MakerAddress; }
