#include "StoreWorker.h"

#include "history/ServerWatch.h"
#include "thread/Inbox.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

#include <pthread.h>

namespace vexa::model {

using vexa::history::HistoryStore;
using vexa::history::StoreLocation;

namespace {
// A window's read may wait this long for the server before the connection is given up.
constexpr int kAnswerLimitMs = 10000;
// Every piece of work is watched this much longer than its answer limit: work that arms no watch
// of its own still ends, and work that does finds its own watch expired first.
constexpr int kBackstopMarginMs = 1000;
// At the application's end a thread still at work gets its answer limit and this much more
// (a connection being made afresh) before the process goes without it.
constexpr int kExitMarginMs = 5000;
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

// The threads of workers already gone, joined once they have ended and at the latest when the
// application ends: a window closes at once, and nothing is left running as the process ends.
class AbandonedThreads {
public:
    static AbandonedThreads& instance()
    {
        static AbandonedThreads threads;
        return threads;
    }

    void adopt(std::thread thread, std::shared_ptr<StoreWorker::Shared> shared)
    {
        std::lock_guard lock(m_mutex);
        for (auto it = m_left.begin(); it != m_left.end();) {
            if (hasEnded(*it->shared)) {
                it->thread.join();
                it = m_left.erase(it);
            } else {
                ++it;
            }
        }
        m_left.push_back({std::move(thread), std::move(shared)});
        // Before Qt's own ends (its SQL drivers included), while the work can still finish.
        if (!m_atQtEnd && QCoreApplication::instance()) {
            m_atQtEnd = true;
            qAddPostRoutine(&AbandonedThreads::atApplicationEnd);
        }
    }

    // Waits until DEADLINE (or, with no deadline, each thread's answer limit and a margin) for
    // the threads to end; true when none is left.
    bool finish(std::optional<std::chrono::steady_clock::time_point> deadline)
    {
        std::vector<Left> left;
        {
            std::lock_guard lock(m_mutex);
            left.swap(m_left);
        }
        const auto now = std::chrono::steady_clock::now();
        std::vector<Left> running;
        for (Left& l : left) {
            const auto until = deadline.value_or(
                now + std::chrono::milliseconds(std::max(0, l.shared->answerLimitMs.load()) + kBackstopMarginMs + kExitMarginMs));
            std::unique_lock lock(l.shared->mutex);
            const bool done = l.shared->ended.wait_until(lock, until, [&] { return l.shared->done; });
            lock.unlock();
            if (done)
                l.thread.join();
            else
                running.push_back(std::move(l));
        }
        std::lock_guard lock(m_mutex);
        const bool none = running.empty() && m_left.empty();
        for (Left& l : running)
            m_left.push_back(std::move(l));
        return none;
    }

    ~AbandonedThreads() { giveUp(); }

private:
    struct Left {
        std::thread thread;
        std::shared_ptr<StoreWorker::Shared> shared;
    };
    static bool hasEnded(StoreWorker::Shared& s)
    {
        std::lock_guard lock(s.mutex);
        return s.done;
    }
    static void atApplicationEnd() { instance().giveUp(); }
    void giveUp()
    {
        if (finish(std::nullopt))
            return;
        std::lock_guard lock(m_mutex);
        for (Left& l : m_left) {
            qWarning("history: a read from %s has not ended; going on without waiting for it",
                     qPrintable(l.shared->location.describe()));
            l.thread.detach(); // it holds its own share of the state
        }
        m_left.clear();
    }

    std::mutex m_mutex;
    std::vector<Left> m_left; // under m_mutex
    bool m_atQtEnd = false;   // under m_mutex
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
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->stop = true;
        m_shared->answers = nullptr; // from here on the thread hands nothing back
        m_shared->pending -= int(m_shared->queue.size());
        m_shared->queue.clear();
    }
    m_shared->wake.notify_all();
    AbandonedThreads::instance().adopt(std::move(m_thread), m_shared);
}

bool StoreWorker::finishAbandoned(int ms)
{
    return AbandonedThreads::instance().finish(std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(ms, 0)));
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
        std::function<void()> answer;
        {
            const int limit = s->answerLimitMs.load();
            const vexa::history::ServerWatch backstop(*store, limit > 0 ? limit + kBackstopMarginMs : 0);
            answer = job(*store);
        }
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
