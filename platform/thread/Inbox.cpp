#include "Inbox.h"

#include <QPointer>
#include <QSocketNotifier>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sys/eventfd.h>
#include <unistd.h>

namespace vexa::thread {

Inbox::Inbox(QObject* parent) : QObject(parent)
{
    m_fd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (m_fd < 0) {
        // Without it nothing posted would ever run: no way to go on.
        std::perror("eventfd");
        std::abort();
    }
    m_notifier = new QSocketNotifier(qintptr(m_fd), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &Inbox::runQueued);
}

Inbox::~Inbox()
{
    delete m_notifier;
    ::close(m_fd);
}

void Inbox::post(std::function<void()> work)
{
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(work));
    }
    const uint64_t one = 1;
    // The counter only fails to grow at 2^64 - 1 unread posts; EINTR is the only other outcome.
    while (::write(m_fd, &one, sizeof one) < 0 && errno == EINTR) {
    }
}

void Inbox::runQueued()
{
    uint64_t count = 0;
    while (::read(m_fd, &count, sizeof count) < 0 && errno == EINTR) {
    }
    // What is queued now, one at a time: work posted meanwhile wrote the counter again and gets
    // its own turn, so the event loop is never held by a steady stream.
    size_t n;
    {
        std::lock_guard lock(m_mutex);
        n = m_queue.size();
    }
    const QPointer<Inbox> self(this); // work may end the inbox's owner
    for (; n > 0 && self; --n) {
        std::function<void()> work;
        {
            std::lock_guard lock(m_mutex);
            if (m_queue.empty())
                return; // a nested loop inside earlier work has run the rest
            work = std::move(m_queue.front());
            m_queue.pop_front();
        }
        work();
    }
}

} // namespace vexa::thread
