#pragma once

// Saves readings on a thread of its own, so the window never waits for the disk or the
// server. keep() returns at once; kept() or failed() arrive later on the caller's thread.

#include "HistoryStore.h"

#include <QObject>

#include <memory>
#include <thread>

namespace vexa::thread {
class Inbox;
}

namespace vexa::history {

class HistoryKeeper : public QObject {
    Q_OBJECT
public:
    explicit HistoryKeeper(StoreLocation location, QObject* parent = nullptr);
    // Saves still queued are finished first, for a bounded time: a server that stopped answering
    // in the middle of a save does not hold the program; that save is left to end on its own.
    ~HistoryKeeper() override;

    // Queues one reading. The database is opened with the first one (and again after a fault).
    // A reading without a verdict is judged on the way in, with the limits and the reference
    // the history holds for its engine code, so it is kept with the verdict of that moment.
    void keep(KeptTest test);
    // CompressionWarnPercent for those verdicts (75 until set).
    void setCompressionWarnPercent(int percent);
    // True when nothing is queued or being saved (waits at most MS).
    bool waitIdle(int ms);
    const StoreLocation& location() const;
    // How long a save may wait for the server, and the pauses before it is tried again after a
    // passing fault (defaults: HistoryStore's). Set before the first keep().
    void setLimits(int answerLimitMs, QList<int> retryPausesMs);
    // How long the end waits for what is queued, then for the save under way (10 s and 5 s
    // until set).
    void setFinishLimits(int queuedMs, int currentMs);
    // Saving threads of this process, those that keepers have left behind included.
    static int savingThreads();

signals:
    void kept(qint64 id);
    // TELLUSER is set for the first fault after a start or a successful save: the user hears
    // of a broken history once, not at every reading; the log gets every one.
    void failed(const vexa::history::StoreError& error, bool tellUser);

private:
    struct Saver;
    static void run(std::shared_ptr<Saver> saver, HistoryKeeper* keeper);
    void onResult(std::optional<qint64> id, const StoreError& error);

    vexa::thread::Inbox* m_results; // the saver's outcomes, run on the caller's thread
    std::shared_ptr<Saver> m_saver; // shared with the saving thread, which may outlive us
    bool m_told = false;
    std::thread m_thread;
};

} // namespace vexa::history
