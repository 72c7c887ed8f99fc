#pragma once

#include "HidBackend.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <vector>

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

    // Blocking write of one output report, byte 0 the report ID. Returns the count written, -1 on failure.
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

    // The first plugged-in, not checked-out device with both IDs: checked out, reading started.
    bool CheckOutByID(HidDevice*& device, uint16_t vendorId, uint16_t productId);
    // Stops reading and closes the device; a device that has left is destroyed. Clears the reference.
    void CheckIn(HidDevice*& device);

    const char* backendName() const { return m_backend->name(); }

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
    void deliver(HidDevice* device, quint64 generation, const std::vector<uint8_t>& report);
    void connectionLost(HidDevice* device, quint64 generation);
    void scheduleRescan();
    bool updateList(); // true when the list changed
    bool isCurrent(HidDevice* device, quint64 generation) const;

    std::unique_ptr<Backend> m_backend;
    std::vector<HidDevice*> m_devices;
    QTimer m_rescanTimer;
    quint64 m_generation = 0;
    bool m_started = false; // the first device-change event has been raised
};

} // namespace vexa::hid
