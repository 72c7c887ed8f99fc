// Test history: every completed reading is kept; "History" and Ctrl+H open the history window.
#include "Main_2751K.h"

#include "HistoryForm.h"
#include "history/HistoryKeeper.h"
#include "readings/Compression.h"
#include "readings/CurveDownload.h"
#include "settings/Settings.h"
#include "ui/Dialogs.h"
#include "ui/LogMemo.h"

#include <QCoreApplication>
#include <QShortcut>


using namespace vexa::history;

void TForm1::setupHistory()
{
    const vexa::settings::Settings settings = vexa::settings::loadStartupSettings(m_options.settingsFile, nullptr, false);
    HistoryDatabase = settings.historyDatabase;
    CompressionWarnPercent = settings.compressionWarnPercent;
    // Left of "Home", where the window has no control.
    btnHistory = new QPushButton(QStringLiteral("History"), this);
    btnHistory->setObjectName(QStringLiteral("btnHistory"));
    btnHistory->setGeometry(8, 448, 121, 25);
    btnHistory->setToolTip(QStringLiteral("Kept tests (Ctrl+H)"));
    connect(btnHistory, &QPushButton::clicked, this, &TForm1::btnHistoryClick);
    auto* shortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+H")), this);
    connect(shortcut, &QShortcut::activated, this, &TForm1::btnHistoryClick);

    // Test windows keep nothing in the user's own data folder unless told where.
    const bool isProgram = QCoreApplication::applicationName() == QLatin1String("Vexa_2751K");
    if (HistoryDatabase.isEmpty() && !isProgram) {
        btnHistory->setEnabled(false);
        return;
    }
    HistoryKeeper = new vexa::history::HistoryKeeper(StoreLocation::fromSetting(HistoryDatabase), this);
    connect(HistoryKeeper, &HistoryKeeper::failed, this, &TForm1::HistoryKeeperFailed);
    connect(HistoryKeeper, &HistoryKeeper::kept, this, [this](qint64 id) {
        addLog(QStringLiteral("Guardado en el historial: %1").arg(id));
        if (HistoryWindow)
            HistoryWindow->testKept(id);
    });
}

void TForm1::btnHistoryClick()
{
    if (!HistoryKeeper)
        return;
    if (!HistoryWindow) {
        HistoryWindow = new HistoryForm(HistoryKeeper->location(), makerAddressText(), CompressionWarnPercent, this);
        HistoryWindow->setWindowIcon(windowIcon());
    } else if (!HistoryWindow->isVisible()) {
        HistoryWindow->reload();
    }
    HistoryWindow->show();
    HistoryWindow->raise();
    HistoryWindow->activateWindow();
}

void TForm1::keepCompression(vexa::measurements::CompressionKind kind, const std::array<double, 6>& values)
{
    if (!HistoryKeeper)
        return;
    HistoryKeeper->keep(keptReading(vexa::measurements::testInfo(kind).kind, values, DeviceFirmwareVersion, ProgramVersion));
}

void TForm1::keepCurve(vexa::measurements::CurveTest test)
{
    if (!HistoryKeeper)
        return;
    const TestKind kind = vexa::measurements::testInfo(test).kind;
    // Every sample of the curve, in order.
    const QList<double>& values = CurveState->curveValues();
    HistoryKeeper->keep(keptReading(kind, std::span(values.constData(), size_t(values.size())), DeviceFirmwareVersion,
                                    ProgramVersion));
}

void TForm1::HistoryKeeperFailed(const StoreError& error, bool tellUser)
{
    addLog(QStringLiteral("Historial no guardado (%1): %2").arg(HistoryKeeper->location().describe(), error.detail));
    if (tellUser)
        vexa::ui::showInformation(this, QStringLiteral("This reading could not be kept in the test history: %1\r\n"
                                                       "It can still be reported and printed as usual.")
                                            .arg(error.message));
}
