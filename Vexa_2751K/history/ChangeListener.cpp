#include "ChangeListener.h"

#include "HistoryStore.h"

#include <QPointer>
#include <QSqlDriver>
#include <QTimer>

#include <memory>

namespace vexa::history {

bool ChangeListener::listen(HistoryStore& store)
{
    if (!store.isOpen() || store.location().kind != StoreLocation::Kind::PostgreSQL)
        return false;
    QSqlDriver* driver = store.database().driver();
    const QString channel = QLatin1String(HistoryStore::kChangeChannel);
    if (!driver)
        return false;
    if (!driver->subscribedToNotifications().contains(channel) && !driver->subscribeToNotification(channel))
        return false;
    connect(driver, &QSqlDriver::notification, this, &ChangeListener::changed, Qt::UniqueConnection);
    return true;
}

namespace {

// Lives on the follower's thread with its store, and dies there.
class Ear : public QObject {
    Q_OBJECT
public:
    explicit Ear(StoreLocation location) : m_location(std::move(location)) {}
    void start()
    {
        m_retry = new QTimer(this);
        m_retry->setSingleShot(true);
        m_retry->setInterval(ChangeFollower::kRetryMs);
        connect(m_retry, &QTimer::timeout, this, &Ear::start);
        // A connection that is lost is noticed by its socket: checked as often as a retry.
        m_check = new QTimer(this);
        m_check->setInterval(ChangeFollower::kRetryMs);
        connect(m_check, &QTimer::timeout, this, [this] {
            if (m_store && m_store->connectionLost()) {
                m_check->stop();
                connect_();
            }
        });
        connect_();
    }

signals:
    void changed();
    void listening();

private:
    void connect_()
    {
        delete m_listener;
        m_store = std::make_unique<HistoryStore>(m_location);
        m_listener = new ChangeListener(this);
        if (m_store->open() || !m_listener->listen(*m_store)) {
            m_retry->start();
            return;
        }
        connect(m_listener, &ChangeListener::changed, this, &Ear::changed);
        m_check->start();
        emit listening();
    }

    StoreLocation m_location;
    std::unique_ptr<HistoryStore> m_store;
    QPointer<ChangeListener> m_listener;
    QTimer* m_retry = nullptr;
    QTimer* m_check = nullptr;
};

} // namespace

ChangeFollower::ChangeFollower(StoreLocation location, QObject* parent) : QObject(parent)
{
    if (location.kind != StoreLocation::Kind::PostgreSQL)
        return;
    m_thread = new QThread;
    auto* ear = new Ear(std::move(location));
    ear->moveToThread(m_thread);
    connect(m_thread, &QThread::started, ear, &Ear::start);
    connect(m_thread, &QThread::finished, ear, &QObject::deleteLater);
    connect(ear, &Ear::changed, this, &ChangeFollower::changed);
    connect(ear, &Ear::listening, this, &ChangeFollower::listening);
    m_thread->setObjectName(QStringLiteral("history changes"));
    m_thread->start();
}

ChangeFollower::~ChangeFollower()
{
    if (!m_thread)
        return;
    m_thread->quit();
    if (m_thread->wait(100)) {
        delete m_thread;
        return;
    }
    // Still connecting to a server that does not answer: the window closes at once, and the
    // thread is deleted once its connection attempt has ended.
    QThread* thread = m_thread;
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    if (thread->isFinished())
        delete thread; // ended meanwhile (a pending deleteLater goes with it)
}

} // namespace vexa::history

#include "ChangeListener.moc"
