#pragma once

// The workstation's settings: an INI file in the user's configuration folder, or the file
// given with --settings. The password is kept in memory only for the FTP login; nothing
// here logs or shows it.

#include <QString>
#include <QStringList>

#include <optional>

namespace vexa::settings {

struct ServerAddress {
    QString host;      // without brackets for IPv6
    quint16 port = 21; // the "ftp" service unless the address names a port
};

// "host", "host:port", "[v6]" or "[v6]:port". Empty or malformed text gives nothing.
std::optional<ServerAddress> parseServerAddress(const QString& text);

struct Settings {
    QString updateServerAddress;   // empty: no update check at all
    QString updateSiteDirectory;
    QString updateUserName = QStringLiteral("updates2751k");
    QString updatePassword;        // no default
    QString updatePublicKey;       // minisign public key: its base64 line (a key file's text also works)
    QStringList makerAddressText;  // four lines for the reports
    int transferTimeoutMs = 60060; // 1092 ticks of 55 ms; shorter only for tests
    QString programFolder;         // empty: the folder of the running program
    QString historyDatabase;       // empty: the default history file; a file or a postgresql:// address
    int compressionWarnPercent = 75; // cylinders below this share of the highest are flagged
    bool updateUseTLS = false;     // explicit TLS on control and data connections, certificate checked
    QString updateCAFile;          // CA certificates (PEM) for the server; empty: the system's store
    QString language;              // one of the updater's nine language words; empty: the desktop's language
    QString theme;                 // "system", "light" or "dark"; empty: system
    // The workshop's own details for its report.
    QString workshopName;
    QString workshopAddress;       // may hold several lines ("\n" in the file)
    QString workshopPhone;
    QString workshopLogo;          // PNG or SVG file (the dialog keeps a copy in the user's data folder)
    QString technician;
    QString reportLayout = QStringLiteral("standard"); // "standard" (the test's own page) or "workshop"

    static QStringList defaultMakerAddress();
};

// The section that holds every key.
inline constexpr const char* kSection = "Vexa_2751K";

// Default place: <user config folder>/Vexa/Vexa_2751K.ini.
QString defaultSettingsPath();

// Ranges values are clamped to when read.
inline constexpr int kMinTransferTimeoutMs = 1000;
inline constexpr int kMaxTransferTimeoutMs = 600000;
// A settings file is small; anything larger is not one.
inline constexpr qint64 kMaxSettingsFileSize = 256 * 1024;

// What reading the settings found worth telling: log lines, and a text for the user (shown
// once) when the file could not be used.
struct SettingsReport {
    QStringList logLines;
    QString userMessage;
};

// Reads PATH; missing keys keep their defaults, values out of range are clamped. A missing
// file gives the defaults quietly; an unreadable one gives the defaults and says why in REPORT.
// A file that others may read is made owner-only (it holds the password), and REPORT says so.
Settings loadSettings(const QString& path, SettingsReport* report = nullptr);

// Text for a --settings FILE that cannot be used at all (not a regular file); empty when it
// can be read or does not exist yet.
QString refuseSettingsFile(const QString& path);

// What is wrong with S, one reason per value the reader would not take as it stands (a server
// address it cannot parse, a percentage out of range, an unknown report layout or theme, a logo
// that is no PNG or SVG file...). Empty: S can be saved. Translated.
QStringList settingsProblems(const Settings& s);

// The folder a copy of the workshop's logo is kept in: <user data folder>/Vexa/Vexa_2751K.
QString defaultDataFolder();
// Copies the logo SOURCE (PNG or SVG) into FOLDER as "workshop-logo.png" or ".svg", readable by
// its owner only, and returns the copy's path; empty, with the reason in ERROR, when it cannot.
QString keepWorkshopLogo(const QString& source, const QString& folder, QString* error = nullptr);

// Writes S to PATH readable and writable by its owner only (the file holds the password).
// Returns false when the file cannot be written.
bool saveSettings(const QString& path, const Settings& s);

// The settings the program starts with: the --settings file when given, else the user's file,
// which is created with the defaults (and no password) when it does not exist yet and
// CREATEMISSING is set.
Settings loadStartupSettings(const QString& overridePath, QString* usedPath = nullptr, bool createMissing = true,
                             SettingsReport* report = nullptr);

} // namespace vexa::settings
