#pragma once

// Work handed from any thread to the thread that made the inbox, run there in the order posted.
//
// Qt's own cross-thread calls (queued connections, invokeMethod) put an event allocated on the
// posting thread into a queue locked inside Qt, where ThreadSanitizer cannot see the hand-over:
// with an uninstrumented Qt every such call reads as a race. Here the queue is ours under a
// std::mutex and the wake-up is an eventfd, both of which it sees; nothing of Qt's is allocated on
// the posting thread, and a burst of posts costs one wake-up.

#include <QObject>

#include <deque>
#include <functional>
#include <mutex>

class QSocketNotifier;

namespace vexa::thread {

class Inbox : public QObject {
    Q_OBJECT
public:
    // Runs posted work on the calling thread, which must run an event loop.
    explicit Inbox(QObject* parent = nullptr);
    // Work still queued is dropped (destroyed here). Stop every poster first.
    ~Inbox() override;

    // Any thread. WORK runs later on the inbox's thread, also inside a nested event loop there
    // (a message box), as a queued call would.
    void post(std::function<void()> work);

private:
    void runQueued();

    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
    std::mutex m_mutex;
    std::deque<std::function<void()>> m_queue;
};

} // namespace vexa::thread
