// Online update: the check on activation, the downloads, the work on close.
#include "Main_2751K.h"

#include "ui/ActiveForm.h"
#include "ui/Dialogs.h"
#include "ui/LogMemo.h"
#include "update/Updater.h"

#include <QApplication>
#include <QCursor>
#include <QFileDialog>
#include <QMenu>

#include <utility>
#include <QThread>
#include <QTimer>

// The settings report's log lines go first, before any updater output.
void TForm1::setupUpdate()
{
    const vexa::settings::SettingsReport& report = m_model->settingsReport();
    for (const QString& line : report.logLines)
        addLog(line);
    // A settings file that cannot be read turns the update check off: the user hears it once,
    // when the window is up.
    if (!report.userMessage.isEmpty()) {
        // Deferred with a zero timer so the box appears once the event loop runs and the window is
        // up. The text is captured by value, so the lambda does not depend on the report's
        // lifetime.
        QTimer::singleShot(0, this, [this, text = report.userMessage] { vexa::ui::showInformation(this, text); });
    }

    // The updater reaches the window only through these hooks: logging, clearing the log,
    // launching the firmware flasher and starting detached processes.
    vexa::update::UpdateHooks hooks;
    hooks.log = [this](const QString& line) { addLog(line); };
    hooks.clearLog = [this] { Memo1->clearLog(); };
    hooks.launchVexaFlash = [this] { LaunchVexaFlash(); };
    hooks.startDetached = &vexa::update::startDetachedProcess;
    // FormActivate dereferences ActiveForms, so it must exist before the window is first
    // activated.
    ActiveForms = new vexa::ui::ActiveFormTracker(this);
    m_model->startUpdater(std::move(hooks), ProgramVersion);
    setupToolsMenu();
}

void TForm1::setupToolsMenu()
{
    ToolsButton = new QToolButton(Panel);
    ToolsButton->setObjectName(QStringLiteral("ToolsButton"));
    ToolsButton->setText(tr("Tools"));
    ToolsButton->setGeometry(655, 450, 135, 22);
    ToolsButton->setPopupMode(QToolButton::InstantPopup);
    m_toolsMenu = new QMenu(ToolsButton);
    m_toolsMenu->setObjectName(QStringLiteral("ToolsMenu"));
    ToolsButton->setMenu(m_toolsMenu);
    QAction* fromFolder = m_toolsMenu->addAction(tr("Update from folder..."));
    fromFolder->setObjectName(QStringLiteral("actUpdateFromFolder"));
    connect(fromFolder, &QAction::triggered, this, [this] {
        const QString folder = QFileDialog::getExistingDirectory(this, tr("Folder with the update files"));
        if (!folder.isEmpty())
            updateFromFolder(folder);
    });
    QAction* previous = m_toolsMenu->addAction(tr("Restore previous version"));
    previous->setObjectName(QStringLiteral("actRestorePreviousVersion"));
    connect(previous, &QAction::triggered, this, &TForm1::restorePreviousVersion);
}

// The rollback's message is shown whatever the outcome.
void TForm1::restorePreviousVersion()
{
    const vexa::update::RollbackRequest r = m_model->updater()->requestRollback();
    vexa::ui::showInformation(this, r.message);
}

void TForm1::updateFromFolder(const QString& folder)
{
    vexa::update::FolderRequest request;
    // The tester counts as in bootloader only when bootloader mode was seen and no device link is
    // open.
    request.testerInBootloader = m_bootloaderPresent && !m_model->link().device();
    const vexa::update::FolderUpdate u = m_model->updater()->updateFromFolder(folder, request);
    // Changes go under a heading. The "nothing newer" line appears only when there are no changes
    // and the folder was neither refused nor unwritable. Problems and notes are always appended;
    // for a refused folder with no changes, they are all that is shown.
    QStringList text;
    if (!u.changes.isEmpty())
        text << tr("From the folder:") << u.changes;
    else if (!u.refused && !u.notWritable)
        text << tr("The folder holds nothing newer than this program and the tester.");
    text << u.problems << u.notes;
    vexa::ui::showInformation(this, text.join(u'\n'));
}

void TForm1::FormActivate()
{
    // Only when the window becomes the program's active form anew; a check still running
    // is left alone.
    if (!ActiveForms->activationStartsCheck())
        return;
    // btn2Click itself skips starting a check while one is running.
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

// processEvents lets the wait cursor paint before the thread blocks for two seconds, and again
// after it is restored.
void TForm1::btn6Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QApplication::processEvents();
    QThread::msleep(2000);
    QApplication::restoreOverrideCursor();
    QApplication::processEvents();
}

QStringList TForm1::makerAddressText() const { return m_model->settings().makerAddressText; }

// Offers at most once, and only when an update key is set and no updater was started.
// std::exchange returns the old flag and sets it to true, so every later call returns at once.
void TForm1::offerRecovery()
{
    vexa::update::Updater* updater = m_model->updater();
    // Without the maker's key nothing kept can be trusted; an updater we started owns the tester.
    if (m_model->settings().updatePublicKey.trimmed().isEmpty() || updater->updaterStarted())
        return;
    if (std::exchange(m_recoveryOffered, true))
        return;
    QString problem;
    const auto image = updater->recoveryImage(&problem);
    // Without a stored image, the user gets a status line and the log gets the reason; no question
    // is asked.
    if (!image) {
        showState(tr("2751K in bootloader mode: no firmware on this PC to restore it; "
                                    "use Tools > Update from folder... with the update files"));
        addLog(QStringLiteral("Sin firmware para recuperar el 2751K (%1): Tools > Update from folder...").arg(problem));
        return;
    }
    addLog(QStringLiteral("Firmware %1 guardado disponible para recuperar el 2751K").arg(image->version));
    // The box may stay open a while: the work after it goes through the usual wait.
    const bool restore = vexa::ui::askQuestion(
        this, tr("Tester in bootloader mode"),
        tr("The 2751K is in bootloader mode: its firmware was not completely written.\n\n"
           "Restore firmware %1, kept on this PC from an earlier update?\n\n"
           "(Or choose No and use Tools > Update from folder... with the update files.)")
            .arg(image->version));
    // startRecovery runs only on Yes. If it cannot start, both the log and a message box say so.
    if (restore && !updater->startRecovery(*image)) {
        addLog(QStringLiteral("No se pudo iniciar el actualizador"));
        vexa::ui::showInformation(this, tr("The updater could not be started; see the log."));
    }
}
