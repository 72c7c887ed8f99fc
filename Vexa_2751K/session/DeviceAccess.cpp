#include "DeviceAccess.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace vexa::session {

QString udevRuleLine()
{
    return QStringLiteral("KERNEL==\"hidraw*\", ATTRS{idVendor}==\"04d8\", ATTRS{idProduct}==\"f394\", "
                          "MODE=\"0660\", TAG+=\"uaccess\"");
}

QString udevFix()
{
    // A rule already in place that did not help has not been applied yet (or was written after
    // the tester was plugged in); otherwise it has to be installed first.
    for (const char* folder : {"/usr/lib/udev/rules.d/", "/etc/udev/rules.d/", "/lib/udev/rules.d/"}) {
        const QString path = QLatin1String(folder) + QLatin1String(kUdevRuleName);
        if (QFileInfo::exists(path))
            return QStringLiteral("the udev rule %1 is installed but not applied; run: sudo udevadm control "
                                  "--reload && sudo udevadm trigger; then unplug the tester and plug it in again "
                                  "(the rule gives access to the user logged in at this PC)")
                .arg(path);
    }
    return QStringLiteral("install the udev rule that ships with the program; run: echo '%1' | sudo tee "
                          "/etc/udev/rules.d/%2 && sudo udevadm control --reload && sudo udevadm trigger; then "
                          "unplug the tester and plug it in again")
        .arg(udevRuleLine(), QLatin1String(kUdevRuleName));
}

AccessCheck checkAccess(vexa::hid::Backend& backend, const vexa::hid::DeviceInfo& info)
{
    AccessCheck check;
    vexa::hid::OpenError opened;
    if (backend.open(info, opened)) {
        check.canOpen = true;
        return check;
    }
    // The backend says only that it failed; a device node tells why.
    // (Where the HID layer reports the reason of an open failure itself, it takes this place.)
    const QByteArray path = QByteArray::fromStdString(info.key);
    int error = opened.systemError;
    if (path.startsWith("/dev/")) {
        const int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
        else
            error = errno;
    }
    switch (error) {
    case EACCES:
    case EPERM:
        check.reason = QStringLiteral("permission denied (%1)").arg(QString::fromLocal8Bit(std::strerror(error)));
        check.fix = udevFix();
        break;
    case EBUSY:
        check.reason = QStringLiteral("busy (%1)").arg(QString::fromLocal8Bit(std::strerror(error)));
        check.fix = QStringLiteral("close the other program that uses the tester, then try again");
        break;
    case ENOENT:
    case ENODEV:
    case ENXIO:
        check.reason = QStringLiteral("gone (%1)").arg(QString::fromLocal8Bit(std::strerror(error)));
        check.fix = QStringLiteral("plug the tester in again");
        break;
    case 0:
        check.reason = QStringLiteral("the device did not open");
        check.fix = QStringLiteral("unplug the tester and plug it in again");
        break;
    default:
        check.reason = QString::fromLocal8Bit(std::strerror(error));
        check.fix = QStringLiteral("unplug the tester and plug it in again");
        break;
    }
    return check;
}

} // namespace vexa::session
