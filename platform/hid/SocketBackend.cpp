// Devices played by another program through a folder of NAME.json / NAME.sock pairs
// (see docs/virtual-hid.md).
#include "HidBackend.h"

#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QJsonDocument>
#include <QJsonObject>

#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace vexa::hid {

namespace {

// Holds a connected Unix stream socket on which reports travel as fixed-length frames with no
// other framing: every read hands back exactly inputLength bytes and every write sends exactly
// outputLength bytes. The descriptor is owned here and closed only by the destructor.
class SocketConnection : public Connection {
public:
    SocketConnection(int fd, int inputLength, int outputLength)
        : m_fd(fd), m_inputLength(inputLength), m_outputLength(outputLength)
    {
    }
    ~SocketConnection() override { ::close(m_fd); }

    // Gathers received bytes in m_pending until one whole input report is there; any surplus stays
    // for the next call. For example, with inputLength 65, a single recv of 130 bytes makes this
    // call return the first 65 and the next call return the other 65 without polling. timeoutMs
    // applies to each poll, so a report that arrives in pieces can take longer than timeoutMs in
    // total.
    ReadResult read(std::vector<uint8_t>& report, int timeoutMs) override
    {
        while (m_pending.size() < size_t(m_inputLength)) {
            // Checked on every pass so that an interrupt from another thread ends the wait.
            if (m_interrupted.load())
                return ReadResult::Gone;
            pollfd p{m_fd, POLLIN, 0};
            const int r = ::poll(&p, 1, timeoutMs);
            // Bytes already gathered are kept, so a half-received report is completed by a later
            // call.
            if (r == 0)
                return ReadResult::Timeout;
            if (r < 0) {
                if (errno == EINTR)
                    continue;
                return ReadResult::Gone;
            }
            uint8_t buffer[4096];
            const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
            // A zero-byte recv means the peer closed the stream, or interrupt() shut it down.
            if (n == 0)
                return ReadResult::Gone;
            if (n < 0) {
                if (errno == EINTR || errno == EAGAIN)
                    continue;
                return ReadResult::Gone;
            }
            m_pending.insert(m_pending.end(), buffer, buffer + n);
        }
        report.assign(m_pending.begin(), m_pending.begin() + m_inputLength);
        m_pending.erase(m_pending.begin(), m_pending.begin() + m_inputLength);
        return ReadResult::Report;
    }

    // Pads or truncates the caller's bytes to one output report. With outputLength 65, a 10-byte
    // write sends 10 bytes and 55 zeros and returns 10; a 100-byte write sends the first 65 and
    // returns 65. MSG_NOSIGNAL stops a closed peer from raising SIGPIPE, and MSG_DONTWAIT keeps a
    // full socket buffer from blocking. One deadline covers every partial send of the frame.
    long write(const uint8_t* data, size_t length) override
    {
        if (m_interrupted.load())
            return -1;
        // Exactly one report's worth of bytes, so the stream never loses its framing.
        std::vector<uint8_t> frame(size_t(m_outputLength), 0);
        std::memcpy(frame.data(), data, std::min(length, frame.size()));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWriteTimeoutMs);
        size_t sent = 0;
        while (sent < frame.size()) {
            // A partial send only advances the offset, and the loop sends the rest.
            const ssize_t n = ::send(m_fd, frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n >= 0) {
                sent += size_t(n);
                continue;
            }
            if (errno == EINTR)
                continue;
            // Any other error, such as a closed peer, ends the connection for both directions.
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                interrupt();
                return -1;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd p{m_fd, POLLOUT, 0};
            // Once the deadline has passed, poll is skipped and r stays 0, which takes the timeout
            // path.
            const int r = left.count() > 0 ? ::poll(&p, 1, int(left.count())) : 0;
            if (r == 0) {
                // A device that does not take its report in time is as good as gone.
                interrupt();
                return kWriteTimedOut;
            }
            // Hangup or error without writability ends the connection; otherwise the loop tries
            // send again, including after a poll interrupted by a signal.
            if (r > 0 && (p.revents & (POLLERR | POLLHUP | POLLNVAL)) && !(p.revents & POLLOUT)) {
                interrupt();
                return -1;
            }
        }
        // Reports how many of the caller's bytes went out, not the padded frame size.
        return long(std::min(length, frame.size()));
    }

    // Callable from another thread. The atomic flag stops later reads and writes, and shutdown
    // wakes a read blocked in poll, whose recv then returns 0. The descriptor stays open until
    // destruction, so no thread is left using a closed descriptor number.
    void interrupt() override
    {
        m_interrupted = true;
        ::shutdown(m_fd, SHUT_RDWR);
    }

private:
    int m_fd;
    int m_inputLength;
    int m_outputLength;
    // Bytes received beyond the last whole report handed out.
    std::vector<uint8_t> m_pending;
    std::atomic<bool> m_interrupted{false};
};

class SocketBackend : public Backend {
public:
    explicit SocketBackend(std::string folder) : m_folder(QString::fromStdString(folder)) {}

    // Lists devices in file-name order, one for each NAME.json whose key is NAME. A file that
    // cannot be opened, or does not hold a JSON object, yields defaults that the checks below
    // reject. A vendor_id or product_id that is present but not an integer becomes 0xFFFF through
    // the cast.
    std::vector<DeviceInfo> enumerate() override
    {
        std::vector<DeviceInfo> out;
        const QDir dir(m_folder);
        const QStringList files = dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
        for (const QString& file : files) {
            QFile f(dir.filePath(file));
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
            DeviceInfo info;
            // Drops ".json", so "pad.json" gives the key "pad".
            info.key = file.chopped(5).toStdString();
            info.vendorId = uint16_t(o.value(QStringLiteral("vendor_id")).toInt(-1));
            info.productId = uint16_t(o.value(QStringLiteral("product_id")).toInt(-1));
            info.product = printableProduct(o.value(QStringLiteral("product")).toString().toStdString());
            info.outputReportLength = o.value(QStringLiteral("output_report_length")).toInt(0);
            info.inputReportLength = o.value(QStringLiteral("input_report_length")).toInt(0);
            // A file caught half-written, or nonsense, is not a device (yet). Lengths past what a
            // report can be are listed: the controller refuses such a device, as it does a real one.
            if (!o.contains(QStringLiteral("vendor_id")) || !o.contains(QStringLiteral("product_id")) ||
                info.outputReportLength < 1 || info.inputReportLength < 1)
                continue;
            out.push_back(std::move(info));
        }
        return out;
    }

    // Reads the description again first, so an open_error written after listing still applies.
    // "permission-denied" maps to EACCES, "busy" to EBUSY, "gone" to ENODEV, and any other
    // non-empty word to EIO.
    std::unique_ptr<Connection> open(const DeviceInfo& info, OpenError& error) override
    {
        // A device may play one that cannot be opened (docs/virtual-hid.md).
        const QString stem = QDir(m_folder).filePath(QString::fromStdString(info.key));
        QFile description(stem + QStringLiteral(".json"));
        if (description.open(QIODevice::ReadOnly)) {
            const QString playedError = QJsonDocument::fromJson(description.readAll())
                                            .object()
                                            .value(QStringLiteral("open_error"))
                                            .toString();
            if (!playedError.isEmpty()) {
                const int e = playedError == QLatin1String("permission-denied") ? EACCES
                              : playedError == QLatin1String("busy")            ? EBUSY
                              : playedError == QLatin1String("gone")            ? ENODEV
                                                                                : EIO;
                error = {openErrorKindOf(e), e, std::strerror(e)};
                return nullptr;
            }
        }
        const QByteArray path = (stem + QStringLiteral(".sock")).toLocal8Bit();
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        // sun_path must also hold the terminating NUL, which the zeroed addr supplies after the
        // memcpy; hence the >= test.
        if (size_t(path.size()) >= sizeof addr.sun_path) {
            error = {OpenErrorKind::Other, ENAMETOOLONG, std::strerror(ENAMETOOLONG)};
            return nullptr;
        }
        std::memcpy(addr.sun_path, path.constData(), size_t(path.size()));
        // Non-blocking only for the connect loop below; SOCK_CLOEXEC keeps the descriptor out of
        // child processes.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0) {
            const int e = errno;
            error = {OpenErrorKind::Other, e, std::strerror(e)};
            return nullptr;
        }
        // A device that listens but never takes the connection (its backlog full) must not hold
        // the caller, often the GUI thread: a non-blocking connect answers EAGAIN at once and is
        // tried again until the time limit.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kOpenTimeoutMs);
        while (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
            const int e = errno;
            if (e == EINTR)
                continue;
            if ((e == EAGAIN || e == EINPROGRESS) && std::chrono::steady_clock::now() < deadline) {
                ::poll(nullptr, 0, 10);
                continue;
            }
            ::close(fd);
            if (e == EAGAIN || e == EINPROGRESS) {
                error = {OpenErrorKind::Other, ETIMEDOUT,
                         "the device did not take the connection within " + std::to_string(kOpenTimeoutMs / 1000) +
                             " s"};
                return nullptr;
            }
            // Nobody listening: the device left between listing and opening.
            error = {openErrorKindOf(e), e, std::strerror(e)};
            return nullptr;
        }
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        return std::make_unique<SocketConnection>(fd, info.inputReportLength, info.outputReportLength);
    }

    // Each directoryChanged signal on the folder calls onMaybeChanged. The connection's context is
    // m_watcher, so the callback stops when the backend and its watcher are destroyed.
    bool watch(std::function<void()> onMaybeChanged, std::string& problem) override
    {
        if (!m_watcher.addPath(m_folder)) {
            problem = "cannot watch the folder " + m_folder.toStdString();
            return false;
        }
        QObject::connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_watcher,
                         [cb = std::move(onMaybeChanged)](const QString&) { cb(); });
        return true;
    }

    const char* name() const override { return "socket"; }

private:
    QString m_folder;
    QFileSystemWatcher m_watcher;
};

} // namespace

std::unique_ptr<Backend> makeSocketBackend(const std::string& folder)
{
    return std::make_unique<SocketBackend>(folder);
}

} // namespace vexa::hid
