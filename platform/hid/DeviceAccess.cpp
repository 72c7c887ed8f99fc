/*
 * Turns a failed open into words a user can act on. An errno becomes an OpenErrorKind, the kind
 * becomes a short phrase, and openFailureMessage joins that phrase, the system's text and
 * openErrorAdvice into one message. For a denied permission, the advice looks for the udev rule,
 * first in the folders udev reads and then in folders where a copy may come with the program, and
 * gives either a reload command or an install command. All text shown to the user goes through
 * QCoreApplication::translate under the context "DeviceAccess". printableProduct and
 * checkReportLengths vet what a device says about itself before it is shown or opened.
 */
#include "DeviceAccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace vexa::hid {

OpenErrorKind openErrorKindOf(int systemError)
{
    // EPERM counts as a missing permission as well as EACCES. ECONNREFUSED comes from connecting
    // to a socket with no listener, so it counts as Gone like a vanished node. Any errno not
    // listed, including 0, gives Other.
    switch (systemError) {
    case EACCES:
    case EPERM: return OpenErrorKind::PermissionDenied;
    case EBUSY: return OpenErrorKind::Busy;
    case ENOENT:
    case ENODEV:
    case ENXIO:
    case ECONNREFUSED: return OpenErrorKind::Gone;
    default: return OpenErrorKind::Other;
    }
}

std::string printableProduct(const std::string& product)
{
    std::string out;
    out.reserve(product.size());
    for (size_t i = 0; i < product.size(); ++i) {
        const auto c = static_cast<unsigned char>(product[i]);
        // 0x100 lies outside any byte value, so it marks a byte that is copied as it is; any other
        // value is the code to escape.
        unsigned code = 0x100; // none
        // C0 controls and DEL are escaped from one byte. A C1 control arrives as two UTF-8 bytes,
        // 0xC2 then 0x80 to 0x9F; it is escaped by its code point, and i moves past the second
        // byte. Example: 0x1B becomes \x1b, 0xC2 0x85 becomes \x85, and 0xC2 0xA9 is copied
        // unchanged.
        if (c < 0x20 || c == 0x7F)
            code = c;
        else if (c == 0xC2 && i + 1 < product.size() && static_cast<unsigned char>(product[i + 1]) >= 0x80 &&
                 static_cast<unsigned char>(product[i + 1]) <= 0x9F)
            code = static_cast<unsigned char>(product[++i]); // a C1 control in UTF-8
        if (code == 0x100) {
            out += char(c);
            continue;
        }
        static const char hex[] = "0123456789abcdef";
        // Each escape takes four characters, so the output can outgrow the reserved size; reserve
        // only covers input with nothing to escape.
        out += "\\x";
        out += hex[code >> 4];
        out += hex[code & 0xF];
    }
    return out;
}

OpenError checkReportLengths(const DeviceInfo& info)
{
    // Both lengths must lie in 1..kMaxReportLength. Example: input 65 and output 20000 gives
    // BadReportLength with systemError 0 and the text "input report 65 bytes, output report 20000
    // bytes; at most 16384", which describeOpenError then shows in parentheses.
    const auto bad = [](int length) { return length < 1 || length > kMaxReportLength; };
    if (!bad(info.inputReportLength) && !bad(info.outputReportLength))
        return {};
    return {OpenErrorKind::BadReportLength, 0,
            "input report " + std::to_string(info.inputReportLength) + " bytes, output report " +
                std::to_string(info.outputReportLength) + " bytes; at most " + std::to_string(kMaxReportLength)};
}

namespace {

// Every function here returns std::string, so translated text is converted once, here.
std::string text(const QString& translated) { return translated.toStdString(); }

} // namespace

std::string openErrorWords(OpenErrorKind kind)
{
    switch (kind) {
    case OpenErrorKind::None: return text(QCoreApplication::translate("DeviceAccess", "can be opened"));
    case OpenErrorKind::PermissionDenied: return text(QCoreApplication::translate("DeviceAccess", "permission denied"));
    case OpenErrorKind::Busy: return text(QCoreApplication::translate("DeviceAccess", "busy"));
    case OpenErrorKind::Gone: return text(QCoreApplication::translate("DeviceAccess", "gone"));
    case OpenErrorKind::BadReportLength:
        return text(QCoreApplication::translate("DeviceAccess", "impossible report length"));
    case OpenErrorKind::Other: break;
    }
    // Other, and any value outside the enum, falls through the switch to this generic phrase.
    return text(QCoreApplication::translate("DeviceAccess", "cannot be opened"));
}

std::string describeOpenError(const OpenError& error)
{
    std::string text = openErrorWords(error.kind);
    // systemText is empty when no system call lies behind the error, as with the Other that
    // CheckOutByID makes when a backend returns no connection and no reason. Only the phrase is
    // given then.
    if (!error.systemText.empty())
        text += " (" + error.systemText + ")";
    return text;
}

UdevRuleSearch defaultUdevRuleSearch()
{
    UdevRuleSearch search;
    search.activeFolders = {"/etc/udev/rules.d", "/usr/lib/udev/rules.d", "/lib/udev/rules.d",
                            "/usr/local/lib/udev/rules.d"};
    // applicationDirPath needs a running QCoreApplication, so without one only the fixed folders
    // are searched. Example: a program in /opt/v/bin adds /opt/v/bin, /opt/v/share/vexa-2751k and
    // /opt/v/lib/udev/rules.d, in that order.
    if (QCoreApplication::instance()) {
        const QString app = QCoreApplication::applicationDirPath();
        for (const QString& folder :
             {app, app + QStringLiteral("/../share/vexa-2751k"), app + QStringLiteral("/../lib/udev/rules.d")})
            search.copyFolders.push_back(QDir::cleanPath(folder).toStdString());
    }
    // findRule takes the first match, so a copy beside the program wins over this system-wide
    // folder, and the source tree is tried last.
    search.copyFolders.push_back("/usr/share/vexa-2751k");
#ifdef VEXA_HID_SOURCE_DIR
    // A program run from its build tree: the rule in the source tree.
    search.copyFolders.push_back(VEXA_HID_SOURCE_DIR);
#endif
    return search;
}

namespace {

std::string findRule(const std::vector<std::string>& folders)
{
    // Returns the absolute path of the rule in the first folder that holds it as a file, or an
    // empty string when none does. A folder that does not exist simply does not match.
    for (const std::string& folder : folders) {
        const QFileInfo rule(QDir(QString::fromStdString(folder)).filePath(QString::fromLatin1(kUdevRuleName)));
        if (rule.isFile())
            return rule.absoluteFilePath().toStdString();
    }
    return {};
}

} // namespace

std::string openErrorAdvice(const OpenError& error, const UdevRuleSearch& search)
{
    // replug is shared by the permission advice and the busy advice.
    const QString replug = QCoreApplication::translate("DeviceAccess", "Then unplug the tester and plug it in again.");
    switch (error.kind) {
    case OpenErrorKind::None: return {};
    case OpenErrorKind::PermissionDenied: {
        // Each command stands alone on a line of its own, indented, so that it can be copied whole.
        const QString reload = QStringLiteral("sudo udevadm control --reload-rules && sudo udevadm trigger");
        // A rule already in an active folder means installing it again would not help: udev has to
        // reread its rules and see the device arrive again.
        if (const std::string active = findRule(search.activeFolders); !active.empty()) {
            return text(QCoreApplication::translate(
                            "DeviceAccess", "The udev rule %1 is installed but was not in force when the tester was "
                                            "plugged in. Run:\n    %2\n%3\nIf it still fails, log in at the computer "
                                            "itself (the rule lets the local user open the tester).")
                            .arg(QString::fromStdString(active), reload, replug));
        }
        const std::string copy = findRule(search.copyFolders);
        const QString rule = QString::fromLatin1(kUdevRuleName);
        // Where the rule comes from when no copy is at hand: the package installs it, a source
        // tree has it under platform/hid/.
        const QString where =
            copy.empty() ? QCoreApplication::translate("DeviceAccess",
                                                       "The package installs the rule as %1; in the program's source "
                                                       "tree it is %2 (run the command in the folder that holds it).")
                               .arg(QStringLiteral("/usr/lib/udev/rules.d/") + rule,
                                    QStringLiteral("platform/hid/") + rule)
                         : QCoreApplication::translate("DeviceAccess", "The rule is %1.").arg(QString::fromStdString(copy));
        // With no copy found, the install command names the bare file, which works only when run
        // in the folder that holds it, as the where text says. Example: a copy at
        // /usr/share/vexa-2751k/70-vexa-2751k.rules gives "sudo install -m 644
        // /usr/share/vexa-2751k/70-vexa-2751k.rules /etc/udev/rules.d/ && " followed by the reload
        // command.
        const QString source = copy.empty() ? rule : QString::fromStdString(copy);
        return text(QCoreApplication::translate(
                        "DeviceAccess", "Linux lets only the administrator open the tester until the udev rule that "
                                        "comes with the program is installed. %1 Run:\n    %2\n%3")
                        .arg(where, QStringLiteral("sudo install -m 644 ") + source +
                                        QStringLiteral(" /etc/udev/rules.d/ && ") + reload,
                             replug));
    }
    case OpenErrorKind::Busy:
        return text(QCoreApplication::translate("DeviceAccess",
                                                "Another program holds the tester: close it (the updater VexaFlash, "
                                                "or a second copy of this program).\n%1")
                        .arg(replug));
    case OpenErrorKind::Gone:
        return text(QCoreApplication::translate("DeviceAccess",
                                                "The tester left while it was being opened. Plug it in again."));
    case OpenErrorKind::BadReportLength:
        return text(QCoreApplication::translate("DeviceAccess",
                                                "The device says its reports are longer than a USB HID report can "
                                                "be: it is not a working 2751K tester and is not used."));
    case OpenErrorKind::Other: break;
    }
    return text(QCoreApplication::translate("DeviceAccess", "Unplug the tester and plug it in again. If it happens "
                                                            "again, try another USB port or cable."));
}

std::string openFailureMessage(const std::string& device, const OpenError& error, const UdevRuleSearch& search)
{
    // The device name comes first, then describeOpenError's phrase and system text, then a blank
    // line and the advice. For kind None the advice is empty, so the message ends in the blank
    // line.
    return text(QCoreApplication::translate("DeviceAccess", "%1 was found but cannot be opened: %2.")
                    .arg(QString::fromStdString(device), QString::fromStdString(describeOpenError(error)))) +
           "\n\n" + openErrorAdvice(error, search);
}

} // namespace vexa::hid
