/*
 * Recognises testers by vendor and product ID, and their bootloader by product name. It checks
 * whether each one can be opened and reports why not. TesterLink keeps one device checked out from
 * its HidController at a time, passes that device's reports to the sink and signals the result of
 * every search. Searches, releases and writes all act on m_device.
 */
#include "TesterLink.h"

#include "hid/DeviceAccess.h"

#include <QPointer>

namespace vexa::link {

bool isTester(const hid::DeviceInfo& info) { return info.vendorId == kVendorId && info.productId == kProductId; }

bool isBootloader(const hid::DeviceInfo& info) { return isTester(info) && info.product == kBootloaderProduct; }

AccessCheck accessCheck(const hid::OpenError& error)
{
    AccessCheck check;
    if (!error) {
        check.canOpen = true;
        return check;
    }
    check.reason = QString::fromStdString(hid::describeOpenError(error));
    // The advice is laid out for a box; a terminal line keeps the command on it.
    check.fix = QString::fromStdString(hid::openErrorAdvice(error)).simplified();
    return check;
}

AccessCheck checkAccess(hid::Backend& backend, const hid::DeviceInfo& info)
{
    // Report lengths are checked before any open. A connection that does open is a temporary,
    // closed at the end of the statement.
    hid::OpenError error = hid::checkReportLengths(info);
    if (!error && backend.open(info, error))
        return accessCheck({});
    // A failed open always yields an error, so canOpen is never set when the open did not succeed.
    if (!error) // a backend that failed without saying why
        error.kind = hid::OpenErrorKind::Other;
    return accessCheck(error);
}

std::vector<TesterStatus> surveyTesters(hid::Backend& backend)
{
    std::vector<TesterStatus> out;
    for (hid::DeviceInfo& info : backend.enumerate()) {
        if (!isTester(info))
            continue;
        AccessCheck access = checkAccess(backend, info); // closed again at once
        out.push_back({std::move(info), std::move(access)});
    }
    return out;
}

// When no backend is passed in, the one chosen by the environment is used.
TesterLink::TesterLink(Mode mode, std::unique_ptr<hid::Backend> backend, QObject* parent)
    : QObject(parent), m_mode(mode),
      m_controller(new hid::HidController(backend ? std::move(backend) : hid::makeBackendFromEnvironment(), this))
{
    // Each change on its own, so a release and a new arrival are not merged into one.
    connect(m_controller, &hid::HidController::deviceChange, this, [this] {
        if (!m_deferral) {
            emit devicesChanged();
            return;
        }
        // The deferral runs the emission later; the QPointer drops it if this TesterLink has been
        // destroyed meanwhile.
        m_deferral([self = QPointer<TesterLink>(this)] {
            if (self)
                emit self->devicesChanged();
        });
    });
    connect(m_controller, &hid::HidController::deviceData, this,
            [this](hid::HidDevice* device, quint8, const QByteArray& data) {
                // Data from devices other than the held one, or arriving while no sink is set, is
                // dropped.
                if (device == m_device && m_sink)
                    m_sink(data);
            });
}

TesterLink::~TesterLink() { release(); }

bool TesterLink::wanted(const hid::HidDevice& device) const
{
    switch (m_mode) {
    case Mode::Normal: return !isBootloader(device.info());
    case Mode::Bootloader: return isBootloader(device.info());
    case Mode::Either: return true;
    }
    // Reached only for a value outside the three modes.
    return false;
}

// While a device is held, a search only reports on it: it is still plugged in, or it is checked
// back in and reported lost. No new device is sought in that same call.
void TesterLink::lookForTester()
{
    if (m_device) {
        if (m_device->pluggedIn()) {
            emit stillHeld(m_device);
            return;
        }
        m_controller->CheckIn(m_device);
        emit testerLost();
        return;
    }
    std::vector<hid::HidDevice*> failures;
    const bool found = m_controller->CheckOutByID(m_device, kVendorId, kProductId, &failures,
                                                  [this](const hid::HidDevice& d) { return wanted(d); });
    // Each device fails once per plug-in (it is not tried again until it comes back).
    for (const hid::HidDevice* d : failures)
        emit openFailed(d);
    if (found)
        emit testerFound(m_device);
    else
        emit noTester(presence());
}

void TesterLink::release() { m_controller->CheckIn(m_device); }

long TesterLink::writeReport(const uint8_t* report, size_t length)
{
    // -1 when no device is held.
    return m_device ? m_device->writeReport(report, length) : -1;
}

bool TesterLink::testerWaiting() const
{
    for (const hid::HidDevice* d : m_controller->devices())
        if (d->pluggedIn() && !d->checkedOut() && isTester(d->info()) && wanted(*d))
            return true;
    return false;
}

Presence TesterLink::presence() const
{
    Presence p;
    for (const hid::HidDevice* d : m_controller->devices()) {
        if (!d->pluggedIn() || !isTester(d->info()))
            continue;
        // Testers of the unwanted kind mark whether a normal or a bootloader device is present.
        // Wanted ones that failed to open mark unopenable, except when the failure was a bad
        // report length.
        if (!wanted(*d)) {
            (isBootloader(d->info()) ? p.bootloader : p.normal) = true;
        } else if (d->openError() && d->openError().kind != hid::OpenErrorKind::BadReportLength) {
            p.unopenable = true;
        }
    }
    return p;
}

} // namespace vexa::link
