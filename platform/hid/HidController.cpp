#include "HidController.h"
#include "DeviceAccess.h"
#include "thread/Inbox.h"


#include <functional>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace vexa::hid {

void HidController::postToGuiThread(std::function<void()> work)
{
    m_inbox->post(std::move(work));
}

// Reads one checked-out device and hands each report to the GUI thread, waiting until the
// handlers have returned before it reads the next one.
class ReaderThread {
public:
    ReaderThread(HidController* controller, HidDevice* device, std::shared_ptr<Connection> connection,
                 quint64 generation)
        : m_sync(std::make_shared<Sync>()), m_connection(std::move(connection))
    {
        m_thread = std::thread([this, controller, device, generation] { run(controller, device, generation); });
    }

    ~ReaderThread()
    {
        {
            std::lock_guard lock(m_sync->mutex);
            m_sync->stopping = true;
        }
        m_sync->cv.notify_all();
        m_connection->interrupt();
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    struct Sync {
        std::mutex mutex;
        std::condition_variable cv;
        bool stopping = false;
        bool handled = false;
    };

    bool stopping()
    {
        std::lock_guard lock(m_sync->mutex);
        return m_sync->stopping;
    }

    void run(HidController* controller, HidDevice* device, quint64 generation)
    {
        std::vector<uint8_t> report;
        while (!stopping()) {
            const auto result = m_connection->read(report, 50);
            if (result == Connection::ReadResult::Timeout)
                continue;
            if (result == Connection::ReadResult::Gone) {
                if (!stopping())
                    controller->postToGuiThread(
                        [controller, device, generation] { controller->connectionLost(device, generation); });
                return;
            }
            {
                std::lock_guard lock(m_sync->mutex);
                m_sync->handled = false;
            }
            auto sync = m_sync;
            controller->postToGuiThread([controller, device, generation, report, sync] {
                controller->deliver(device, generation, report);
                {
                    std::lock_guard lock(sync->mutex);
                    sync->handled = true;
                }
                sync->cv.notify_all();
            });
            std::unique_lock lock(m_sync->mutex);
            m_sync->cv.wait(lock, [this] { return m_sync->handled || m_sync->stopping; });
        }
    }

    std::shared_ptr<Sync> m_sync;
    std::shared_ptr<Connection> m_connection;
    std::thread m_thread;
};

HidDevice::HidDevice(DeviceInfo info, QObject* parent) : QObject(parent), m_info(std::move(info)) {}

HidDevice::~HidDevice() = default;

long HidDevice::writeReport(const uint8_t* data, size_t length)
{
    if (!m_connection || !m_pluggedIn)
        return -1;
    const long n = m_connection->write(data, length);
    if (n == Connection::kWriteTimedOut)
        static_cast<HidController*>(parent())->writeStalled(this);
    return n < 0 ? -1 : n;
}

HidController::HidController(std::unique_ptr<Backend> backend, QObject* parent)
    : QObject(parent), m_backend(std::move(backend)), m_inbox(new vexa::thread::Inbox(this))
{
    m_rescanTimer.setSingleShot(true);
    m_rescanTimer.setInterval(20);
    connect(&m_rescanTimer, &QTimer::timeout, this, &HidController::rescan);
    std::string problem;
    if (!m_backend->watch([this] { scheduleRescan(); }, problem)) {
        // Plugging in must still work: look at the list now and then instead.
        m_watchProblem = QString::fromStdString(problem);
        m_pollTimer.setInterval(kPollIntervalMs);
        connect(&m_pollTimer, &QTimer::timeout, this, &HidController::rescan);
        m_pollTimer.start();
    }

    // The first event comes shortly after start, so a device already plugged in is found.
    QTimer::singleShot(50, this, [this] {
        m_rescanTimer.stop();
        updateList();
        m_started = true;
        emit deviceChange(); // exactly one, whatever changed since the list was first read
    });
    // Fill the list at once so CheckOutByID works even before the first event.
    for (auto& info : m_backend->enumerate())
        m_devices.push_back(new HidDevice(std::move(info), this));
}

HidController::~HidController()
{
    for (HidDevice* device : m_devices) {
        device->m_reader.reset();
        device->m_connection.reset();
    }
}

void HidController::scheduleRescan()
{
    if (!m_rescanTimer.isActive())
        m_rescanTimer.start();
}

void HidController::rescan()
{
    // Before the first event, changes only update the list: that event announces them.
    if (updateList() && m_started)
        emit deviceChange();
}

bool HidController::updateList()
{
    std::vector<DeviceInfo> now = m_backend->enumerate();
    bool changed = false;

    // Devices that left: marked unplugged; those not checked out leave the list.
    for (auto it = m_devices.begin(); it != m_devices.end();) {
        HidDevice* device = *it;
        const bool present =
            device->m_pluggedIn && std::any_of(now.begin(), now.end(), [&](const DeviceInfo& info) {
                return info.key == device->m_info.key;
            });
        if (!present) {
            if (device->m_pluggedIn)
                changed = true;
            device->m_pluggedIn = false;
            if (!device->m_checkedOut) {
                it = m_devices.erase(it);
                delete device;
                continue;
            }
        }
        ++it;
    }
    // A stalled device is forgotten once it has left the list: plugged in again, it is new.
    m_stalledKeys.erase(std::remove_if(m_stalledKeys.begin(), m_stalledKeys.end(),
                                       [&](const std::string& key) {
                                           return std::none_of(now.begin(), now.end(), [&](const DeviceInfo& info) {
                                               return info.key == key;
                                           });
                                       }),
                        m_stalledKeys.end());
    // Devices that arrived go to the end of the list.
    for (auto& info : now) {
        const bool known = std::any_of(m_devices.begin(), m_devices.end(), [&](HidDevice* device) {
            return device->m_pluggedIn && device->m_info.key == info.key;
        });
        const bool stalled = std::find(m_stalledKeys.begin(), m_stalledKeys.end(), info.key) != m_stalledKeys.end();
        if (!known && !stalled) {
            m_devices.push_back(new HidDevice(std::move(info), this));
            changed = true;
        }
    }
    return changed;
}

bool HidController::CheckOutByID(HidDevice*& device, uint16_t vendorId, uint16_t productId,
                                 std::vector<HidDevice*>* openFailures, const DeviceFilter& filter)
{
    for (HidDevice* candidate : m_devices) {
        if (!candidate->m_pluggedIn || candidate->m_checkedOut || candidate->m_openError ||
            candidate->vendorId() != vendorId || candidate->productId() != productId)
            continue;
        if (filter && !filter(*candidate))
            continue;
        // A report longer than HID allows comes from a broken or crafted descriptor: not taken,
        // and no buffer of that size is ever made.
        OpenError error = checkReportLengths(candidate->m_info);
        std::unique_ptr<Connection> connection;
        if (!error)
            connection = m_backend->open(candidate->m_info, error);
        if (!connection) {
            if (!error)
                error = {OpenErrorKind::Other, 0, {}};
            candidate->m_openError = std::move(error);
            if (openFailures)
                openFailures->push_back(candidate);
            continue;
        }
        candidate->m_checkedOut = true;
        candidate->m_connection = std::move(connection);
        candidate->m_generation = ++m_generation;
        candidate->m_reader =
            std::make_unique<ReaderThread>(this, candidate, candidate->m_connection, candidate->m_generation);
        device = candidate;
        return true;
    }
    return false;
}

void HidController::writeStalled(HidDevice* device)
{
    if (std::find(m_stalledKeys.begin(), m_stalledKeys.end(), device->m_info.key) == m_stalledKeys.end())
        m_stalledKeys.push_back(device->m_info.key);
}

void HidController::CheckIn(HidDevice*& device)
{
    if (!device)
        return;
    HidDevice* d = device;
    device = nullptr;
    d->m_reader.reset();
    d->m_connection.reset();
    d->m_checkedOut = false;
    d->m_generation = 0;
    if (!d->m_pluggedIn) {
        m_devices.erase(std::remove(m_devices.begin(), m_devices.end(), d), m_devices.end());
        delete d;
    }
}

bool HidController::isCurrent(HidDevice* device, quint64 generation) const
{
    if (std::find(m_devices.begin(), m_devices.end(), device) == m_devices.end())
        return false;
    return device->m_checkedOut && generation != 0 && device->m_generation == generation;
}

void HidController::deliver(HidDevice* device, quint64 generation, const std::vector<uint8_t>& report)
{
    if (!isCurrent(device, generation) || report.empty())
        return;
    const QByteArray data(reinterpret_cast<const char*>(report.data()) + 1, qsizetype(report.size() - 1));
    emit deviceData(device, report[0], data);
}

void HidController::connectionLost(HidDevice* device, quint64 generation)
{
    if (!isCurrent(device, generation) || !device->m_pluggedIn)
        return;
    device->m_pluggedIn = false;
    emit deviceChange();
    // A device unplugged and plugged in again while its reader waited (a box open in a data
    // handler) may never change the list as seen from here: look again, so it is found.
    scheduleRescan();
}

std::unique_ptr<Backend> makeBackendFromEnvironment()
{
    const QByteArray folder = qgetenv(kSocketDirVariable);
    if (!folder.isEmpty())
        return makeSocketBackend(folder.toStdString());
    return makeHidrawBackend();
}

} // namespace vexa::hid
