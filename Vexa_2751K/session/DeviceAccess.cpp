#include "DeviceAccess.h"

#include "hid/DeviceAccess.h"

namespace vexa::session {

AccessCheck checkAccess(vexa::hid::Backend& backend, const vexa::hid::DeviceInfo& info)
{
    AccessCheck check;
    vexa::hid::OpenError error = vexa::hid::checkReportLengths(info);
    if (!error && backend.open(info, error)) {
        check.canOpen = true;
        return check;
    }
    if (!error) // a backend that failed without saying why
        error.kind = vexa::hid::OpenErrorKind::Other;
    check.reason = QString::fromStdString(vexa::hid::describeOpenError(error));
    // The advice is laid out for a box; a terminal line keeps the command on it.
    check.fix = QString::fromStdString(vexa::hid::openErrorAdvice(error)).simplified();
    return check;
}

} // namespace vexa::session
