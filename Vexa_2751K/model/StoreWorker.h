#pragma once

// The test history read and written for a window on a thread of its own, with a connection of its
// own: typing a plate or opening a vehicle never waits on the GUI thread for the disk or for a
// shared server that is slow to answer. Work runs in the order asked; what it gives back is
// handed to the asking thread, which must run an event loop.

#include "history/HistoryStore.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <thread>

namespace vexa::thread {
class Inbox;
}

namespace vexa::model {

class AbandonedThreads;

class StoreWorker : public QObject {
    Q_OBJECT
public:
    explicit StoreWorker(vexa::history::StoreLocation location, QObject* parent = nullptr);
    // Returns at once: work under way is left to end on its own thread (a server that stopped
    // answering is given up within the answer limit) and what it gives back is dropped there.
    // The thread is joined once it has ended, at the latest when the application ends.
    ~StoreWorker() override;

    // Waits at most MS for the threads of workers already gone to end, and joins those that
    // have; true when none is left running.
    static bool finishAbandoned(int ms);

    // WORK runs on the worker's thread with its store (opened first when it is not; still closed
    // when it cannot be opened: WORK sees isOpen() false). Then DONE runs here with its result.
    // Work of the same non-empty LANE still waiting is dropped for the newer: a plate typed fast
    // asks once for what it reads now, not once a keystroke.
    template <typename Result>
    void ask(std::function<Result(vexa::history::HistoryStore&)> work, std::function<void(Result)> done,
             const QString& lane = {})
    {
        post(
            [work = std::move(work), done = std::move(done)](vexa::history::HistoryStore& store) mutable
                -> std::function<void()> {
                return [done = std::move(done), result = work(store)]() mutable { done(std::move(result)); };
            },
            lane);
    }

    // True when nothing is waiting or running (waits at most MS; the answers still to be handed
    // over run when this thread's events are processed).
    bool waitIdle(int ms);
    const vexa::history::StoreLocation& location() const;
    // The most one piece of work waits for the server before the connection is given up (and
    // made afresh for the next); from the next piece of work on.
    void setAnswerLimit(int ms);
    int answerLimit() const;

private:
    using Job = std::function<std::function<void()>(vexa::history::HistoryStore&)>;
    struct Shared;
    friend class AbandonedThreads;
    void post(Job job, const QString& lane);
    static void run(std::shared_ptr<Shared> shared);

    vexa::thread::Inbox* m_answers;
    std::shared_ptr<Shared> m_shared; // shared with the thread, which may outlive us
    std::thread m_thread;
};

} // namespace vexa::model
