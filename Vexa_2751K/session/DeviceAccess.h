#pragma once

// Whether this user can open a tester's device, and if not, why and what fixes it, as one line
// each for a terminal. The reasons and the advice are the HID layer's, shared with the windows.

#include "hid/HidBackend.h"

#include <QString>

namespace vexa::session {

struct AccessCheck {
    bool canOpen = false;
    QString reason; // empty when it opens: "permission denied (...)", "busy (...)", "gone (...)"...
    QString fix;    // what to do, in plain words with the exact commands, on one line
};

// Opens the device once through the backend (as a check-out would) and closes it again.
AccessCheck checkAccess(vexa::hid::Backend& backend, const vexa::hid::DeviceInfo& info);

} // namespace vexa::session
