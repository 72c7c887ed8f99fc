#pragma once

// Passwords in the desktop's keyring. Every call waits for the keyring in a local event loop
// for a few seconds at most: a desktop without a keyring daemon, or without a session bus at
// all, must not hold up the start. Once the keyring has failed to answer, later calls of the
// same process give up at once. Nothing here logs, and no text returned holds the secret.

#include <QString>

namespace vexa::secrets {

enum class Outcome {
    Done,      // read, written or removed
    NotFound,  // the keyring answered: no such entry
    NoKeyring, // no keyring answered (no bus, no daemon, locked and refused, too slow)
};

struct Answer {
    Outcome outcome = Outcome::NoKeyring;
    QString secret; // a read's password
    QString detail; // why the keyring failed, for the log
};

// Entries are kept under this service name (the program's).
inline constexpr const char* kService = "Vexa_2751K";
// How long one call waits for the keyring.
inline constexpr int kDefaultWaitMs = 4000;

Answer readSecret(const QString& key, int waitMs = kDefaultWaitMs);
Answer writeSecret(const QString& key, const QString& secret, int waitMs = kDefaultWaitMs);
// Removing an entry that is not there is Done as well.
Answer removeSecret(const QString& key, int waitMs = kDefaultWaitMs);

// True once a call of this process found no keyring; later calls answer NoKeyring at once.
bool keyringGaveUp();

} // namespace vexa::secrets
