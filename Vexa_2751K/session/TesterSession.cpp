/*
 * Runs the conversation with a tester over a link. A command's text is written as an output
 * report. Replies come back through the link's report sink, are turned into a message, and are
 * dispatched by tag to the version, compression, curve-count, sample and EEPROM handlers, which
 * pass results to the SessionHost. m_timer1 watches for replies to requests and m_timer2 for the
 * version reply. A CurveDownload object keeps the curve's points and running state. A new reading
 * asked for while an ended download's request is still out waits in m_deferred. It is sent on the
 * next reply or when the single-shot drain timer runs out.
 */
#include "TesterSession.h"

#include "tester/Protocol.h"

#include <algorithm>

namespace vexa::session {

using namespace vexa::measurements;
using vexa::tester::Tag;

// With a null link, no sink is installed and no reply reaches dispatch. The drain timer gives up
// waiting for the stray reply, logs that, and sends the deferred request anyway.
TesterSession::TesterSession(SessionHost& host, vexa::link::TesterLink* link, QObject* parent)
    : QObject(parent), m_host(host), m_link(link)
{
    if (m_link)
        m_link->setReportSink([this](const QByteArray& data) { reportArrived(data); });
    m_timer1.setHandler([this] { Timer1Timer(); });
    m_timer2.setHandler([this] { Timer2Timer(); });
    m_curve = new CurveDownload(this);
    connect(m_curve, &CurveDownload::gaveUp, this, &TesterSession::curveGaveUp);
    m_drainTimer.setSingleShot(true);
    connect(&m_drainTimer, &QTimer::timeout, this, [this] {
        log(QStringLiteral("Sin respuesta a la petición anterior"));
        sendDeferred();
    });
}

// The text goes into the output report even when nothing is sent. A reported length of zero or
// less writes nothing, and a longer one is cut to the buffer size.
void TesterSession::SendCommand()
{
    m_outputReport.setCommand(m_commandText);
    if (!testerHeld())
        return;
    // The device's output report length, capped at our 65-byte buffer.
    const int length = std::min<int>(m_link->outputReportLength(), int(vexa::tester::OutputReport::kSize));
    if (length > 0)
        m_link->writeReport(m_outputReport.data(), size_t(length));
}

// The version query is watched by m_timer2, not m_timer1. Its expiry therefore goes to
// Timer2Timer, which sets a fallback version.
void TesterSession::queryVersion()
{
    m_commandText = QStringLiteral("2751K_VERS|");
    m_timer2.start();
    SendCommand();
}

// A running download is ended and the points are cleared before deciding whether to send. If a
// request is already deferred, the new one replaces it. For example, two clicks during a download
// send only the second request. The drain timer is started only if idle, so repeated clicks do not
// push the wait back.
TesterSession::ReadStart TesterSession::startReading(const ReadingChoice& choice)
{
    if (readingRefused(choice, m_deviceFirmwareVersion))
        return ReadStart::Refused;
    m_stopRequested = false;
    const QString request = QLatin1String(choice.request);
    const bool inFlight = m_curve->running();
    if (inFlight)
        endDownload(QStringLiteral("Descarga interrumpida por una nueva lectura"));
    m_curve->clearPoints();
    if (inFlight || m_deferred) {
        // The ended download's request is still out: its reply comes first, as a stray.
        m_deferred = request;
        if (!m_drainTimer.isActive())
            m_drainTimer.start(m_curve->giveUpInterval());
        return ReadStart::Deferred;
    }
    m_commandText = request;
    m_timer1.start();
    SendCommand();
    return ReadStart::Sent;
}

// m_deferred is cleared before sending, so a reply to this request does not send it a second time.
void TesterSession::sendDeferred()
{
    m_drainTimer.stop();
    if (!m_deferred)
        return;
    m_commandText = *m_deferred;
    m_deferred.reset();
    m_timer1.start();
    SendCommand();
}

void TesterSession::readEeprom()
{
    m_stopRequested = false;
    m_eepromRunning = true;
    m_commandText = vexa::tester::EepromDump::firstRequest();
    m_timer1.start();
    SendCommand();
}

// Replaces any earlier callback. Only the latest caller hears the result.
void TesterSession::readEepromThen(std::function<void(std::optional<QStringList>)> done)
{
    m_eepromDone = std::move(done);
    readEeprom();
}

// std::exchange empties the callback before calling it. It therefore runs at most once, and a
// callback that starts another read can install a new one.
void TesterSession::eepromEnded(std::optional<QStringList> lines)
{
    if (auto done = std::exchange(m_eepromDone, nullptr))
        done(std::move(lines));
}

void TesterSession::stopReplyTimers()
{
    m_timer1.stop();
    m_timer2.stop();
}

void TesterSession::log(const QString& line) { m_host.log(vexa::tester::printableLogLine(line)); }

void TesterSession::testerLost() { m_curve->abandon(); }

void TesterSession::reportArrived(const QByteArray& data)
{
    dispatch(vexa::tester::messageFromBytes(reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size())));
}

// Any reply stops the reply timer. The running state and points revision are captured before the
// handler runs. Afterwards they show whether this reply added anything to a download. A message
// with no known tag still goes through those checks, the deferred send and replyHandled.
void TesterSession::dispatch(const QString& message)
{
    m_timer1.stop();
    log(message);
    m_notedThisReply = false;
    const bool downloading = m_curve->running();
    const quint64 revision = m_curve->pointsRevision();
    const auto tag = vexa::tester::matchTag(message);
    if (tag) {
        switch (*tag) {
        case Tag::VERS: {
            m_timer2.stop();
            const auto version = vexa::tester::readNumericField(message, 12, 3);
            // An unreadable version field leaves the stored version as it was.
            if (!version) {
                unreadable(message);
                break;
            }
            m_deviceFirmwareVersion = *version;
            m_host.versionRead(m_deviceFirmwareVersion);
            // The update notice is given only when the server's version is strictly newer.
            if (m_serverFirmwareVersion > m_deviceFirmwareVersion) {
                log(QStringLiteral("Actualizar 2751K !!!!"));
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
    if (downloading && m_curve->running() && m_curve->pointsRevision() == revision)
        noteUnusable(QStringLiteral("\"%1\"").arg(message.left(21).trimmed()));
    // Any reply answers the request of an ended download: the waiting request may go now.
    if (m_deferred)
        sendDeferred();
    m_host.replyHandled();
}

// Ends any EEPROM read with no result. The callback runs only if one was set.
void TesterSession::unreadable(const QString& message)
{
    log(QStringLiteral("Respuesta ilegible: ") + message);
    m_eepromRunning = false;
    m_host.replyUnreadable(message);
    eepromEnded(std::nullopt);
}

void TesterSession::Timer1Timer()
{
    m_timer1.stop();
    m_eepromRunning = false;
    m_host.noReply();
    eepromEnded(std::nullopt);
}

void TesterSession::Timer2Timer()
{
    m_timer2.stop();
    m_deviceFirmwareVersion = 11;
    m_host.versionMissing();
}

void TesterSession::GestionCompGasolina(const QString& message) { handleCompression(message, CompressionKind::Petrol); }

void TesterSession::GestionCompDiesel(const QString& message) { handleCompression(message, CompressionKind::Diesel); }

// Reading stops at the first cylinder that cannot be read. If cylinders 1 to 3 read and 4 does
// not, readable is 3: entries 0 to 2 take new values and the rest keep the previous reading's. The
// host is told 3, then the reply is reported unreadable.
void TesterSession::handleCompression(const QString& message, CompressionKind kind)
{
    for (const QString& line : compressionLogLines(message, kind))
        log(line);
    std::array<double, 6>& values = kind == CompressionKind::Petrol ? m_petrolValues : m_dieselValues;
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

// A started download clears the unusable count, so a give-up only names replies from this
// download.
void TesterSession::handleCountReply(CurveTest test, const QString& message)
{
    const auto result = m_curve->onCountReply(test, message);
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
    m_commandText = result.firstRequest;
    m_host.curveStarted(test);
    SendCommand();
}

// The sample's own tag picks the curve test. A tag that maps to no curve test is ignored silently.
void TesterSession::SampleReply(const QString& message)
{
    const auto tag = vexa::tester::matchTag(message);
    const auto test = tag ? curveTestForSampleTag(*tag) : std::nullopt;
    if (!test)
        return;
    const bool wasRunning = m_curve->running();
    auto result = m_curve->onSampleReply(*test, message);
    using Kind = CurveDownload::SampleResult::Kind;
    switch (result.kind) {
    case Kind::Unreadable:
        // If this reply is what ended the download, the host hears curveEnded before the
        // unreadable report.
        if (wasRunning && !m_curve->running())
            m_host.curveEnded(); // the download ends here
        unreadable(message);
        return;
    case Kind::OutOfRange:
        log(QStringLiteral("Índice fuera de rango: %1 (último %2)").arg(result.index).arg(m_curve->lastIndex()));
        noteUnusable(QStringLiteral("sample %1 is outside 1 to %2").arg(result.index).arg(m_curve->lastIndex()));
        return;
    case Kind::NotRunning:
        log(QStringLiteral("Muestra sin descarga en curso: %1").arg(result.index));
        return;
    case Kind::Stored:
        break;
    }
    m_unusable = 0;
    // No next request means that was the last sample. With a stop requested, the request is
    // dropped first, so the host's result shows nothing outstanding.
    if (result.nextRequest) {
        if (m_stopRequested) {
            // Stopped between two samples: nothing is outstanding, the tester waits idle.
            result.nextRequest.reset();
            endDownload(QStringLiteral("Descarga detenida en la muestra %1").arg(result.index));
            m_host.curveSample(result);
            return;
        }
        m_commandText = *result.nextRequest;
        SendCommand();
        log(m_curve->lastIndexText());
    }
    m_host.curveSample(result);
}

// The next request is sent before the lines are logged. Non-empty lines mark the end of the dump,
// which is handed to the host and to the waiting callback.
void TesterSession::handleEeprom(const QString& message)
{
    const auto outcome = m_eepromTable.onReply(message);
    if (outcome.unreadable) {
        unreadable(message);
        return;
    }
    if (outcome.nextRequest) {
        if (m_stopRequested) {
            m_eepromRunning = false;
            log(QStringLiteral("Lectura de EEPROM detenida"));
            eepromEnded(std::nullopt);
            return;
        }
        m_commandText = *outcome.nextRequest;
        m_timer1.start();
        SendCommand();
    }
    for (const QString& line : outcome.lines)
        log(line);
    if (!outcome.lines.isEmpty()) {
        m_eepromRunning = false;
        m_host.eepromRead(outcome.lines);
        eepromEnded(outcome.lines);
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

// The download is abandoned before the host is told, so the host sees it as no longer running.
void TesterSession::endDownload(const QString& logLine)
{
    m_curve->abandon();
    log(logLine);
    m_host.curveEnded();
}

// The cause is built before the count is reset, because giveUpCause reads m_unusable.
void TesterSession::curveGaveUp()
{
    const QString cause = giveUpCause();
    log(m_unusable == 0 ? QStringLiteral("Descarga abandonada: sin respuesta del 2751K")
                               : QStringLiteral("Descarga abandonada: respuestas inservibles del 2751K (%1)")
                                     .arg(m_lastUnusable));
    m_unusable = 0;
    m_host.curveGivenUp(cause);
}

// Integer division turns the limit into whole seconds, so 15000 ms and 15500 ms both read as 15.
// One unusable reply is written in the singular.
QString TesterSession::giveUpCause() const
{
    const int seconds = CurveDownload::kGiveUpMs / 1000;
    if (m_unusable == 0)
        return tr("the tester did not answer for %1 seconds").arg(seconds);
    return tr("for %1 seconds the tester sent only replies that could not be used (%2, the last: %3)")
        .arg(seconds)
        .arg(m_unusable == 1 ? tr("1 reply") : tr("%1 replies").arg(m_unusable))
        .arg(m_lastUnusable);
}

} // namespace vexa::session
