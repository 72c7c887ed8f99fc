#include "CurveDownload.h"

#include "CurveColumns.h"

#include <algorithm>
#include <cmath>

namespace vexa::measurements {

using vexa::tester::Tag;

std::optional<CurveTest> curveTestForSampleTag(Tag tag)
{
    for (const TestInfo& t : testCatalogue())
        if (t.curve && t.sampleTag == tag)
            return t.curve;
    return std::nullopt;
}

QString sampleRequest(CurveTest test, quint32 index)
{
    // Built in place: one request goes out per sample, so this stays free of temporaries.
    const char* const tag = vexa::tester::tagChars(testInfo(test).sampleTag);
    QString out(17, QLatin1Char(' '));
    QChar* d = out.data();
    for (int k = 0; k < 10; ++k)
        d[k] = QLatin1Char(tag[k]);
    d[10] = QLatin1Char('|');
    if (index > 99999) // "%5u" widens for larger numbers
        return out.left(11) + QString::number(index) + QLatin1Char('|');
    for (int k = 15; k >= 11; --k) {
        d[k] = QLatin1Char(char('0' + index % 10));
        index /= 10;
        if (index == 0)
            break;
    }
    d[16] = QLatin1Char('|');
    return out;
}

int progressPercent(qint32 index, quint32 last)
{
    if (last == 0)
        return 0;
    const qint32 scaled = index * 100; // indices have at most five digits: no overflow
    return int(std::ceil(double(scaled) / double(last)));
}

CurveDownload::CurveDownload(QObject* parent) : QObject(parent)
{
    m_giveUpTimer.setSingleShot(true);
    connect(&m_giveUpTimer, &QTimer::timeout, this, &CurveDownload::checkGiveUp);
}

const std::vector<qint32>& CurveDownload::intSamples(CurveTest test) const
{
    return test == CurveTest::Turbo ? m_turbo : m_hp;
}

const std::vector<double>& CurveDownload::realSamples(CurveTest test) const
{
    return test == CurveTest::TDI ? m_tdi : m_fsi;
}

CurveDownload::CountResult CurveDownload::onCountReply(CurveTest test, const QString& message)
{
    CountResult result;
    const auto n = vexa::tester::readNumericField(message, 12, 5);
    if (!n) {
        result.kind = CountResult::Kind::Unreadable;
        return result;
    }
    if (*n <= 1) {
        result.kind = CountResult::Kind::NoData;
        return result;
    }
    m_last = quint32(*n - 1);
    m_lastText = QString::number(m_last);
    m_next = 1;
    switch (test) {
    case CurveTest::HP: m_hp.assign(m_last, 0); break;
    case CurveTest::Turbo: m_turbo.assign(m_last, 0); break;
    case CurveTest::FSI: m_fsi.assign(m_last, 0.0); break;
    case CurveTest::TDI: m_tdi.assign(m_last, 0.0); break;
    }
    m_test = test;
    m_running = true;
    m_pointOf.assign(m_last, -1);
    m_curveY.reserve(m_curveY.size() + qsizetype(m_last));
    result.kind = CountResult::Kind::Started;
    result.firstRequest = sampleRequest(test, 1);
    requestSent();
    return result;
}

CurveDownload::SampleResult CurveDownload::onSampleReply(CurveTest test, const QString& message)
{
    SampleResult result;
    const auto v = vexa::tester::readNumericField(message, 18, 4);
    const auto i = vexa::tester::readNumericField(message, 12, 5);
    if (!v || !i) {
        result.kind = SampleResult::Kind::Unreadable;
        if (m_running && m_test == test)
            abandon();
        return result;
    }
    result.index = *i;
    if (!m_running || m_test != test) {
        result.kind = SampleResult::Kind::NotRunning;
        return result;
    }
    // The array has L elements: any other index has no place and is dropped.
    if (*i < 1 || quint32(*i) > m_last) {
        result.kind = SampleResult::Kind::OutOfRange;
        return result;
    }
    const size_t slot = size_t(*i - 1);
    double y = 0;
    // Tenths are divided, not multiplied by 0.1: 0123 must give exactly 12.3.
    switch (test) {
    case CurveTest::HP: y = m_hp[slot] = *v; break;
    case CurveTest::Turbo: y = m_turbo[slot] = *v; break;
    case CurveTest::FSI: y = m_fsi[slot] = *v / 10.0; break;
    case CurveTest::TDI: y = m_tdi[slot] = *v / 10.0; break;
    }
    qint32& point = m_pointOf[slot];
    if (point >= 0) {
        m_curveY[point] = y; // a repeated reply: its point moves, no point is added
    } else {
        point = qint32(m_curveY.size());
        m_curveY.append(y);
        if (curveTestInfo(test).band)
            ++m_bandCount;
    }
    m_curveTest = test;
    ++m_revision;

    result.kind = SampleResult::Kind::Stored;
    if (quint32(*i) < m_last) {
        // The next index follows the reply, not a count of our own.
        m_next = *i + 1;
        result.nextRequest = sampleRequest(test, quint32(m_next));
        requestSent();
    }
    result.percent = progressPercent(*i, m_last);
    if (quint32(*i) == m_last) {
        result.complete = true;
        m_running = false;
        m_giveUpTimer.stop();
    }
    return result;
}

void CurveDownload::abandon()
{
    m_running = false;
    m_giveUpTimer.stop();
}

void CurveDownload::clearPoints()
{
    m_curveY.clear();
    m_bandCount = 0;
    std::fill(m_pointOf.begin(), m_pointOf.end(), -1);
    m_curveTest.reset();
    ++m_revision;
}

QList<QPointF> CurveDownload::curvePoints() const { return samplePoints(m_curveY); }

QList<QPointF> CurveDownload::bandPoints() const { return levelPoints(m_bandCount, kBandLevel); }

void CurveDownload::requestSent()
{
    // Re-arming a timer for every sample would cost more than the sample itself; the timer
    // instead checks, when it fires, how long ago the latest request went out.
    m_sinceRequest.start();
    if (!m_giveUpTimer.isActive())
        m_giveUpTimer.start(m_giveUpMs);
}

void CurveDownload::checkGiveUp()
{
    if (!m_running)
        return;
    const qint64 remaining = m_giveUpMs - m_sinceRequest.elapsed();
    if (remaining > 0) {
        m_giveUpTimer.start(int(remaining));
        return;
    }
    m_running = false;
    emit gaveUp();
}

} // namespace vexa::measurements

// Its own meta-object here rather than beside the chart widgets', so code that only downloads
// curves links no chart code.
#include "moc_CurveDownload.cpp"
