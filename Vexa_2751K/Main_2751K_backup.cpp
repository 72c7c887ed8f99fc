// Backups of the test history from the "Tools" menu, and the automatic copy of each day.
#include "Main_2751K.h"

#include "HistoryForm.h"
#include "history/HistoryBackup.h"
#include "history/HistoryKeeper.h"
#include "ui/Dialogs.h"
#include "ui/LogMemo.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QProgressDialog>
#include <QTimer>

#include <atomic>
#include <limits>
#include <memory>

using namespace vexa::history;

// Adds "Back up history..." and "Restore history..." to the Tools menu and starts the daily copy;
// it does nothing when there is no history keeper or the Tools menu has not been made yet, so it
// has to run after the menu exists.
void TForm1::setupBackup()
{
    HistoryKeeper* keeper = m_model->historyKeeper();
    if (!keeper || !m_toolsMenu)
        return;
    QAction* backUp = m_toolsMenu->addAction(tr("Back up history..."));
    // Tests and tools find the menu entries by these object names.
    backUp->setObjectName(QStringLiteral("actBackUpHistory"));
    connect(backUp, &QAction::triggered, this, [this] {
        // On a PostgreSQL store, historyOnServer shows its note and no file dialog opens.
        if (!historyOnServer()) {
            const QString file = QFileDialog::getSaveFileName(
                this, tr("Back up history"),
                QDir::home().filePath(QStringLiteral("vexa-history-%1.sqlite").arg(QDate::currentDate().toString(Qt::ISODate))),
                tr("History copies (*.sqlite)"));
            // An empty name means the user closed the dialog without choosing a file.
            if (!file.isEmpty())
                backUpHistory(file);
        }
    });
    QAction* restore = m_toolsMenu->addAction(tr("Restore history..."));
    restore->setObjectName(QStringLiteral("actRestoreHistory"));
    connect(restore, &QAction::triggered, this, [this] {
        if (!historyOnServer()) {
            const QString file = QFileDialog::getOpenFileName(this, tr("Restore history"), QDir::homePath(),
                                                              tr("History copies (*.sqlite);;All files (*)"));
            if (!file.isEmpty())
                restoreHistory(file);
        }
    });

    // The program itself (not a test window) copies its history once a day, beside its other data.
    const StoreLocation& where = keeper->location();
    // Only a history kept in an SQLite file gets the daily copy, and only when the application
    // name is exactly "Vexa_2751K".
    if (where.kind == StoreLocation::Kind::SQLite && QCoreApplication::applicationName() == QLatin1String("Vexa_2751K")) {
        const QString source = where.file;
        // This job is not stored in m_backupJob, so it never makes backupBusy true or blocks a
        // backup or restore from the menu. When the outcome has neither an error nor a file,
        // nothing is logged.
        new BackupJob([source] { return HistoryBackup::backupIfDue(source, HistoryBackup::dailyFolder(), QDateTime::currentDateTime()); },
                      [this](const BackupOutcome& out) {
                          if (out.error)
                              addLog(QStringLiteral("Copia diaria del historial no hecha: %1").arg(out.error.detail));
                          else if (!out.file.isEmpty())
                              addLog(QStringLiteral("Copia diaria del historial: %1").arg(out.file));
                      },
                      this);
    }
}

// A true result means the user has already been told, so callers must simply stop. For an SQLite
// store it returns false and shows nothing.
bool TForm1::historyOnServer()
{
    const StoreLocation& where = m_model->historyKeeper()->location();
    if (where.kind != StoreLocation::Kind::PostgreSQL)
        return false;
    vexa::ui::showInformation(this, tr("This history is kept on the PostgreSQL server %1. "
                                       "Back it up and restore it with the server's own tools (pg_dump and pg_restore).")
                                        .arg(where.host));
    return true;
}

void TForm1::backUpHistory(const QString& file)
{
    // Only one backup or restore runs at a time, and a second request is dropped without a
    // message. The server check is repeated because this method is public and may be called
    // without the menu.
    if (m_backupJob || historyOnServer())
        return;
    const QString source = m_model->historyKeeper()->location().file;
    // The work lambda holds only copies of the two paths, so the worker thread never touches the
    // form.
    m_backupJob = new BackupJob([source, file] { return HistoryBackup::backup(source, file); },
                                [this, file](const BackupOutcome& out) {
                                    m_backupJob->deleteLater();
                                    // m_backupJob is cleared before the box below is shown, so
                                    // backupBusy is already false while the user reads it.
                                    m_backupJob = nullptr;
                                    if (out.error) {
                                        addLog(QStringLiteral("Copia del historial fallida: %1").arg(out.error.detail));
                                        vexa::ui::showInformation(this, tr("The history could not be backed up: %1")
                                                                            .arg(out.error.message));
                                    } else {
                                        addLog(QStringLiteral("Copia del historial: %1").arg(file));
                                        // tr puts out.tests in %n with the plural form; %1 gets
                                        // the file with the platform's separators.
                                        vexa::ui::showInformation(this, tr("The history was backed up: %n test(s) in %1.", "",
                                                                           int(out.tests))
                                                                            .arg(QDir::toNativeSeparators(file)));
                                    }
                                },
                                this);
}

void TForm1::restoreHistory(const QString& file)
{
    if (m_backupJob || historyOnServer())
        return;
    // Nothing is changed, and no thread starts, unless the user answers yes.
    if (!vexa::ui::askQuestion(this, tr("Restore history"),
                               tr("Replace every test in the history with the tests in %1?\r\n"
                                  "The copy is checked first; if anything is wrong the history stays as it is.")
                                   .arg(QDir::toNativeSeparators(file))))
        return;
    const QString target = m_model->historyKeeper()->location().file;
    // The check of a large copy takes a while: its count is shown, and it can be cancelled (the
    // history is changed only after it). The checking thread leaves its count here; the dialog
    // reads it on a timer.
    struct Progress {
        // total stays at -1 until the checking thread first reports, and until then the poll
        // leaves the dialog alone.
        std::atomic<qint64> checked{0}, total{-1};
        std::atomic<bool> cancel{false};
    };
    auto progress = std::make_shared<Progress>();
    // A range of 0 to 0 shows a busy indicator until the first total arrives.
    auto* dialog = new QProgressDialog(tr("Checking the copy ..."), tr("Cancel"), 0, 0, this);
    dialog->setObjectName(QStringLiteral("restoreProgress"));
    dialog->setWindowTitle(tr("Restore history"));
    dialog->setWindowModality(Qt::WindowModal);
    // Without autoReset off, reaching the maximum would reset the dialog while the restore still
    // runs. The dialog appears only if the work lasts longer than 500 ms.
    dialog->setAutoReset(false);
    dialog->setMinimumDuration(500);
    // Cancelling only raises the flag; the worker sees it at its next call to report.
    connect(dialog, &QProgressDialog::canceled, dialog, [progress, dialog] {
        progress->cancel = true;
        dialog->setLabelText(tr("Cancelling ..."));
    });
    auto* poll = new QTimer(dialog);
    connect(poll, &QTimer::timeout, dialog, [progress, dialog] {
        const qint64 total = progress->total, checked = progress->checked;
        // Once the cancel flag is set, updates stop so the "Cancelling ..." text stays in place.
        if (total < 0 || progress->cancel)
            return;
        // QProgressDialog takes int, so counts are clamped; a total of 3,000,000,000 shows as a
        // maximum of 2,147,483,647.
        dialog->setMaximum(int(std::min<qint64>(total, std::numeric_limits<int>::max())));
        dialog->setValue(int(std::min<qint64>(checked, std::numeric_limits<int>::max())));
        dialog->setLabelText(tr("Checking the copy: %1 of %n test(s) read.", "", int(total)).arg(checked));
    });
    poll->start(100);
    // The restore calls this on its own thread with its counts; returning false asks it to stop
    // checking.
    const auto report = [progress](qint64 checked, qint64 total) {
        progress->total = total;
        progress->checked = checked;
        return !progress->cancel;
    };
    // Both report and the poll lambda hold the shared Progress, so it lives as long as either the
    // thread or the dialog still uses it.
    m_backupJob = new BackupJob([file, target, report] { return HistoryBackup::restore(file, target, report); },
                                [this, file, dialog](const BackupOutcome& out) {
                                    m_backupJob->deleteLater();
                                    m_backupJob = nullptr;
                                    // Deleting the dialog also deletes its child poll timer, which
                                    // stops the updates.
                                    delete dialog;
                                    if (out.error) {
                                        addLog(QStringLiteral("Historial no restaurado desde %1: %2").arg(file, out.error.detail));
                                        vexa::ui::showInformation(this, tr("The history was not restored and is as it was: %1")
                                                                            .arg(out.error.message));
                                        return;
                                    }
                                    addLog(QStringLiteral("Historial restaurado desde %1").arg(file));
                                    // The history window is made only on first use, so it is
                                    // reloaded only if it already exists.
                                    if (HistoryWindow)
                                        HistoryWindow->reload();
                                    vexa::ui::showInformation(this, tr("The history was restored: %n test(s).", "", int(out.tests)));
                                },
                                this);
}
