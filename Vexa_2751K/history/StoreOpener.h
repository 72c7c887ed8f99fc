#pragma once

// Opens a history store on a thread of its own and hands the open store over to the caller's
// thread, so a window never waits for a server that is slow or silent (connecting alone may take
// the connect time-out). Qt SQL binds a connection to the thread that made it; the open one is
// moved, as a whole, to the caller's thread before it is handed over.

#include "HistoryStore.h"

#include <QObject>

#include <functional>
#include <memory>

namespace vexa::history {

class StoreOpener : public QObject {
    Q_OBJECT
public:
    // STORE: open (with readOnly() as it found it) or closed; ERROR: why not open.
    using Done = std::function<void(std::unique_ptr<HistoryStore> store, const StoreError& error)>;

    // DONE runs on this (the calling) thread, which must run an event loop.
    StoreOpener(StoreLocation location, Done done, QObject* parent = nullptr);
    // An opening under way is left to end on its own thread; its store is dropped there.
    ~StoreOpener() override;

    // Starts opening, unless an opening is under way.
    void open();
    // How long an opening waits for the server (HistoryStore::setAnswerLimit); for the next one.
    void setAnswerLimit(int ms) { m_answerLimitMs = ms; }
    bool busy() const { return m_busy; }
    const StoreLocation& location() const { return m_location; }

private:
    struct Shared;
    StoreLocation m_location;
    Done m_done;
    std::shared_ptr<Shared> m_shared;
    bool m_busy = false;
    int m_answerLimitMs = HistoryStore::kAnswerLimitMs;
};

} // namespace vexa::history
