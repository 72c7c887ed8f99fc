#pragma once

// Hears when another PC keeps, edits or removes a test in a shared history: the store's own
// connection listens for the notification that every change sends with its commit. Nothing for
// a SQLite file, where only this PC writes.

#include <QObject>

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

} // namespace vexa::history
