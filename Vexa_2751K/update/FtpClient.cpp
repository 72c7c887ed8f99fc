/*
 * Downloads files over FTP, or over FTPS with AUTH TLS, through libcurl on one private worker
 * thread, so the owner's thread never blocks on the network except inside Logout. The public
 * methods run on the owner's thread: they check and set m_state, then queue a Command that the
 * worker carries out in order. The worker reports back by posting closures through the Inbox, and
 * deliver drops them once the client is disposed. A download is written to a ".partial" file, can
 * be checked against the server's ".minisig" signature, and is only then installed under its final
 * name. The abort flag and the control socket are atomics shared between the two threads, and an
 * idle connection is polled every 200 ms so a server hang-up is noticed.
 */
#include "FtpClient.h"

#include "UpdateSource.h"

#include "signature/Minisign.h"
#include "thread/Inbox.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTimer>
#include <QUrl>

#include <curl/curl.h>
#include <poll.h>
#include <sys/socket.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace vexa::update {

// Both helpers only append a suffix: "/tmp/a.bin" becomes "/tmp/a.bin.partial" and
// "/tmp/a.bin.minisig".
QString partialName(const QString& localPath) { return localPath + QStringLiteral(".partial"); }
QString signatureName(const QString& localPath) { return localPath + QStringLiteral(".minisig"); }

namespace {

using Clock = std::chrono::steady_clock;

// A function-local static is initialised once even when threads race, so curl_global_init runs a
// single time, on the first FtpClient constructed.
void globalInit()
{
    static const bool done = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return true;
    }();
    (void)done;
}

// Room left on the disk beside a download.
constexpr qint64 kFreeSpaceMargin = 1024 * 1024;

// These libcurl codes count as TLS or certificate failures; with TLS on they are reported through
// securityFailed rather than as an ordinary FtpError.
bool isSecurityError(CURLcode rc)
{
    switch (rc) {
    case CURLE_USE_SSL_FAILED:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS: return true;
    default: return false;
    }
}

// Returns -1 when the folder's volume cannot be queried; checkAnnouncedSize then skips the
// free-space test instead of refusing.
qint64 freeSpace(const QString& folder)
{
    QStorageInfo info(folder);
    return info.isValid() ? info.bytesAvailable() : -1;
}

} // namespace

struct FtpClient::Event {
    std::function<void(FtpClient*)> apply;
};

// Runs on the owner's thread; after dispose every event still queued from the worker is dropped,
// so no signal follows a dispose.
void FtpClient::deliver(const Event& event)
{
    if (!m_disposed)
        event.apply(this);
}

class FtpClient::Worker {
public:
    enum class Kind { Login, Retrieve, CurrentDir, Logout };
    // One queued request. Only Login reads config, and only Retrieve reads remote, local and
    // options.
    struct Command {
        Kind kind;
        FtpConfig config;
        QString remote;
        QString local;
        RetrieveOptions options;
    };

    // The thread captures this, so it must be joined before any member goes; the destructor does
    // that.
    Worker(FtpClient* owner, vexa::thread::Inbox* inbox) : m_owner(owner), m_inbox(inbox)
    {
        m_thread = std::thread([this] { run(); });
    }

    // The flag is set under the mutex so the waiting predicate sees it. abort makes the libcurl
    // callbacks fail a running transfer, and the socket shutdown wakes a blocked read, so the join
    // below cannot hang on the network.
    ~Worker()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        abort = true;
        // Wakes a worker waiting on the control connection; it then drops it without QUIT.
        const int fd = m_controlFd.load();
        if (fd >= 0)
            ::shutdown(fd, SHUT_RDWR);
        m_cv.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    void push(Command c)
    {
        {
            std::lock_guard lock(m_mutex);
            m_queue.push_back(std::move(c));
        }
        m_cv.notify_all();
    }

    // Set by the owner's thread and read by the libcurl callbacks on the worker thread.
    std::atomic<bool> abort{false};
    // Keeps at most one progress event waiting in the inbox; the worker sets it and the posted
    // closure clears it on the owner's thread.
    std::atomic<bool> progressPending{false};

private:
    // Runs F on the owner's thread.
    void post(std::function<void(FtpClient*)> f)
    {
        FtpClient* owner = m_owner;
        m_inbox->post([owner, f = std::move(f)] { owner->deliver(Event{f}); });
    }

    // Commands run outside the lock, so push never waits for a transfer. When 200 ms pass with
    // nothing queued, the idle connection is checked instead.
    void run()
    {
        for (;;) {
            Command c;
            {
                std::unique_lock lock(m_mutex);
                m_cv.wait_for(lock, std::chrono::milliseconds(200), [this] { return m_stop || !m_queue.empty(); });
                if (m_stop)
                    break;
                if (m_queue.empty()) {
                    lock.unlock();
                    watchIdleConnection();
                    continue;
                }
                c = std::move(m_queue.front());
                m_queue.pop_front();
            }
            switch (c.kind) {
            case Kind::Login: doLogin(c); break;
            case Kind::Retrieve: doRetrieve(c); break;
            case Kind::CurrentDir: doCurrentDir(); break;
            case Kind::Logout: doLogout(); break;
            }
        }
        // Reached only on stop; the shutdown already done by the destructor means no QUIT is
        // exchanged.
        dropConnection();
    }

    // --- libcurl callbacks ---
    static int onDebug(CURL*, curl_infotype type, char* data, size_t size, void* self)
    {
        // With CURLOPT_VERBOSE, libcurl passes each command it sends and each reply line it reads
        // through here. Only a final reply line counts: three digits followed by a space or the
        // end. "220-Welcome" continuation lines are skipped. For "550 No such file", the code
        // becomes 550 and the text "No such file". The first 220 of a login emits scOpen once. A
        // 257 seen while PWD is running is kept whole.
        auto* w = static_cast<Worker*>(self);
        if (type == CURLINFO_HEADER_OUT) {
            w->m_lastActivity = Clock::now(); // a command was sent: the time-out starts again
            return 0;
        }
        if (type != CURLINFO_HEADER_IN)
            return 0;
        w->m_lastActivity = Clock::now();
        QByteArray line(data, qsizetype(size));
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        if (line.size() >= 3 && std::isdigit(uchar(line[0])) && std::isdigit(uchar(line[1])) &&
            std::isdigit(uchar(line[2])) && (line.size() == 3 || line[3] == ' ')) {
            w->m_lastCode = line.left(3).toInt();
            w->m_lastReply = QString::fromUtf8(line.mid(4));
            if (w->m_lastCode == 220 && !w->m_greeted) {
                w->m_greeted = true;
                w->post([](FtpClient* c) { emit c->FtpStatus(c, StatusCode::scOpen, QString()); });
            }
            if (w->m_lastCode == 257 && w->m_wantDirectory)
                w->m_directoryReply = QString::fromUtf8(line);
        }
        return 0;
    }

    static int onProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
    {
        // A non-zero return makes libcurl abort the operation. The time-out counts from the last
        // command or data, not from the start, so a slow but steady download does not time out.
        auto* w = static_cast<Worker*>(self);
        if (w->abort.load())
            return 1;
        if (Clock::now() - w->m_lastActivity.load() > std::chrono::milliseconds(w->m_timeoutMs)) {
            w->m_timedOut = true;
            return 1;
        }
        return 0;
    }

    static size_t onFileData(char* data, size_t size, size_t n, void* self)
    {
        // Returning fewer bytes than given makes libcurl fail the transfer. The first chunk checks
        // the announced size first. With a limit of 1000 and 900 bytes already written, a 200-byte
        // chunk is refused and its reason kept for reportFailure.
        auto* w = static_cast<Worker*>(self);
        const size_t bytes = size * n;
        if (w->abort.load())
            return 0;
        w->m_lastActivity = Clock::now();
        if (w->m_bytes == 0 && !w->checkAnnouncedSize())
            return 0;
        if (w->m_bytes + qint64(bytes) > w->m_maxBytes) {
            w->m_refusal = QStringLiteral("larger than its limit of %1 bytes").arg(w->m_maxBytes);
            return 0;
        }
        if (std::fwrite(data, 1, bytes, w->m_file) != bytes)
            return 0;
        w->m_bytes += qint64(bytes);
        if (!w->progressPending.exchange(true)) {
            const qint64 total = w->m_bytes;
            // The closure copies the owner's shared_ptr, so after dispose has reset it the flag is
            // simply left alone.
            w->post([total](FtpClient* c) {
                if (auto worker = c->m_worker)
                    worker->progressPending = false;
                c->m_bytes = total;
                emit c->FtpStatus(c, StatusCode::scProgress, QString());
            });
        }
        return bytes;
    }

    static size_t onMemoryData(char* data, size_t size, size_t n, void* self)
    {
        // The signature is capped at kMaxSignatureSize; going over sets m_memoryOverflow, which
        // doRetrieve reports as a file that is not a signature.
        auto* w = static_cast<Worker*>(self);
        const size_t bytes = size * n;
        if (w->abort.load())
            return 0;
        if (w->m_memory.size() + qsizetype(bytes) > kMaxSignatureSize) {
            w->m_memoryOverflow = true;
            return 0;
        }
        w->m_lastActivity = Clock::now();
        w->m_memory.append(data, qsizetype(bytes));
        return bytes;
    }

    // The size the server announced (SIZE, or the 150 reply) is checked against the limit and
    // the free space before the first byte is written.
    bool checkAnnouncedSize()
    {
        curl_off_t announced = -1;
        if (curl_easy_getinfo(m_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced) != CURLE_OK)
            announced = -1;
        if (announced > m_maxBytes) {
            m_refusal = QStringLiteral("announced as %1 bytes, larger than its limit of %2 bytes").arg(announced).arg(m_maxBytes);
            return false;
        }
        const qint64 free = freeSpace(m_folder);
        // With no size announced and a limit of 200 MiB, 64 MiB plus the 1 MiB margin must be
        // free; a file announced as 10,000,000 bytes needs 10,000,000 plus 1,048,576.
        const qint64 need = (announced >= 0 ? qint64(announced) : std::min(m_maxBytes, qint64(64) << 20)) + kFreeSpaceMargin;
        if (free >= 0 && free < need) {
            m_refusal = QStringLiteral("not enough free disk space (%1 bytes needed, %2 free)").arg(need).arg(free);
            return false;
        }
        return true;
    }

    // --- operations ---
    QByteArray url(const QString& remotePath) const
    {
        QByteArray path;
        for (const QString& part : remotePath.split(u'/', Qt::SkipEmptyParts))
            path += '/' + QUrl::toPercentEncoding(part);
        // "%2F" makes the path absolute rather than relative to the login directory.
        const QString host = m_config.host.contains(u':') ? u'[' + m_config.host + u']' : m_config.host;
        return "ftp://" + QUrl::toPercentEncoding(host, "[]:") + ':' + QByteArray::number(m_config.port) + "/%2F" +
               path.mid(1);
    }

    void prepare()
    {
        m_refusal.clear();
        m_lastActivity = Clock::now();
        m_timedOut = false;
        m_lastCode = 0;
        m_lastReply.clear();
    }

    CURLcode perform()
    {
        // The socket libcurl still holds after the call becomes m_controlFd, and -1 when the
        // connection went with the operation. connectionAlive, the idle check and the destructor
        // all rely on it.
        prepare();
        const CURLcode rc = curl_easy_perform(m_easy);
        curl_socket_t fd = CURL_SOCKET_BAD;
        if (curl_easy_getinfo(m_easy, CURLINFO_ACTIVESOCKET, &fd) != CURLE_OK)
            fd = CURL_SOCKET_BAD;
        m_controlFd = fd == CURL_SOCKET_BAD ? -1 : int(fd);
        return rc;
    }

    bool connectionAlive() const { return m_easy && m_controlFd.load() >= 0; }

    void dropConnection()
    {
        // exchange keeps another reader from shutting the socket down a second time. The shutdown
        // before the cleanup closes the connection without a QUIT exchange.
        if (m_easy) {
            const int fd = m_controlFd.exchange(-1);
            if (fd >= 0)
                ::shutdown(fd, SHUT_RDWR);
            curl_easy_cleanup(m_easy);
            m_easy = nullptr;
        }
    }

    // After a failed operation: back to idle, or closed when the connection went with it.
    void settle()
    {
        // Closing emits scClose and closedInternally, the latter ending a Logout that is waiting.
        if (connectionAlive()) {
            post([](FtpClient* c) { c->toIdle(); });
            return;
        }
        dropConnection();
        post([](FtpClient* c) {
            c->m_state = State::Closed;
            emit c->FtpStatus(c, StatusCode::scClose, QString());
            emit c->closedInternally();
        });
    }

    void reportFailure(CURLcode rc, const char* errorBuffer)
    {
        // Checked in a fixed order: time-out, then an asked-for abort (silent), then a TLS
        // failure, then a refusal by the size or space checks, then a server reply of 300 or above
        // or 202 (FtpError with that code), and last libcurl's own message with code 0.
        if (m_timedOut) {
            post([](FtpClient* c) { emit c->FtpStatus(c, StatusCode::scTimeout, QString()); });
            return;
        }
        if (abort.load())
            return; // asked for; nothing to tell
        if (m_config.useTLS && isSecurityError(rc)) {
            const QString reason = QString::fromUtf8(errorBuffer[0] ? errorBuffer : curl_easy_strerror(rc));
            post([reason](FtpClient* c) { emit c->securityFailed(c, reason); });
            return;
        }
        if (!m_refusal.isEmpty()) {
            const QString local = m_local;
            const QString reason = m_refusal;
            post([local, reason](FtpClient* c) {
                emit c->transferRefused(c, local, reason);
                emit c->FtpError(c, 0, reason);
            });
            return;
        }
        if (m_lastCode >= 300 || m_lastCode == 202) {
            const int code = m_lastCode;
            const QString text = m_lastReply;
            post([code, text](FtpClient* c) { emit c->FtpError(c, code, text); });
            return;
        }
        const QString text = QString::fromUtf8(errorBuffer[0] ? errorBuffer : curl_easy_strerror(rc));
        post([text](FtpClient* c) { emit c->FtpError(c, 0, text); });
    }

    void doLogin(const Command& c)
    {
        // Each login starts a fresh libcurl handle. A time-out of 0 or less becomes 1 ms, and the
        // reply time-out is rounded up to whole seconds, so 1500 ms gives 2 s.
        m_config = c.config;
        m_timeoutMs = std::max(1, c.config.transferTimeoutMs);
        m_greeted = false;
        dropConnection();
        m_easy = curl_easy_init();
        curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L);
        // libcurl copies string options, so the temporary UTF-8 buffers may go once the call
        // returns.
        curl_easy_setopt(m_easy, CURLOPT_USERNAME, m_config.userName.toUtf8().constData());
        curl_easy_setopt(m_easy, CURLOPT_PASSWORD, m_config.password.toUtf8().constData());
        if (m_config.useTLS) {
            // Nothing in clear: AUTH TLS before the user name, PROT P for every transfer.
            // Passive mode, as libcurl before 8.0 cannot accept a TLS data connection.
            curl_easy_setopt(m_easy, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
            curl_easy_setopt(m_easy, CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
            curl_easy_setopt(m_easy, CURLOPT_SSL_VERIFYPEER, 1L);
            curl_easy_setopt(m_easy, CURLOPT_SSL_VERIFYHOST, 2L);
            curl_easy_setopt(m_easy, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
            if (!m_config.caFile.isEmpty())
                curl_easy_setopt(m_easy, CURLOPT_CAINFO, QFile::encodeName(m_config.caFile).constData());
            curl_easy_setopt(m_easy, CURLOPT_FTPPORT, nullptr);
        } else {
            curl_easy_setopt(m_easy, CURLOPT_FTPPORT, "-"); // active mode on the control connection's address
            curl_easy_setopt(m_easy, CURLOPT_FTP_USE_EPRT, 0L);
        }
        curl_easy_setopt(m_easy, CURLOPT_TRANSFERTEXT, 0L); // binary: TYPE I
        curl_easy_setopt(m_easy, CURLOPT_CONNECTTIMEOUT_MS, long(m_timeoutMs));
        curl_easy_setopt(m_easy, CURLOPT_ACCEPTTIMEOUT_MS, long(m_timeoutMs));
        curl_easy_setopt(m_easy, CURLOPT_SERVER_RESPONSE_TIMEOUT, long((m_timeoutMs + 999) / 1000));
        curl_easy_setopt(m_easy, CURLOPT_VERBOSE, 1L); // replies reach onDebug; nothing is printed
        curl_easy_setopt(m_easy, CURLOPT_DEBUGFUNCTION, &Worker::onDebug);
        curl_easy_setopt(m_easy, CURLOPT_DEBUGDATA, this);
        curl_easy_setopt(m_easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(m_easy, CURLOPT_XFERINFOFUNCTION, &Worker::onProgress);
        curl_easy_setopt(m_easy, CURLOPT_XFERINFODATA, this);
        curl_easy_setopt(m_easy, CURLOPT_ERRORBUFFER, m_errorBuffer);
        curl_easy_setopt(m_easy, CURLOPT_PROTOCOLS_STR, "ftp");

        // Connect and log in, no transfer.
        m_errorBuffer[0] = 0;
        // NOBODY with the root URL connects and logs in without fetching anything. It is cleared
        // again straight after so later transfers fetch their data.
        curl_easy_setopt(m_easy, CURLOPT_URL, url(QString()).constData());
        curl_easy_setopt(m_easy, CURLOPT_NOBODY, 1L);
        const CURLcode rc = perform();
        curl_easy_setopt(m_easy, CURLOPT_NOBODY, 0L);
        // Success also needs the connection to have survived, because later commands reuse it.
        if (rc == CURLE_OK && connectionAlive()) {
            post([](FtpClient* c) {
                c->toIdle();
                emit c->FtpStatus(c, StatusCode::scLogin, QString());
            });
            return;
        }
        if (m_config.useTLS && isSecurityError(rc)) {
            closeWithFailure(rc, &FtpClient::securityFailed);
            return;
        }
        // Without a 220 greeting the server was never reached, so the client closes with
        // connectFailed. A greeted but refused login, such as a 530, goes through reportFailure
        // and settle instead.
        if (!m_greeted) {
            closeWithFailure(rc, &FtpClient::connectFailed);
            return;
        }
        reportFailure(rc, m_errorBuffer);
        settle();
    }

    // The login failed before a session existed: the connection goes, the client is closed and
    // `failed` tells why (curl's words).
    void closeWithFailure(CURLcode rc, void (FtpClient::*failed)(FtpClient*, const QString&))
    {
        // failed points at a signal member and is called through c->*failed on the owner's thread.
        dropConnection();
        const QString reason = QString::fromUtf8(m_errorBuffer[0] ? m_errorBuffer : curl_easy_strerror(rc));
        post([reason, failed](FtpClient* c) {
            c->m_state = State::Closed;
            emit (c->*failed)(c, reason);
            emit c->closedInternally();
        });
    }

    // Fetches REMOTE into memory (the signature).
    CURLcode fetchToMemory(const QString& remote)
    {
        // The buffer and overflow flag are reset for each fetch; the same handle and connection as
        // the download are reused.
        m_memory.clear();
        m_memoryOverflow = false;
        curl_easy_setopt(m_easy, CURLOPT_URL, url(remote).constData());
        curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &Worker::onMemoryData);
        curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, this);
        m_errorBuffer[0] = 0;
        return perform();
    }

    void doRetrieve(const Command& c)
    {
        // Every failure path below removes the partial file, so only a download that was checked
        // and installed leaves anything behind.
        const QString partial = partialName(c.local);
        m_bytes = 0;
        progressPending = false;
        // The handle is gone when the idle check dropped a connection the server had closed before
        // this command ran.
        if (!m_easy) {
            // The server ended the connection just before.
            QFile::remove(partial);
            post([](FtpClient* cl) { emit cl->FtpError(cl, 0, QStringLiteral("the server closed the connection")); });
            settle();
            return;
        }
        m_maxBytes = c.options.maxBytes;
        m_local = c.local;
        m_folder = QFileInfo(c.local).absolutePath();
        // "wb" truncates the partial file Retrieve already created.
        m_file = std::fopen(QFile::encodeName(partial).constData(), "wb");
        if (!m_file) {
            post([partial](FtpClient* cl) {
                emit cl->FtpError(cl, 0, QStringLiteral("cannot write ") + partial);
                cl->toIdle();
            });
            return;
        }
        curl_easy_setopt(m_easy, CURLOPT_URL, url(c.remote).constData());
        curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &Worker::onFileData);
        curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, this);
        m_errorBuffer[0] = 0;
        CURLcode rc = perform();
        // A buffered write can still fail when the file is closed, as on a full disk, so a
        // download libcurl calls good is turned into a write error.
        const bool written = std::fclose(m_file) == 0;
        m_file = nullptr;
        if (rc == CURLE_OK && !written)
            rc = CURLE_WRITE_ERROR;
        if (rc != CURLE_OK) {
            QFile::remove(partial);
            reportFailure(rc, m_errorBuffer);
            settle();
            return;
        }

        QByteArray signature;
        if (c.options.verifySignature) {
            const CURLcode src = fetchToMemory(c.remote + QStringLiteral(".minisig"));
            if (src != CURLE_OK) {
                QFile::remove(partial);
                // A server refusal on a connection that stays up means the signature is missing,
                // and an overflow means it is not one; both go to signatureFailed. A time-out, an
                // abort or a lost connection is reported as an ordinary failure.
                const bool missing = m_lastCode >= 300 && connectionAlive();
                if (m_timedOut || abort.load() || (!missing && !m_memoryOverflow)) {
                    reportFailure(src, m_errorBuffer);
                } else {
                    const QString local = c.local;
                    const QString reason = m_memoryOverflow ? QStringLiteral("the signature file is not one")
                                                            : QStringLiteral("the signature file is missing on the server");
                    post([local, reason](FtpClient* cl) { emit cl->signatureFailed(cl, local, reason); });
                }
                settle();
                return;
            }
            signature = m_memory;
            // The signature is checked against the configured public key, the binding from the
            // options and the remote file's bare name.
            const auto result =
                checkFetched(partial, signature, m_config.publicKey, c.options.binding, QFileInfo(c.remote).fileName());
            if (!result.ok()) {
                QFile::remove(partial);
                const QString local = c.local;
                const QString reason = result.message;
                post([local, reason](FtpClient* cl) { emit cl->signatureFailed(cl, local, reason); });
                settle();
                return;
            }
        }
        // Only after the checks does the file take its final name; on failure FtpError names that
        // final path.
        if (!installFetched(partial, c.local, signature, c.options)) {
            QFile::remove(partial);
            const QString local = c.local;
            post([local](FtpClient* cl) { emit cl->FtpError(cl, 0, QStringLiteral("cannot store ") + local); });
            settle();
            return;
        }
        const qint64 total = m_bytes;
        const bool alive = connectionAlive();
        // When the connection ended with the transfer, the state goes to Closed here and settle
        // then emits scClose and closedInternally.
        post([total, alive](FtpClient* cl) {
            cl->m_bytes = total;
            if (alive)
                cl->toIdle();
            else
                cl->m_state = State::Closed;
            emit cl->FtpStatus(cl, StatusCode::scTransferOK, QString());
        });
        if (!alive)
            settle();
    }

    void doCurrentDir()
    {
        if (!m_easy) {
            settle();
            return;
        }
        // PWD is sent as a quote command on a NOBODY request; its 257 reply is caught in onDebug.
        // The list is unset before it is freed, so the handle keeps no pointer into it.
        struct curl_slist* commands = curl_slist_append(nullptr, "PWD");
        curl_easy_setopt(m_easy, CURLOPT_URL, url(QString()).constData());
        curl_easy_setopt(m_easy, CURLOPT_NOBODY, 1L);
        curl_easy_setopt(m_easy, CURLOPT_QUOTE, commands);
        m_wantDirectory = true;
        m_directoryReply.clear();
        m_errorBuffer[0] = 0;
        const CURLcode rc = perform();
        m_wantDirectory = false;
        curl_easy_setopt(m_easy, CURLOPT_QUOTE, nullptr);
        curl_easy_setopt(m_easy, CURLOPT_NOBODY, 0L);
        curl_slist_free_all(commands);
        if (rc == CURLE_OK) {
            const QString dir = m_directoryReply;
            // scCurrentDir carries the whole 257 line, such as `257 "/vexa" is the current
            // directory`, then scComplete follows.
            post([dir](FtpClient* c) {
                c->toIdle();
                emit c->FtpStatus(c, StatusCode::scCurrentDir, dir);
                emit c->FtpStatus(c, StatusCode::scComplete, QString());
            });
            if (!connectionAlive())
                settle();
            return;
        }
        reportFailure(rc, m_errorBuffer);
        settle();
    }

    void doLogout()
    {
        // When the handle is already gone, only the closing events are posted.
        if (m_easy) {
            prepare();
            curl_easy_cleanup(m_easy); // sends QUIT and reads the reply
            m_easy = nullptr;
            m_controlFd = -1;
        }
        post([](FtpClient* c) {
            // A transfer aborted by the logout may have closed the connection already.
            const bool wasOpen = c->m_state != State::Closed;
            c->m_state = State::Closed;
            emit c->FtpStatus(c, StatusCode::scLogout, QString());
            if (wasOpen)
                emit c->FtpStatus(c, StatusCode::scClose, QString());
            emit c->closedInternally();
        });
    }

    // Notices a server that ended an idle connection. Anything the server sends unasked on
    // an idle connection is its goodbye ("421 ... timed out") or the end of the stream.
    void watchIdleConnection()
    {
        // poll with a zero time-out only looks and never waits. A readable socket on an idle
        // connection means a goodbye or end of stream, so the connection is dropped.
        const int fd = m_controlFd.load();
        if (!m_easy || fd < 0)
            return;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 0) <= 0)
            return;
        m_controlFd = -1;
        dropConnection();
        post([](FtpClient* c) {
            // The owner is closed here only when idle. If a command was queued meanwhile, that
            // command finds no handle and reports and settles itself.
            if (c->m_state == State::Idle) {
                c->m_state = State::Closed;
                emit c->FtpStatus(c, StatusCode::scClose, QString());
                emit c->closedInternally();
            }
        });
    }

    FtpClient* m_owner;
    vexa::thread::Inbox* m_inbox;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::deque<Command> m_queue;
    bool m_stop = false;

    // Worker-thread state.
    FtpConfig m_config;
    CURL* m_easy = nullptr;
    // Atomic because the destructor reads it on the owner's thread while the worker may change it.
    std::atomic<int> m_controlFd{-1};
    int m_timeoutMs = 60060;
    // Atomic because libcurl callbacks write it and onProgress compares against it.
    std::atomic<Clock::time_point> m_lastActivity{Clock::now()};
    bool m_timedOut = false;
    bool m_greeted = false;
    int m_lastCode = 0;
    QString m_lastReply;
    bool m_wantDirectory = false;
    QString m_directoryReply;
    std::FILE* m_file = nullptr;
    qint64 m_bytes = 0;
    QByteArray m_memory;
    bool m_memoryOverflow = false;
    qint64 m_maxBytes = kMaxProgramSize;
    QString m_local;
    QString m_folder;
    QString m_refusal; // why the running transfer was refused, empty when it was not
    // libcurl writes its detailed message here; each operation zeroes the first byte so an old
    // message is not reused.
    char m_errorBuffer[CURL_ERROR_SIZE] = {};
};

FtpClient::FtpClient(const QString& name, QObject* parent)
    : QObject(parent), m_inbox(new vexa::thread::Inbox(this))
{
    globalInit();
    setObjectName(name);
}

// Resetting the worker stops and joins its thread before the client's other members are destroyed.
FtpClient::~FtpClient() { m_worker.reset(); }

void FtpClient::toIdle()
{
    // A logout asked for meanwhile keeps its state until the connection has closed.
    if (m_state != State::LoggingOut && m_state != State::Closed)
        m_state = State::Idle;
}

void FtpClient::setConfig(const FtpConfig& config) { m_config = config; }

// Returns true without doing anything when a login is running or done, and false with no host or
// after dispose. The worker is created once and reused by later logins. abort is cleared so an
// earlier Abort cannot cancel the new session.
bool FtpClient::Login()
{
    if (m_state != State::Closed)
        return true;
    if (m_config.host.isEmpty() || m_disposed)
        return false;
    if (!m_worker)
        m_worker = std::make_shared<Worker>(this, m_inbox);
    m_state = State::LoggingIn;
    m_bytes = 0;
    m_worker->abort = false;
    m_worker->push({Worker::Kind::Login, m_config, {}, {}, {}});
    return true;
}

// Blocks in a nested event loop until closedInternally, or for at most the transfer time-out plus
// 5 s (35 s for 30000 ms). The posted events that end it are handled inside this loop. A running
// transfer is aborted first, since the Logout command waits behind it in the queue. A second call
// while logging out only waits again.
void FtpClient::Logout()
{
    if (m_state == State::Closed || !m_worker)
        return;
    if (m_state != State::LoggingOut) {
        if (m_state == State::Transferring)
            m_worker->abort = true;
        m_state = State::LoggingOut;
        m_worker->push({Worker::Kind::Logout, {}, {}, {}, {}});
    }
    QEventLoop loop;
    connect(this, &FtpClient::closedInternally, &loop, &QEventLoop::quit);
    QTimer::singleShot(m_config.transferTimeoutMs + 5000, &loop, &QEventLoop::quit);
    if (m_state != State::Closed)
        loop.exec();
}

bool FtpClient::Retrieve(const QString& remotePath, const QString& localPath, ReplaceMode, RetrieveOptions options)
{
    // Only an idle, logged-in client can start a transfer. The partial file is created here, so a
    // folder that cannot be written fails at once with false and the state unchanged.
    if (m_state != State::Idle || !m_worker)
        return false;
    // Created or emptied now, as replace mode asks; the final name is not touched yet.
    QFile partial(partialName(localPath));
    if (!partial.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    partial.close();
    m_state = State::Transferring;
    m_bytes = 0;
    m_worker->abort = false;
    m_worker->push({Worker::Kind::Retrieve, m_config, remotePath, localPath, options});
    return true;
}

void FtpClient::Abort()
{
    // The callbacks see the flag and stop libcurl; reportFailure stays silent for it, and settle
    // then returns the client to idle or closed.
    if (m_worker && m_state == State::Transferring)
        m_worker->abort = true;
}

// After this, deliver drops queued events and Login refuses. Releasing the worker runs its
// destructor, which stops and joins the thread.
void FtpClient::dispose()
{
    if (m_worker)
        m_worker->abort = true;
    m_worker.reset();
    m_disposed = true;
    m_state = State::Closed;
    emit closedInternally();
}

bool FtpClient::CurrentDir()
{
    // The directory arrives later, as scCurrentDir followed by scComplete.
    if (m_state != State::Idle || !m_worker)
        return false;
    m_state = State::Transferring;
    m_worker->push({Worker::Kind::CurrentDir, m_config, {}, {}, {}});
    return true;
}

} // namespace vexa::update
