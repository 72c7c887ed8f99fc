#pragma once

// One tester link without widgets: the requests, the reply dispatch, the two no-reply timers,
// the version query and firmware gate, the compression readings, the curve downloads and the
// EEPROM dump. The window and the command line both drive it and show what it reports
// through their SessionHost; neither keeps a protocol of its own.

#include "link/TesterLink.h"
#include "readings/Compression.h"
#include "readings/CurveDownload.h"
#include "readings/Readings.h"
#include "tester/EepromDump.h"
#include "tester/OutputReport.h"
#include "tester/ReplyTimer.h"
#include "version/Version.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <array>
#include <functional>
#include <optional>

namespace vexa::session {

// The workstation's version (1.02 is 102), shown by the window and the command line.
inline constexpr int kProgramVersion = vexa::kVersionNumber;

using measurements::CompressionKind;
using measurements::CurveDownload;
using measurements::CurveTest;

// What the session tells the program around it. Each call comes after the session has done its
// own part (state, log lines, follow-up requests).
class SessionHost {
public:
    virtual ~SessionHost() = default;
    virtual void log(const QString& line) = 0;
    // No reply within Timer1's interval to a reading or EEPROM request.
    virtual void noReply() = 0;
    // No version reply within Timer2's interval: the tester now counts as firmware 11.
    virtual void versionMissing() = 0;
    virtual void versionRead(qint32 /*version*/) {}
    // The server's firmware is newer than the tester's (logged "Actualizar 2751K !!!!").
    virtual void updateDue() = 0;
    // A numeric field did not convert (logged); the handling of the message ended there.
    virtual void replyUnreadable(const QString& message) = 0;
    // A compression reply: the first `readable` cylinders are in the value array (6 when whole;
    // fewer means the next one did not convert and replyUnreadable follows).
    virtual void compressionRead(CompressionKind kind, const QString& message, int readable) = 0;
    // A count reply of fewer than two samples.
    virtual void noCurveData() = 0;
    // A count reply started a download; its first sample request follows this call.
    virtual void curveStarted(CurveTest test) = 0;
    // A sample was stored (its follow-up already sent); result.complete ends the download.
    virtual void curveSample(const CurveDownload::SampleResult& result) = 0;
    // A running download ended without completing (unreadable sample, stop, new reading).
    virtual void curveEnded() = 0;
    // The download gave up; `cause` says why in plain words ("the tester did not answer for 2 seconds").
    virtual void curveGivenUp(const QString& cause) = 0;
    // The last EEPROM reply: the whole table, as logged.
    virtual void eepromRead(const QStringList& lines) = 0;
    // After every message from the tester, once its handling is over.
    virtual void replyHandled() {}
};

class TesterSession : public QObject {
    Q_OBJECT
public:
    // link null: nothing is written (a session fed by hand); else the session writes to the
    // link's tester and the link hands it every input report.
    explicit TesterSession(SessionHost& host, vexa::link::TesterLink* link = nullptr, QObject* parent = nullptr);

    // --- state, read only ---
    const vexa::tester::OutputReport& outputReport() const { return m_outputReport; }
    const QString& commandText() const { return m_commandText; }
    qint32 deviceFirmwareVersion() const { return m_deviceFirmwareVersion; }
    qint32 serverFirmwareVersion() const { return m_serverFirmwareVersion; }
    // The update check's answer: a newer firmware than the tester's calls for an update.
    void setServerFirmwareVersion(qint32 version) { m_serverFirmwareVersion = version; }
    const vexa::tester::ReplyTimer& timer1() const { return m_timer1; }
    const vexa::tester::ReplyTimer& timer2() const { return m_timer2; }
    // Neither no-reply timer runs any more (a front end that has stopped waiting).
    void stopReplyTimers();
    const vexa::tester::EepromDump& eepromTable() const { return m_eepromTable; }
    const CurveDownload& curve() const { return *m_curve; }
    // How long a download waits for a usable reply before giving up.
    void setGiveUpInterval(int ms) { m_curve->setGiveUpInterval(ms); }
    // The six cylinder values (bar) of the last petrol or diesel reply.
    const std::array<double, 6>& compressionValues(CompressionKind kind) const
    {
        return kind == CompressionKind::Petrol ? m_petrolValues : m_dieselValues;
    }

    bool testerHeld() const { return m_link && m_link->held(); }

    // Copies CommandText into the output report and writes it when a tester is held.
    void SendCommand();
    // On check-out: "2751K_VERS|" with Timer2 running.
    void queryVersion();

    enum class ReadStart { Sent, Deferred, Refused };
    // "Read data" for one choice: the firmware gate, then the request with Timer1. A curve
    // download still running is ended first; its request in flight is awaited (its reply
    // ignored as stray, or the give-up interval passes) before the new request goes out, so
    // at most one request is ever outstanding.
    ReadStart startReading(const measurements::ReadingChoice& choice);
    // "Read EEPROM": the first address request with Timer1.
    void readEeprom();
    // A dump whose end DONE hears of: the dump's lines, or nothing when it stopped short (no
    // reply, an unreadable one, a stop).
    void readEepromThen(std::function<void(std::optional<QStringList>)> done);
    // Stops the chain that runs (curve or EEPROM) at the next reply: no follow-up goes out.
    void requestStop() { m_stopRequested = true; }
    bool stopRequested() const { return m_stopRequested; }
    // A request is waiting for the in-flight reply of an ended download.
    bool deferring() const { return m_deferred.has_value(); }
    bool eepromRunning() const { return m_eepromRunning; }
    // No request waits for its reply and no chain (curve, EEPROM) runs.
    bool idle() const { return !m_eepromRunning && !m_timer1.enabled() && !m_curve->running() && !m_deferred; }

    // One input report's data bytes: the message string, Timer1 stopped, logged, dispatched.
    void reportArrived(const QByteArray& data);
    // The tester went away: a download that ran is dropped without a reply.
    void testerLost();
    void dispatch(const QString& message);

    // The reply handlers (by tag).
    void GestionCompGasolina(const QString& message);
    void GestionCompDiesel(const QString& message);
    void NumDatosHP(const QString& message);
    void NumDatosTurbo(const QString& message);
    void NumDatosFSI(const QString& message);
    void NumDatosTDI(const QString& message);
    void SampleReply(const QString& message);

    void Timer1Timer();
    void Timer2Timer();

    // The words of the give-up message for what arrived since the latest sample request.
    QString giveUpCause() const;

private:
    // Every line of the session goes to the host's log through here, written printable.
    void log(const QString& line);
    void handleCompression(const QString& message, CompressionKind kind);
    void handleCountReply(CurveTest test, const QString& message);
    void handleEeprom(const QString& message);
    void eepromEnded(std::optional<QStringList> lines);
    void unreadable(const QString& message);
    void noteUnusable(const QString& what); // a reply during a download that added no sample
    void endDownload(const QString& logLine);
    void sendDeferred();
    void curveGaveUp();

    SessionHost& m_host;
    vexa::link::TesterLink* m_link;
    vexa::tester::OutputReport m_outputReport;
    QString m_commandText;
    qint32 m_deviceFirmwareVersion = 9999;
    qint32 m_serverFirmwareVersion = 0;
    vexa::tester::ReplyTimer m_timer1;
    vexa::tester::ReplyTimer m_timer2;
    vexa::tester::EepromDump m_eepromTable;
    CurveDownload* m_curve = nullptr;
    std::array<double, 6> m_petrolValues{};
    std::array<double, 6> m_dieselValues{};
    std::optional<QString> m_deferred; // the request of the new reading, waiting
    QTimer m_drainTimer;               // the longest wait for the in-flight reply
    bool m_stopRequested = false;
    bool m_eepromRunning = false;
    std::function<void(std::optional<QStringList>)> m_eepromDone;
    int m_unusable = 0;                // replies since the latest sample request that added nothing
    QString m_lastUnusable;
    bool m_notedThisReply = false;
};

} // namespace vexa::session
