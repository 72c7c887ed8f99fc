#pragma once

// The update check and its downloads over three FTP clients, the start of the firmware
// updater, and the file work when the program ends. Window-free: the window hands in the
// few things it owns through UpdateHooks; boxes and the beep go through platform/boxes, over
// the window the updater's parent belongs to.

#include "FtpClient.h"
#include "KeptFirmware.h"
#include "settings/Settings.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <optional>

namespace vexa::update {

// Suffix of program files on this platform.
#ifdef Q_OS_WIN
inline constexpr const char* kExeSuffix = ".exe";
#else
inline constexpr const char* kExeSuffix = "";
#endif

QString programFileName();    // "Vexa_2751K"
QString newProgramFileName(); // "Vexa_2751K_Nuevo"
QString oldProgramFileName(); // "Vexa_2751K_old"
QString updaterFileName();    // "VexaFlash"
inline const QString kDescriptorFileName = QStringLiteral("version.ini");
inline const QString kFirmwareFileName = QStringLiteral("Vexa2751K.hex");
// The tester's firmware version while it has not answered.
inline constexpr qint32 kUnknownFirmware = 9999;

// The server's path of NAME: "/" + SITE + "/2751K/" + NAME.
QString remoteUpdatePath(const QString& site, const QString& name);

struct UpdateHooks {
    std::function<void(const QString&)> log;
    std::function<void()> clearLog;
    std::function<qint32()> deviceFirmwareVersion;
    std::function<void(qint32)> setServerFirmwareVersion;
    std::function<qint32()> serverFirmwareVersion;
    std::function<void()> launchVexaFlash;                // the window's once-per-run entry
    std::function<bool(const QString& program, const QStringList& arguments)> startDetached;
    // Whether the program folder can be written; null: tried by creating a file there.
    std::function<bool(const QString& folder)> folderWritable;
    // The tester's EEPROM read before its firmware is replaced, so its state is on record.
    // canDumpEeprom: a tester with its program is connected and idle; dumpEeprom reads it and
    // hands DONE the dump's lines, or nothing when it failed. Null: no copy is offered.
    std::function<bool()> canDumpEeprom;
    std::function<void(std::function<void(std::optional<QStringList>)> done)> dumpEeprom;
    // The updater's first argument: the word of the language the workstation speaks.
    QString updaterLanguage = QStringLiteral("English");
};

// The per-user folder for update files when the program folder cannot be written:
// <user data folder>/Vexa/Vexa_2751K, made owner-only. Empty when it cannot be made safe.
QString userUpdateFolder(QString* problem = nullptr);

// Tries to create and remove a file in FOLDER.
bool canWriteFolder(const QString& folder);

// Starts PROGRAM with ARGUMENTS as a process of its own in the current directory with the
// current environment, without waiting for it.
bool startDetachedProcess(const QString& program, const QStringList& arguments);

// How the update server of SETTINGS is reached; nothing when no server is set.
std::optional<FtpConfig> serverConfig(const vexa::settings::Settings& settings);

// An update taken from a folder (a USB stick) holding the files the server offers.
struct FolderRequest {
    bool apply = true;        // false: only check and say what would change
    bool testerInBootloader = false; // a tester without a working program: any firmware is newer
    bool startUpdater = true; // newer firmware goes to the updater (the window); else it is only kept
};
struct FolderUpdate {
    bool refused = false;   // a file failed its checks or is missing: it is not used
    bool notWritable = false; // a newer program the program folder cannot take (an installed package)
    bool programChange = false;  // the folder's newer program is (or would be) taken
    bool firmwareChange = false; // the folder's newer firmware is (or would be) taken
    QStringList changes;    // what changes (or would change), one line each, for the user
    QStringList problems;   // why a file was refused or a change cannot be made
    QStringList notes;      // other things worth knowing
    qint32 program = 0;     // what the folder's version.ini offers
    qint32 firmware = 0;
};

// "Restore previous version": what was asked for.
struct RollbackRequest {
    bool ok = false;    // the previous program is put back when the program ends
    qint32 version = 0; // its version, when its signature names one
    QString message;    // for the user: what happens, or why not (an installed package: how instead)
};

class Updater : public QObject {
    Q_OBJECT
public:
    Updater(const vexa::settings::Settings& settings, UpdateHooks hooks, int programVersion,
            QObject* parent = nullptr);
    ~Updater() override;

    // False when no server is set: no check is made and nothing nags the user.
    bool enabled() const { return m_enabled; }
    QString programFolder() const { return m_folder; }
    // Where downloads go and the updater starts from: the program folder when it can be
    // written, else the per-user folder (empty when there is none).
    QString workFolder() const { return m_workFolder; }
    bool programFolderWritable() const { return m_programFolderWritable; }
    QString folderPath(const QString& name) const; // in the program folder
    QString workPath(const QString& name) const;   // in the work folder
    QString remotePath(const QString& name) const;

    // A check is running while FtpClient1 holds a connection.
    bool checkRunning() const { return FtpClient1 && FtpClient1->Connected(); }

    void startCheck();            // step A
    void Downloadupdater();       // step D
    void startFirmwareDownload(); // step E's login (the window keeps the once-per-run flag)
    void logoutCheck();           // btn4
    void askCurrentDirectory();   // btn5
    void closeDown();             // the work on close, in its order

    // Takes the update from FOLDER with the checks of the online update: signed descriptor,
    // names and versions bound, sizes, newer only. The program is swapped in by closeDown;
    // newer firmware is kept and, when asked, handed to the updater as the online update does.
    FolderUpdate updateFromFolder(const QString& folder, FolderRequest request = {});

    // The updater was started in this run: a tester in bootloader mode is its business.
    bool updaterStarted() const { return m_updaterStarted; }
    // Recovery of a tester left in bootloader mode: the newest kept firmware, checked again,
    // and an updater to write it; nothing when either is missing (PROBLEM says which).
    std::optional<KeptFirmware> recoveryImage(QString* problem = nullptr);
    // Starts the updater on a kept image (checked once more); false when it cannot.
    bool startRecovery(const KeptFirmware& image);

    // Puts the previous program (Vexa_2751K_old, checked against its kept signature) back in
    // place at closeDown. The version gone back from is not fetched again automatically.
    RollbackRequest requestRollback();
    bool rollbackPending() const { return m_rollbackPending; }

    void FtpClient1FtpStatus(FtpClient* sender, StatusCode statusCode, const QString& infoText);
    void FtpClientUpdaterFtpStatus(FtpClient* sender, StatusCode statusCode, const QString& infoText);
    void FtpClientFirmwareFtpStatus(FtpClient* sender, StatusCode statusCode, const QString& infoText);
    void FtpError(FtpClient* sender, int errorCode, const QString& errorText);

    QPointer<FtpClient> FtpClient1;
    QPointer<FtpClient> FtpClientUpdater;
    QPointer<FtpClient> FtpClientFirmware;
    QString TransferMarker;
    qint32 ServerProgramVersion = 0;

private:
    FtpClient* makeClient(const char* name);
    void log(const QString& line) { m_hooks.log(line); }
    // Shared by the three clients: the lines that do not depend on which client it is.
    bool commonStatus(FtpClient* sender, StatusCode statusCode, const QString& infoText);
    void loginOrReport(FtpClient* client);
    void FtpClient1TransferOK();
    void startUpdater(); // step G
    void keepEepromThenLaunch();
    void launchUpdater();
    // Checks FILE of the work folder against FILE.minisig and BINDING. A file that fails and its
    // signature are deleted and the user is told.
    bool verifyInFolder(const QString& name, const vexa::signature::Binding& binding);
    // PATH against PATH.minisig and BINDING; nothing is deleted or told.
    bool verifyFile(const QString& path, const vexa::signature::Binding& binding) const;
    // The updater that is started: one installed beside the program (no signature file beside
    // it: it came with the program, not from a download) or the one in the work folder.
    QString updaterPath() const;
    bool updaterInstalled() const;
    bool updaterReady();
    void firmwareArrived();
    void announceProgramNotWritable();
    void signatureFailed(FtpClient* sender, const QString& localPath, const QString& reason);
    void connectFailed(FtpClient* sender);
    void securityFailed(FtpClient* sender, const QString& reason);
    void transferRefused(FtpClient* sender, const QString& localPath, const QString& reason);
    void reportUnverified(const QString& path, const QString& reason);
    // Keeps the verified image of the work folder with its signature (the user's data folder).
    void keepImage(qint32 version);
    // The program signatures are kept in the user's data folder, for a way back.
    QString keptSignaturePath(const QString& program) const;
    void keepProgramSignatures(const QString& newSignature, bool previousMoved);
    void rollBack();
    qint32 declinedProgramVersion() const;
    static void waitWhileInProgress(FtpClient* client);

    vexa::settings::Settings m_settings;
    UpdateHooks m_hooks;
    int m_programVersion;
    bool m_enabled = false;
    QString m_folder;
    QString m_workFolder;
    bool m_programFolderWritable = true;
    bool m_descriptorRejected = false; // this check's version.ini failed its signature
    bool m_imageReady = false;         // a verified image waits for the updater
    bool m_firmwareDeferred = false;   // asked for before any descriptor announced a version
    bool m_updaterStarted = false;
    bool m_securityReported = false;
    bool m_closed = false;             // closeDown ran: nothing starts any more
    bool m_rollbackPending = false;    // the previous program goes back at closeDown
};

} // namespace vexa::update
