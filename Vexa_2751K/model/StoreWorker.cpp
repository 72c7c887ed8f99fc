#include "StoreWorker.h"

#include "thread/Inbox.h"

#include <QDeadlineTimer>
#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

#include <pthread.h>

namespace vexa::model {

using vexa::history::HistoryStore;
using vexa::history::StoreLocation;

namespace {
// At the end the work under way gets this long; a reader has nothing that must be finished.
constexpr int kFinishMs = 3000;
// A window's read may wait this long for the server before the connection is given up.
constexpr int kAnswerLimitMs = 10000;
} // namespace

struct StoreWorker::Shared {
    explicit Shared(StoreLocation l) : location(std::move(l)) {}
    struct Waiting {
        Job job;
        QString lane;
    };
    const StoreLocation location;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable ended;
    std::deque<Waiting> queue;              // under mutex
    bool stop = false;                      // under mutex
    bool done = false;                      // under mutex
    vexa::thread::Inbox* answers = nullptr; // under mutex; cleared when the worker goes
    std::atomic<int> pending{0};
    std::atomic<int> answerLimitMs{kAnswerLimitMs};
};

StoreWorker::StoreWorker(StoreLocation location, QObject* parent)
    : QObject(parent), m_answers(new vexa::thread::Inbox(this)),
      m_shared(std::make_shared<Shared>(std::move(location)))
{
    m_shared->answers = m_answers;
    m_thread = std::thread(&StoreWorker::run, m_shared);
}

StoreWorker::~StoreWorker()
{
    std::unique_lock lock(m_shared->mutex);
    m_shared->stop = true;
    m_shared->answers = nullptr;
    m_shared->pending -= int(m_shared->queue.size());
    m_shared->queue.clear();
    m_shared->wake.notify_all();
    const bool ended = m_shared->ended.wait_for(lock, std::chrono::milliseconds(kFinishMs),
                                                [this] { return m_shared->done; });
    lock.unlock();
    if (ended) {
        m_thread.join();
    } else {
        qWarning("history: a read from %s has not ended; going on without waiting for it",
                 qPrintable(m_shared->location.describe()));
        m_thread.detach(); // it holds its own share of the state
    }
}

const StoreLocation& StoreWorker::location() const { return m_shared->location; }

void StoreWorker::setAnswerLimit(int ms) { m_shared->answerLimitMs = ms; }

int StoreWorker::answerLimit() const { return m_shared->answerLimitMs.load(); }

void StoreWorker::post(Job job, const QString& lane)
{
    {
        std::lock_guard lock(m_shared->mutex);
        if (!lane.isEmpty()) {
            for (auto it = m_shared->queue.begin(); it != m_shared->queue.end();) {
                if (it->lane == lane) {
                    it = m_shared->queue.erase(it);
                    --m_shared->pending;
                } else {
                    ++it;
                }
            }
        }
        ++m_shared->pending;
        m_shared->queue.push_back({std::move(job), lane});
    }
    m_shared->wake.notify_all();
}

void StoreWorker::run(std::shared_ptr<Shared> s)
{
    pthread_setname_np(pthread_self(), "history-reader");
    std::unique_ptr<HistoryStore> store; // made, used and closed on this thread only
    for (;;) {
        Job job;
        {
            std::unique_lock lock(s->mutex);
            s->wake.wait(lock, [&] { return s->stop || !s->queue.empty(); });
            if (s->stop)
                break;
            job = std::move(s->queue.front().job);
            s->queue.pop_front();
        }
        if (!store)
            store = std::make_unique<HistoryStore>(s->location);
        store->setAnswerLimit(s->answerLimitMs.load());
        // Opened afresh after a lost connection: a server that came back is used again.
        if (store->isOpen() && store->connectionLost())
            store->close();
        if (!store->isOpen())
            store->open();
        std::function<void()> answer = job(*store);
        {
            std::lock_guard lock(s->mutex);
            if (s->answers)
                s->answers->post(std::move(answer));
        }
        --s->pending;
    }
    store.reset();
    {
        std::lock_guard lock(s->mutex);
        s->done = true;
    }
    s->ended.notify_all();
}

bool StoreWorker::waitIdle(int ms)
{
    QDeadlineTimer deadline(ms);
    while (m_shared->pending.load() > 0) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(1);
    }
    return true;
}

} // namespace vexa::model
