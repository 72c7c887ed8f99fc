// Online update: the check on activation, the downloads, the work on close.
#include "Main_2751K.h"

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
    const vexa::settings::SettingsReport& report = m_model->settingsReport();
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
    hooks.launchVexaFlash = [this] { LaunchVexaFlash(); };
    hooks.startDetached = &vexa::update::startDetachedProcess;
    ActiveForms = new vexa::ui::ActiveFormTracker(this);
    m_model->startUpdater(std::move(hooks), ProgramVersion);
}

void TForm1::FormActivate()
{
    // Only when the window becomes the program's active form anew; a check still running
    // is left alone.
    if (!ActiveForms->activationStartsCheck())
        return;
    btn2Click();
}

void TForm1::FormClose() { m_model->updater()->closeDown(); }

void TForm1::LaunchVexaFlash() { m_model->startFirmwareUpdate(); }

void TForm1::btn2Click()
{
    if (m_model->updater()->checkRunning())
        return;
    m_model->updater()->startCheck();
}

void TForm1::btn4Click() { m_model->updater()->logoutCheck(); }

void TForm1::btn5Click() { m_model->updater()->askCurrentDirectory(); }

void TForm1::btn6Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QApplication::processEvents();
    QThread::msleep(2000);
    QApplication::restoreOverrideCursor();
    QApplication::processEvents();
}

QStringList TForm1::makerAddressText() const { return m_model->settings().makerAddressText; }
