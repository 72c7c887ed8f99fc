/*
 * Reads a size-limited regular file without blocking and parses INI text into sections of
 * case-folded keys, found through a hash from section name to index. fromFile chains
 * readRegularFile into fromText; value, readString and readInteger all look names up through that
 * index, and readInteger passes the text to parseIniInteger.
 */
#include "IniFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vexa::settings {

namespace {

// Trims, then drops one pair of matching outer quotes: "abc" in double quotes gives abc, while a
// value opening with a double quote and closing with a single one is kept whole.
QString unquote(QString v)
{
    v = v.trimmed();
    if (v.size() >= 2 && ((v.front() == u'"' && v.back() == u'"') || (v.front() == u'\'' && v.back() == u'\'')))
        v = v.mid(1, v.size() - 2);
    return v;
}

} // namespace

FileRead readRegularFile(const QString& path, qint64 maxBytes)
{
    FileRead r;
    // Every failure goes through here, so a FileRead that carries an error never carries partial
    // data.
    auto fail = [&r](FileError e, const QString& text) {
        r.error = e;
        r.message = text;
        r.data.clear();
        return r;
    };
    // Non-blocking, so that opening a FIFO without a writer returns at once; the type is
    // checked on what was opened, not on the name.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    // Any open failure but a missing file, such as permission denied, is Unreadable with the
    // system's own text.
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT)
            return fail(FileError::Missing, QStringLiteral("it does not exist"));
        return fail(FileError::Unreadable, QString::fromLocal8Bit(std::strerror(err)));
    }
    struct stat st {};
    // A folder, FIFO or device is refused before any read, so nothing waits on it; a failed fstat
    // counts the same.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(FileError::NotRegular, QStringLiteral("it is not a regular file"));
    }
    if (st.st_size > maxBytes) {
        ::close(fd);
        return fail(FileError::TooLarge, QStringLiteral("it is larger than %1 bytes").arg(maxBytes));
    }
    // Reads up to one byte past the limit, so a file that grew meanwhile is still caught.
    r.data.resize(qsizetype(maxBytes) + 1);
    qsizetype got = 0;
    while (got < r.data.size()) {
        const ssize_t n = ::read(fd, r.data.data() + got, size_t(r.data.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            return fail(FileError::Unreadable, QString::fromLocal8Bit(std::strerror(err)));
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    // With maxBytes 1024: a 1000-byte file ends at got 1000 and is kept, exactly 1024 bytes pass,
    // and one that grew past the limit fills all 1025 bytes and is TooLarge.
    if (got > maxBytes)
        return fail(FileError::TooLarge, QStringLiteral("it is larger than %1 bytes").arg(maxBytes));
    r.data.truncate(got);
    return r;
}

IniFile IniFile::fromText(const QByteArray& text)
{
    IniFile ini;
    // A UTF-8 byte order mark is skipped, so the first header still starts with '['.
    const qsizetype start = text.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const QByteArray& body = text;
    Section* current = nullptr;
    qsizetype pos = start;
    while (pos < body.size()) {
        // A '\r' before the '\n' is removed by trimmed(), so CRLF files read the same.
        qsizetype end = body.indexOf('\n', pos);
        if (end < 0)
            end = body.size();
        const QString line = QString::fromUtf8(body.constData() + pos, end - pos).trimmed();
        pos = end + 1;
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[')) {
            const qsizetype close = line.indexOf(u']');
            // A header without ']' takes the rest of the line: "[ Main" is section main.
            const QString name = (close < 0 ? line.mid(1) : line.mid(1, close - 1)).trimmed().toCaseFolded();
            // A repeated section adds to the first one of its name.
            auto it = ini.m_index.constFind(name);
            if (it == ini.m_index.constEnd()) {
                it = ini.m_index.insert(name, qsizetype(ini.m_sections.size()));
                ini.m_sections.emplace_back();
            }
            // The pointer is taken after emplace_back, so a reallocation of m_sections cannot
            // leave it dangling; it stays valid until the next header.
            current = &ini.m_sections[size_t(*it)];
            continue;
        }
        // Keys before the first header belong to no section and are dropped.
        if (!current)
            continue;
        const qsizetype eq = line.indexOf(u'=');
        // No '=' or an empty key ("=x") skips the line; the value may itself hold '=', since only
        // the first one splits.
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed().toCaseFolded();
        if (!current->entries.contains(key))
            current->entries.insert(key, unquote(line.mid(eq + 1)));
    }
    return ini;
}

IniFile IniFile::fromFile(const QString& path, qint64 maxBytes)
{
    const FileRead read = readRegularFile(path, maxBytes);
    return read.ok() ? fromText(read.data) : IniFile();
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const
{
    const auto s = m_index.constFind(section.toCaseFolded());
    if (s == m_index.constEnd())
        return std::nullopt;
    const auto& entries = m_sections[size_t(*s)].entries;
    const auto e = entries.constFind(key.toCaseFolded());
    if (e == entries.constEnd())
        return std::nullopt;
    return *e;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& fallback) const
{
    return value(section, key).value_or(fallback);
}

qint32 IniFile::readInteger(const QString& section, const QString& key, qint32 fallback) const
{
    const auto v = value(section, key);
    if (!v)
        return fallback;
    return parseIniInteger(*v).value_or(fallback);
}

std::optional<qint32> parseIniInteger(const QString& text)
{
    QString t = text.trimmed();
    bool negative = false;
    // The sign comes before the base prefix: "-0x10" is -16, while "0x-10" fails the digit check.
    if (t.startsWith(u'-') || t.startsWith(u'+')) {
        negative = t.front() == u'-';
        t.remove(0, 1);
    }
    int base = 10;
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        t.remove(0, 2);
    } else if (t.startsWith(u'$')) {
        base = 16;
        t.remove(0, 1);
    }
    if (t.isEmpty())
        return std::nullopt;
    for (QChar c : t) {
        const bool ok = base == 10 ? (c >= u'0' && c <= u'9') : (c.isDigit() || (c.toLower() >= u'a' && c.toLower() <= u'f'));
        // Non-ASCII characters are refused, since isDigit alone would let them through in the
        // hexadecimal case, so toULongLong only sees plain ASCII digits.
        if (!ok || c.unicode() > 127)
            return std::nullopt;
    }
    bool ok = false;
    const qulonglong magnitude = t.toULongLong(&ok, base);
    if (!ok)
        return std::nullopt;
    if (base == 16) {
        // Hexadecimal covers the whole 32-bit pattern: $FFFFFFFF is -1.
        if (magnitude > 0xFFFFFFFFull)
            return std::nullopt;
        const auto bits = static_cast<qint32>(static_cast<quint32>(magnitude));
        // Negating in unsigned arithmetic wraps: "-0x1" gives 0xFFFFFFFF, which is -1, and
        // "-$FFFFFFFF" gives 1.
        return negative ? qint32(0u - quint32(bits)) : bits;
    }
    // The negative range reaches one further: -2147483648 is accepted, 2147483648 is not.
    if (negative ? magnitude > 2147483648ull : magnitude > 2147483647ull)
        return std::nullopt;
    return negative ? qint32(-qint64(magnitude)) : qint32(magnitude);
}

} // namespace vexa::settings
