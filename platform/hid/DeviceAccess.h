#pragma once

// Whether the tester can be opened, why not, and what the user can do about it: for both windows
// and the command line, so every front end says the same thing.

#include "HidBackend.h"

#include <string>
#include <vector>

namespace vexa::hid {

// The udev rule that ships with the programs.
inline constexpr const char* kUdevRuleName = "70-vexa-2751k.rules";

// A device whose report lengths no HID device can have gives BadReportLength, else no error.
OpenError checkReportLengths(const DeviceInfo& info);

// A few words for the kind: "permission denied", "busy", ...
std::string openErrorWords(OpenErrorKind kind);
// For a log line: the words and the system's own text, e.g. "permission denied (Permission denied)".
std::string describeOpenError(const OpenError& error);

// Where udev reads rules from, and where a copy that came with the program may lie.
struct UdevRuleSearch {
    std::vector<std::string> activeFolders; // a rule here is in force once udev has (re)read it
    std::vector<std::string> copyFolders;   // a copy here can be installed
};
// The system's rule folders, and beside the running program and its share/ folder.
UdevRuleSearch defaultUdevRuleSearch();

// What to do, in plain words, one step a line: for a missing permission the exact command that
// installs (or reloads) the udev rule, then to plug the tester in again.
std::string openErrorAdvice(const OpenError& error, const UdevRuleSearch& search = defaultUdevRuleSearch());
// The whole message for a box or a terminal: what was found, why it cannot be used, what to do.
// device names it, e.g. "The 2751K tester".
std::string openFailureMessage(const std::string& device, const OpenError& error,
                               const UdevRuleSearch& search = defaultUdevRuleSearch());

} // namespace vexa::hid
