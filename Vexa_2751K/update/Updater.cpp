/*
 * Drives the program's self-update and the tester firmware update, from the FTP server or from a
 * folder. Three FtpClient connections work as a chain: FtpClient1 fetches the signed descriptor
 * and, when a newer program is offered, the new program. The close of that connection starts
 * FtpClientUpdater for the flashing tool, and FtpClientFirmware fetches the image once a firmware
 * version is known. Files go to the work folder, which is the program folder when it can be
 * written and otherwise an owner-only per-user folder. The updater starts only after the image and
 * the tool both verify again, and closeDown removes unfinished downloads before swapping in a
 * verified new program or carrying out a pending rollback.
 */
#include "Updater.h"

#include "KeptFirmware.h"
#include "UpdateSource.h"

#include "boxes/Boxes.h"
#include "settings/IniFile.h"
#include "signature/Minisign.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vexa::update {

// The four executable names share kExeSuffix; the _Nuevo name is the download target and the _old
// name holds the previous program beside the program's own file.
QString programFileName() { return QStringLiteral("Vexa_2751K") + QLatin1String(kExeSuffix); }
QString newProgramFileName() { return QStringLiteral("Vexa_2751K_Nuevo") + QLatin1String(kExeSuffix); }
QString oldProgramFileName() { return QStringLiteral("Vexa_2751K_old") + QLatin1String(kExeSuffix); }
QString updaterFileName() { return QStringLiteral("VexaFlash") + QLatin1String(kExeSuffix); }

// The process starts in the current working folder, not in the program folder; the result is false
// when it could not be started.
bool startDetachedProcess(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments, QDir::currentPath());
}

// Returns an empty string, and sets PROBLEM when one is given, if there is no data location, if
// the path is not a real directory owned by the effective user, or if its mode cannot be narrowed;
// a failed mkpath shows up as the lstat failing.
QString userUpdateFolder(QString* problem)
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty()) {
        if (problem)
            *problem = QStringLiteral("no user data folder");
        return {};
    }
    const QString folder = QDir(base).filePath(QStringLiteral("Vexa/Vexa_2751K"));
    QDir().mkpath(folder);
    const QByteArray native = QFile::encodeName(folder);
    struct stat st {};
    // Only a real folder of this user holds files that are started; it is made owner-only.
    if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
        if (problem)
            *problem = QStringLiteral("%1 is not a folder of this user").arg(folder);
        return {};
    }
    // Only the permission bits are compared: a folder at 0755 is changed to 0700, and one already
    // at 0700 is left alone.
    if ((st.st_mode & 0777) != 0700 && ::chmod(native.constData(), 0700) != 0) {
        if (problem)
            *problem = QStringLiteral("%1 cannot be made owner-only").arg(folder);
        return {};
    }
    return folder;
}

bool canWriteFolder(const QString& folder)
{
    // A folder under /usr belongs to the package manager or the administrator: the program
    // never replaces files there, not even when run as root.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical == QLatin1String("/usr") || canonical.startsWith(QLatin1String("/usr/")))
        return false;
    // Writability is tested by creating a file rather than by reading permission bits, so whatever
    // the file system really allows is what counts; the pid in the name together with O_EXCL keeps
    // the probe from opening a file that is already there.
    const QByteArray probe = QFile::encodeName(QDir(folder).filePath(QStringLiteral(".vexa-write-test-%1").arg(::getpid())));
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(probe.constData());
    return true;
}

namespace {

const QString kNoInternet = QStringLiteral("Conexion a internet no disponible!");

// Deletes a file of the program folder; a failure is ignored. A symbolic link is removed
// itself, never what it points to.
void deleteFile(const QString& path) { QFile::remove(path); }

// A plain rename that fails when NEWPATH exists or OLDPATH is missing.
bool renameNoReplace(const QString& oldPath, const QString& newPath)
{
    const QByteArray from = QFile::encodeName(oldPath);
    const QByteArray to = QFile::encodeName(newPath);
#ifdef RENAME_NOREPLACE
    // RENAME_NOREPLACE makes the kernel itself refuse an existing target. EINVAL or ENOSYS, from a
    // file system or kernel without that flag, fall through to the check-then-rename below; any
    // other error is a real failure.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
#endif
    // QFileInfo::exists does not see a dangling symbolic link, so such a link is tested for
    // separately.
    if (QFileInfo::exists(newPath) || QFileInfo(newPath).isSymLink())
        return false;
    return std::rename(from.constData(), to.constData()) == 0;
}

// Every file a download may leave under NAME.
void deleteDownload(const QString& path)
{
    // The final file, its partial copy, its signature and the signature's partial copy are all
    // removed, so nothing half-written or orphaned stays behind.
    deleteFile(path);
    deleteFile(partialName(path));
    deleteFile(signatureName(path));
    deleteFile(partialName(signatureName(path)));
}

} // namespace

// Returns no configuration when the server address cannot be parsed; the Updater then stays
// disabled and never logs in.
std::optional<FtpConfig> serverConfig(const vexa::settings::Settings& settings)
{
    const auto address = vexa::settings::parseServerAddress(settings.updateServerAddress);
    if (!address)
        return std::nullopt;
    FtpConfig config;
    config.host = address->host;
    config.port = address->port;
    config.userName = settings.updateUserName;
    config.password = settings.updatePassword;
    config.transferTimeoutMs = settings.transferTimeoutMs;
    config.publicKey = settings.updatePublicKey;
    config.useTLS = settings.updateUseTLS;
    config.caFile = settings.updateCAFile;
    return config;
}

Updater::Updater(const vexa::settings::Settings& settings, UpdateHooks hooks, int programVersion, QObject* parent)
    : QObject(parent), m_settings(settings), m_hooks(std::move(hooks)), m_programVersion(programVersion)
{
    // An empty programFolder setting means the folder of the running executable.
    m_folder = m_settings.programFolder.isEmpty() ? QCoreApplication::applicationDirPath()
                                                  : QDir(m_settings.programFolder).absolutePath();
    // The folderWritable hook replaces the real probe, so the choice below can be driven without
    // touching the disk.
    m_programFolderWritable = m_hooks.folderWritable ? m_hooks.folderWritable(m_folder) : canWriteFolder(m_folder);
    const std::optional<FtpConfig> config = serverConfig(m_settings);
    m_enabled = config.has_value();
    // A writable program folder doubles as the work folder. Otherwise the per-user folder is made
    // here only when a server is configured, and updateFromFolder makes it later when asked; an
    // empty work folder stops every download.
    if (m_programFolderWritable) {
        m_workFolder = m_folder;
    } else if (m_enabled) {
        QString problem;
        m_workFolder = userUpdateFolder(&problem);
        if (m_workFolder.isEmpty())
            log(QStringLiteral("Sin carpeta de usuario para la actualización: ") + problem);
    }
    FtpClient1 = makeClient("FtpClient1");
    FtpClientUpdater = makeClient("FtpClientUpdater");
    FtpClientFirmware = makeClient("FtpClientFirmware");
    // All three clients share one configuration; without one they are still created but never log
    // in, because every starting method checks m_enabled.
    if (config)
        for (FtpClient* c : {FtpClient1.data(), FtpClientUpdater.data(), FtpClientFirmware.data()})
            c->setConfig(*config);
    connect(FtpClient1, &FtpClient::FtpStatus, this, &Updater::FtpClient1FtpStatus);
    connect(FtpClientUpdater, &FtpClient::FtpStatus, this, &Updater::FtpClientUpdaterFtpStatus);
    connect(FtpClientFirmware, &FtpClient::FtpStatus, this, &Updater::FtpClientFirmwareFtpStatus);
}

Updater::~Updater() = default;

// The failure signals of every client go to the same Updater slots; status signals are wired per
// client in the constructor, since each client drives a different step.
FtpClient* Updater::makeClient(const char* name)
{
    auto* c = new FtpClient(QString::fromLatin1(name), this);
    connect(c, &FtpClient::FtpError, this, &Updater::FtpError);
    connect(c, &FtpClient::connectFailed, this, &Updater::connectFailed);
    connect(c, &FtpClient::signatureFailed, this, &Updater::signatureFailed);
    connect(c, &FtpClient::securityFailed, this, &Updater::securityFailed);
    connect(c, &FtpClient::transferRefused, this, &Updater::transferRefused);
    return c;
}

QString Updater::folderPath(const QString& name) const { return QDir(m_folder).filePath(name); }

// Empty when there is no work folder, which callers treat as having nowhere to put files.
QString Updater::workPath(const QString& name) const
{
    return m_workFolder.isEmpty() ? QString() : QDir(m_workFolder).filePath(name);
}

// For site "abc" and name "x.ini", this gives "/abc/2751K/x.ini".
QString remoteUpdatePath(const QString& site, const QString& name)
{
    return QStringLiteral("/") + site + QStringLiteral("/2751K/") + name;
}

QString Updater::remotePath(const QString& name) const { return remoteUpdatePath(m_settings.updateSiteDirectory, name); }

// A Login that fails at once is logged as no internet, and the client is logged out so that it is
// free for the next attempt.
void Updater::loginOrReport(FtpClient* client)
{
    if (!client->Login()) {
        log(kNoInternet);
        client->Logout();
    }
}

// A connection that could not be made counts as the login request failing at once.
void Updater::connectFailed(FtpClient* sender)
{
    log(kNoInternet);
    sender->Logout();
}

// Each check clears the log and the rejected flag; TransferMarker tells FtpClient1TransferOK that
// the next completed transfer is the descriptor.
void Updater::startCheck()
{
    if (!m_enabled || m_closed || m_workFolder.isEmpty())
        return;
    m_hooks.clearLog();
    m_descriptorRejected = false;
    TransferMarker = QStringLiteral("version");
    loginOrReport(FtpClient1);
}

void Updater::Downloadupdater()
{
    if (m_enabled && !m_closed && !m_workFolder.isEmpty())
        loginOrReport(FtpClientUpdater);
}

void Updater::startFirmwareDownload()
{
    if (!m_enabled || m_closed || m_workFolder.isEmpty())
        return;
    // The image must carry the version a signed descriptor announced; without one yet (the
    // tester asked first), the download waits for the next descriptor.
    if (m_hooks.serverFirmwareVersion() <= 0) {
        m_firmwareDeferred = true;
        log(QStringLiteral("Firmware: esperando version.ini"));
        return;
    }
    loginOrReport(FtpClientFirmware);
}

void Updater::logoutCheck()
{
    if (FtpClient1)
        FtpClient1->Logout();
}

void Updater::askCurrentDirectory()
{
    if (FtpClient1)
        FtpClient1->CurrentDir();
}

// Each pass processes events for at most 50 ms and there are at most 200 passes, so a client that
// never finishes cannot hold the caller indefinitely.
void Updater::waitWhileInProgress(FtpClient* client)
{
    // After a logout the client is closed, so this ends at once; the guard keeps a client
    // that is still busy from holding the window.
    for (int i = 0; client && client->InProgress() && i < 200; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// Handles the statuses that every client reports alike and returns false for any other; the
// per-client handlers deal with login and transfer completion first and pass the rest here.
bool Updater::commonStatus(FtpClient* sender, StatusCode statusCode, const QString& infoText)
{
    using enum StatusCode;
    switch (statusCode) {
    case scClose: log(QStringLiteral("Conexión cerrada")); return true;
    case scOpen: log(QStringLiteral("Conectado a ") + sender->ServerAddress()); return true;
    case scLogout: log(QStringLiteral("Desconectado")); return true;
    case scComplete: log(QStringLiteral("Operación completada")); return true;
    case scCurrentDir:
    case scDataAvail: log(infoText); return true;
    case scProgress: log(QString::number(sender->BytesTransferred()) + QStringLiteral(" bytes Transferred")); return true;
    case scTimeout: vexa::ui::showProgramMessage(parent(), tr("Transfer timed out")); return true;
    default: return false;
    }
}

void Updater::FtpClient1FtpStatus(FtpClient* sender, StatusCode statusCode, const QString& infoText)
{
    using enum StatusCode;
    switch (statusCode) {
    // The updater download runs on its own connection and starts only after this one has closed,
    // and only while no updater file is present yet.
    case scClose:
        log(QStringLiteral("Conexión cerrada"));
        // A check whose descriptor was refused downloads nothing.
        if (!m_descriptorRejected && !QFileInfo::exists(updaterPath()))
            Downloadupdater();
        return;
    case scLogin: {
        // Signed like every other file, and small.
        RetrieveOptions options;
        options.verifySignature = true;
        options.maxBytes = kMaxDescriptorSize;
        options.binding.file = kDescriptorFileName;
        if (sender->Retrieve(remotePath(kDescriptorFileName), workPath(kDescriptorFileName), ReplaceMode::rmReplace,
                             options))
            log(QStringLiteral("OK version.ini"));
        return;
    }
    case scTransferOK: FtpClient1TransferOK(); return;
    default: commonStatus(sender, statusCode, infoText); return;
    }
}

// TransferMarker says which file this completion belongs to: "exe" ends the session after the new
// program, "version" reads the descriptor, and any other value is ignored.
void Updater::FtpClient1TransferOK()
{
    FtpClient* client = FtpClient1;
    if (TransferMarker == QLatin1String("exe")) {
        log(QStringLiteral("Transferencia Vexa_2751K.exe completada"));
        client->Logout();
        waitWhileInProgress(client);
        return;
    }
    if (TransferMarker != QLatin1String("version"))
        return;
    log(QStringLiteral("Transferencia version.ini completada"));
    // It only got its name after its signature verified; it is read within its size limit.
    const auto read = vexa::settings::readRegularFile(workPath(kDescriptorFileName), kMaxDescriptorSize);
    // An unreadable descriptor is treated like a refused one, so the close that follows does not
    // start the updater download.
    if (!read.ok()) {
        log(QStringLiteral("version.ini no se puede leer: ") + read.message);
        m_descriptorRejected = true;
        client->Logout();
        return;
    }
    const Offer offer = readOffer(read.data);
    // The program version stays in ServerProgramVersion for announceProgramNotWritable; the
    // firmware version goes to the hooks, where startFirmwareDownload and
    // FtpClientFirmwareFtpStatus read it.
    ServerProgramVersion = offer.program;
    m_hooks.setServerFirmwareVersion(offer.firmware);
    log(QStringLiteral("Version firmware 2751K servidor: ") + QString::number(m_hooks.serverFirmwareVersion()));
    // For example, with this program at 210 and 216 declined after a rollback, an offer of 216 is
    // skipped and an offer of 217 is fetched.
    if (ServerProgramVersion <= std::max(m_programVersion, declinedProgramVersion())) {
        // Not newer, or the version the user went back from.
        log(QStringLiteral("No es necesario actualizar"));
        client->Logout();
    } else if (!m_programFolderWritable) {
        announceProgramNotWritable();
        client->Logout();
    } else {
        log(QStringLiteral("Actualizar programa."));
        // The marker is switched before Retrieve so that the program's completion, arriving on
        // this same client, takes the "exe" branch above.
        TransferMarker = QStringLiteral("exe");
        // Signed for the program's name and exactly the announced version.
        RetrieveOptions options;
        options.verifySignature = true;
        options.executable = true;
        options.maxBytes = kMaxProgramSize;
        // The download lands under the _Nuevo name and replaces the program only in closeDown.
        options.binding = {programFileName(), ServerProgramVersion, std::nullopt};
        if (client->Retrieve(remotePath(programFileName()), workPath(newProgramFileName()), ReplaceMode::rmReplace,
                             options))
            log(QStringLiteral("OK Vexa_2751K.exe"));
    }
    // The logout above lets notifications run; the firmware test uses the values read here.
    if (m_hooks.serverFirmwareVersion() > m_hooks.deviceFirmwareVersion()) {
        // std::exchange clears a deferred firmware request before it is retried, so it is served
        // only once.
        log(QStringLiteral("Actualizar 2751K !!!!"));
        m_hooks.launchVexaFlash();
        // A request that came before any announced version is served now.
        if (std::exchange(m_firmwareDeferred, false))
            startFirmwareDownload();
    }
}

void Updater::FtpClientUpdaterFtpStatus(FtpClient* sender, StatusCode statusCode, const QString& infoText)
{
    using enum StatusCode;
    switch (statusCode) {
    case scLogin: {
        RetrieveOptions options;
        options.verifySignature = true;
        options.executable = true;
        options.maxBytes = kMaxProgramSize;
        // The updater is bound only to its file name, not to a version.
        options.binding.file = updaterFileName();
        if (sender->Retrieve(remotePath(updaterFileName()), workPath(updaterFileName()), ReplaceMode::rmReplace, options))
            log(QStringLiteral("OK VexaFlash.exe"));
        return;
    }
    case scTransferOK:
        log(QStringLiteral("Transferencia VexaFlash.exe completada"));
        sender->Logout();
        waitWhileInProgress(sender);
        // An image that arrived first has waited for it.
        if (m_imageReady)
            firmwareArrived();
        return;
    default: commonStatus(sender, statusCode, infoText); return;
    }
}

void Updater::FtpClientFirmwareFtpStatus(FtpClient* sender, StatusCode statusCode, const QString& infoText)
{
    using enum StatusCode;
    switch (statusCode) {
    case scLogin: {
        // Signed for its name and exactly the firmware version the descriptor announced.
        RetrieveOptions options;
        options.verifySignature = true;
        options.maxBytes = kMaxImageSize;
        // The version is read from the hooks at login, so this transfer must match the version
        // announced before it started.
        options.binding = {kFirmwareFileName, m_hooks.serverFirmwareVersion(), std::nullopt};
        if (sender->Retrieve(remotePath(kFirmwareFileName), workPath(kFirmwareFileName), ReplaceMode::rmReplace, options))
            log(QStringLiteral("OK Vexa2751K.hex"));
        return;
    }
    case scTransferOK:
        log(QStringLiteral("Transferencia Vexa2751K.hex completada"));
        sender->Logout();
        waitWhileInProgress(sender);
        // The image is kept for recovery under the version it was verified against, before the
        // flag lets firmwareArrived use it.
        keepImage(m_hooks.serverFirmwareVersion());
        m_imageReady = true;
        firmwareArrived();
        return;
    default: commonStatus(sender, statusCode, infoText); return;
    }
}

void Updater::FtpError(FtpClient*, int, const QString&)
{
    // The reply's code and text are neither shown nor logged.
    vexa::ui::showInformation(parent(), QStringLiteral("Error de transmisión !"));
}

// deleteDownload runs first so that GONE reflects what is really left; the symbolic-link test
// catches a dangling link that exists() does not see.
void Updater::reportUnverified(const QString& path, const QString& reason)
{
    const QString name = QFileInfo(path).fileName();
    deleteDownload(path);
    const bool gone = !QFileInfo::exists(path) && !QFileInfo(path).isSymLink();
    log(QStringLiteral("Firma no válida: ") + name);
    // The descriptor is fetched on every activation: its failure is logged, not shown.
    if (name == kDescriptorFileName)
        return;
    vexa::ui::showInformation(
        parent(), gone ? tr("The file \"%1\" could not be verified (%2) and has been deleted.").arg(name, reason)
                       : tr("The file \"%1\" could not be verified (%2); it could not be deleted and "
                            "is not used.")
                             .arg(name, reason));
}

// A rejected descriptor blocks the updater download that the close of this connection would
// otherwise start.
void Updater::signatureFailed(FtpClient* sender, const QString& localPath, const QString& reason)
{
    if (QFileInfo(localPath).fileName() == kDescriptorFileName)
        m_descriptorRejected = true;
    reportUnverified(localPath, reason);
    // Nothing more comes over this connection; closing it lets the next check run.
    sender->Logout();
}

void Updater::securityFailed(FtpClient*, const QString& reason)
{
    log(QStringLiteral("Conexión segura (TLS) fallida: ") + reason);
    // std::exchange shows the box only for the first TLS failure of this Updater; later failures
    // are only logged.
    if (std::exchange(m_securityReported, true))
        return;
    vexa::ui::showInformation(parent(),
                              tr("The update server could not be reached over a verified encrypted "
                                 "connection (TLS): %1.\nNothing was downloaded.")
                                  .arg(reason));
}

void Updater::transferRefused(FtpClient*, const QString& localPath, const QString& reason)
{
    log(QStringLiteral("Descarga rechazada: %1 (%2)").arg(QFileInfo(localPath).fileName(), reason));
}

void Updater::announceProgramNotWritable()
{
    const qint32 version = ServerProgramVersion;
    // Once per new version, across runs: the last version told is kept in the user's folder.
    const QString marker = QDir(m_workFolder).filePath(QStringLiteral("announced-program-version"));
    // The marker is read within 64 bytes; a missing or unreadable marker counts as nothing told
    // yet, so the box appears.
    const auto told = vexa::settings::readRegularFile(marker, 64);
    bool ok = false;
    const int last = told.ok() ? QString::fromLatin1(told.data).trimmed().toInt(&ok) : 0;
    // The marker holds the highest version told: with 216 recorded, an offer of 216 stays silent,
    // while 217 is shown and then recorded.
    if (ok && last >= version)
        return;
    QFile f(marker);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(QByteArray::number(version) + '\n');
    // A version of 216 shows as 2.16 and 203 as 2.03, because the remainder is padded to two
    // digits.
    const QString number = QStringLiteral("%1.%2").arg(version / 100).arg(version % 100, 2, 10, QLatin1Char('0'));
    log(QStringLiteral("Nueva versión %1 del programa; la carpeta %2 no se puede escribir.").arg(number, m_folder));
    vexa::ui::showInformation(
        parent(),
        tr("Version %1 of Vexa_2751K is available, but this program cannot update itself: its folder "
           "\"%2\" cannot be written.\n\nIf the program was installed as a package, install the newer "
           "package (with your system's package manager or software centre). Otherwise ask whoever "
           "installed it to put the new version in place.")
            .arg(number, m_folder));
}

// Unlike verifyFile, this deletes and reports a file that fails through reportUnverified; a
// missing file, or no work folder at all, just returns false.
bool Updater::verifyInFolder(const QString& name, const vexa::signature::Binding& binding)
{
    const QString path = workPath(name);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    const auto signature = vexa::settings::readRegularFile(signatureName(path), kMaxSignatureSize);
    const auto result = vexa::signature::verifyFile(path, signature.data, m_settings.updatePublicKey, binding);
    if (result.ok())
        return true;
    reportUnverified(path, result.message);
    return false;
}

// An updater in the program folder with no signature file beside it counts as installed and is
// used without a check. One stored by a download has its signature beside it, so even when the
// work folder is the program folder it is verified before use.
bool Updater::updaterInstalled() const
{
    const QString path = folderPath(updaterFileName());
    const QString signature = signatureName(path);
    return QFileInfo::exists(path) && !QFileInfo::exists(signature) && !QFileInfo(signature).isSymLink();
}

QString Updater::updaterPath() const
{
    return updaterInstalled() ? folderPath(updaterFileName()) : workPath(updaterFileName());
}

bool Updater::updaterReady()
{
    if (updaterInstalled())
        return true;
    return verifyInFolder(updaterFileName(), {updaterFileName(), std::nullopt, std::nullopt});
}

// The image is here: the updater starts only once it is here and verified as well.
void Updater::firmwareArrived()
{
    if (m_closed || m_updaterStarted)
        return;
    if (!QFileInfo::exists(updaterPath())) {
        // Still on its way, or fetched once the image needs it; its arrival comes back here.
        if (FtpClientUpdater && !FtpClientUpdater->Connected())
            Downloadupdater();
        return;
    }
    // A transfer still running on the updater's client is left to finish; its scTransferOK comes
    // back here through m_imageReady.
    if (FtpClientUpdater && FtpClientUpdater->InProgress())
        return;
    startUpdater();
}

void Updater::startUpdater()
{
    const vexa::signature::Binding image{kFirmwareFileName, m_hooks.serverFirmwareVersion(), std::nullopt};
    // The message only when both the image and the updater carry the maker's signature.
    if (!verifyInFolder(kFirmwareFileName, image)) {
        // The flag is cleared so that the updater's later arrival does not try this image again.
        m_imageReady = false;
        return;
    }
    if (!updaterReady())
        return;
    m_imageReady = false;
    // m_updaterStarted is set before the box opens, so a second arrival while it is open returns
    // at once in firmwareArrived.
    m_updaterStarted = true;
    const QString announcement = tr("New firmware for 2751K has been found,\r\npress OK to update.");
    // The checkbox is offered only when both EEPROM hooks exist and the tester can be dumped now;
    // the box may clear KEEPEEPROM through its pointer.
    bool keepEeprom = m_hooks.canDumpEeprom && m_hooks.dumpEeprom && m_hooks.canDumpEeprom();
    if (keepEeprom)
        vexa::ui::showInformation(parent(), announcement, tr("First keep a copy of the tester's EEPROM"), &keepEeprom);
    else
        vexa::ui::showInformation(parent(), announcement);
    // Checked again: the box may have stayed open for a long time.
    if (m_closed || !verifyInFolder(kFirmwareFileName, image) || !updaterReady())
        return;
    // canDumpEeprom is asked again because the tester may have gone away while the box was open.
    if (keepEeprom && m_hooks.canDumpEeprom())
        keepEepromThenLaunch();
    else
        launchUpdater();
}

void Updater::keepEepromThenLaunch()
{
    log(QStringLiteral("Lectura de la EEPROM antes de actualizar el firmware"));
    // Without a deviceFirmwareVersion hook, the dump is recorded with firmware 0.
    const qint32 firmware = m_hooks.deviceFirmwareVersion ? m_hooks.deviceFirmwareVersion() : 0;
    // The callback may run after this Updater is gone; the QPointer is null then, and the callback
    // does nothing.
    QPointer<Updater> self(this);
    m_hooks.dumpEeprom([self, firmware](std::optional<QStringList> lines) {
        if (!self || self->m_closed)
            return;
        QString problem;
        QString kept;
        if (lines)
            kept = keepEepromDump(*lines, firmware, QDateTime::currentDateTime(), &problem);
        else
            problem = QStringLiteral("la EEPROM no respondió completa");
        // An empty kept path means the dump was not stored, whether the lines were missing or
        // keepEepromDump failed.
        if (!kept.isEmpty()) {
            self->log(QStringLiteral("Copia de la EEPROM guardada en ") + kept);
            self->launchUpdater();
            return;
        }
        self->log(QStringLiteral("Copia de la EEPROM no guardada: ") + problem);
        const bool goOn = vexa::ui::askQuestion(
            self->parent(), tr("Firmware update"),
            tr("The tester's EEPROM could not be read and kept, so its state before the update is not on "
               "record.\n\nUpdate the firmware anyway?"));
        // askQuestion may run events while it waits, so the Updater and m_closed are checked again
        // before acting on the answer.
        if (!self || self->m_closed)
            return;
        if (goOn) {
            self->launchUpdater();
        } else {
            self->log(QStringLiteral("Actualización del firmware detenida por el usuario"));
            // Cleared so that a later arrival or a folder update may offer the firmware again.
            self->m_updaterStarted = false;
        }
    });
}

void Updater::launchUpdater()
{
    const vexa::signature::Binding image{kFirmwareFileName, m_hooks.serverFirmwareVersion(), std::nullopt};
    // The dump may have taken a while: the files are checked once more.
    if (m_closed || !verifyInFolder(kFirmwareFileName, image) || !updaterReady())
        return;
    QStringList arguments{m_hooks.updaterLanguage};
    // An updater installed in a folder the user cannot write is told where the image is.
    const QString updater = updaterPath();
    // When the updater and the image lie in the same folder no argument is added; otherwise
    // --image names the copy in the work folder.
    if (QFileInfo(updater).absolutePath() != QFileInfo(workPath(kFirmwareFileName)).absolutePath())
        arguments << QStringLiteral("--image") << workPath(kFirmwareFileName);
    m_hooks.startDetached(updater, arguments);
}

// A failure to keep the image is only logged; the update goes on with the image in the work
// folder.
void Updater::keepImage(qint32 version)
{
    QString problem;
    if (keepFirmware(workPath(kFirmwareFileName), version, &problem))
        log(QStringLiteral("Firmware %1 guardado").arg(version));
    else
        log(QStringLiteral("Firmware %1 no guardado: %2").arg(version).arg(problem));
}

namespace {

QString trUpdate(const char* text) { return QCoreApplication::translate("vexa::update::Updater", text); }

QString versionText(qint32 version)
{
    return QStringLiteral("%1.%2").arg(version / 100).arg(version % 100, 2, 10, QLatin1Char('0'));
}

} // namespace

// Without request.apply only check runs, so nothing is written and the result lists what would
// change. With it, the files are fetched into the work folder; with startUpdater as well, the
// firmware update begins.
FolderUpdate Updater::updateFromFolder(const QString& folder, FolderRequest request)
{
    FolderUpdate u;
    if (m_closed)
        return u;
    const FolderSource source(folder, m_settings.updatePublicKey);
    // refuse marks the whole update as refused and adds one message per failing file, worded by
    // its outcome: a wrong signature, a missing file, or any other refusal.
    auto refuse = [&](const QString& name, const FolderSource::Result& r) {
        u.refused = true;
        using O = FolderSource::Outcome;
        if (r.outcome == O::Unverified) {
            log(QStringLiteral("Firma no válida: ") + name);
            u.problems << trUpdate("The file \"%1\" could not be verified (%2); it is not used.").arg(name, r.reason);
        } else if (r.outcome == O::Missing) {
            log(QStringLiteral("Falta en la carpeta: ") + name);
            u.problems << trUpdate("The file \"%1\" is missing in the folder.").arg(name);
        } else {
            log(QStringLiteral("Fichero rechazado: %1 (%2)").arg(name, r.reason));
            u.problems << trUpdate("The file \"%1\" is refused (%2).").arg(name, r.reason);
        }
    };
    log(QStringLiteral("Actualización desde la carpeta ") + folder);
    // Without a server the per-user folder was not needed until now.
    if (m_workFolder.isEmpty() && !m_programFolderWritable) {
        QString problem;
        m_workFolder = userUpdateFolder(&problem);
        if (m_workFolder.isEmpty())
            log(QStringLiteral("Sin carpeta de usuario para la actualización: ") + problem);
    }
    if (m_workFolder.isEmpty()) {
        u.refused = true;
        u.problems << trUpdate("There is no folder to put the update in.");
        return u;
    }

    RetrieveOptions descriptor;
    descriptor.verifySignature = true;
    descriptor.maxBytes = kMaxDescriptorSize;
    descriptor.binding.file = kDescriptorFileName;
    QByteArray text;
    // Without a verified descriptor no versions are known, so nothing else is looked at.
    if (const auto r = source.read(kDescriptorFileName, descriptor, &text); !r.ok()) {
        refuse(kDescriptorFileName, r);
        return u;
    }
    const Offer offer = readOffer(text);
    u.program = offer.program;
    u.firmware = offer.firmware;
    log(QStringLiteral("Version firmware 2751K carpeta: ") + QString::number(offer.firmware));

    // Only the running version is compared here; a version declined after a rollback is still
    // offered from a folder.
    if (offer.program <= m_programVersion) {
        log(QStringLiteral("No es necesario actualizar"));
    } else if (!m_programFolderWritable) {
        u.notWritable = true;
        u.problems << trUpdate("Version %1 of Vexa_2751K is in the folder, but this program cannot update itself: its "
                               "folder \"%2\" cannot be written. Install the newer package with your system's "
                               "package manager instead.")
                          .arg(versionText(offer.program), m_folder);
    } else {
        RetrieveOptions o;
        o.verifySignature = true;
        o.executable = true;
        o.maxBytes = kMaxProgramSize;
        o.binding = {programFileName(), offer.program, std::nullopt};
        const auto r = request.apply ? source.fetch(programFileName(), workPath(newProgramFileName()), o)
                                     : source.check(programFileName(), o);
        if (!r.ok()) {
            refuse(programFileName(), r);
        } else {
            log(QStringLiteral("Actualizar programa."));
            // ServerProgramVersion is updated only when the file was really fetched.
            if (request.apply)
                ServerProgramVersion = offer.program;
            u.programChange = true;
            u.changes << trUpdate("Vexa_2751K %1 -> %2 (put in place when the program ends)")
                             .arg(versionText(m_programVersion), versionText(offer.program));
        }
    }

    // A tester in its bootloader counts as firmware 0, whatever the hook would report.
    const qint32 device = request.testerInBootloader ? 0 : m_hooks.deviceFirmwareVersion();
    if (offer.firmware <= 0)
        return u;
    // While the tester's version is unknown the image is not fetched, and the user is told to
    // connect the tester instead.
    if (device == kUnknownFirmware) {
        u.notes << trUpdate("Firmware %1 is in the folder; connect the tester to compare it with its own.").arg(offer.firmware);
        return u;
    }
    if (offer.firmware <= device) {
        log(QStringLiteral("Firmware del 2751K al día"));
        return u;
    }
    RetrieveOptions image;
    image.verifySignature = true;
    image.maxBytes = kMaxImageSize;
    image.binding = {kFirmwareFileName, offer.firmware, std::nullopt};
    const auto r = request.apply ? source.fetch(kFirmwareFileName, workPath(kFirmwareFileName), image)
                                 : source.check(kFirmwareFileName, image);
    if (!r.ok()) {
        refuse(kFirmwareFileName, r);
        return u;
    }
    u.firmwareChange = true;
    const QString from = device > 0 ? QString::number(device) : QStringLiteral("?");
    u.changes << trUpdate("Tester firmware %1 -> %2").arg(from).arg(offer.firmware);
    if (!request.apply)
        return u;
    log(QStringLiteral("Actualizar 2751K !!!!"));
    // The hooks get the folder's firmware version, so that startUpdater and launchUpdater bind the
    // image to it, as they do after a server check.
    m_hooks.setServerFirmwareVersion(offer.firmware);
    keepImage(offer.firmware);
    if (!request.startUpdater)
        return u;
    // An installed updater is used as it is. Otherwise the folder's copy is fetched into the work
    // folder, and if that fails the kept image stays but nothing starts.
    if (!updaterInstalled()) {
        RetrieveOptions o;
        o.verifySignature = true;
        o.executable = true;
        o.maxBytes = kMaxProgramSize;
        o.binding.file = updaterFileName();
        if (const auto ur = source.fetch(updaterFileName(), workPath(updaterFileName()), o); !ur.ok()) {
            refuse(updaterFileName(), ur);
            return u;
        }
    }
    // Asked for by the user: not held to the once-per-run start of the automatic check.
    startUpdater();
    return u;
}

// The kept signatures live in the program subfolder of the per-user folder, named after the
// program file plus .minisig; the result is empty when that folder cannot be had.
QString Updater::keptSignaturePath(const QString& program) const
{
    const QString folder = userUpdateFolder();
    if (folder.isEmpty())
        return {};
    QDir().mkpath(QDir(folder).filePath(QStringLiteral("program")));
    return QDir(folder).filePath(QStringLiteral("program/") + program + QStringLiteral(".minisig"));
}

// newSignature is copied, not moved, and the caller deletes it. With previousMoved false the _old
// slot stays empty, so a later rollback finds no signature to verify against.
void Updater::keepProgramSignatures(const QString& newSignature, bool previousMoved)
{
    const QString current = keptSignaturePath(programFileName());
    const QString old = keptSignaturePath(oldProgramFileName());
    if (current.isEmpty())
        return;
    // The previous program's signature follows it to its _old name (none known: none kept).
    deleteFile(old);
    if (previousMoved)
        std::rename(QFile::encodeName(current).constData(), QFile::encodeName(old).constData());
    deleteFile(current);
    QFile::copy(newSignature, current);
    QFile::setPermissions(current, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Only checks and marks the rollback; the swap itself happens in rollBack, called from closeDown
// at exit.
RollbackRequest Updater::requestRollback()
{
    RollbackRequest r;
    auto tr = [](const char* text) { return QCoreApplication::translate("vexa::update::Updater", text); };
    if (!m_programFolderWritable) {
        r.message = tr("This program was installed as a package: its folder \"%1\" cannot be written. Go back to the "
                       "previous version with your system's package manager (for example: sudo apt-get install "
                       "vexa-2751k=VERSION).")
                        .arg(m_folder);
        return r;
    }
    const QString old = folderPath(oldProgramFileName());
    if (!QFileInfo::exists(old)) {
        r.message = tr("There is no previous version (%1) in \"%2\".").arg(oldProgramFileName(), m_folder);
        return r;
    }
    const QString signature = keptSignaturePath(oldProgramFileName());
    const auto read = vexa::settings::readRegularFile(signature, kMaxSignatureSize);
    if (!read.ok()) {
        r.message = tr("The previous version has no kept signature, so it cannot be checked; it is not put back.");
        log(QStringLiteral("Sin firma guardada para ") + oldProgramFileName());
        return r;
    }
    const auto result = vexa::signature::verifyFile(old, read.data, m_settings.updatePublicKey,
                                                    {programFileName(), std::nullopt, std::nullopt});
    if (!result.ok()) {
        r.message = tr("The previous version does not match its kept signature (%1); it is not put back.").arg(result.message);
        log(QStringLiteral("Firma no válida: ") + oldProgramFileName());
        return r;
    }
    bool ok = false;
    // The version shown comes from the "version" field of the signature's trustedComment; a
    // missing or non-numeric field gives 0, and the message then names the _old file instead.
    r.version = vexa::signature::trustedField(result.trustedComment, QStringLiteral("version")).value_or(QString()).toInt(&ok);
    if (!ok)
        r.version = 0;
    r.ok = true;
    m_rollbackPending = true;
    r.message = tr("Version %1 of Vexa_2751K is put back when the program ends.")
                    .arg(r.version > 0 ? QStringLiteral("%1.%2").arg(r.version / 100).arg(r.version % 100, 2, 10, QLatin1Char('0'))
                                       : oldProgramFileName());
    log(QStringLiteral("Volver a la versión anterior al salir"));
    return r;
}

void Updater::rollBack()
{
    m_rollbackPending = false;
    const QString old = folderPath(oldProgramFileName());
    const QString current = folderPath(programFileName());
    const QString oldSig = keptSignaturePath(oldProgramFileName());
    const QString currentSig = keptSignaturePath(programFileName());
    // Checked again: the file may have changed since it was asked for.
    const auto read = vexa::settings::readRegularFile(oldSig, kMaxSignatureSize);
    if (!read.ok() || !vexa::signature::verifyFile(old, read.data, m_settings.updatePublicKey,
                                                   {programFileName(), std::nullopt, std::nullopt})
                          .ok()) {
        log(QStringLiteral("Firma no válida: ") + oldProgramFileName());
        return;
    }
    // The two programs change places, and so do their kept signatures: a second rollback goes forward.
    const QString aside = folderPath(QStringLiteral("Vexa_2751K_rollback") + QLatin1String(kExeSuffix));
    deleteFile(aside);
    // If the current program cannot be moved aside, nothing has changed; if the old one then
    // cannot take the name, the current one is moved back.
    if (!renameNoReplace(current, aside))
        return;
    if (!renameNoReplace(old, current)) {
        renameNoReplace(aside, current);
        return;
    }
    // The program set aside takes the _old name, so a second rollback can bring it back.
    renameNoReplace(aside, old);
    const QString sigAside = oldSig + QStringLiteral(".swap");
    deleteFile(sigAside);
    // The signatures swap through a temporary name; when there was no current signature, the old
    // one still moves and the _old slot is left empty.
    const bool hadCurrent = std::rename(QFile::encodeName(currentSig).constData(), QFile::encodeName(sigAside).constData()) == 0;
    std::rename(QFile::encodeName(oldSig).constData(), QFile::encodeName(currentSig).constData());
    if (hadCurrent)
        std::rename(QFile::encodeName(sigAside).constData(), QFile::encodeName(oldSig).constData());
    // The version left is not fetched again by the automatic check.
    QFile marker(QDir(userUpdateFolder()).filePath(QStringLiteral("declined-program-version")));
    // With this run at 216, writing 216 makes the next checks skip an offer of 216 while still
    // fetching 217.
    if (marker.open(QIODevice::WriteOnly | QIODevice::Truncate))
        marker.write(QByteArray::number(m_programVersion) + '\n');
    vexa::ui::beep();
    log(QStringLiteral("Versión anterior restaurada"));
}

qint32 Updater::declinedProgramVersion() const
{
    // Read where it would be, without making the folder.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        return 0;
    const auto read = vexa::settings::readRegularFile(
        QDir(base).filePath(QStringLiteral("Vexa/Vexa_2751K/declined-program-version")), 64);
    bool ok = false;
    // Anything unreadable or non-numeric counts as no declined version.
    const int v = read.ok() ? QString::fromLatin1(read.data).trimmed().toInt(&ok) : 0;
    return ok ? v : 0;
}

std::optional<KeptFirmware> Updater::recoveryImage(QString* problem)
{
    auto image = takeKeptFirmware(0, m_settings.updatePublicKey, problem);
    if (!image)
        return std::nullopt;
    if (m_workFolder.isEmpty() && !m_programFolderWritable)
        m_workFolder = userUpdateFolder();
    // The updater must be installed, or a downloaded copy must verify; verifyFile leaves a failing
    // copy in place, unlike verifyInFolder.
    if (!updaterInstalled() && !(QFileInfo::exists(workPath(updaterFileName())) &&
                                 verifyFile(workPath(updaterFileName()), {updaterFileName(), std::nullopt, std::nullopt}))) {
        if (problem)
            *problem = QStringLiteral("no updater (VexaFlash) on this computer");
        return std::nullopt;
    }
    return image;
}

bool Updater::verifyFile(const QString& path, const vexa::signature::Binding& binding) const
{
    const auto signature = vexa::settings::readRegularFile(signatureName(path), kMaxSignatureSize);
    return vexa::signature::verifyFile(path, signature.data, m_settings.updatePublicKey, binding).ok();
}

bool Updater::startRecovery(const KeptFirmware& image)
{
    if (m_closed)
        return false;
    QString problem;
    // The image is taken again by its version, so the copy that is started is checked now and not
    // only when recoveryImage offered it.
    const auto checked = takeKeptFirmware(image.version, m_settings.updatePublicKey, &problem);
    if (!checked) {
        log(QStringLiteral("Recuperación imposible: ") + problem);
        return false;
    }
    if (!updaterReady())
        return false;
    // Set before starting, so the automatic path does not start a second updater.
    m_updaterStarted = true;
    log(QStringLiteral("Recuperación con el firmware %1").arg(checked->version));
    return m_hooks.startDetached(updaterPath(),
                                 {m_hooks.updaterLanguage, QStringLiteral("--image"), checked->path});
}

// Called at exit; m_closed stops every starting method and every pending callback from doing more.
void Updater::closeDown()
{
    m_closed = true;
    // 1. Every client is disposed, connected or not, so that no late event starts anything;
    //    unfinished downloads go, with whatever they left.
    const std::pair<FtpClient*, QString> clients[] = {{FtpClient1, newProgramFileName()},
                                                      {FtpClientUpdater, updaterFileName()},
                                                      {FtpClientFirmware, kFirmwareFileName}};
    for (const auto& [client, file] : clients) {
        const QString path = workPath(file);
        // A client still connected means its file is unfinished, and all of it goes; a finished
        // download stays for step 2, and only a stray partial copy is removed.
        if (client && client->Connected()) {
            client->Abort();
            client->dispose();
            if (!path.isEmpty())
                deleteDownload(path);
        } else {
            if (client)
                client->dispose();
            if (!path.isEmpty())
                deleteFile(partialName(path));
        }
    }
    if (m_workFolder.isEmpty())
        return;
    // The descriptor also comes through FtpClient1, so its partial copy is removed here
    // separately.
    deleteFile(partialName(workPath(kDescriptorFileName)));

    // 2. The new program, checked again, takes the program's name; it must be newer than
    //    this one.
    const QString fresh = workPath(newProgramFileName());
    if (m_rollbackPending) {
        // Going back wins over a new program of this run, which would bring the same back.
        deleteDownload(fresh);
        rollBack();
    } else if (m_programFolderWritable && (QFileInfo::exists(fresh) || QFileInfo(fresh).isSymLink())) {
        // The new file is verified under the program's name, not its _Nuevo name, and
        // verifyInFolder deletes a copy that fails.
        if (verifyInFolder(newProgramFileName(), {programFileName(), std::nullopt, m_programVersion})) {
            vexa::ui::beep();
            const QString old = folderPath(oldProgramFileName());
            deleteFile(old);
            // A program that cannot be moved aside makes the next rename fail too, because
            // renameNoReplace never overwrites.
            const bool moved = renameNoReplace(folderPath(programFileName()), old);
            // The previous program stays beside as a fallback; the next replacement removes it.
            // A new program that could not take the name keeps its signature for the next exit.
            if (renameNoReplace(fresh, folderPath(programFileName()))) {
                keepProgramSignatures(signatureName(fresh), moved);
                deleteFile(signatureName(fresh));
            }
        }
    }
    // 3. and 4.
    deleteDownload(workPath(kDescriptorFileName));
    deleteDownload(workPath(kFirmwareFileName));
}

} // namespace vexa::update
