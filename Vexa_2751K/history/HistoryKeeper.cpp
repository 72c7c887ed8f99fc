#include "HistoryKeeper.h"
#include "thread/Inbox.h"

#include <QDeadlineTimer>
#include <QThread>

#include <pthread.h>

namespace vexa::history {

HistoryKeeper::HistoryKeeper(StoreLocation location, QObject* parent)
    : QObject(parent), m_location(std::move(location)), m_results(new vexa::thread::Inbox(this))
{
    qRegisterMetaType<vexa::history::StoreError>();
    m_thread = std::thread([this] { run(); });
}

HistoryKeeper::~HistoryKeeper()
{
    waitIdle(10000);
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void HistoryKeeper::keep(KeptTest test)
{
    ++m_pending;
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(test));
    }
    m_wake.notify_all();
}

void HistoryKeeper::run()
{
    pthread_setname_np(pthread_self(), "history-keeper"); // as debuggers and top show it
    for (;;) {
        KeptTest test;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
            if (m_queue.empty())
                break; // stopping, and everything queued is saved
            test = std::move(m_queue.front());
            m_queue.pop_front();
        }
        save(test);
        --m_pending;
    }
    delete m_store; // the connection is closed on the thread that made it
    m_store = nullptr;
}

void HistoryKeeper::save(const KeptTest& test)
{
    StoreError error;
    std::optional<qint64> id;
    if (!m_store || !m_store->isOpen()) {
        delete m_store;
        m_store = new HistoryStore(m_location);
        error = m_store->open();
    }
    if (!error)
        id = m_store->keep(test, &error);
    if (error && error.fault != StoreFault::NewerSchema && error.fault != StoreFault::Locked)
        m_store->close(); // opened afresh next time: the fault may be mended by then
    m_results->post([this, id, error] { onResult(id, error); });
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
    while (m_pending.load() > 0) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(1);
    }
    return true;
}

} // namespace vexa::history
