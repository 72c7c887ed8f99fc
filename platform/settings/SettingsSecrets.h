#pragma once

// The passwords of the settings in the desktop's keyring. In memory a Settings holds them as
// the file once did (UpdatePassword, and the password inside a postgresql:// HistoryDatabase);
// on disk they go to the keyring when one answers and stay in the owner-only file when none
// does.

#include "Settings.h"

namespace vexa::settings {

// Keyring entry names; they name the account, never the password. Empty when the settings
// need no such password (no update server; a history that is not on a PostgreSQL server).
QString ftpSecretKey(const Settings& s);
QString historySecretKey(const QString& historyDatabase);

// The password written in a postgresql:// address, the address without it, and with one.
QString historyPassword(const QString& historyDatabase);
QString historyWithoutPassword(const QString& historyDatabase);
QString historyWithPassword(const QString& historyDatabase, const QString& password);

// Written by saveSettings when no keyring took a password: the file keeps it knowingly, and the
// user has been told (or saved it so), so a start says it in the log only.
inline constexpr const char* kPasswordsKeptInFileKey = "PasswordsKeptInFile";

// What saving a password into the keyring found.
struct SecretsOutcome {
    QStringList moved;     // keys whose password went into the keyring
    QStringList keptInFile; // keys whose password stays in the file (no keyring)
    QString keyringFault;  // why, for the log
};

// S as the file keeps it: each password that the keyring took is left out. A password that
// equals the keyring's entry is not written again.
Settings passwordsOutOfFile(const Settings& s, SecretsOutcome* outcome = nullptr);

// After reading PATH: passwords found in the file move into the keyring (and out of the file);
// passwords the file lacks are taken from the keyring. REPORT gets the log lines and, when a
// password must stay in the file, the text of the box that says so.
void placeSecrets(const QString& path, Settings& s, SettingsReport* report);

} // namespace vexa::settings
