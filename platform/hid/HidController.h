#pragma once

#include "HidBackend.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vexa::thread {
class Inbox;
}

namespace vexa::hid {

class HidController;
class ReaderThread;

// One device of the controller's list. Owned by the controller.
class HidDevice : public QObject {
    Q_OBJECT
public:
    ~HidDevice() override;

    uint16_t vendorId() const { return m_info.vendorId; }
    uint16_t productId() const { return m_info.productId; }
    QString productName() const { return QString::fromStdString(m_info.product); }
    // False once the device has gone away (set before the device-change event).
    bool pluggedIn() const { return m_pluggedIn; }
    bool checkedOut() const { return m_checkedOut; }
    int outputReportLength() const { return m_info.outputReportLength; }
    int inputReportLength() const { return m_info.inputReportLength; }
    const DeviceInfo& info() const { return m_info; }
    // Why the last check-out could not open it; such a device is not tried again while it stays
    // plugged in (plugging it in again makes a new device).
    const OpenError& openError() const { return m_openError; }

    // Write of one output report, byte 0 the report ID, ending within Connection::kWriteTimeoutMs.
    // Returns the count written, -1 on failure; a device that did not take a report in time counts
    // as gone and is not taken again until it has left the device list.
    long writeReport(const uint8_t* data, size_t length);
    long writeReport(const QByteArray& report)
    {
        return writeReport(reinterpret_cast<const uint8_t*>(report.constData()), size_t(report.size()));
    }

private:
    friend class HidController;
    explicit HidDevice(DeviceInfo info, QObject* parent);

    DeviceInfo m_info;
    bool m_pluggedIn = true;
    bool m_checkedOut = false;
    OpenError m_openError;
    quint64 m_generation = 0; // of the current check-out, to drop reports of an earlier one
    std::shared_ptr<Connection> m_connection;
    std::unique_ptr<ReaderThread> m_reader;
};

// The program's single HID controller: keeps the device list, checks devices out and in,
// and hands every input report of a checked-out device to the GUI thread.
class HidController : public QObject {
    Q_OBJECT
public:
    explicit HidController(std::unique_ptr<Backend> backend, QObject* parent = nullptr);
    ~HidController() override;

    // Devices currently listed, in list order (plugged-in ones and checked-out ones that left).
    const std::vector<HidDevice*>& devices() const { return m_devices; }

    // Which devices a caller will take (null: any with the IDs).
    using DeviceFilter = std::function<bool(const HidDevice&)>;
    // The first plugged-in, not checked-out device with both IDs that filter accepts and that opens:
    // checked out, reading started. A device that cannot be opened is not held: it gets its
    // openError(), is added to openFailures and is skipped from then on.
    bool CheckOutByID(HidDevice*& device, uint16_t vendorId, uint16_t productId,
                      std::vector<HidDevice*>* openFailures = nullptr, const DeviceFilter& filter = {});
    // Stops reading and closes the device; a device that has left is destroyed. Clears the reference.
    void CheckIn(HidDevice*& device);

    const char* backendName() const { return m_backend->name(); }
    // Empty when the backend reports changes of the device list; else why not (the list is
    // then read once a second).
    const QString& watchProblem() const { return m_watchProblem; }
    static constexpr int kPollIntervalMs = 1000;

    // Re-reads the device list now; emits deviceChange when it changed.
    void rescan();

signals:
    // Once shortly after start, then after every change of the device list.
    void deviceChange();
    // One input report of a checked-out device, on the GUI thread, in arrival order.
    // The device's reader waits until every slot has returned.
    void deviceData(vexa::hid::HidDevice* device, quint8 reportId, const QByteArray& data);

private:
    friend class ReaderThread;
    // From a reader thread: work for the GUI thread, run there in the order posted.
    void postToGuiThread(std::function<void()> work);
    friend class HidDevice;
    void deliver(HidDevice* device, quint64 generation, const std::vector<uint8_t>& report);
    void connectionLost(HidDevice* device, quint64 generation);
    void scheduleRescan();
    bool updateList(); // true when the list changed
    bool isCurrent(HidDevice* device, quint64 generation) const;

    void writeStalled(HidDevice* device);

    std::unique_ptr<Backend> m_backend;
    vexa::thread::Inbox* m_inbox; // the readers' reports and losses, run on the GUI thread
    std::vector<HidDevice*> m_devices;
    std::vector<std::string> m_stalledKeys; // a write timed out: not taken again until they leave the list
    QString m_watchProblem;
    QTimer m_rescanTimer;
    QTimer m_pollTimer;
    quint64 m_generation = 0;
    bool m_started = false; // the first device-change event has been raised
};

} // namespace vexa::hid
