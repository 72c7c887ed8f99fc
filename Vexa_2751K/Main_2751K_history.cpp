// Test history: every completed reading is kept; "History" and Ctrl+H open the history window.
#include "Main_2751K.h"

#include "DiagnosisPanel.h"
#include "HistoryForm.h"
#include "history/HistoryDiagnosis.h"
#include "history/HistoryKeeper.h"
#include "model/CurrentVehicle.h"
#include "readings/Compression.h"
#include "readings/CurveDownload.h"
#include "ui/Dialogs.h"
#include "ui/LogMemo.h"

#include <QCoreApplication>
#include <QShortcut>


using namespace vexa::history;

void TForm1::setupHistory()
{
    // Left of "Home", where the window has no control.
    auto* btnHistory = new QPushButton(tr("&History"), Panel);
    btnHistory->setObjectName(QStringLiteral("btnHistory"));
    btnHistory->setGeometry(8, 448, 121, 25);
    btnHistory->setToolTip(tr("Kept tests (Ctrl+H)"));
    connect(btnHistory, &QPushButton::clicked, this, &TForm1::btnHistoryClick);
    auto* shortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+H")), this);
    connect(shortcut, &QShortcut::activated, this, &TForm1::btnHistoryClick);

    // Test windows keep nothing in the user's own data folder unless told where: no keeper.
    vexa::history::HistoryKeeper* keeper = m_model->historyKeeper();
    if (!keeper) {
        btnHistory->setEnabled(false);
        return;
    }
    setupBackup();
    connect(keeper, &HistoryKeeper::failed, this, &TForm1::HistoryKeeperFailed);
    connect(keeper, &HistoryKeeper::kept, this, [this](qint64 id) {
        addLog(QStringLiteral("Guardado en el historial: %1").arg(id));
        if (HistoryWindow)
            HistoryWindow->testKept(id);
    });
}

void TForm1::btnHistoryClick()
{
    vexa::history::HistoryKeeper* keeper = m_model->historyKeeper();
    if (!keeper)
        return;
    if (!HistoryWindow) {
        HistoryWindow = new HistoryForm(keeper->location(), makerAddressText(),
                                        m_model->settings().compressionWarnPercent, this);
        HistoryWindow->setWindowIcon(windowIcon());
        connectWorkshop(*HistoryWindow);
    } else if (!HistoryWindow->isVisible()) {
        HistoryWindow->reload();
    }
    HistoryWindow->show();
    HistoryWindow->raise();
    HistoryWindow->activateWindow();
}

void TForm1::judgeAndKeep(KeptTest test)
{
    // Kept with the vehicle being tested, judged by its engine's limits and reference (the
    // defaults without one; curves have none).
    const vexa::model::CurrentVehicle& vehicle = m_model->currentVehicle();
    vehicle.stamp(test);
    bool final = true;
    const TestDiagnosis d = vehicle.judge(test, m_model->settings().compressionWarnPercent, &final);
    if (final)
        test.verdict = d.verdict; // else judged by the history as it keeps it
    if (d.compression)
        pnlDiagnosis->showCompression(*d.compression, d.verdict);
    else if (d.curve)
        pnlDiagnosis->showCurve(*d.curve, d.verdict, sampleUnit(test.kind), sampleScale(test.kind) < 1 ? 1 : 0);
    pnlDiagnosis->show();
    m_lastReading = test;
    if (vexa::history::HistoryKeeper* keeper = m_model->historyKeeper())
        keeper->keep(std::move(test));
}

void TForm1::HistoryKeeperFailed(const StoreError& error, bool tellUser)
{
    addLog(QStringLiteral("Historial no guardado (%1): %2")
               .arg(m_model->historyKeeper()->location().describe(), error.detail));
    if (tellUser)
        vexa::ui::showInformation(this, tr("This reading could not be kept in the test history: %1\r\n"
                                           "It can still be reported and printed as usual.")
                                            .arg(error.message));
}
