#include "HistoryKeeper.h"

#include <QDeadlineTimer>

namespace vexa::history {

HistoryKeeper::HistoryKeeper(StoreLocation location, QObject* parent)
    : QObject(parent), m_location(std::move(location))
{
    qRegisterMetaType<vexa::history::StoreError>();
    m_thread.setObjectName(QStringLiteral("history-keeper"));
    m_worker = new QObject;
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start(QThread::LowPriority);
}

HistoryKeeper::~HistoryKeeper()
{
    waitIdle(10000);
    QMetaObject::invokeMethod(
        m_worker,
        [this] {
            delete m_store; // the connection is closed on the thread that made it
            m_store = nullptr;
        },
        Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait(10000);
}

void HistoryKeeper::keep(KeptTest test)
{
    ++m_pending;
    QMetaObject::invokeMethod(m_worker, [this, test = std::move(test)] {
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
        QMetaObject::invokeMethod(this, [this, id, error] { onResult(id, error); }, Qt::QueuedConnection);
        --m_pending;
    });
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
