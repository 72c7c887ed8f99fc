#pragma once

// Hears when another PC keeps, edits or removes a test in a shared history: the store's own
// connection listens for the notification that every change sends with its commit. Nothing for
// a SQLite file, where only this PC writes.

#include "HistoryStore.h"

#include <QObject>
#include <QThread>

namespace vexa::history {

class HistoryStore;

class ChangeListener : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Listens on STORE's connection, which must belong to this thread (again after every new
    // connection); false for SQLite, a closed store or a refusal.
    bool listen(HistoryStore& store);

signals:
    void changed();
};

// For a window whose store works on a thread without an event loop: a connection of its own, on
// a thread of its own, that only listens (made again a few seconds after it fails or is lost).
// Nothing is heard for a SQLite file.
class ChangeFollower : public QObject {
    Q_OBJECT
public:
    static constexpr int kRetryMs = 5000;
    explicit ChangeFollower(StoreLocation location, QObject* parent = nullptr);
    ~ChangeFollower() override;

signals:
    // In the thread of the follower: another PC (or program) changed the history.
    void changed();
    // The listening connection is made (again).
    void listening();

private:
    QThread* m_thread = nullptr; // left to end by itself when it is still connecting at the close
};

} // namespace vexa::history
