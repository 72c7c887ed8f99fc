// Test history: every completed reading is kept; "History" and Ctrl+H open the history window.
#include "Main_2751K.h"

#include "HistoryForm.h"
#include "history/HistoryKeeper.h"
#include "measurements/Compression.h"
#include "measurements/CurveDownload.h"
#include "settings/Settings.h"
#include "ui/Dialogs.h"
#include "ui/LogMemo.h"

#include <QCoreApplication>
#include <QShortcut>

#include <cmath>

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

namespace {

KeptTest newKeptTest(TestKind kind, qint32 firmware)
{
    KeptTest t;
    t.kind = kind;
    t.takenUtc = QDateTime::currentDateTimeUtc();
    t.firmwareVersion = firmware;
    t.programVersion = TForm1::ProgramVersion;
    return t;
}

} // namespace

void TForm1::keepCompression(vexa::measurements::CompressionKind kind, const std::array<double, 6>& values)
{
    if (!HistoryKeeper)
        return;
    KeptTest t = newKeptTest(kind == vexa::measurements::CompressionKind::Diesel ? TestKind::Diesel : TestKind::Petrol,
                             DeviceFirmwareVersion);
    // The values are the tester's tenths divided by ten: back to the integers it sent.
    for (size_t n = 0; n < values.size(); ++n)
        t.cylinderTenths[n] = qint32(std::lround(values[n] * 10));
    HistoryKeeper->keep(std::move(t));
}

void TForm1::keepCurve(vexa::measurements::CurveTest test)
{
    using vexa::measurements::CurveTest;
    if (!HistoryKeeper)
        return;
    const TestKind kind = test == CurveTest::HP      ? TestKind::HighPressure
                          : test == CurveTest::Turbo ? TestKind::Turbo
                          : test == CurveTest::FSI   ? TestKind::FSI
                                                     : TestKind::TDI;
    KeptTest t = newKeptTest(kind, DeviceFirmwareVersion);
    // Every point the chart shows, in order; tenths for FSI and TDI as the tester sent them.
    const QList<QPointF>& points = CurveState->curvePoints();
    const double scale = sampleScale(kind) < 1 ? 10.0 : 1.0;
    t.samples.reserve(points.size());
    for (const QPointF& p : points)
        t.samples.append(qint32(std::lround(p.y() * scale)));
    HistoryKeeper->keep(std::move(t));
}

void TForm1::HistoryKeeperFailed(const StoreError& error, bool tellUser)
{
    addLog(QStringLiteral("Historial no guardado (%1): %2").arg(HistoryKeeper->location().describe(), error.detail));
    if (tellUser)
        vexa::ui::showInformation(this, QStringLiteral("This reading could not be kept in the test history: %1\r\n"
                                                       "It can still be reported and printed as usual.")
                                            .arg(error.message));
}
