// vexa2751k devices: the testers present, their mode, node and whether this user can open them.
#include <QCoreApplication>
#include "Cli.h"
#include "Help.h"

#include "link/TesterLink.h"

namespace vexa::cli {

namespace {
QString devicesHelp()
{
    return helpText({
        synopsis("vexa2751k devices"),
        blank(),
        text(QT_TRANSLATE_NOOP("vexa2751k help",
                               "Lists every Vexa 2751K present (USB 04d8:f394): its mode (normal, or bootloader for a\n"
                               "firmware update), its device node, and whether this user can open it. When it cannot be\n"
                               "opened, the line says why and gives the exact fix (usually the udev rule that ships with\n"
                               "the program).")),
        blank(),
        text(QT_TRANSLATE_NOOP("vexa2751k help",
                               "Exit status: 0 when at least one tester can be used, 1 when none is present or none can\n"
                               "be opened, 2 on wrong usage.")),
    });
}
} // namespace

int runDevices(const QStringList& arguments)
{
    if (arguments.contains(QLatin1String("--help"))) {
        printHelp(devicesHelp());
        return Ok;
    }
    const auto args = parseArgs(arguments, {}, {}, QStringLiteral("devices"));
    if (!args)
        return Usage;
    if (!args->plain.isEmpty()) {
        error(QCoreApplication::translate("vexa2751k", "devices: unexpected argument '%1' (try 'vexa2751k devices --help')").arg(args->plain.first()));
        return Usage;
    }
    auto backend = vexa::hid::makeBackendFromEnvironment();
    int found = 0, usable = 0;
    for (const vexa::link::TesterStatus& tester : vexa::link::surveyTesters(*backend)) {
        ++found;
        const vexa::hid::DeviceInfo& info = tester.info;
        const bool bootloader = tester.bootloader();
        const vexa::link::AccessCheck& access = tester.access;
        QString line = QCoreApplication::translate("vexa2751k", "%1  %2  \"%3\"  ")
                           .arg(QString::fromStdString(info.key),
                                bootloader ? QStringLiteral("bootloader") : QStringLiteral("normal"),
                                QString::fromStdString(info.product));
        if (access.canOpen) {
            ++usable;
            line += bootloader ? QCoreApplication::translate("vexa2751k", "can be opened (ready for 'vexa2751k flash FILE')")
                               : QCoreApplication::translate("vexa2751k", "can be opened");
        } else {
            line += QCoreApplication::translate("vexa2751k", "cannot be opened: %1; fix: %2").arg(access.reason, access.fix);
        }
        out(line);
    }
    if (found == 0) {
        error(QCoreApplication::translate("vexa2751k", "no Vexa 2751K found (USB 04d8:f394, %1 devices): plug the tester in and turn it on")
                  .arg(QLatin1String(backend->name())));
        return Failed;
    }
    if (usable == 0) {
        error(QCoreApplication::translate("vexa2751k", "%1 found, none can be opened by this user (see above)")
                  .arg(found == 1 ? QCoreApplication::translate("vexa2751k", "1 tester") : QCoreApplication::translate("vexa2751k", "%1 testers").arg(found)));
        return Failed;
    }
    return Ok;
}

} // namespace vexa::cli
