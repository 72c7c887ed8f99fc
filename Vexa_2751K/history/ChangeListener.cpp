#include "ChangeListener.h"

#include "HistoryStore.h"

#include <QSqlDriver>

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

} // namespace vexa::history
