// Real devices: hidapi and sysfs for the device list and report descriptors, libudev for arrival
// and removal, and our own reads and writes on the hidraw node. hidapi's per-handle state is not
// safe for a reader thread and a writer at once; a plain file descriptor is.
#include "HidBackend.h"
#include "ReportDescriptor.h"

#include <QFile>
#include <QSocketNotifier>

#include <hidapi/hidapi.h>
#include <libudev.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <sys/eventfd.h>
#include <thread>
#include <unistd.h>

namespace vexa::hid {

namespace {

// A null product string from hidapi becomes empty; otherwise the wide string goes through QString
// to UTF-8.
std::string toUtf8(const wchar_t* text)
{
    if (!text)
        return {};
    return QString::fromWCharArray(text).toStdString();
}

ReportLengths lengthsOf(const std::string& path)
{
    // "/dev/hidraw3" -> /sys/class/hidraw/hidraw3/device/report_descriptor
    const auto slash = path.rfind('/');
    // Only the node name after the last slash is used; a key with no slash is taken whole.
    const std::string node = slash == std::string::npos ? path : path.substr(slash + 1);
    QFile f(QString::fromStdString("/sys/class/hidraw/" + node + "/device/report_descriptor"));
    ReportLengths lengths;
    // The kernel caps descriptors at 4 KiB; more is not a descriptor.
    if (f.open(QIODevice::ReadOnly)) {
        // At most 4096 bytes are read, so an oversized file cannot make the parser walk past that.
        const QByteArray d = f.read(4096);
        lengths = parseReportDescriptor(reinterpret_cast<const uint8_t*>(d.constData()), size_t(d.size()));
    }
    // The tester's reports are 64 bytes plus the report ID.
    if (lengths.output == 0)
        lengths.output = 65;
    // Each direction is checked on its own, so a length that was found is kept while the other
    // falls back to 65.
    if (lengths.input == 0)
        lengths.input = 65;
    return lengths;
}

// What the reader, the writer and the connection share. The last of them to let go closes the node,
// so a writer still stuck in the kernel after its time-out never writes to a reused descriptor.
struct NodeState {
    int fd = -1;
    int wake = -1; // eventfd: set once, ends every wait on the node
    std::mutex mutex;
    std::condition_variable cv;
    // The report that write() hands to the writer thread; jobPending says the writer has not yet
    // taken it.
    std::vector<uint8_t> job;
    bool jobPending = false;
    // True while writeWhole runs outside the lock. write() waits for it to clear, and the
    // destructor detaches rather than joins while it is set.
    bool writing = false;
    // Bytes written, or -1, for the last job; write() reads it once the job is done.
    long result = 0;
    // Set only by the connection's destructor; it makes writerLoop return.
    bool stop = false;
    // Runs when the last shared owner lets go, whether the connection or a detached writer thread.
    ~NodeState()
    {
        if (fd >= 0)
            ::close(fd);
        if (wake >= 0)
            ::close(wake);
    }
    void signalGone()
    {
        // The eventfd counter is never read back, so after one write it stays readable and every
        // later poll on it returns at once. The (void)! silences the unused-result warning.
        const uint64_t one = 1;
        (void)!::write(wake, &one, sizeof one);
    }
};

// Writes one report; false when the node failed or the connection was interrupted.
long writeWhole(NodeState& node, const std::vector<uint8_t>& report)
{
    for (;;) {
        // The fd was opened with O_NONBLOCK, so a full kernel queue gives EAGAIN instead of a
        // blocked call, and the wait moves to poll, where the eventfd can end it.
        const ssize_t n = ::write(node.fd, report.data(), report.size());
        if (n >= 0)
            return long(n);
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN)
            return -1;
        pollfd p[2] = {{node.fd, POLLOUT, 0}, {node.wake, POLLIN, 0}};
        // poll has no time limit here. The one-second limit belongs to write(), which calls
        // interrupt() on time-out and so wakes this poll through the eventfd.
        if (::poll(p, 2, -1) < 0 && errno != EINTR)
            return -1;
        // A set eventfd ends the write even if the node has also become writable.
        if (p[1].revents)
            return -1;
        if (p[0].revents & (POLLERR | POLLHUP | POLLNVAL))
            return -1;
    }
}

class HidrawConnection : public Connection {
public:
    // Example: an inputLength of 0 is raised to 2 and 20000 is lowered to 16384. The buffer is one
    // byte longer so that an unnumbered report read at offset 1 still has inputLength bytes of
    // room.
    HidrawConnection(int fd, int inputLength, bool usesReportIds)
        : m_node(std::make_shared<NodeState>()),
          m_inputLength(std::clamp(inputLength, 2, kMaxReportLength)),
          m_usesReportIds(usesReportIds)
    {
        m_node->fd = fd;
        m_node->wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        // One buffer for the connection's life: a report never needs more than the descriptor's length.
        m_buffer.resize(size_t(m_inputLength) + 1);
    }

    ~HidrawConnection() override
    {
        {
            std::lock_guard lock(m_node->mutex);
            m_node->stop = true;
        }
        // stop is set under the lock before the notify, so writerLoop's predicate sees it.
        // signalGone also ends a writeWhole waiting in poll and any pending read.
        m_node->signalGone();
        m_node->cv.notify_all();
        if (m_writer.joinable()) {
            bool stuck;
            {
                std::lock_guard lock(m_node->mutex);
                // A detached writer keeps its own shared_ptr to the NodeState, so the fd stays
                // open until that thread returns.
                stuck = m_node->writing;
            }
            // A writer stuck in the kernel ends on its own (the USB stack's own time-out).
            if (stuck)
                m_writer.detach();
            else
                m_writer.join();
        }
    }

    ReadResult read(std::vector<uint8_t>& report, int timeoutMs) override
    {
        // Unnumbered reports come without their ID byte: put the 0 back in front.
        uint8_t* dst = m_usesReportIds ? m_buffer.data() : m_buffer.data() + 1;
        // room is inputLength in both cases: a numbered report fills from byte 0, an unnumbered
        // one from byte 1, after the ID slot.
        const size_t room = m_buffer.size() - 1;
        // The deadline is fixed once, so retries after EINTR or EAGAIN spend only what is left,
        // and a negative remainder becomes a zero wait.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            // Checked on every turn, so a read after interrupt() returns Gone without touching the
            // node.
            if (m_gone.load())
                return ReadResult::Gone;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd p[2] = {{m_node->fd, POLLIN, 0}, {m_node->wake, POLLIN, 0}};
            const int r = ::poll(p, 2, int(std::max<long long>(0, left.count())));
            if (r < 0) {
                if (errno == EINTR)
                    continue;
                return ReadResult::Gone;
            }
            // The eventfd is tested before the timeout and before any data, so an interrupt wins
            // even when a report is waiting.
            if (p[1].revents)
                return ReadResult::Gone;
            if (r == 0)
                return ReadResult::Timeout;
            if (p[0].revents & POLLNVAL)
                return ReadResult::Gone;
            const ssize_t n = ::read(m_node->fd, dst, room);
            if (n < 0) {
                // EINTR or EAGAIN means nothing was read this turn; the loop polls again within
                // the same deadline.
                if (errno == EINTR || errno == EAGAIN)
                    continue;
                return ReadResult::Gone; // EIO / ENODEV: unplugged
            }
            if (n == 0)
                return ReadResult::Gone;
            // Example: an unnumbered device sends 64 bytes, so n is 64, byte 0 is set to 0, and
            // the report is 65 bytes with report ID 0.
            const size_t total = size_t(n) + (m_usesReportIds ? 0 : 1);
            if (!m_usesReportIds)
                m_buffer[0] = 0;
            report.assign(m_buffer.begin(), m_buffer.begin() + long(total));
            return ReadResult::Report;
        }
    }

    long write(const uint8_t* data, size_t length) override
    {
        // After a time-out or a failure m_gone stays set, so no new job is ever queued while a
        // stuck writer may still hold the last one.
        if (m_gone.load() || length == 0)
            return -1;
        // The writer thread starts on the first write and captures the shared NodeState, not this
        // connection, so it can outlive the connection.
        if (!m_writer.joinable())
            m_writer = std::thread([node = m_node] { writerLoop(*node); });
        std::unique_lock lock(m_node->mutex);
        m_node->job.assign(data, data + length);
        m_node->jobPending = true;
        m_node->cv.notify_all();
        // Both flags are needed: the writer clears jobPending when it takes the job but keeps
        // writing set until writeWhole returns. The wait lasts at most kWriteTimeoutMs, 1000 ms.
        const bool done = m_node->cv.wait_for(lock, std::chrono::milliseconds(kWriteTimeoutMs),
                                              [this] { return !m_node->jobPending && !m_node->writing; });
        if (!done) {
            // A device that does not take its report in time is as good as gone.
            lock.unlock();
            interrupt();
            // kWriteTimedOut (-2) lets HidDevice::writeReport tell a stall from a failure and
            // record the device's key as stalled.
            return kWriteTimedOut;
        }
        // A failed write also marks the connection gone, so the reader ends with Gone as well.
        if (m_node->result < 0) {
            lock.unlock();
            interrupt();
        }
        return m_node->result;
    }

    void interrupt() override
    {
        // m_gone is set before the signal, so a reader woken by the eventfd, and any later read or
        // write, sees it.
        m_gone = true;
        m_node->signalGone();
    }

private:
    static void writerLoop(NodeState& node)
    {
        std::unique_lock lock(node.mutex);
        for (;;) {
            // stop is tested after each wake, so a job still pending when the connection is
            // destroyed is dropped.
            node.cv.wait(lock, [&] { return node.jobPending || node.stop; });
            if (node.stop)
                return;
            // Moving the job out frees node.job for the next write() while this one is written
            // without the lock.
            std::vector<uint8_t> job = std::move(node.job);
            node.jobPending = false;
            node.writing = true;
            lock.unlock();
            const long n = writeWhole(node, job);
            lock.lock();
            node.writing = false;
            node.result = n;
            node.cv.notify_all();
        }
    }

    std::shared_ptr<NodeState> m_node;
    int m_inputLength;
    bool m_usesReportIds;
    std::vector<uint8_t> m_buffer; // the reader's alone
    std::atomic<bool> m_gone{false};
    std::thread m_writer;
};

class HidrawBackend : public Backend {
public:
    // hid_init here and hid_exit in the destructor bracket every hidapi call this backend makes.
    HidrawBackend() { hid_init(); }
    ~HidrawBackend() override
    {
        // The notifier goes first because it watches the monitor's descriptor, which the monitor
        // owns.
        delete m_notifier;
        if (m_monitor)
            udev_monitor_unref(m_monitor);
        if (m_udev)
            udev_unref(m_udev);
        hid_exit();
    }

    std::vector<DeviceInfo> enumerate() override
    {
        std::vector<DeviceInfo> out;
        // Vendor and product 0 ask hidapi for every HID device; HidController::CheckOutByID does
        // the filtering by ID.
        hid_device_info* list = hid_enumerate(0, 0);
        for (hid_device_info* d = list; d; d = d->next) {
            DeviceInfo info;
            info.key = d->path ? d->path : "";
            info.vendorId = d->vendor_id;
            info.productId = d->product_id;
            // The product string is escaped here, before it reaches any log or device list.
            info.product = printableProduct(toUtf8(d->product_string));
            // Report lengths come from each node's sysfs descriptor on every enumeration, not from
            // hidapi.
            const ReportLengths lengths = lengthsOf(info.key);
            info.outputReportLength = lengths.output;
            info.inputReportLength = lengths.input;
            out.push_back(std::move(info));
        }
        hid_free_enumeration(list);
        return out;
    }

    std::unique_ptr<Connection> open(const DeviceInfo& info, OpenError& error) override
    {
        // O_NONBLOCK is required: the connection's read and writeWhole rely on EAGAIN and poll
        // rather than on blocking calls.
        const int fd = ::open(info.key.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            // errno is saved at once, before strerror or any other call can change it.
            const int e = errno;
            error = {openErrorKindOf(e), e, std::strerror(e)};
            return nullptr;
        }
        // The descriptor is read again only for usesReportIds. The input length comes from info,
        // the value checkReportLengths has already checked.
        const ReportLengths lengths = lengthsOf(info.key);
        return makeHidrawConnection(fd, info.inputReportLength, lengths.usesReportIds);
    }

    bool watch(std::function<void()> onMaybeChanged, std::string& problem) override
    {
        m_udev = udev_new();
        if (!m_udev) {
            problem = std::string("udev_new failed: ") + std::strerror(errno);
            return false;
        }
        // Events from the "udev" source arrive after udev has processed the device, so the node is
        // in place when the rescan runs.
        m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
        if (!m_monitor) {
            problem = std::string("no udev monitor: ") + std::strerror(errno);
            return false;
        }
        udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "hidraw", nullptr);
        // udev_monitor_enable_receiving returns a negative errno, hence strerror(-r) rather than
        // errno.
        if (const int r = udev_monitor_enable_receiving(m_monitor); r < 0) {
            problem = std::string("the udev monitor cannot receive: ") + std::strerror(-r);
            return false;
        }
        m_notifier = new QSocketNotifier(udev_monitor_get_fd(m_monitor), QSocketNotifier::Read);
        // Each activation receives and drops one device so the socket does not stay readable. Only
        // the callback matters, since HidController rereads the whole list. With m_notifier as the
        // context object, the connection ends when the notifier is deleted.
        QObject::connect(m_notifier, &QSocketNotifier::activated, m_notifier,
                         [this, cb = std::move(onMaybeChanged)] {
                             if (udev_device* dev = udev_monitor_receive_device(m_monitor))
                                 udev_device_unref(dev);
                             cb();
                         });
        return true;
    }

    const char* name() const override { return "hidraw"; }

private:
    udev* m_udev = nullptr;
    udev_monitor* m_monitor = nullptr;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace

// The connection takes ownership of fd and closes it through NodeState once the last owner lets
// go.
std::unique_ptr<Connection> makeHidrawConnection(int fd, int inputLength, bool usesReportIds)
{
    return std::make_unique<HidrawConnection>(fd, inputLength, usesReportIds);
}

std::unique_ptr<Backend> makeHidrawBackend() { return std::make_unique<HidrawBackend>(); }

} // namespace vexa::hid
