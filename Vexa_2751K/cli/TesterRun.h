#pragma once

// A tester in normal mode, checked out for one command (read or eeprom): the session drives
// the protocol, this object turns what it reports into output and an exit status.

#include "Cli.h"

#include "history/HistoryDiagnosis.h"
#include "session/TesterSession.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonObject>
#include <QTimer>

#include <memory>
#include <vector>

namespace vexa::cli {

// What one reading gave, for the text, CSV, JSON and PDF outputs.
struct Reading {
    vexa::measurements::TestKind kind = vexa::measurements::TestKind::Petrol; // its name and unit: the catalogue's
    QString message;      // compression: the tester's reply
    QStringList logLines; // compression: the lines the window logs
    std::vector<double> values; // compression: six cylinders; curve: the samples
    qint32 firmware = 0;
};

// The outputs of a reading (read, history show).
QString unitOf(const Reading& reading);
double peakOf(const Reading& reading);
// The JSON object of the reading: test, unit, firmware, values, measures and verdict.
QJsonObject readingJson(const Reading& reading, const vexa::history::TestDiagnosis& diagnosis);
// For the person at the terminal: the measures, the verdict, one line per finding, the hints.
QStringList judgementLines(const Reading& reading, const vexa::history::TestDiagnosis& diagnosis);

// --log-file: every log line of the runs that follow also goes to `file` (null: none).
void setLogFile(QFile* file);

class TesterRun : public QObject, private vexa::session::SessionHost {
public:
    TesterRun();
    ~TesterRun() override;

    // Finds, checks and checks out the tester, then asks its version. Ok, or the exit status.
    int connectTester();
    // Reads reading.kind. Ok with `reading` filled, or the exit status.
    int read(Reading& reading);
    // The EEPROM dump's lines. Ok, or the exit status.
    int eeprom(QStringList& lines);

    vexa::session::TesterSession& session() { return *m_session; }

private:
    void log(const QString& line) override;
    void noReply() override;
    void versionMissing() override;
    void versionRead(qint32 version) override;
    void updateDue() override {}
    void replyUnreadable(const QString& message) override;
    void compressionRead(vexa::measurements::CompressionKind kind, const QString& message, int readable) override;
    void noCurveData() override;
    void curveStarted(vexa::measurements::CurveTest test) override;
    void curveSample(const vexa::measurements::CurveDownload::SampleResult& result) override;
    void curveEnded() override {}
    void curveGivenUp(const QString& cause) override;
    void eepromRead(const QStringList& lines) override;
    void replyHandled() override;

    void finish(int exitCode, const QString& errorText = {});
    void interrupted();
    void testerLost();
    // Nothing of the session can end the wait any more (a report that answered nothing stopped
    // the no-reply timer): the wait ends after a grace time, for a late answer.
    void watchForStall();

    vexa::link::TesterLink* m_link = nullptr;
    std::unique_ptr<vexa::session::TesterSession> m_session;
    QTimer m_stallTimer;
    QEventLoop m_loop;
    bool m_waiting = false;
    int m_exit = Ok;
    bool m_versionKnown = false;
    bool m_interrupted = false;
    enum class Job { None, Version, Reading, Eeprom } m_job = Job::None;
    Reading* m_reading = nullptr;
    QStringList* m_eepromLines = nullptr;
    std::unique_ptr<Progress> m_progress;
    qint32 m_lastSample = 0;
};

} // namespace vexa::cli
