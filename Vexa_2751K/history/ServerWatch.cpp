#include "ServerWatch.h"

#include "HistoryStore.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include <pthread.h>
#include <sys/socket.h>

namespace vexa::history {

namespace {

using Clock = std::chrono::steady_clock;

// One thread for every watch of the process; it sleeps until the earliest limit.
class Watcher {
public:
    std::uint64_t arm(int fd, Clock::time_point limit)
    {
        std::lock_guard lock(m_mutex);
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
        const std::uint64_t id = ++m_next;
        m_armed.emplace(id, Entry{fd, limit});
        // Woken only when it would sleep past this limit: a watch disarmed leaves the thread
        // asleep until that watch's limit, which a save made after it does not come before.
        if (limit < m_wakeAt)
            m_wake.notify_all();
        return id;
    }
    // The socket is left alone from here on.
    void disarm(std::uint64_t id)
    {
        std::lock_guard lock(m_mutex);
        m_armed.erase(id);
        m_expired.erase(id);
    }
    bool expired(std::uint64_t id)
    {
        std::lock_guard lock(m_mutex);
        return m_expired.count(id) != 0;
    }
    ~Watcher()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
            m_wake.notify_all();
        }
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    struct Entry {
        int fd;
        Clock::time_point limit;
    };
    void run()
    {
        pthread_setname_np(pthread_self(), "history-watch");
        std::unique_lock lock(m_mutex);
        while (!m_stop) {
            Clock::time_point next = Clock::time_point::max();
            const Clock::time_point now = Clock::now();
            for (auto it = m_armed.begin(); it != m_armed.end();) {
                if (it->second.limit <= now) {
                    // Under the lock: the owner cannot disarm, close the store and have the
                    // descriptor reused in between.
                    ::shutdown(it->second.fd, SHUT_RDWR);
                    m_expired.insert(it->first);
                    it = m_armed.erase(it);
                } else {
                    next = std::min(next, it->second.limit);
                    ++it;
                }
            }
            m_wakeAt = next;
            if (next == Clock::time_point::max())
                m_wake.wait(lock);
            else
                m_wake.wait_until(lock, next);
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::map<std::uint64_t, Entry> m_armed;
    std::set<std::uint64_t> m_expired;
    std::uint64_t m_next = 0;
    Clock::time_point m_wakeAt = Clock::time_point::max(); // when the thread looks next; max: when woken
    bool m_stop = false;
    std::thread m_thread;
};

Watcher& watcher()
{
    static Watcher w;
    return w;
}

} // namespace

ServerWatch::ServerWatch(const HistoryStore& store, int ms)
{
    const int fd = ms > 0 ? store.serverSocket() : -1;
    if (fd >= 0)
        m_id = watcher().arm(fd, Clock::now() + std::chrono::milliseconds(ms));
}

ServerWatch::~ServerWatch()
{
    if (m_id)
        watcher().disarm(m_id);
}

bool ServerWatch::expired() const { return m_id && watcher().expired(m_id); }

} // namespace vexa::history
