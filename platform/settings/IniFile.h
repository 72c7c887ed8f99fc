#pragma once

// INI files read the way Windows reads them: section and key names match without regard to
// case, the first matching section and key win, values are trimmed and lose one pair of
// surrounding quotes, lines starting with ';' are comments. Reading takes time linear in the
// size of the text, whatever its number of sections.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vexa::settings {

// Why a file could not be read.
enum class FileError { None, Missing, NotRegular, Unreadable, TooLarge };

struct FileRead {
    QByteArray data;
    FileError error = FileError::None;
    QString message; // plain words for the log, empty when read
    bool ok() const { return error == FileError::None; }
};

// Reads at most MAXBYTES from PATH. Anything but a regular file (a FIFO, a device, a folder)
// is refused without blocking; a longer file is TooLarge.
FileRead readRegularFile(const QString& path, qint64 maxBytes);

class IniFile {
public:
    IniFile() = default;
    static IniFile fromText(const QByteArray& text);
    // Reads PATH; a missing or unreadable file reads as an empty one (for reasons, use
    // readRegularFile and fromText).
    static IniFile fromFile(const QString& path, qint64 maxBytes = 1 << 20);

    std::optional<QString> value(const QString& section, const QString& key) const;
    QString readString(const QString& section, const QString& key, const QString& fallback = {}) const;
    // An integer in decimal, or in hexadecimal after "0x", "0X" or "$", optionally signed.
    // A missing key or anything else gives the fallback.
    qint32 readInteger(const QString& section, const QString& key, qint32 fallback = 0) const;

private:
    struct Section {
        // Case-folded key -> value; the first occurrence of a key is kept.
        QHash<QString, QString> entries;
    };
    std::vector<Section> m_sections;
    QHash<QString, qsizetype> m_index; // case-folded section name -> m_sections
};

// The integer rule on its own (exposed for tests and other readers).
std::optional<qint32> parseIniInteger(const QString& text);

} // namespace vexa::settings
