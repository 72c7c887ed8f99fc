#pragma once

// A bound on how long one thread waits for the PostgreSQL server. A statement time-out is the
// server's own and TCP keepalives find a host that has gone, but a server process that stopped
// answering while its host still does (stopped, swapped out, hung on its disk) is found by
// neither, and libpq waits for it without end. Armed over a piece of work, the watch shuts the
// connection's socket down once the limit has passed: the wait ends as a lost connection, which
// the store reports as a passing fault, and the connection is made afresh for the next try.

#include <cstdint>

namespace vexa::history {

class HistoryStore;

class ServerWatch {
public:
    // Watches STORE's connection for MS milliseconds from now. Nothing for a SQLite file, a store
    // without a connection or MS <= 0.
    ServerWatch(const HistoryStore& store, int ms);
    ~ServerWatch();
    ServerWatch(const ServerWatch&) = delete;
    ServerWatch& operator=(const ServerWatch&) = delete;

    // True once the limit has passed and the connection was given up.
    bool expired() const;

private:
    std::uint64_t m_id = 0; // 0: not armed
};

} // namespace vexa::history
