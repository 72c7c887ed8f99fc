/*
 * Loads, checks and saves the program's settings as one INI section, with helpers for the update
 * server address, the startup path and the workshop logo. loadStartupSettings picks the path and
 * either writes defaults for a missing default file or calls loadSettings. That reads through
 * readRegularFile and IniFile, tightens the file's permissions and fills a Settings over its
 * defaults, noting odd values in a SettingsReport. settingsProblems checks a Settings, loaded or
 * edited, and saveSettings writes it back under the keys loadSettings reads, with owner-only
 * permissions.
 */
#include "Settings.h"
#include "IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <sys/stat.h>

namespace vexa::settings {

// Accepts host, host:port or [host]:port and gives nullopt for anything else: "[::1]:2121" gives
// host ::1 and port 2121, "files.lan" a host with the port left at ServerAddress's default, and
// "fe80::1" without brackets is refused.
std::optional<ServerAddress> parseServerAddress(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    ServerAddress a;
    QString portText;
    if (t.startsWith(u'[')) {
        const qsizetype close = t.indexOf(u']');
        // Below 2 covers both a missing ']' (-1) and an empty pair "[]" (1).
        if (close < 2)
            return std::nullopt;
        a.host = t.mid(1, close - 1);
        const QString rest = t.mid(close + 1);
        // Text after ']' must be ':' and a port, so "[::1]x" fails.
        if (!rest.isEmpty()) {
            if (!rest.startsWith(u':'))
                return std::nullopt;
            portText = rest.mid(1);
        }
    } else {
        const qsizetype colon = t.indexOf(u':');
        if (colon >= 0 && t.indexOf(u':', colon + 1) >= 0)
            return std::nullopt; // a bare IPv6 address needs brackets
        a.host = colon < 0 ? t : t.left(colon);
        if (colon >= 0)
            portText = t.mid(colon + 1);
    }
    // A pasted URL or a user@host form does not pass as a host.
    if (a.host.isEmpty() || a.host.contains(u'/') || a.host.contains(u' ') || a.host.contains(u'@'))
        return std::nullopt;
    // portText is set only when a colon was found; the port must then be 1 to 65535, so "host:0",
    // "host:70000" and "host:ftp" all fail.
    if (!portText.isNull()) {
        bool ok = false;
        const uint port = portText.toUInt(&ok);
        if (!ok || port == 0 || port > 65535)
            return std::nullopt;
        a.port = quint16(port);
    }
    return a;
}

// Exactly four lines, the count loadSettings pads and cuts MakerAddressText to.
QStringList Settings::defaultMakerAddress()
{
    return {QStringLiteral("VEXA DIAGNOSTIC TOOLS"), QStringLiteral("Automotive pressure testers"),
            QStringLiteral("Service and calibration"), QStringLiteral("Vexa 2751K")};
}

QString defaultSettingsPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Vexa/Vexa_2751K.ini"));
}

namespace {

// Case-insensitive and trimmed: "Yes " is true, "OFF" false, and any other text, such as "2",
// keeps the fallback.
bool readBool(const IniFile& ini, const QString& sec, const QString& key, bool fallback)
{
    const auto v = ini.value(sec, key);
    if (!v)
        return fallback;
    const QString t = v->trimmed().toLower();
    if (t == QLatin1String("1") || t == QLatin1String("true") || t == QLatin1String("yes") || t == QLatin1String("on"))
        return true;
    if (t == QLatin1String("0") || t == QLatin1String("false") || t == QLatin1String("no") || t == QLatin1String("off"))
        return false;
    return fallback;
}

// The password must not be readable by others: a file that is gets its group and other
// bits taken away.
void keepOwnerOnly(const QString& path, SettingsReport* report)
{
    // Nothing happens when the path cannot be stat'ed, is not a regular file, or has no group or
    // other bit set.
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return;
    if ((st.st_mode & (S_IRWXG | S_IRWXO)) == 0)
        return;
    // Keeps only the owner's three bits: 0644 becomes 0600, 0755 becomes 0700. The outcome is
    // logged only when a report is given.
    const bool done = ::chmod(QFile::encodeName(path).constData(), st.st_mode & S_IRWXU) == 0;
    if (report) {
        report->logLines << (done ? QStringLiteral("Settings file %1 was readable by others; it is now readable by its owner only.")
                                        .arg(path)
                                  : QStringLiteral("Settings file %1 is readable by others and could not be made owner-only.")
                                        .arg(path));
    }
}

} // namespace

Settings loadSettings(const QString& path, SettingsReport* report)
{
    Settings s;
    // Set first, so a missing or unreadable file still yields the four default lines.
    s.makerAddressText = Settings::defaultMakerAddress();
    const FileRead read = readRegularFile(path, kMaxSettingsFileSize);
    if (!read.ok()) {
        // A missing file is a normal first run and is not reported; any other error is, once for
        // the log and once for the user.
        if (read.error != FileError::Missing && report) {
            report->logLines << QStringLiteral("Settings file %1 cannot be read (%2); the defaults are used and the "
                                               "update check is off.")
                                    .arg(path, read.message);
            report->userMessage = QStringLiteral("The settings file \"%1\" cannot be read (%2).\n\nThe program "
                                                 "runs with its default settings, so it does not look for updates.")
                                      .arg(path, read.message);
        }
        return s;
    }
    keepOwnerOnly(path, report);
    const IniFile ini = IniFile::fromText(read.data);
    const QString sec = QLatin1String(kSection);
    s.updateServerAddress = ini.readString(sec, QStringLiteral("UpdateServerAddress"));
    s.updateSiteDirectory = ini.readString(sec, QStringLiteral("UpdateSiteDirectory"));
    // Unlike the other strings, the user name falls back to the value a default-built Settings
    // holds.
    s.updateUserName = ini.readString(sec, QStringLiteral("UpdateUserName"), s.updateUserName);
    s.updatePassword = ini.readString(sec, QStringLiteral("UpdatePassword"));
    s.updatePublicKey = ini.readString(sec, QStringLiteral("UpdatePublicKey"));
    if (const auto maker = ini.value(sec, QStringLiteral("MakerAddressText"))) {
        // Four lines, separated by "\n" in the file.
        QStringList lines = maker->split(QStringLiteral("\\n"));
        while (lines.size() < 4)
            lines.append(QString());
        s.makerAddressText = lines.mid(0, 4);
    }
    // Clamped: a time-out near the largest integer would overflow the time arithmetic, and
    // one of a few milliseconds would end every transfer.
    const qint32 timeout = ini.readInteger(sec, QStringLiteral("TransferTimeoutMs"), s.transferTimeoutMs);
    s.transferTimeoutMs = std::clamp(timeout, kMinTransferTimeoutMs, kMaxTransferTimeoutMs);
    s.programFolder = ini.readString(sec, QStringLiteral("ProgramFolder"));
    s.historyDatabase = ini.readString(sec, QStringLiteral("HistoryDatabase"));
    const qint32 warn = ini.readInteger(sec, QStringLiteral("CompressionWarnPercent"), s.compressionWarnPercent);
    // A value outside 0 to 100 is dropped without a log line and the default stays.
    if (warn >= 0 && warn <= 100)
        s.compressionWarnPercent = warn;
    s.updateUseTLS = readBool(ini, sec, QStringLiteral("UpdateUseTLS"), false);
    s.updateCAFile = ini.readString(sec, QStringLiteral("UpdateCAFile"));
    s.language = ini.readString(sec, QStringLiteral("Language")).trimmed();
    s.theme = ini.readString(sec, QStringLiteral("Theme")).trimmed().toLower();
    s.workshopName = ini.readString(sec, QStringLiteral("WorkshopName")).trimmed();
    // Only the address turns the escaped "\n" back into line breaks.
    s.workshopAddress = ini.readString(sec, QStringLiteral("WorkshopAddress")).replace(QStringLiteral("\\n"), QStringLiteral("\n")).trimmed();
    s.workshopPhone = ini.readString(sec, QStringLiteral("WorkshopPhone")).trimmed();
    s.workshopLogo = ini.readString(sec, QStringLiteral("WorkshopLogo")).trimmed();
    s.technician = ini.readString(sec, QStringLiteral("Technician")).trimmed();
    // Lower-cased before the comparison, so "Workshop" counts. An empty value keeps the default
    // silently, and any other word keeps it with a log line.
    const QString layout = ini.readString(sec, QStringLiteral("ReportLayout")).trimmed().toLower();
    if (layout == QLatin1String("standard") || layout == QLatin1String("workshop"))
        s.reportLayout = layout;
    else if (!layout.isEmpty() && report)
        report->logLines << QStringLiteral("ReportLayout=%1 is neither \"standard\" nor \"workshop\"; the standard report is used.").arg(layout);
    return s;
}

// Returns a message only for a path that exists and is not a regular file, such as a folder or
// FIFO. A missing path returns empty, because loadSettings reads a missing file as the defaults.
QString refuseSettingsFile(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    if (S_ISREG(st.st_mode))
        return {};
    return QStringLiteral("--settings %1: not a regular file; give the path of an INI file.").arg(path);
}

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("Settings", text);
}

// A minisign public key: "Ed", an eight-byte key id and the 32-byte key, in base64.
bool isPublicKey(const QString& text)
{
    // The last non-empty line is used, so both the bare key and the whole .pub text with its
    // comment line pass. The 42 bytes are 2 + 8 + 32, and any base64 error fails at once.
    const QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
    if (lines.isEmpty())
        return false;
    const auto decoded = QByteArray::fromBase64Encoding(lines.last().trimmed().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    return decoded && decoded.decoded.size() == 42 && decoded.decoded.startsWith("Ed");
}

bool isLogoFile(const QString& path)
{
    // Judged by the suffix alone, without regard to case: "logo.PNG" passes and the content is not
    // examined.
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("png") || suffix == QLatin1String("svg");
}

} // namespace

// Returns one readable line per problem, empty when none; optional fields are checked only when
// set.
QStringList settingsProblems(const Settings& s)
{
    QStringList problems;
    if (!s.updateServerAddress.trimmed().isEmpty() && !parseServerAddress(s.updateServerAddress))
        problems << tr("The update server \"%1\" is not an address: give a host name or IP address, "
                       "with \":port\" if it is not 21 (an IPv6 address in brackets).")
                        .arg(s.updateServerAddress);
    if (!s.updatePublicKey.trimmed().isEmpty() && !isPublicKey(s.updatePublicKey))
        problems << tr("The public key is not a minisign public key (the base64 line of its .pub file).");
    if (!s.updateCAFile.isEmpty() && !QFileInfo(s.updateCAFile).isFile())
        problems << tr("The CA file \"%1\" does not exist.").arg(s.updateCAFile);
    if (s.updateUserName.contains(u'\n') || s.updatePassword.contains(u'\n'))
        problems << tr("The user name and the password must be one line each.");
    const QString database = s.historyDatabase.trimmed();
    // Text starting with "postgres" must be a URL with scheme postgresql or postgres, a host and a
    // path longer than "/", meaning a database name. Other text is a file path, refused only when
    // it names a folder, so a file yet to be created passes.
    if (database.startsWith(QLatin1String("postgres"), Qt::CaseInsensitive)) {
        const QUrl url(database);
        if (!url.isValid() || (url.scheme() != QLatin1String("postgresql") && url.scheme() != QLatin1String("postgres")) ||
            url.host().isEmpty() || url.path().size() < 2)
            problems << tr("The history database \"%1\" is not a PostgreSQL address: "
                           "postgresql://user@host:port/database.")
                            .arg(database);
    } else if (!database.isEmpty() && QFileInfo(database).isDir()) {
        problems << tr("The history database \"%1\" is a folder: give a file.").arg(database);
    }
    if (s.compressionWarnPercent < 0 || s.compressionWarnPercent > 100)
        problems << tr("The compression warning must be between 0 and 100 %.");
    if (s.reportLayout != QLatin1String("standard") && s.reportLayout != QLatin1String("workshop"))
        problems << tr("The report layout must be \"standard\" or \"workshop\".");
    if (!s.theme.isEmpty() && s.theme != QLatin1String("system") && s.theme != QLatin1String("light") &&
        s.theme != QLatin1String("dark"))
        problems << tr("The theme must be \"system\", \"light\" or \"dark\".");
    if (!s.workshopLogo.isEmpty()) {
        if (!isLogoFile(s.workshopLogo))
            problems << tr("The logo must be a PNG or SVG file.");
        else if (!QFileInfo(s.workshopLogo).isFile())
            problems << tr("The logo \"%1\" does not exist.").arg(s.workshopLogo);
    }
    // At most one message for the three fields: the loop stops at the first one holding a line
    // break.
    for (const QString* line : {&s.workshopName, &s.workshopPhone, &s.technician})
        if (line->contains(u'\n')) {
            problems << tr("The workshop's name, phone and technician must be one line each.");
            break;
        }
    return problems;
}

QString defaultDataFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Vexa/Vexa_2751K"));
}

QString keepWorkshopLogo(const QString& source, const QString& folder, QString* error)
{
    auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return QString();
    };
    if (!isLogoFile(source))
        return fail(tr("The logo must be a PNG or SVG file."));
    QFile in(source);
    // Logos are small; a file this large is not one.
    if (in.size() > 8 * 1024 * 1024)
        return fail(tr("The logo \"%1\" is larger than 8 MB.").arg(source));
    if (!in.open(QIODevice::ReadOnly))
        return fail(tr("The logo \"%1\" cannot be read: %2").arg(source, in.errorString()));
    const QByteArray bytes = in.readAll();
    if (!QDir().mkpath(folder))
        return fail(tr("The folder \"%1\" cannot be made.").arg(folder));
    const QString target = QDir(folder).filePath(QStringLiteral("workshop-logo.") + QFileInfo(source).suffix().toLower());
    // Picking the kept copy again returns it unchanged; a target that does not exist yet has an
    // empty canonical path and never matches.
    if (QFileInfo(target).canonicalFilePath() == QFileInfo(source).canonicalFilePath())
        return target; // already the kept copy
    QSaveFile out(target);
    // QSaveFile replaces the target only on commit, so a failed copy leaves any earlier logo as it
    // was.
    if (!out.open(QIODevice::WriteOnly) || !out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        out.write(bytes) != bytes.size() || !out.commit())
        return fail(tr("The logo cannot be copied to \"%1\": %2").arg(target, out.errorString()));
    return target;
}

// Returns false when the file cannot be opened, restricted to its owner or committed. A failure of
// mkpath shows up as a failed open.
bool saveSettings(const QString& path, const Settings& s)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString text = QStringLiteral("[%1]\n").arg(QLatin1String(kSection));
    auto add = [&text](const char* key, const QString& value) {
        text += QLatin1String(key) + u'=' + value + u'\n';
    };
    // These four keys and the two after them are written even when empty; the rest only when set
    // or when they differ from a default-built Settings.
    add("UpdateServerAddress", s.updateServerAddress);
    add("UpdateSiteDirectory", s.updateSiteDirectory);
    add("UpdateUserName", s.updateUserName);
    add("UpdatePassword", s.updatePassword);
    // A key file's text has a comment line first; the key itself is its last line.
    const QStringList keyLines = s.updatePublicKey.split(u'\n', Qt::SkipEmptyParts);
    add("UpdatePublicKey", keyLines.isEmpty() ? QString() : keyLines.last().trimmed());
    // Joined with a backslash and n, the form loadSettings splits back into four lines.
    add("MakerAddressText", s.makerAddressText.join(QStringLiteral("\\n")));
    if (s.transferTimeoutMs != Settings{}.transferTimeoutMs)
        add("TransferTimeoutMs", QString::number(s.transferTimeoutMs));
    if (!s.programFolder.isEmpty())
        add("ProgramFolder", s.programFolder);
    if (!s.historyDatabase.isEmpty())
        add("HistoryDatabase", s.historyDatabase);
    if (s.compressionWarnPercent != Settings{}.compressionWarnPercent)
        add("CompressionWarnPercent", QString::number(s.compressionWarnPercent));
    if (s.updateUseTLS)
        add("UpdateUseTLS", QStringLiteral("1"));
    if (!s.updateCAFile.isEmpty())
        add("UpdateCAFile", s.updateCAFile);
    if (!s.language.isEmpty())
        add("Language", s.language);
    if (!s.theme.isEmpty())
        add("Theme", s.theme);
    // Real line breaks become a backslash and n, so each value stays on one INI line.
    auto addText = [&add](const char* key, const QString& value) {
        if (!value.isEmpty())
            add(key, QString(value).replace(u'\n', QStringLiteral("\\n")));
    };
    addText("WorkshopName", s.workshopName);
    addText("WorkshopAddress", s.workshopAddress);
    addText("WorkshopPhone", s.workshopPhone);
    addText("WorkshopLogo", s.workshopLogo);
    addText("Technician", s.technician);
    if (s.reportLayout != Settings{}.reportLayout)
        add("ReportLayout", s.reportLayout);

    // The temporary file is created owner-only before any byte of the password is written.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    // QSaveFile remembers a failed write and commit then returns false.
    file.write(text.toUtf8());
    return file.commit();
}

// An override path is used as given, and a missing one reads as defaults through loadSettings.
// Only a missing default path with createMissing set gets a file of defaults written, and those
// defaults are returned whether or not the write succeeds.
Settings loadStartupSettings(const QString& overridePath, QString* usedPath, bool createMissing, SettingsReport* report)
{
    const QString path = overridePath.isEmpty() ? defaultSettingsPath() : overridePath;
    if (usedPath)
        *usedPath = path;
    if (overridePath.isEmpty() && !QFileInfo::exists(path)) {
        if (!createMissing)
            return loadSettings(path, report);
        Settings defaults;
        defaults.makerAddressText = Settings::defaultMakerAddress();
        saveSettings(path, defaults);
        return defaults;
    }
    return loadSettings(path, report);
}

} // namespace vexa::settings
