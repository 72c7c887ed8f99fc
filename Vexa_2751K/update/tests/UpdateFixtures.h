#pragma once

// Test fixtures of the update tests: a minisign key made on the fly, a loopback FTP server
// (pyftpdlib, one thread per connection; plain FTP in active mode, or FTPS in passive mode) with
// the update site's folder, and a settings file for it.

#include "settings/Settings.h"
#include "testsupport/ChildProgram.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <ostream>

// Readable QString output in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace vexa::test {

// What the update tests put on the site: programs that say their version, and an empty firmware
// image.
inline const QByteArray kNewProgram = "#!/bin/sh\necho new program 1.03\n";
inline const QByteArray kOldProgram = "#!/bin/sh\necho program 1.02\n";
inline const QByteArray kFirmware = ":020000040000FA\n:00000001FF\n";

// What a program started by a test left: its exit code (-1: it did not end normally) and output.
struct CommandRun {
    int exit = -1;
    QString out;
    QString err;
};

// Runs PROGRAM with ARGS, no stdin; returns its exit code (-1 when it did not run).
int runTool(const QString& program, const QStringList& args, QByteArray* output = nullptr);

QByteArray readAll(const QString& path);
void writeFile(const QString& path, const QByteArray& data);

// A passwordless key pair made by the minisign tool.
class MinisignKey {
public:
    MinisignKey();
    bool valid() const { return m_valid; }
    QString publicKeyText() const;     // the key file's text
    // Writes SIGNATURE (default FILE.minisig) for FILE; legacy = the "Ed" kind.
    bool sign(const QString& file, const QString& signature = {}, bool legacy = false,
              const QString& trustedComment = {}) const;

private:
    QTemporaryDir m_dir;
    bool m_valid = false;
};

// Writes NAME into FOLDER, signed with KEY when given: with minisign's default trusted comment
// (tab-separated, "file:NAME"), or "file:NAME version:VERSION" (spaces) when VERSION is given.
void putSigned(const QString& folder, const QString& name, const QByteArray& data, const MinisignKey* key,
               int version = -1);
// The text of a version.ini announcing the two versions.
QByteArray descriptorText(int program, int firmware);

// XDG_DATA_HOME pointed at a folder of the test's own while it lives.
class UserDataFolder {
public:
    UserDataFolder();
    ~UserDataFolder();
    QString updateFolder() const; // <data>/Vexa/Vexa_2751K
    QString path(const QString& name) const { return updateFolder() + u'/' + name; }

private:
    QTemporaryDir m_dir;
    QByteArray m_saved;
};

class FtpServer {
public:
    static constexpr const char* kUser = "updates2751k";
    static constexpr const char* kPassword = "qwertyuiopasdfg";
    static constexpr const char* kSite = "updates.example";

    // THROTTLE in bytes per second (0: none).
    struct Options {
        int throttle = 0;           // bytes per second, 0: none
        QString certificate, key;   // both set: explicit TLS required, passive mode offered
        QStringList endless;        // names whose transfer never ends
    };
    explicit FtpServer(int throttle = 0);
    explicit FtpServer(const Options& options);
    ~FtpServer();
    bool running() const { return m_port != 0; }
    quint16 port() const { return m_port; }
    QString root() const { return m_dir.path(); }
    QString siteFolder() const; // <root>/<site>/2751K
    // Puts NAME into the site folder; signed with KEY when given: with minisign's default
    // trusted comment (tab-separated, "file:NAME"), or "file:NAME version:VERSION" (spaces)
    // when VERSION is given.
    void put(const QString& name, const QByteArray& data, const MinisignKey* key = nullptr, int version = -1);
    // version.ini announcing the two versions, signed with KEY when given.
    void putVersion(int program, int firmware, const MinisignKey* key = nullptr);
    void remove(const QString& name);
    QStringList commands() const; // received so far, "CMD arg"
    void kill();
    void suspend(); // stops answering, sockets stay open
    void resume();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<ChildProgram> m_process;
    quint16 m_port = 0;
};

// A program folder and a settings file pointing at SERVER.
struct UpdateSetup {
    QTemporaryDir folder;
    QTemporaryDir settingsDir;
    vexa::settings::Settings settings;
    QString settingsPath;
    QString path(const QString& name) const { return folder.filePath(name); }
    bool exists(const QString& name) const;
    // Names in the program folder, sorted.
    QStringList files() const;
    void write(); // writes settingsPath from settings
};

std::unique_ptr<UpdateSetup> makeSetup(const FtpServer* server, const MinisignKey& key, int timeoutMs = 60060);

// A shell script that writes its arguments and its working directory into FOLDER/ran.txt.
QByteArray standInUpdater();

} // namespace vexa::test
