#pragma once

// Saves readings on a thread of its own, so the window never waits for the disk or the
// server. keep() returns at once; kept() or failed() arrive later on the caller's thread.

#include "HistoryStore.h"

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace vexa::thread {
class Inbox;
}

namespace vexa::history {

class HistoryKeeper : public QObject {
    Q_OBJECT
public:
    explicit HistoryKeeper(StoreLocation location, QObject* parent = nullptr);
    ~HistoryKeeper() override; // saves still queued are finished first

    // Queues one reading. The database is opened with the first one (and again after a fault).
    void keep(KeptTest test);
    // True when nothing is queued or being saved (waits at most MS).
    bool waitIdle(int ms);
    const StoreLocation& location() const { return m_location; }

signals:
    void kept(qint64 id);
    // TELLUSER is set for the first fault after a start or a successful save: the user hears
    // of a broken history once, not at every reading; the log gets every one.
    void failed(const vexa::history::StoreError& error, bool tellUser);

private:
    void run();
    void save(const KeptTest& test);
    void onResult(std::optional<qint64> id, const StoreError& error);

    const StoreLocation m_location;
    vexa::thread::Inbox* m_results; // the saver's outcomes, run on the caller's thread
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<KeptTest> m_queue; // under m_mutex
    bool m_stop = false;          // under m_mutex
    HistoryStore* m_store = nullptr; // used on the saver's thread only
    std::atomic<int> m_pending{0};
    bool m_told = false;
    std::thread m_thread; // last: started once everything above exists
};

} // namespace vexa::history
