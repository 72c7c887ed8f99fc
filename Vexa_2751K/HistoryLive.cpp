// The history window on a shared server follows the other PCs: each keep, edit or remove there
// sends a notification with its commit, and the list is read again at once.
#include "HistoryForm.h"

#include <QSqlDriver>
#include <QTimer>

using namespace vexa::history;

void HistoryForm::listenForChanges()
{
    if (!m_changed) {
        // A burst of saves (a PC keeping several readings) is read once.
        m_changed = new QTimer(this);
        m_changed->setSingleShot(true);
        m_changed->setInterval(kChangeDelayMs);
        connect(m_changed, &QTimer::timeout, this, [this] { testKept(0); });
    }
    if (!m_store->isOpen() || m_store->location().kind != StoreLocation::Kind::PostgreSQL)
        return;
    QSqlDriver* driver = m_store->database().driver();
    // Subscribed on the window's own connection: a new connection after a fault subscribes again.
    if (!driver || driver->subscribedToNotifications().contains(QLatin1String(HistoryStore::kChangeChannel)))
        return;
    if (driver->subscribeToNotification(QLatin1String(HistoryStore::kChangeChannel)))
        connect(driver, &QSqlDriver::notification, m_changed, qOverload<>(&QTimer::start), Qt::UniqueConnection);
}
