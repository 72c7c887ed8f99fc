// Real devices: hidapi on hidraw for I/O, libudev for arrival and removal.
#include "HidBackend.h"
#include "ReportDescriptor.h"

#include <QFile>
#include <QSocketNotifier>

#include <hidapi/hidapi.h>
#include <libudev.h>

#include <atomic>
#include <cwchar>
#include <mutex>

namespace vexa::hid {

namespace {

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
    const std::string node = slash == std::string::npos ? path : path.substr(slash + 1);
    QFile f(QString::fromStdString("/sys/class/hidraw/" + node + "/device/report_descriptor"));
    ReportLengths lengths;
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray d = f.readAll();
        lengths = parseReportDescriptor(reinterpret_cast<const uint8_t*>(d.constData()), size_t(d.size()));
    }
    // The tester's reports are 64 bytes plus the report ID.
    if (lengths.output == 0)
        lengths.output = 65;
    if (lengths.input == 0)
        lengths.input = 65;
    return lengths;
}

class HidrawConnection : public Connection {
public:
    HidrawConnection(hid_device* device, int inputLength, bool usesReportIds)
        : m_device(device), m_inputLength(inputLength), m_usesReportIds(usesReportIds)
    {
    }
    ~HidrawConnection() override { hid_close(m_device); }

    ReadResult read(std::vector<uint8_t>& report, int timeoutMs) override
    {
        if (m_interrupted.load())
            return ReadResult::Gone;
        std::vector<uint8_t> buffer(size_t(std::max(m_inputLength, 2)) + 1, 0);
        // Unnumbered reports come without their ID byte: put the 0 back in front.
        uint8_t* dst = m_usesReportIds ? buffer.data() : buffer.data() + 1;
        const size_t room = m_usesReportIds ? buffer.size() : buffer.size() - 1;
        const int n = hid_read_timeout(m_device, dst, room, timeoutMs);
        if (n < 0)
            return ReadResult::Gone;
        if (n == 0)
            return m_interrupted.load() ? ReadResult::Gone : ReadResult::Timeout;
        buffer.resize(size_t(n) + (m_usesReportIds ? 0 : 1));
        report = std::move(buffer);
        return ReadResult::Report;
    }

    long write(const uint8_t* data, size_t length) override
    {
        std::lock_guard lock(m_writeMutex);
        return hid_write(m_device, data, length);
    }

    void interrupt() override { m_interrupted = true; }

private:
    hid_device* m_device;
    int m_inputLength;
    bool m_usesReportIds;
    std::atomic<bool> m_interrupted{false};
    std::mutex m_writeMutex;
};

class HidrawBackend : public Backend {
public:
    HidrawBackend() { hid_init(); }
    ~HidrawBackend() override
    {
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
        hid_device_info* list = hid_enumerate(0, 0);
        for (hid_device_info* d = list; d; d = d->next) {
            DeviceInfo info;
            info.key = d->path ? d->path : "";
            info.vendorId = d->vendor_id;
            info.productId = d->product_id;
            info.product = toUtf8(d->product_string);
            const ReportLengths lengths = lengthsOf(info.key);
            info.outputReportLength = lengths.output;
            info.inputReportLength = lengths.input;
            out.push_back(std::move(info));
        }
        hid_free_enumeration(list);
        return out;
    }

    std::unique_ptr<Connection> open(const DeviceInfo& info) override
    {
        hid_device* device = hid_open_path(info.key.c_str());
        if (!device)
            return nullptr;
        const ReportLengths lengths = lengthsOf(info.key);
        return std::make_unique<HidrawConnection>(device, info.inputReportLength, lengths.usesReportIds);
    }

    void watch(std::function<void()> onMaybeChanged) override
    {
        m_udev = udev_new();
        if (!m_udev)
            return;
        m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
        if (!m_monitor)
            return;
        udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "hidraw", nullptr);
        udev_monitor_enable_receiving(m_monitor);
        m_notifier = new QSocketNotifier(udev_monitor_get_fd(m_monitor), QSocketNotifier::Read);
        QObject::connect(m_notifier, &QSocketNotifier::activated, m_notifier,
                         [this, cb = std::move(onMaybeChanged)] {
                             if (udev_device* dev = udev_monitor_receive_device(m_monitor))
                                 udev_device_unref(dev);
                             cb();
                         });
    }

    const char* name() const override { return "hidraw"; }

private:
    udev* m_udev = nullptr;
    udev_monitor* m_monitor = nullptr;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace

std::unique_ptr<Backend> makeHidrawBackend() { return std::make_unique<HidrawBackend>(); }

} // namespace vexa::hid
