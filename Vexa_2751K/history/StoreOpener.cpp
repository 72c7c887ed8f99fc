#include "StoreOpener.h"

#include "thread/Inbox.h"

#include <QSqlDriver>
#include <QThread>

#include <mutex>
#include <thread>

#include <pthread.h>

namespace vexa::history {

struct StoreOpener::Shared {
    std::mutex mutex;
    vexa::thread::Inbox* results = nullptr; // under mutex; cleared when the opener goes
    QThread* target = nullptr;
};

StoreOpener::StoreOpener(StoreLocation location, Done done, QObject* parent)
    : QObject(parent), m_location(std::move(location)), m_done(std::move(done)), m_shared(std::make_shared<Shared>())
{
    qRegisterMetaType<vexa::history::StoreError>();
    m_shared->results = new vexa::thread::Inbox(this);
    m_shared->target = QThread::currentThread();
}

StoreOpener::~StoreOpener()
{
    std::lock_guard lock(m_shared->mutex);
    m_shared->results = nullptr;
}

void StoreOpener::open()
{
    if (m_busy)
        return;
    m_busy = true;
    std::thread([shared = m_shared, location = m_location, limit = m_answerLimitMs, this] {
        pthread_setname_np(pthread_self(), "history-open");
        auto store = std::make_unique<HistoryStore>(location);
        store->setAnswerLimit(limit);
        const StoreError error = store->open();
        std::lock_guard lock(shared->mutex);
        if (!shared->results)
            return; // nobody waits for it: closed here, on the thread that made it
        if (store->isOpen()) {
            // No handle of the connection is left on this thread: it can go as a whole.
            if (QSqlDriver* driver = store->database().driver())
                driver->moveToThread(shared->target);
        } else {
            store.reset(); // its connection was made here and goes here
        }
        // Carried in a shared holder: the hand-over must be copyable, and a hand-over that never
        // runs (the opener gone first) still closes the store, on the opener's thread.
        auto holder = std::make_shared<std::unique_ptr<HistoryStore>>(std::move(store));
        shared->results->post([this, holder, error] {
            m_busy = false;
            std::unique_ptr<HistoryStore> opened = std::move(*holder);
            if (!opened)
                opened = std::make_unique<HistoryStore>(m_location);
            m_done(std::move(opened), error);
        });
    }).detach();
}

} // namespace vexa::history
