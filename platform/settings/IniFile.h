#pragma once

// INI files read the way Windows reads them: section and key names match without regard to
// case, the first matching section and key win, values are trimmed and lose one pair of
// surrounding quotes, lines starting with ';' are comments.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vexa::settings {

class IniFile {
public:
    IniFile() = default;
    static IniFile fromText(const QByteArray& text);
    // Reads PATH; a missing or unreadable file reads as an empty one.
    static IniFile fromFile(const QString& path);

    std::optional<QString> value(const QString& section, const QString& key) const;
    QString readString(const QString& section, const QString& key, const QString& fallback = {}) const;
    // An integer in decimal, or in hexadecimal after "0x", "0X" or "$", optionally signed.
    // A missing key or anything else gives the fallback.
    qint32 readInteger(const QString& section, const QString& key, qint32 fallback = 0) const;

private:
    struct Entry {
        QString key;
        QString value;
    };
    struct Section {
        QString name;
        std::vector<Entry> entries;
    };
    std::vector<Section> m_sections;
};

// The integer rule on its own (exposed for tests and other readers).
std::optional<qint32> parseIniInteger(const QString& text);

} // namespace vexa::settings
