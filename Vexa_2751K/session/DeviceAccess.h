#pragma once

// Whether this user can open a tester's device node, and if not, why and what fixes it.

#include "hid/HidBackend.h"

#include <QString>

namespace vexa::session {

struct AccessCheck {
    bool canOpen = false;
    QString reason; // empty when it opens: "permission denied", "busy", "gone"...
    QString fix;    // what to do, in plain words with the exact commands
};

// Opens the device once through the backend (as a check-out would) and closes it again. When
// the node is a file (hidraw), the system's error for opening it names the reason.
AccessCheck checkAccess(vexa::hid::Backend& backend, const vexa::hid::DeviceInfo& info);

// The line of the udev rule that ships with the programs (70-vexa-2751k.rules).
QString udevRuleLine();
inline constexpr const char* kUdevRuleName = "70-vexa-2751k.rules";
// The commands that install (or reload) the rule, then the re-plug.
QString udevFix();

} // namespace vexa::session
