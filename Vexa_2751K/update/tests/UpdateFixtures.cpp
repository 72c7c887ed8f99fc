#include "UpdateFixtures.h"

#include "testsupport/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <csignal>

namespace vexa::test {

int runTool(const QString& program, const QStringList& args, QByteArray* output)
{
    const ProgramRun run = runProgram(program, args, ChildProgram::Errors::WithOutput);
    if (output)
        *output = run.output;
    return run.exitCode;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(data);
}

MinisignKey::MinisignKey()
{
    m_valid = runTool(QStringLiteral("minisign"), {QStringLiteral("-G"), QStringLiteral("-W"), QStringLiteral("-f"),
                                                   QStringLiteral("-p"), m_dir.filePath(QStringLiteral("key.pub")),
                                                   QStringLiteral("-s"), m_dir.filePath(QStringLiteral("key.sec"))}) == 0;
}

QString MinisignKey::publicKeyText() const
{
    return QString::fromLatin1(readAll(m_dir.filePath(QStringLiteral("key.pub"))));
}

bool MinisignKey::sign(const QString& file, const QString& signature, bool legacy, const QString& trustedComment) const
{
    QStringList args{QStringLiteral("-S"), QStringLiteral("-s"), m_dir.filePath(QStringLiteral("key.sec")),
                     QStringLiteral("-m"), file};
    if (!signature.isEmpty())
        args << QStringLiteral("-x") << signature;
    if (legacy)
        args << QStringLiteral("-l");
    if (!trustedComment.isEmpty())
        args << QStringLiteral("-t") << trustedComment;
    return runTool(QStringLiteral("minisign"), args) == 0;
}

FtpServer::FtpServer(int throttle) : FtpServer(Options{throttle, {}, {}, {}}) {}

FtpServer::FtpServer(const Options& options)
{
    const int throttle = options.throttle;
    QDir().mkpath(siteFolder());
    QStringList args{QStringLiteral(VEXA_FTP_SERVER_SCRIPT), QStringLiteral("--root"), root(),
                     QStringLiteral("--user"), QLatin1String(kUser), QStringLiteral("--password"),
                     QLatin1String(kPassword), QStringLiteral("--command-log"),
                     m_dir.filePath(QStringLiteral("commands.log"))};
    if (throttle > 0)
        args << QStringLiteral("--throttle") << QString::number(throttle);
    if (!options.certificate.isEmpty())
        args << QStringLiteral("--tls") << options.certificate << options.key;
    for (const QString& name : options.endless)
        args << QStringLiteral("--endless") << name;
    // Debian's Python packages belong to this interpreter, whatever comes first on the PATH.
    const QString outFile = m_dir.filePath(QStringLiteral("server.out"));
    m_process = std::make_unique<ChildProgram>(QStringLiteral("/usr/bin/python3"), args, outFile);
    if (!m_process->started())
        return;
    QByteArray out;
    waitUntil(
        [&] {
            out = readAll(outFile);
            return out.contains('\n') || !m_process->running();
        },
        10000);
    const auto match = QRegularExpression(QStringLiteral("PORT (\\d+)")).match(QString::fromLatin1(out));
    if (match.hasMatch())
        m_port = quint16(match.captured(1).toUInt());
}

FtpServer::~FtpServer() { kill(); }

QString FtpServer::siteFolder() const { return m_dir.filePath(QLatin1String(kSite) + QStringLiteral("/2751K")); }

void putSigned(const QString& folder, const QString& name, const QByteArray& data, const MinisignKey* key, int version)
{
    const QString path = QDir(folder).filePath(name);
    writeFile(path, data);
    if (key) {
        const QString comment =
            version < 0 ? QString() : QStringLiteral("file:%1 version:%2").arg(QFileInfo(name).fileName()).arg(version);
        key->sign(path, {}, false, comment);
    }
}

QByteArray descriptorText(int program, int firmware)
{
    return QStringLiteral("[PC_Version]\r\nVersion=%1\r\n[2751K_Version]\r\nVersion=%2\r\n").arg(program).arg(firmware).toLatin1();
}

void FtpServer::put(const QString& name, const QByteArray& data, const MinisignKey* key, int version)
{
    putSigned(siteFolder(), name, data, key, version);
}

void FtpServer::putVersion(int program, int firmware, const MinisignKey* key)
{
    put(QStringLiteral("version.ini"), descriptorText(program, firmware), key);
}

void FtpServer::remove(const QString& name) { QFile::remove(QDir(siteFolder()).filePath(name)); }

QStringList FtpServer::commands() const
{
    return QString::fromLatin1(readAll(m_dir.filePath(QStringLiteral("commands.log")))).split(u'\n', Qt::SkipEmptyParts);
}

void FtpServer::kill()
{
    if (m_process)
        m_process->kill();
}

void FtpServer::suspend()
{
    if (m_process && m_process->running())
        ::kill(m_process->pid(), SIGSTOP);
}

void FtpServer::resume()
{
    if (m_process && m_process->running())
        ::kill(m_process->pid(), SIGCONT);
}

bool UpdateSetup::exists(const QString& name) const { return QFileInfo::exists(path(name)); }

QStringList UpdateSetup::files() const
{
    QStringList names = QDir(folder.path()).entryList(QDir::Files | QDir::System | QDir::Hidden);
    names.sort();
    return names;
}

void UpdateSetup::write() { vexa::settings::saveSettings(settingsPath, settings); }

std::unique_ptr<UpdateSetup> makeSetup(const FtpServer* server, const MinisignKey& key, int timeoutMs)
{
    auto s = std::make_unique<UpdateSetup>();
    s->settingsPath = s->settingsDir.filePath(QStringLiteral("Vexa_2751K.ini"));
    if (server)
        s->settings.updateServerAddress = QStringLiteral("127.0.0.1:%1").arg(server->port());
    s->settings.updateSiteDirectory = QLatin1String(FtpServer::kSite);
    s->settings.updateUserName = QLatin1String(FtpServer::kUser);
    s->settings.updatePassword = QLatin1String(FtpServer::kPassword);
    s->settings.updatePublicKey = key.publicKeyText();
    s->settings.transferTimeoutMs = timeoutMs;
    s->settings.programFolder = s->folder.path();
    s->settings.makerAddressText = vexa::settings::Settings::defaultMakerAddress();
    s->write();
    return s;
}

UserDataFolder::UserDataFolder() : m_saved(qgetenv("XDG_DATA_HOME"))
{
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.path()));
}

UserDataFolder::~UserDataFolder()
{
    if (m_saved.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", m_saved);
}

QString UserDataFolder::updateFolder() const { return m_dir.filePath(QStringLiteral("Vexa/Vexa_2751K")); }

QByteArray standInUpdater()
{
    return "#!/bin/sh\n"
           "# Stand-in updater: records how it was started.\n"
           "printf '%s\\n' \"$#\" \"$@\" \"$(pwd)\" > \"$(dirname \"$0\")/ran.txt\"\n";
}

} // namespace vexa::test
