#include "Updater.h"

#include "settings/IniFile.h"
#include "signature/Minisign.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QWidget>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>

namespace vexa::update {

QString programFileName() { return QStringLiteral("Vexa_2751K") + QLatin1String(kExeSuffix); }
QString newProgramFileName() { return QStringLiteral("Vexa_2751K_Nuevo") + QLatin1String(kExeSuffix); }
QString oldProgramFileName() { return QStringLiteral("Vexa_2751K_old") + QLatin1String(kExeSuffix); }
QString updaterFileName() { return QStringLiteral("VexaFlash") + QLatin1String(kExeSuffix); }

bool startDetachedProcess(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments, QDir::currentPath());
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
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
#endif
    if (QFileInfo::exists(newPath) || QFileInfo(newPath).isSymLink())
        return false;
    return std::rename(from.constData(), to.constData()) == 0;
}

// Every file a download may leave under NAME.
void deleteDownload(const QString& path)
{
    deleteFile(path);
    deleteFile(partialName(path));
    deleteFile(signatureName(path));
    deleteFile(partialName(signatureName(path)));
}

} // namespace

Updater::Updater(const vexa::settings::Settings& settings, UpdateHooks hooks, int programVersion, QObject* parent)
    : QObject(parent), m_settings(settings), m_hooks(std::move(hooks)), m_programVersion(programVersion)
{
    m_folder = m_settings.programFolder.isEmpty() ? QCoreApplication::applicationDirPath()
                                                  : QDir(m_settings.programFolder).absolutePath();
    const auto address = vexa::settings::parseServerAddress(m_settings.updateServerAddress);
    m_enabled = address.has_value();
    FtpClient1 = makeClient("FtpClient1");
    FtpClientUpdater = makeClient("FtpClientUpdater");
    FtpClientFirmware = makeClient("FtpClientFirmware");
    if (address) {
        FtpConfig config;
        config.host = address->host;
        config.port = address->port;
        config.userName = m_settings.updateUserName;
        config.password = m_settings.updatePassword;
        config.transferTimeoutMs = m_settings.transferTimeoutMs;
        config.publicKey = m_settings.updatePublicKey;
        for (FtpClient* c : {FtpClient1.data(), FtpClientUpdater.data(), FtpClientFirmware.data()})
            c->setConfig(config);
    }
    connect(FtpClient1, &FtpClient::FtpStatus, this, &Updater::FtpClient1FtpStatus);
    connect(FtpClientUpdater, &FtpClient::FtpStatus, this, &Updater::FtpClientUpdaterFtpStatus);
    connect(FtpClientFirmware, &FtpClient::FtpStatus, this, &Updater::FtpClientFirmwareFtpStatus);
}

Updater::~Updater() = default;

FtpClient* Updater::makeClient(const char* name)
{
    auto* c = new FtpClient(QString::fromLatin1(name), this);
    connect(c, &FtpClient::FtpError, this, &Updater::FtpError);
    connect(c, &FtpClient::connectFailed, this, &Updater::connectFailed);
    connect(c, &FtpClient::signatureFailed, this, &Updater::signatureFailed);
    return c;
}

QString Updater::folderPath(const QString& name) const { return QDir(m_folder).filePath(name); }

QString Updater::remotePath(const QString& name) const
{
    return QStringLiteral("/") + m_settings.updateSiteDirectory + QStringLiteral("/2751K/") + name;
}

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

void Updater::startCheck()
{
    if (!m_enabled)
        return;
    m_hooks.clearLog();
    TransferMarker = QStringLiteral("version");
    loginOrReport(FtpClient1);
}

void Updater::Downloadupdater()
{
    if (m_enabled)
        loginOrReport(FtpClientUpdater);
}

void Updater::startFirmwareDownload()
{
    if (m_enabled)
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

void Updater::waitWhileInProgress(FtpClient* client)
{
    // After a logout the client is closed, so this ends at once; the guard keeps a client
    // that is still busy from holding the window.
    for (int i = 0; client && client->InProgress() && i < 200; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

bool Updater::commonStatus(FtpClient* sender, int statusCode, const QString& infoText)
{
    switch (statusCode) {
    case scClose: log(QStringLiteral("Conexión cerrada")); return true;
    case scOpen: log(QStringLiteral("Conectado a ") + sender->ServerAddress()); return true;
    case scLogout: log(QStringLiteral("Desconectado")); return true;
    case scComplete: log(QStringLiteral("Operación completada")); return true;
    case scCurrentDir:
    case scDataAvail: log(infoText); return true;
    case scProgress: log(QString::number(sender->BytesTransferred()) + QStringLiteral(" bytes Transferred")); return true;
    case scTimeout: m_hooks.standardMessage(QStringLiteral("Transfer timed out")); return true;
    default: return false;
    }
}

void Updater::FtpClient1FtpStatus(FtpClient* sender, int statusCode, const QString& infoText)
{
    switch (statusCode) {
    case scClose:
        log(QStringLiteral("Conexión cerrada"));
        if (!QFileInfo::exists(folderPath(updaterFileName())))
            Downloadupdater();
        return;
    case scLogin:
        if (sender->Retrieve(remotePath(kDescriptorFileName), folderPath(kDescriptorFileName), ReplaceMode::rmReplace))
            log(QStringLiteral("OK version.ini"));
        return;
    case scTransferOK: FtpClient1TransferOK(); return;
    default: commonStatus(sender, statusCode, infoText); return;
    }
}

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
    const auto ini = vexa::settings::IniFile::fromFile(folderPath(kDescriptorFileName));
    ServerProgramVersion = ini.readInteger(QStringLiteral("PC_Version"), QStringLiteral("Version"), 0);
    m_hooks.setServerFirmwareVersion(ini.readInteger(QStringLiteral("2751K_Version"), QStringLiteral("Version"), 0));
    log(QStringLiteral("Version firmware 2751K servidor: ") + QString::number(m_hooks.serverFirmwareVersion()));
    if (ServerProgramVersion <= m_programVersion) {
        log(QStringLiteral("No es necesario actualizar"));
        client->Logout();
    } else {
        log(QStringLiteral("Actualizar programa."));
        TransferMarker = QStringLiteral("exe");
        if (client->Retrieve(remotePath(programFileName()), folderPath(newProgramFileName()), ReplaceMode::rmReplace,
                             {true, true}))
            log(QStringLiteral("OK Vexa_2751K.exe"));
    }
    // The logout above lets notifications run; the firmware test uses the values read here.
    if (m_hooks.serverFirmwareVersion() > m_hooks.deviceFirmwareVersion()) {
        log(QStringLiteral("Actualizar 2751K !!!!"));
        m_hooks.launchVexaFlash();
    }
}

void Updater::FtpClientUpdaterFtpStatus(FtpClient* sender, int statusCode, const QString& infoText)
{
    switch (statusCode) {
    case scLogin:
        if (sender->Retrieve(remotePath(updaterFileName()), folderPath(updaterFileName()), ReplaceMode::rmReplace,
                             {true, true}))
            log(QStringLiteral("OK VexaFlash.exe"));
        return;
    case scTransferOK:
        log(QStringLiteral("Transferencia VexaFlash.exe completada"));
        sender->Logout();
        waitWhileInProgress(sender);
        return;
    default: commonStatus(sender, statusCode, infoText); return;
    }
}

void Updater::FtpClientFirmwareFtpStatus(FtpClient* sender, int statusCode, const QString& infoText)
{
    switch (statusCode) {
    case scLogin:
        if (sender->Retrieve(remotePath(kFirmwareFileName), folderPath(kFirmwareFileName), ReplaceMode::rmReplace,
                             {true, false}))
            log(QStringLiteral("OK Vexa2751K.hex"));
        return;
    case scTransferOK:
        log(QStringLiteral("Transferencia Vexa2751K.hex completada"));
        sender->Logout();
        waitWhileInProgress(sender);
        startUpdater();
        return;
    default: commonStatus(sender, statusCode, infoText); return;
    }
}

void Updater::FtpError(FtpClient*, int, const QString&)
{
    // The reply's code and text are neither shown nor logged.
    m_hooks.information(QStringLiteral("Error de transmisión !"));
}

void Updater::signatureFailed(FtpClient* sender, const QString& localPath, const QString& reason)
{
    deleteDownload(localPath);
    log(QStringLiteral("Firma no válida: ") + QFileInfo(localPath).fileName());
    m_hooks.information(QStringLiteral("The downloaded file \"%1\" could not be verified (%2) and has been deleted.")
                            .arg(QFileInfo(localPath).fileName(), reason));
    // Nothing more comes over this connection; closing it lets the next check run.
    sender->Logout();
}

bool Updater::verifyInFolder(const QString& name)
{
    const QString path = folderPath(name);
    if (!QFileInfo::exists(path))
        return false;
    QFile sigFile(signatureName(path));
    QByteArray signature;
    if (sigFile.open(QIODevice::ReadOnly))
        signature = sigFile.read(16 * 1024);
    const auto result = vexa::signature::verifyFile(path, signature, m_settings.updatePublicKey);
    if (result.ok())
        return true;
    deleteDownload(path);
    log(QStringLiteral("Firma no válida: ") + name);
    m_hooks.information(QStringLiteral("The file \"%1\" could not be verified (%2) and has been deleted.")
                            .arg(name, result.message));
    return false;
}

void Updater::startUpdater()
{
    m_hooks.information(QStringLiteral("New firmware for 2751K has been found,\r\npress OK to update."));
    // The image and the updater both have to carry the maker's signature.
    if (!verifyInFolder(kFirmwareFileName))
        return;
    if (!verifyInFolder(updaterFileName()))
        return;
    m_hooks.startDetached(folderPath(updaterFileName()), {QStringLiteral("English")});
}

void Updater::closeDown()
{
    // 1. Unfinished downloads go, with whatever they left.
    const std::pair<FtpClient*, QString> clients[] = {{FtpClient1, newProgramFileName()},
                                                      {FtpClientUpdater, updaterFileName()},
                                                      {FtpClientFirmware, kFirmwareFileName}};
    for (const auto& [client, file] : clients) {
        if (client && client->Connected()) {
            client->Abort();
            client->dispose();
            deleteDownload(folderPath(file));
        } else {
            deleteFile(partialName(folderPath(file)));
        }
    }
    deleteFile(partialName(folderPath(kDescriptorFileName)));

    // 2. The new program, checked again, takes the program's name.
    const QString fresh = folderPath(newProgramFileName());
    if (QFileInfo::exists(fresh) || QFileInfo(fresh).isSymLink()) {
        if (verifyInFolder(newProgramFileName())) {
            m_hooks.beep();
            const QString old = folderPath(oldProgramFileName());
            deleteFile(old);
            renameNoReplace(folderPath(programFileName()), old);
            // The previous program stays beside as a fallback; the next replacement removes it.
            // A new program that could not take the name keeps its signature for the next exit.
            if (renameNoReplace(fresh, folderPath(programFileName())))
                deleteFile(signatureName(fresh));
        }
    }
    // 3. and 4.
    deleteFile(folderPath(kDescriptorFileName));
    deleteDownload(folderPath(kFirmwareFileName));
}

// --- ActiveFormTracker ---

ActiveFormTracker::ActiveFormTracker(QWidget* form) : QObject(form), m_form(form)
{
    qApp->installEventFilter(this);
}

ActiveFormTracker::~ActiveFormTracker() { qApp->removeEventFilter(this); }

bool ActiveFormTracker::activationStartsCheck() { return std::exchange(m_pending, false); }

bool ActiveFormTracker::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::WindowActivate || !watched->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(watched);
    if (!w->isWindow() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
        return false;
    // Plain message boxes do not become the program's active form.
    if (qobject_cast<QMessageBox*>(w) && m_ownDialogs == 0)
        return false;
    if (w == m_form)
        m_pending = m_activeForm != m_form;
    m_activeForm = w;
    return false;
}

} // namespace vexa::update
