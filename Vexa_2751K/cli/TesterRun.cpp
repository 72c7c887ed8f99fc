/*
 * Runs one job at a time against the tester for the command line. connectTester, read and eeprom
 * each start a request on the session and spin m_loop until a session callback calls finish, whose
 * exit code becomes the job's result. m_job tells the callbacks which job is waiting, and finish
 * resets it to None so that late reports are ignored. connectTester must run first, since it
 * creates the link and the session the other jobs use. Ctrl+C either requests a stop and lets
 * replyHandled finish once the tester is idle, or ends the wait at once. A stall timer ends any
 * wait that no other event can end.
 */
#include "TesterRun.h"

#include "hid/DeviceAccess.h"
#include "tester/Protocol.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>

namespace vexa::cli {

using namespace vexa::measurements;

namespace {
// The log lines also go to this file when the command was given --log-file (as the window's).
QFile* g_logFile = nullptr;

// How long a wait that nothing can end any more still waits for a late answer.
constexpr int kStallGraceMs = 2000;
} // namespace

// The caller keeps ownership of the file and must clear the pointer before destroying it.
void setLogFile(QFile* file) { g_logFile = file; }

TesterRun::TesterRun()
{
    m_stallTimer.setSingleShot(true);
    // A single shot of kStallGraceMs. The message shows 2000 / 1000 = 2 seconds using integer
    // division.
    m_stallTimer.setInterval(kStallGraceMs);
    connect(&m_stallTimer, &QTimer::timeout, this, [this] {
        finish(Failed, QStringLiteral("No data has been received! Select USB>PC function in 2751K (the tester sent "
                                      "a report that did not answer the request, then nothing for %1 seconds)")
                           .arg(kStallGraceMs / 1000));
    });
}

TesterRun::~TesterRun()
{
    // The session writes through the link: it goes first.
    m_session.reset();
    // m_link is a raw pointer owned by this object and created in connectTester.
    delete m_link;
}

int TesterRun::connectTester()
{
    m_link = new vexa::link::TesterLink(vexa::link::Mode::Normal);
    // The session reports back through this object's SessionHost callbacks and sends its requests
    // over m_link.
    m_session = std::make_unique<vexa::session::TesterSession>(static_cast<vexa::session::SessionHost&>(*this), m_link);
    QString refusal;
    bool bootloader = false;
    // These lambdas capture locals by reference. They are disconnected right after lookForTester,
    // before refusal and bootloader go out of scope.
    connect(m_link, &vexa::link::TesterLink::openFailed, this, [&refusal](const vexa::hid::HidDevice* d) {
        const auto access = vexa::link::accessCheck(d->openError());
        refusal = QCoreApplication::translate("vexa2751k", "the tester at %1 cannot be opened: %2; fix: %3")
                      .arg(QString::fromStdString(d->info().key), access.reason, access.fix);
    });
    connect(m_link, &vexa::link::TesterLink::noTester, this,
            [&bootloader](const vexa::link::Presence& presence) { bootloader = presence.bootloader; });
    m_link->lookForTester();
    disconnect(m_link, nullptr, this, nullptr);
    // Only one error line is printed, in order of priority: a tester that could not be opened,
    // then a tester in bootloader mode, then no tester at all.
    if (!m_link->held()) {
        if (!refusal.isEmpty())
            error(refusal);
        else if (bootloader)
            error(QStringLiteral("the tester is in bootloader mode: it only takes firmware ('vexa2751k flash "
                                 "FILE'); turn it off and on normally to read it"));
        else
            error(QCoreApplication::translate("vexa2751k", "no tester found: plug the 2751K in, turn it on and select USB>PC"));
        return Failed;
    }
    // Only the held tester's leaving matters from now on.
    connect(m_link, &vexa::link::TesterLink::devicesChanged, this, [this] {
        if (m_link->device())
            m_link->lookForTester();
    });
    connect(m_link, &vexa::link::TesterLink::testerLost, this, &TesterRun::testerLost);
    log(QStringLiteral("Vexa tester detected ..."));
    watchInterrupt(this, [this] { interrupted(); });
    // The version query is the first job. The wait ends in versionRead, versionMissing,
    // replyUnreadable or noReply.
    m_job = Job::Version;
    m_session->queryVersion();
    m_waiting = true;
    const int code = m_loop.exec();
    m_waiting = false;
    return code;
}

// Every end of a wait goes through here. It closes the progress bar, prints the error once, clears
// the job and stops both the stall timer and the session's reply timers.
void TesterRun::finish(int exitCode, const QString& errorText)
{
    if (m_progress)
        m_progress->finish();
    if (!errorText.isEmpty())
        error(errorText);
    m_job = Job::None;
    m_stallTimer.stop();
    m_session->stopReplyTimers();
    // The loop is exited only while a job waits in exec, so a finish outside a wait does not end a
    // later one.
    if (m_waiting)
        m_loop.exit(exitCode);
}

void TesterRun::log(const QString& line)
{
    if (g_logFile) {
        g_logFile->write(line.toUtf8());
        g_logFile->write("\n");
        g_logFile->flush();
    }
}

void TesterRun::versionRead(qint32 version)
{
    // The version itself is kept by the session, and read() takes the firmware number from it.
    m_versionKnown = true;
    if (m_job == Job::Version)
        finish(Ok);
    (void)version;
}

void TesterRun::versionMissing()
{
    status(QStringLiteral("the tester did not answer the version query: it counts as firmware 11 (turbo, FSI and "
                          "TDI need 12)"));
    // A missing version does not fail the connection, so readings still go on.
    if (m_job == Job::Version)
        finish(Ok);
}

void TesterRun::noReply()
{
    finish(Failed, QCoreApplication::translate("vexa2751k", "No data has been received! Select USB>PC function in 2751K"));
}

void TesterRun::replyUnreadable(const QString& message)
{
    if (m_job == Job::Version) {
        finish(Ok); // as the window: the version stays unknown, readings go on
        return;
    }
    // During a reading or dump, an unreadable reply fails the job and its message is logged in
    // printable form.
    finish(Failed, QCoreApplication::translate("vexa2751k", "the tester sent a reply that could not be read: \"%1\"").arg(vexa::tester::printableLogLine(message.trimmed())));
}

int TesterRun::read(Reading& reading)
{
    const TestInfo& test = testInfo(reading.kind);
    // The firmware is recorded before the request, so the reading carries it even when the
    // firmware refuses the test.
    reading.firmware = m_session->deviceFirmwareVersion();
    if (interruptRequested()) {
        error(QCoreApplication::translate("vexa2751k", "interrupted before the reading was asked for; nothing was changed on the tester"));
        return Failed;
    }
    m_reading = &reading;
    m_job = Job::Reading;
    // A refused start returns before the loop is entered, so no wait begins.
    if (m_session->startReading(test) == vexa::session::TesterSession::ReadStart::Refused) {
        error(QStringLiteral("Option not available, 2751K firmware must be updated to enable this function. "
                             "(the tester has firmware %1, this test needs %2)")
                  .arg(m_session->deviceFirmwareVersion())
                  .arg(kCurveFirmware));
        return Failed;
    }
    m_waiting = true;
    const int code = m_loop.exec();
    m_waiting = false;
    return code;
}

void TesterRun::compressionRead(CompressionKind kind, const QString& message, int readable)
{
    // Reports that arrive outside a reading, or with fewer than kCylinders readable fields, are
    // ignored.
    if (m_job != Job::Reading || readable < kCylinders || !m_reading)
        return; // an unreadable field: replyUnreadable follows
    const std::array<double, 6>& values = m_session->compressionValues(kind);
    m_reading->message = message;
    // The log lines are rebuilt from the message, so the reading holds only this report's lines.
    m_reading->logLines.clear();
    for (const QString& line : compressionLogLines(message, kind))
        m_reading->logLines.append(vexa::tester::printableLogLine(line)); // printed as the log has them
    m_reading->values.assign(values.begin(), values.end());
    finish(Ok);
}

void TesterRun::noCurveData() { finish(Failed, QCoreApplication::translate("vexa2751k", "No data available ! (the tester holds no such curve)")); }

void TesterRun::curveStarted(CurveTest)
{
    // The progress bar starts with the curve's first report and shows "0/lastIndex".
    m_progress = std::make_unique<Progress>(QStringLiteral("downloading"));
    m_progress->set(0, QStringLiteral("0/%1").arg(m_session->curve().lastIndex()));
}

void TesterRun::curveSample(const CurveDownload::SampleResult& result)
{
    m_lastSample = result.index;
    // After an interrupt the bar has already been finished, so later samples no longer draw it.
    if (m_progress && !m_interrupted)
        m_progress->set(result.percent, QStringLiteral("%1/%2").arg(result.index).arg(m_session->curve().lastIndex()));
    // Only the report that completes the curve copies the values and ends the wait.
    if (!result.complete || !m_reading)
        return;
    // The curve as the window plots and keeps it: the samples that arrived, none made up.
    const QList<double>& curve = m_session->curve().curveValues();
    m_reading->values.assign(curve.begin(), curve.end());
    finish(Ok);
}

void TesterRun::curveGivenUp(const QString& cause)
{
    finish(Failed, QStringLiteral("the curve download has stopped: %1; select USB>PC function in 2751K and read "
                                  "the data again")
                       .arg(cause));
}

int TesterRun::eeprom(QStringList& lines)
{
    if (interruptRequested()) {
        error(QCoreApplication::translate("vexa2751k", "interrupted before the EEPROM dump was asked for; nothing was changed on the tester"));
        return Failed;
    }
    // The dump lands in the caller's list through this pointer when eepromRead arrives.
    m_eepromLines = &lines;
    m_job = Job::Eeprom;
    status(QCoreApplication::translate("vexa2751k", "reading the EEPROM (addresses 0 to %1) ...").arg(vexa::tester::EepromDump::kLastAddress));
    m_session->readEeprom();
    m_waiting = true;
    const int code = m_loop.exec();
    m_waiting = false;
    return code;
}

void TesterRun::eepromRead(const QStringList& lines)
{
    if (m_eepromLines)
        *m_eepromLines = lines;
    finish(Ok);
}

void TesterRun::interrupted()
{
    // A second Ctrl+C, or one that arrives while no job waits, is ignored.
    if (m_interrupted || m_job == Job::None)
        return;
    m_interrupted = true;
    // While a curve or dump transfer is running, the stop is requested and the run keeps waiting.
    // replyHandled ends the wait once the session reports the transfer has stopped.
    if (m_session->curve().running() || m_session->eepromRunning()) {
        // A request is out: its reply is awaited so that the tester ends idle, then nothing more goes.
        m_session->requestStop();
        if (m_progress)
            m_progress->finish();
        status(QCoreApplication::translate("vexa2751k", "stopping at the tester's next report ..."));
        return;
    }
    finish(Failed, QStringLiteral("interrupted while waiting for the tester's reply; nothing was changed on the "
                                  "tester"));
}

void TesterRun::replyHandled()
{
    // Every handled reply re-evaluates the stall timer before checking for an interrupted job.
    watchForStall();
    if (!m_interrupted || m_job == Job::None)
        return;
    // An interrupted job ends only once its transfer has stopped. For example, a stop after sample
    // 120 of 500 reports "after sample 120 of 500".
    if (m_job == Job::Reading && !m_session->curve().running()) {
        finish(Failed, QStringLiteral("interrupted: the download stopped after sample %1 of %2; no request is "
                                      "outstanding and the tester is unchanged (still in USB>PC): read again to "
                                      "start over")
                           .arg(m_lastSample)
                           .arg(m_session->curve().lastIndex()));
    } else if (m_job == Job::Eeprom && !m_session->eepromRunning()) {
        // The address is read from the session's last command text, and 0 is used when that field
        // cannot be read.
        const auto address = vexa::tester::readNumericField(m_session->commandText(), 12, 5);
        finish(Failed, QStringLiteral("interrupted: the EEPROM dump stopped at address %1 of %2; no request is "
                                      "outstanding and nothing was written to the tester")
                           .arg(address.value_or(0))
                           .arg(vexa::tester::EepromDump::kLastAddress));
    }
}

void TesterRun::watchForStall()
{
    const vexa::session::TesterSession& session = *m_session;
    // A running reply timer, a running curve or a deferral will each end the wait by itself, so
    // the stall timer is needed only when none of them is active.
    const bool waitCanEnd = session.timer1().enabled() || session.timer2().enabled() || session.curve().running() ||
                            session.deferring();
    if (m_job == Job::None || waitCanEnd) {
        m_stallTimer.stop();
        return;
    }
    // Not restarted by further reports that answer nothing either.
    if (!m_stallTimer.isActive())
        m_stallTimer.start();
}

void TesterRun::testerLost()
{
    QString what;
    // The text names where the loss happened: in a running download with its last sample, or in
    // the EEPROM dump.
    if (m_job == Job::Reading && m_session->curve().running())
        what = QCoreApplication::translate("vexa2751k", " during the download (after sample %1 of %2)")
                   .arg(m_lastSample)
                   .arg(m_session->curve().lastIndex());
    else if (m_job == Job::Eeprom)
        what = QCoreApplication::translate("vexa2751k", " during the EEPROM dump");
    // The session is told of the loss before finish stops its timers and ends the wait.
    m_session->testerLost();
    finish(Failed, QCoreApplication::translate("vexa2751k", "the tester was unplugged%1; plug it in again and repeat").arg(what));
}

} // namespace vexa::cli
