#include "TesterSession.h"

#include "tester/Protocol.h"

#include <algorithm>

namespace vexa::session {

using namespace vexa::measurements;
using vexa::tester::Tag;

bool isBootloader(const vexa::hid::HidDevice* device)
{
    return device && device->productName() == QLatin1String(kBootloaderProduct);
}

TesterSession::TesterSession(SessionHost& host, QObject* parent) : QObject(parent), m_host(host)
{
    Timer1.setHandler([this] { Timer1Timer(); });
    Timer2.setHandler([this] { Timer2Timer(); });
    CurveState = new CurveDownload(this);
    connect(CurveState, &CurveDownload::gaveUp, this, &TesterSession::curveGaveUp);
    m_drainTimer.setSingleShot(true);
    connect(&m_drainTimer, &QTimer::timeout, this, [this] {
        m_host.log(QStringLiteral("Sin respuesta a la petición anterior"));
        sendDeferred();
    });
}

void TesterSession::SendCommand()
{
    OutputReport.setCommand(CommandText);
    if (!testerHeld())
        return;
    // The device's output report length, capped at our 65-byte buffer.
    const int length = std::min<int>(TesterDevice->outputReportLength(), int(vexa::tester::OutputReport::kSize));
    if (length > 0)
        TesterDevice->writeReport(OutputReport.data(), size_t(length));
}

void TesterSession::queryVersion()
{
    CommandText = QStringLiteral("2751K_VERS|");
    Timer2.start();
    SendCommand();
}

TesterSession::ReadStart TesterSession::startReading(const ReadingChoice& choice)
{
    if (readingRefused(choice, DeviceFirmwareVersion))
        return ReadStart::Refused;
    m_stopRequested = false;
    const QString request = QLatin1String(choice.request);
    const bool inFlight = CurveState->running();
    if (inFlight)
        endDownload(QStringLiteral("Descarga interrumpida por una nueva lectura"));
    CurveState->clearPoints();
    if (inFlight || m_deferred) {
        // The ended download's request is still out: its reply comes first, as a stray.
        m_deferred = request;
        if (!m_drainTimer.isActive())
            m_drainTimer.start(CurveState->giveUpInterval());
        return ReadStart::Deferred;
    }
    CommandText = request;
    Timer1.start();
    SendCommand();
    return ReadStart::Sent;
}

void TesterSession::sendDeferred()
{
    m_drainTimer.stop();
    if (!m_deferred)
        return;
    CommandText = *m_deferred;
    m_deferred.reset();
    Timer1.start();
    SendCommand();
}

void TesterSession::readEeprom()
{
    m_stopRequested = false;
    m_eepromRunning = true;
    CommandText = vexa::tester::EepromDump::firstRequest();
    Timer1.start();
    SendCommand();
}

void TesterSession::HidContDeviceData(const QByteArray& data)
{
    dispatch(vexa::tester::messageFromBytes(reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size())));
}

void TesterSession::dispatch(const QString& message)
{
    Timer1.stop();
    m_host.log(message);
    m_notedThisReply = false;
    const bool downloading = CurveState->running();
    const quint64 revision = CurveState->pointsRevision();
    const auto tag = vexa::tester::matchTag(message);
    if (tag) {
        switch (*tag) {
        case Tag::VERS: {
            Timer2.stop();
            const auto version = vexa::tester::readNumericField(message, 12, 3);
            if (!version) {
                unreadable(message);
                break;
            }
            DeviceFirmwareVersion = *version;
            m_host.versionRead(DeviceFirmwareVersion);
            if (ServerFirmwareVersion > DeviceFirmwareVersion) {
                m_host.log(QStringLiteral("Actualizar 2751K !!!!"));
                m_host.updateDue();
            }
            break;
        }
        case Tag::COMG: GestionCompGasolina(message); break;
        case Tag::COMD: GestionCompDiesel(message); break;
        case Tag::GAMX: NumDatosHP(message); break;
        case Tag::GTMX: NumDatosTurbo(message); break;
        case Tag::GFMX: NumDatosFSI(message); break;
        case Tag::GDMX: NumDatosTDI(message); break;
        case Tag::EEPR: handleEeprom(message); break;
        case Tag::GAVA:
        case Tag::GTVA:
        case Tag::GFVA:
        case Tag::GDVA: SampleReply(message); break;
        }
    }
    // A reply during a download that added nothing to it: the give-up names it as the cause.
    if (downloading && CurveState->running() && CurveState->pointsRevision() == revision)
        noteUnusable(QStringLiteral("\"%1\"").arg(message.left(21).trimmed()));
    // Any reply answers the request of an ended download: the waiting request may go now.
    if (m_deferred)
        sendDeferred();
    m_host.replyHandled();
}

void TesterSession::unreadable(const QString& message)
{
    m_host.log(QStringLiteral("Respuesta ilegible: ") + message);
    m_eepromRunning = false;
    m_host.replyUnreadable(message);
}

void TesterSession::Timer1Timer()
{
    Timer1.stop();
    m_eepromRunning = false;
    m_host.noReply();
}

void TesterSession::Timer2Timer()
{
    Timer2.stop();
    DeviceFirmwareVersion = 11;
    m_host.versionMissing();
}

void TesterSession::GestionCompGasolina(const QString& message) { handleCompression(message, CompressionKind::Petrol); }

void TesterSession::GestionCompDiesel(const QString& message) { handleCompression(message, CompressionKind::Diesel); }

void TesterSession::handleCompression(const QString& message, CompressionKind kind)
{
    for (const QString& line : compressionLogLines(message, kind))
        m_host.log(line);
    std::array<double, 6>& values = kind == CompressionKind::Petrol ? PetrolValues : DieselValues;
    int readable = 0;
    for (int n = 1; n <= kCylinders; ++n) {
        const auto value = cylinderValue(message, n);
        if (!value)
            break;
        values[size_t(n - 1)] = *value;
        readable = n;
    }
    m_host.compressionRead(kind, message, readable);
    if (readable < kCylinders)
        unreadable(message); // what was done so far stays
}

void TesterSession::NumDatosHP(const QString& message) { handleCountReply(CurveTest::HP, message); }
void TesterSession::NumDatosTurbo(const QString& message) { handleCountReply(CurveTest::Turbo, message); }
void TesterSession::NumDatosFSI(const QString& message) { handleCountReply(CurveTest::FSI, message); }
void TesterSession::NumDatosTDI(const QString& message) { handleCountReply(CurveTest::TDI, message); }

void TesterSession::handleCountReply(CurveTest test, const QString& message)
{
    const auto result = CurveState->onCountReply(test, message);
    switch (result.kind) {
    case CurveDownload::CountResult::Kind::Unreadable:
        unreadable(message);
        return;
    case CurveDownload::CountResult::Kind::NoData:
        m_host.noCurveData();
        return;
    case CurveDownload::CountResult::Kind::Started:
        break;
    }
    m_unusable = 0;
    CommandText = result.firstRequest;
    m_host.curveStarted(test);
    SendCommand();
}

void TesterSession::SampleReply(const QString& message)
{
    const auto tag = vexa::tester::matchTag(message);
    const auto test = tag ? curveTestForSampleTag(*tag) : std::nullopt;
    if (!test)
        return;
    const bool wasRunning = CurveState->running();
    auto result = CurveState->onSampleReply(*test, message);
    using Kind = CurveDownload::SampleResult::Kind;
    switch (result.kind) {
    case Kind::Unreadable:
        if (wasRunning && !CurveState->running())
            m_host.curveEnded(); // the download ends here
        unreadable(message);
        return;
    case Kind::OutOfRange:
        m_host.log(QStringLiteral("Índice fuera de rango: %1 (último %2)").arg(result.index).arg(CurveState->lastIndex()));
        noteUnusable(QStringLiteral("sample %1 is outside 1 to %2").arg(result.index).arg(CurveState->lastIndex()));
        return;
    case Kind::NotRunning:
        m_host.log(QStringLiteral("Muestra sin descarga en curso: %1").arg(result.index));
        return;
    case Kind::Stored:
        break;
    }
    m_unusable = 0;
    if (result.nextRequest) {
        if (m_stopRequested) {
            // Stopped between two samples: nothing is outstanding, the tester waits idle.
            result.nextRequest.reset();
            endDownload(QStringLiteral("Descarga detenida en la muestra %1").arg(result.index));
            m_host.curveSample(result);
            return;
        }
        CommandText = *result.nextRequest;
        SendCommand();
        m_host.log(CurveState->lastIndexText());
    }
    m_host.curveSample(result);
}

void TesterSession::handleEeprom(const QString& message)
{
    const auto outcome = EepromTable.onReply(message);
    if (outcome.unreadable) {
        unreadable(message);
        return;
    }
    if (outcome.nextRequest) {
        if (m_stopRequested) {
            m_eepromRunning = false;
            m_host.log(QStringLiteral("Lectura de EEPROM detenida"));
            return;
        }
        CommandText = *outcome.nextRequest;
        Timer1.start();
        SendCommand();
    }
    for (const QString& line : outcome.lines)
        m_host.log(line);
    if (!outcome.lines.isEmpty()) {
        m_eepromRunning = false;
        m_host.eepromRead(outcome.lines);
    }
}

void TesterSession::noteUnusable(const QString& what)
{
    // Counted once per reply, with the first (most telling) description.
    if (m_notedThisReply)
        return;
    m_notedThisReply = true;
    ++m_unusable;
    m_lastUnusable = what;
}

void TesterSession::endDownload(const QString& logLine)
{
    CurveState->abandon();
    m_host.log(logLine);
    m_host.curveEnded();
}

void TesterSession::curveGaveUp()
{
    const QString cause = giveUpCause();
    m_host.log(m_unusable == 0 ? QStringLiteral("Descarga abandonada: sin respuesta del 2751K")
                               : QStringLiteral("Descarga abandonada: respuestas inservibles del 2751K (%1)")
                                     .arg(m_lastUnusable));
    m_unusable = 0;
    m_host.curveGivenUp(cause);
}

QString TesterSession::giveUpCause() const
{
    const int seconds = CurveDownload::kGiveUpMs / 1000;
    if (m_unusable == 0)
        return QStringLiteral("the tester did not answer for %1 seconds").arg(seconds);
    return QStringLiteral("for %1 seconds the tester sent only replies that could not be used (%2, the last: %3)")
        .arg(seconds)
        .arg(m_unusable == 1 ? QStringLiteral("1 reply") : QStringLiteral("%1 replies").arg(m_unusable))
        .arg(m_lastUnusable);
}

} // namespace vexa::session
