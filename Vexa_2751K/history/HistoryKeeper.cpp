#include "HistoryKeeper.h"

#include "HistoryDiagnosis.h"
#include "thread/Inbox.h"

#include <QDeadlineTimer>
#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

#include <pthread.h>

namespace vexa::history {

namespace {
std::atomic<int> g_savingThreads{0};
} // namespace

int HistoryKeeper::savingThreads() { return g_savingThreads.load(); }

struct HistoryKeeper::Saver {
    explicit Saver(StoreLocation l) : location(std::move(l)) {}
    const StoreLocation location;
    std::mutex mutex;
    std::condition_variable wake;  // work or the end, for the thread
    std::condition_variable ended; // the thread is done, for the keeper
    std::deque<KeptTest> queue;    // under mutex
    bool stop = false;             // under mutex
    bool done = false;             // under mutex
    vexa::thread::Inbox* results = nullptr; // under mutex; cleared when the keeper goes
    std::atomic<int> pending{0};
    int answerLimitMs = HistoryStore::kAnswerLimitMs; // under mutex
    QList<int> retryPausesMs = RetryPlan{}.pausesMs;  // under mutex
    std::atomic<int> warnPercent{75};
    // At the end: first this long for what is queued, then this long more for the save under way.
    int finishQueuedMs = 10000;
    int finishCurrentMs = 5000;
};

HistoryKeeper::HistoryKeeper(StoreLocation location, QObject* parent)
    : QObject(parent), m_results(new vexa::thread::Inbox(this)),
      m_saver(std::make_shared<Saver>(std::move(location)))
{
    qRegisterMetaType<vexa::history::StoreError>();
    m_saver->results = m_results;
    ++g_savingThreads;
    m_thread = std::thread(&HistoryKeeper::run, m_saver, this);
}

HistoryKeeper::~HistoryKeeper()
{
    waitIdle(m_saver->finishQueuedMs);
    std::unique_lock lock(m_saver->mutex);
    m_saver->stop = true;
    m_saver->results = nullptr; // nothing more is told to us
    m_saver->wake.notify_all();
    const bool ended = m_saver->ended.wait_for(lock, std::chrono::milliseconds(m_saver->finishCurrentMs),
                                               [this] { return m_saver->done; });
    lock.unlock();
    if (ended) {
        m_thread.join();
    } else {
        qWarning("history: a save to %s has not ended after %d seconds; going on without waiting for it",
                 qPrintable(location().describe()), (m_saver->finishQueuedMs + m_saver->finishCurrentMs) / 1000);
        m_thread.detach(); // it holds its own share of the saver's state
    }
}

const StoreLocation& HistoryKeeper::location() const { return m_saver->location; }

void HistoryKeeper::setLimits(int answerLimitMs, QList<int> retryPausesMs)
{
    std::lock_guard lock(m_saver->mutex);
    m_saver->answerLimitMs = answerLimitMs;
    m_saver->retryPausesMs = std::move(retryPausesMs);
}

void HistoryKeeper::setFinishLimits(int queuedMs, int currentMs)
{
    m_saver->finishQueuedMs = queuedMs;
    m_saver->finishCurrentMs = currentMs;
}

void HistoryKeeper::keep(KeptTest test)
{
    ++m_saver->pending;
    {
        std::lock_guard lock(m_saver->mutex);
        m_saver->queue.push_back(std::move(test));
    }
    m_saver->wake.notify_all();
}

void HistoryKeeper::setCompressionWarnPercent(int percent) { m_saver->warnPercent = percent; }

void HistoryKeeper::run(std::shared_ptr<Saver> s, HistoryKeeper* keeper)
{
    pthread_setname_np(pthread_self(), "history-keeper"); // as debuggers and top show it
    std::unique_ptr<HistoryStore> store; // opened, used and closed on this thread only
    for (;;) {
        KeptTest test;
        RetryPlan plan;
        int answerLimitMs = 0;
        {
            std::unique_lock lock(s->mutex);
            s->wake.wait(lock, [&] { return s->stop || !s->queue.empty(); });
            if (s->queue.empty())
                break; // the end, and everything queued is saved
            test = std::move(s->queue.front());
            s->queue.pop_front();
            plan.pausesMs = s->retryPausesMs;
            answerLimitMs = s->answerLimitMs;
        }
        // A passing fault is tried again a few times; not once the program is ending.
        plan.giveUp = [&s] {
            std::lock_guard lock(s->mutex);
            return s->stop;
        };
        if (!store)
            store = std::make_unique<HistoryStore>(s->location);
        store->setAnswerLimit(answerLimitMs);
        // Judged with the history's limits of the moment; a history that cannot be opened now
        // still gets the reading judged by the defaults (the save below tries the opening again).
        if (!test.verdict) {
            if (!store->isOpen())
                store->openForKeeping();
            test.verdict = diagnose(store->isOpen() ? store.get() : nullptr, test, s->warnPercent).verdict;
        }
        StoreError error;
        const std::optional<qint64> id = keepWithRetries(*store, test, &error, plan);
        if (error && error.fault != StoreFault::NewerSchema && error.fault != StoreFault::Locked)
            store->close(); // opened afresh next time: the fault may be mended by then
        {
            std::lock_guard lock(s->mutex);
            if (s->results)
                s->results->post([keeper, id, error] { keeper->onResult(id, error); });
        }
        --s->pending;
    }
    store.reset();
    {
        std::lock_guard lock(s->mutex);
        s->done = true;
    }
    s->ended.notify_all();
    --g_savingThreads;
}

void HistoryKeeper::onResult(std::optional<qint64> id, const StoreError& error)
{
    if (id) {
        m_told = false;
        emit kept(*id);
        return;
    }
    const bool tell = !m_told;
    m_told = true;
    emit failed(error, tell);
}

bool HistoryKeeper::waitIdle(int ms)
{
    QDeadlineTimer deadline(ms);
    while (m_saver->pending.load() > 0) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(1);
    }
    return true;
}

} // namespace vexa::history
