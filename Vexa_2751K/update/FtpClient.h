#pragma once

// An FTP client with the operations and notifications the update check relies on, built on
// libcurl. Every network wait happens on a worker thread of the client; the client object,
// its state and all its notifications live on the thread that created it (the GUI thread).

#include "signature/Minisign.h"

#include <QObject>
#include <QString>

#include <memory>

namespace vexa::thread {
class Inbox;
}

namespace vexa::update {

// Status notification codes, with the FTP platform's names and numbers.
enum class StatusCode {
    scClose = 0,      // connection ended (after a logout it follows scLogout)
    scOpen = 1,       // server greeting received
    scLogout = 2,
    scLogin = 3,      // logged in and idle
    scComplete = 4,   // a command completed
    scCurrentDir = 5, // text: the directory reply
    scDataAvail = 6,  // text: listing data
    scProgress = 7,   // a block of data arrived
    scTransferOK = 8, // transfer finished; the local file is closed and has its final name
    scTimeout = 9,    // transfer time-out
};

enum class ReplaceMode { rmReplace };

struct FtpConfig {
    QString host;
    quint16 port = 21;
    QString userName;
    QString password;
    int transferTimeoutMs = 60060;
    // Minisign public key; downloads that ask for a signature check need it.
    QString publicKey;
    // Explicit TLS (AUTH TLS, then PROT P) on the control and every data connection, the
    // server's certificate checked against the system's store or CAFILE. Passive mode then:
    // libcurl before 8.0 cannot accept a TLS data connection in active mode.
    bool useTLS = false;
    QString caFile;
};

// Size limits of the files the update fetches.
inline constexpr qint64 kMaxDescriptorSize = 8 * 1024;        // version.ini
inline constexpr qint64 kMaxSignatureSize = 8 * 1024;         // a .minisig is a few hundred bytes
inline constexpr qint64 kMaxImageSize = 16 * 1024 * 1024;     // the largest HEX image, one data byte a record
inline constexpr qint64 kMaxProgramSize = 256 * 1024 * 1024;  // Vexa_2751K, VexaFlash

struct RetrieveOptions {
    bool verifySignature = false; // fetch REMOTE.minisig right after the file and check it
    bool executable = false;      // the final file gets the owner/group/other execute bits
    qint64 maxBytes = kMaxProgramSize; // a transfer past this is aborted and fails
    // What the signature's trusted comment must name; an empty file name stands for the
    // remote file's own name.
    vexa::signature::Binding binding;
};

// Name of the partial file a download writes before it gets its final name.
QString partialName(const QString& localPath);
// The signature kept beside a verified download.
QString signatureName(const QString& localPath);

class FtpClient : public QObject {
    Q_OBJECT
public:
    enum class State { Closed, LoggingIn, Idle, Transferring, LoggingOut };

    explicit FtpClient(const QString& name, QObject* parent = nullptr);
    ~FtpClient() override; // drops any connection without waiting for the server

    void setConfig(const FtpConfig& config);
    const FtpConfig& config() const { return m_config; }

    // Closed: starts connecting and logging in; otherwise does nothing. Returns false (and
    // changes nothing) when there is no usable server address.
    bool Login();
    // Sends QUIT and returns once the connection is closed; notifications of every client
    // are delivered while it waits. A running transfer is aborted first.
    void Logout();
    // Only while logged in and idle. The local file is created (or emptied) under its partial
    // name now; it gets LOCALPATH only once the transfer completed (and its signature checked).
    bool Retrieve(const QString& remotePath, const QString& localPath, ReplaceMode mode,
                  RetrieveOptions options = {});
    void Abort();
    // Drops the connection at once (no QUIT) and delivers nothing more; ends a Logout's wait.
    void dispose();
    // Asks for the server's current directory (PWD); only while idle.
    bool CurrentDir();

    bool Connected() const { return m_state != State::Closed; }
    bool InProgress() const { return Connected() && m_state != State::Idle; }
    State state() const { return m_state; }
    QString ServerAddress() const { return m_config.host; }
    qint64 BytesTransferred() const { return m_bytes; }
    QString name() const { return objectName(); }

signals:
    void FtpStatus(vexa::update::FtpClient* sender, vexa::update::StatusCode statusCode, const QString& infoText);
    // A negative server reply (code 300 or more, or 202), or a transfer that broke off
    // (code 0 then, with the reason as text).
    void FtpError(vexa::update::FtpClient* sender, int errorCode, const QString& errorText);
    // The connection could not be made at all (refused, unreachable, name not found).
    void connectFailed(vexa::update::FtpClient* sender, const QString& reason);
    // A download whose signature is missing or wrong; its file has been deleted.
    void signatureFailed(vexa::update::FtpClient* sender, const QString& localPath, const QString& reason);
    // With TLS asked for: the server offers none, or its certificate is not trusted. The
    // connection is closed; nothing was sent in clear.
    void securityFailed(vexa::update::FtpClient* sender, const QString& reason);
    // A download refused before or during its transfer (past its size limit, no room on the
    // disk); FtpError follows as for any failed transfer.
    void transferRefused(vexa::update::FtpClient* sender, const QString& localPath, const QString& reason);
    // The connection is closed (after scClose, or after a failed connect); ends Logout's wait.
    void closedInternally();

public:
    // Called on the GUI thread by the worker's posted events.
    struct Event;
    void deliver(const Event& event);

private:
    class Worker;
    void toIdle();
    FtpConfig m_config;
    State m_state = State::Closed;
    bool m_disposed = false;
    qint64 m_bytes = 0;
    std::shared_ptr<Worker> m_worker;
    vexa::thread::Inbox* m_inbox; // the worker's events, run on this object's thread
};

} // namespace vexa::update
