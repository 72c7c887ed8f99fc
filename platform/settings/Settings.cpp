#include "Settings.h"
#include "IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace vexa::settings {

std::optional<ServerAddress> parseServerAddress(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    ServerAddress a;
    QString portText;
    if (t.startsWith(u'[')) {
        const qsizetype close = t.indexOf(u']');
        if (close < 2)
            return std::nullopt;
        a.host = t.mid(1, close - 1);
        const QString rest = t.mid(close + 1);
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
    if (a.host.isEmpty() || a.host.contains(u'/') || a.host.contains(u' ') || a.host.contains(u'@'))
        return std::nullopt;
    if (!portText.isNull()) {
        bool ok = false;
        const uint port = portText.toUInt(&ok);
        if (!ok || port == 0 || port > 65535)
            return std::nullopt;
        a.port = quint16(port);
    }
    return a;
}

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

Settings loadSettings(const QString& path)
{
    const IniFile ini = IniFile::fromFile(path);
    const QString sec = QLatin1String(kSection);
    Settings s;
    s.makerAddressText = Settings::defaultMakerAddress();
    s.updateServerAddress = ini.readString(sec, QStringLiteral("UpdateServerAddress"));
    s.updateSiteDirectory = ini.readString(sec, QStringLiteral("UpdateSiteDirectory"));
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
    const qint32 timeout = ini.readInteger(sec, QStringLiteral("TransferTimeoutMs"), s.transferTimeoutMs);
    if (timeout > 0)
        s.transferTimeoutMs = timeout;
    s.programFolder = ini.readString(sec, QStringLiteral("ProgramFolder"));
    s.historyDatabase = ini.readString(sec, QStringLiteral("HistoryDatabase"));
    const qint32 warn = ini.readInteger(sec, QStringLiteral("CompressionWarnPercent"), s.compressionWarnPercent);
    if (warn >= 0 && warn <= 100)
        s.compressionWarnPercent = warn;
    return s;
}

bool saveSettings(const QString& path, const Settings& s)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString text = QStringLiteral("[%1]\n").arg(QLatin1String(kSection));
    auto add = [&text](const char* key, const QString& value) {
        text += QLatin1String(key) + u'=' + value + u'\n';
    };
    add("UpdateServerAddress", s.updateServerAddress);
    add("UpdateSiteDirectory", s.updateSiteDirectory);
    add("UpdateUserName", s.updateUserName);
    add("UpdatePassword", s.updatePassword);
    // A key file's text has a comment line first; the key itself is its last line.
    const QStringList keyLines = s.updatePublicKey.split(u'\n', Qt::SkipEmptyParts);
    add("UpdatePublicKey", keyLines.isEmpty() ? QString() : keyLines.last().trimmed());
    add("MakerAddressText", s.makerAddressText.join(QStringLiteral("\\n")));
    if (s.transferTimeoutMs != Settings{}.transferTimeoutMs)
        add("TransferTimeoutMs", QString::number(s.transferTimeoutMs));
    if (!s.programFolder.isEmpty())
        add("ProgramFolder", s.programFolder);
    if (!s.historyDatabase.isEmpty())
        add("HistoryDatabase", s.historyDatabase);
    if (s.compressionWarnPercent != Settings{}.compressionWarnPercent)
        add("CompressionWarnPercent", QString::number(s.compressionWarnPercent));

    // The temporary file is created owner-only before any byte of the password is written.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    file.write(text.toUtf8());
    return file.commit();
}

Settings loadStartupSettings(const QString& overridePath, QString* usedPath, bool createMissing)
{
    const QString path = overridePath.isEmpty() ? defaultSettingsPath() : overridePath;
    if (usedPath)
        *usedPath = path;
    if (overridePath.isEmpty() && !QFileInfo::exists(path)) {
        if (!createMissing)
            return loadSettings(path);
        Settings defaults;
        defaults.makerAddressText = Settings::defaultMakerAddress();
        saveSettings(path, defaults);
        return defaults;
    }
    return loadSettings(path);
}

} // namespace vexa::settings
