/*
 * Presents a Personality as a device in a folder. plug() binds a listening Unix socket at
 * NAME.sock, writes NAME.json from the personality's identity and starts serve() on its own
 * thread. serve() takes one client at a time, slices the incoming bytes into output reports of the
 * fixed length, records them, hands each to the personality and sends its replies padded to the
 * input length. A pipe wakes the thread for unplug(). Teardown is done by unplug() or by serve()
 * itself when the personality leaves, and m_plugged tells the two apart.
 */
#include "VirtualDevice.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace vexa::emulator {

VirtualDevice::VirtualDevice(std::string folder, std::string name, Personality& personality)
    : m_folder(std::move(folder)), m_name(std::move(name)), m_personality(personality)
{
}

// Unplugging here joins the thread before the members it uses are destroyed.
VirtualDevice::~VirtualDevice() { unplug(); }

bool VirtualDevice::pluggedIn() const
{
    std::lock_guard lock(m_mutex);
    return m_plugged;
}

std::vector<std::vector<uint8_t>> VirtualDevice::received() const
{
    std::lock_guard lock(m_mutex);
    return m_received;
}

void VirtualDevice::clearReceived()
{
    std::lock_guard lock(m_mutex);
    m_received.clear();
}

bool VirtualDevice::plug()
{
    // A second plug first tears down the previous session. The identity is taken now, so option
    // changes show only at the next plug.
    unplug();
    m_identity = m_personality.identity();
    const std::string sock = socketPath();
    ::unlink(sock.c_str());
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // sun_path must also hold the terminating zero, which the zeroed addr supplies after the
    // memcpy.
    if (sock.size() >= sizeof addr.sun_path)
        return false;
    std::memcpy(addr.sun_path, sock.c_str(), sock.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 4) != 0) {
        ::close(fd);
        return false;
    }
    if (::pipe2(m_wakePipe, O_CLOEXEC) != 0) {
        ::close(fd);
        ::unlink(sock.c_str());
        return false;
    }
    // The description appears last and atomically: a host never sees a half-written file.
    const std::string json = jsonPath();
    const std::string tmp = json + ".tmp";
    if (FILE* f = std::fopen(tmp.c_str(), "w")) {
        std::fprintf(f,
                     "{\"vendor_id\": %u, \"product_id\": %u, \"product\": \"%s\", "
                     "\"output_report_length\": %d, \"input_report_length\": %d",
                     unsigned(m_identity.vendorId), unsigned(m_identity.productId), m_identity.product.c_str(),
                     m_identity.outputReportLength, m_identity.inputReportLength);
        if (!m_openError.empty())
            std::fprintf(f, ", \"open_error\": \"%s\"", m_openError.c_str());
        std::fprintf(f, "}\n");
        std::fclose(f);
    }
    {
        std::lock_guard lock(m_mutex);
        m_listenFd = fd;
        m_plugged = true;
    }
    // The thread starts before the rename, so a host that finds NAME.json meets a socket that is
    // already listening and served.
    m_thread = std::thread([this] { serve(); });
    ::rename(tmp.c_str(), json.c_str());
    return true;
}

void VirtualDevice::unplug()
{
    {
        std::lock_guard lock(m_mutex);
        // A second unplug, or one on a device never plugged, returns here.
        if (!m_plugged && !m_thread.joinable())
            return;
        m_plugged = false;
    }
    ::unlink(jsonPath().c_str());
    // One byte makes the pipe readable, which ends serve()'s poll and any reply delay in progress.
    if (m_wakePipe[1] >= 0) {
        const char c = 'x';
        (void)!::write(m_wakePipe[1], &c, 1);
    }
    if (m_thread.joinable()) {
        // unplug() can run on the device thread itself, for example from the onUnplugged callback,
        // and a thread cannot join itself.
        if (m_thread.get_id() == std::this_thread::get_id())
            m_thread.detach();
        else
            m_thread.join();
    }
    // Runs after the join, so the listen socket and pipe are not closed while serve() still polls
    // them.
    closeFiles();
}

void VirtualDevice::closeFiles()
{
    std::lock_guard lock(m_mutex);
    if (m_listenFd >= 0) {
        ::close(m_listenFd);
        m_listenFd = -1;
        ::unlink(socketPath().c_str());
    }
    for (int& fd : m_wakePipe) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

bool VirtualDevice::send(int fd, std::vector<uint8_t> report)
{
    // Pads with zeros or cuts to the input length: a 3-byte bootloader reply goes out as 65 bytes.
    report.resize(size_t(m_identity.inputReportLength), 0);
    size_t sent = 0;
    while (sent < report.size()) {
        // MSG_NOSIGNAL turns a vanished peer into an error return instead of a SIGPIPE that would
        // end the process.
        const ssize_t n = ::send(fd, report.data() + sent, report.size() - sent, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        sent += size_t(n);
    }
    return true;
}

void VirtualDevice::serve()
{
    int client = -1;
    std::vector<uint8_t> pending;
    const size_t outLen = size_t(m_identity.outputReportLength);
    bool leave = false;
    while (!leave) {
        // While a client is connected the listen socket is not polled, so a second connection
        // waits in the backlog.
        pollfd fds[2] = {{m_wakePipe[0], POLLIN, 0}, {client >= 0 ? client : m_listenFd, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (fds[0].revents)
            break; // unplug() asked us to leave
        if (client < 0) {
            // A failed accept leaves client at -1, and the next pass tries again. Bytes left over
            // from the previous connection are dropped.
            client = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
            pending.clear();
            continue;
        }
        uint8_t buffer[4096];
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) { // the host checked the device in
            ::close(client);
            client = -1;
            continue;
        }
        pending.insert(pending.end(), buffer, buffer + n);
        // One recv may carry several reports or only part of one; the remainder waits in pending
        // for the next recv.
        while (pending.size() >= outLen && !leave) {
            std::vector<uint8_t> report(pending.begin(), pending.begin() + long(outLen));
            pending.erase(pending.begin(), pending.begin() + long(outLen));
            {
                std::lock_guard lock(m_mutex);
                m_received.push_back(report);
            }
            Personality::Action action = m_personality.onOutputReport(report);
            for (auto& reply : action.replies) {
                if (reply.delayMs > 0) {
                    // A delay can be cut short by unplug().
                    pollfd w{m_wakePipe[0], POLLIN, 0};
                    // A readable wake pipe means unplug() was called, so the remaining replies and
                    // reports are dropped.
                    if (::poll(&w, 1, reply.delayMs) > 0) {
                        leave = true;
                        break;
                    }
                }
                send(client, std::move(reply.report));
            }
            if (action.unplug)
                leave = true;
        }
    }
    bool selfUnplug = false;
    {
        std::lock_guard lock(m_mutex);
        // m_plugged still being true means the thread left on its own, since unplug() clears it
        // before waking the thread. In that case this thread does the file cleanup and calls the
        // callback.
        selfUnplug = m_plugged;
        m_plugged = false;
    }
    if (selfUnplug)
        ::unlink(jsonPath().c_str()); // .json first, then the connection, then .sock
    if (client >= 0)
        ::close(client);
    if (selfUnplug) {
        {
            std::lock_guard lock(m_mutex);
            if (m_listenFd >= 0) {
                ::close(m_listenFd);
                m_listenFd = -1;
                ::unlink(socketPath().c_str());
            }
        }
        // Runs on the device thread with m_mutex released, so the callback may call unplug().
        if (m_onUnplugged)
            m_onUnplugged();
    }
}

} // namespace vexa::emulator
