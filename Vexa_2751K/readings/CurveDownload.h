#pragma once

// The pressure-curve download: count reply, one sample per request, the curve's points kept in
// the program's own lists (the chart takes them in one go), progress, completion, and a give-up
// when the tester stops answering.
//
// The curve's points are kept as their Y values only: point k sits at X = k. A sample index
// already plotted in this download overwrites its point, as it overwrites its array element, so
// the curve never has more points than the download has samples.

#include "TestKind.h"
#include "tester/Protocol.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QTimer>

#include <optional>
#include <vector>

namespace vexa::measurements {

// The test's catalogue entry: count and sample tags, band, tenths.
inline const TestInfo& curveTestInfo(CurveTest test) { return testInfo(test); }
std::optional<CurveTest> curveTestForSampleTag(vexa::tester::Tag tag);

// "2751K_GAVA|    1|": the sample tag, "|", the index in five characters, "|".
QString sampleRequest(CurveTest test, quint32 index);

// ceiling(i * 100 / last), 0 when there is no last index.
int progressPercent(qint32 index, quint32 last);

class CurveDownload : public QObject {
    Q_OBJECT
public:
    static constexpr double kBandLevel = 1050;
    static constexpr int kGiveUpMs = 2000;

    explicit CurveDownload(QObject* parent = nullptr);

    struct CountResult {
        enum class Kind { Started, NoData, Unreadable } kind = Kind::Unreadable;
        QString firstRequest; // Started: send it
    };
    // A count reply of `test`. N of 1 or less gives NoData: there is no sample to fetch.
    CountResult onCountReply(CurveTest test, const QString& message);

    struct SampleResult {
        enum class Kind {
            Stored,        // stored and plotted
            OutOfRange,    // index outside 1..L: nothing stored, nothing sent
            NotRunning,    // no download of this test is running
            Unreadable     // index or value field does not convert: the download ends
        } kind = Kind::Unreadable;
        qint32 index = 0;
        std::optional<QString> nextRequest; // send it, then log the last index
        int percent = 0;                    // Stored: the progress after this sample
        bool complete = false;              // Stored: this was sample L
    };
    SampleResult onSampleReply(CurveTest test, const QString& message);

    // Ends a running download without completing it (the give-up timer stops).
    void abandon();

    // The two series of the curve chart: cleared when a reading is sent.
    void clearPoints();
    // What the curve holds: the samples that arrived, in the order they were plotted (point k at
    // X = k), in the test's unit. A sample the tester skipped is not there, not a 0. The chart
    // plots these, the history keeps them and the command line writes them.
    const QList<double>& curveValues() const { return m_curveY; }
    // The band has a point at kBandLevel for X = 0 .. bandCount() - 1.
    qsizetype bandCount() const { return m_bandCount; }
    // The test whose samples were plotted last, none while the curve is empty.
    std::optional<CurveTest> curveTest() const { return m_curveTest; }
    // The same points as (X, Y) pairs, built on each call.
    QList<QPointF> curvePoints() const;
    QList<QPointF> bandPoints() const;
    // Rises with every change of the point lists, so the chart copies them only when needed.
    quint64 pointsRevision() const { return m_revision; }

    bool running() const { return m_running; }
    std::optional<CurveTest> test() const { return m_test; }
    quint32 lastIndex() const { return m_last; }
    const QString& lastIndexText() const { return m_lastText; } // the log line after each request
    qint32 nextIndex() const { return m_next; }
    // The sample arrays by index (a sample never fetched holds 0): the download's own state.
    const std::vector<qint32>& intSamples(CurveTest test) const; // HP, turbo
    const std::vector<double>& realSamples(CurveTest test) const; // FSI, TDI

    void setGiveUpInterval(int ms) { m_giveUpMs = ms; }
    int giveUpInterval() const { return m_giveUpMs; }

signals:
    // No sample reply came within the give-up interval of the latest request.
    void gaveUp();

private:
    void requestSent();
    void checkGiveUp();

    std::vector<qint32> m_hp, m_turbo;
    std::vector<double> m_fsi, m_tdi;
    QList<double> m_curveY;
    qsizetype m_bandCount = 0;
    std::vector<qint32> m_pointOf; // per sample index of this download: its point, or -1
    std::optional<CurveTest> m_curveTest;
    quint64 m_revision = 0;
    quint32 m_last = 0;
    QString m_lastText;
    qint32 m_next = 0;
    std::optional<CurveTest> m_test;
    bool m_running = false;
    int m_giveUpMs = kGiveUpMs;
    QElapsedTimer m_sinceRequest;
    QTimer m_giveUpTimer;
};

} // namespace vexa::measurements
