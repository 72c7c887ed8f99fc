// The commands of vexa2751k (devices, readings, EEPROM, firmware): the module the program loads
// for everything but --version (main.cpp).
#include "i18n/Language.h"
#include "settings/Settings.h"

#include <QProcessEnvironment>
#include "Cli.h"
#include "Help.h"
#include "CommandsModule.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

using namespace vexa::cli;

namespace {

QString programHelp()
{
    return helpText({
        synopsis("vexa2751k COMMAND [OPTIONS]"),
        blank(),
        text(QT_TRANSLATE_NOOP("vexa2751k help",
                               "The Vexa 2751K pressure tester from the command line, built on the same code as the\n"
                               "Vexa_2751K window and the VexaFlash updater.")),
        blank(),
        text(QT_TRANSLATE_NOOP("vexa2751k help", "commands:")),
        row("  devices                 ",
            QT_TRANSLATE_NOOP("vexa2751k help", "list the testers present, their mode and whether they can be opened")),
        row("  read TEST [OPTIONS]     ",
            QT_TRANSLATE_NOOP("vexa2751k help", "read a test from the tester: petrol, diesel, hp, turbo, fsi or tdi")),
        row("  eeprom [--out FILE]     ", QT_TRANSLATE_NOOP("vexa2751k help", "service dump of the tester's EEPROM (2,201 lines)")),
        row("  flash FILE [--wait S]   ",
            QT_TRANSLATE_NOOP("vexa2751k help", "write new firmware (Intel HEX) through the tester's bootloader")),
        row("  update --check | --from DIR   ",
            QT_TRANSLATE_NOOP("vexa2751k help", "what is newer on the update server or in a folder; update from a folder")),
        row("  history [--plate PLATE]       ", QT_TRANSLATE_NOOP("vexa2751k help", "the kept tests, newest first (of one vehicle)")),
        row("  history show ID               ",
            QT_TRANSLATE_NOOP("vexa2751k help", "one kept test: details, values, verdict; as JSON, CSV or PDF")),
        row("  history copy --to ADDRESS     ",
            QT_TRANSLATE_NOOP("vexa2751k help", "copy the history onto a shared PostgreSQL server")),
        blank(),
        text(QT_TRANSLATE_NOOP("vexa2751k help", "options:")),
        row("  --help                  ",
            QT_TRANSLATE_NOOP("vexa2751k help", "this text; 'vexa2751k COMMAND --help' describes one command")),
        row("  --version               ", QT_TRANSLATE_NOOP("vexa2751k help", "print the program's name and version")),
        blank(),
        text(QT_TRANSLATE_NOOP("vexa2751k help",
                               "Exit status: 0 success, 1 refused input or failed operation, 2 wrong usage.\n"
                               "Errors go to standard error as one line. Ctrl+C stops a download or a flash at the\n"
                               "tester's next report and says what state the tester is in.\n"
                               "The environment variable VEXA_HID_SOCKET_DIR selects emulated testers (see the README).")),
    });
}

// Qt's own notes about the environment (a root shell without XDG_RUNTIME_DIR, say) are not the
// user's business; anything else still shows, marked as ours.
void messageHandler(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    // Debug and info messages and Qt's QStandardPaths notes are dropped. Warnings and worse are
    // printed under the program's name.
    if (type == QtDebugMsg || type == QtInfoMsg || text.startsWith(QLatin1String("QStandardPaths:")))
        return;
    // One line each, whatever the library sent (the database's notices come in several).
    std::fprintf(stderr, "%s: warning: %s\n", kProgramName, qPrintable(text.simplified()));
}

} // namespace

// This is the module's exported entry point. It receives the loading program's argv unchanged and
// returns the process exit status.
extern "C" __attribute__((visibility("default"))) int vexa2751k_run(int argc, char** argv)
{
    // The standard streams are set up before anything can print.
    guardStandardStreams();
    qInstallMessageHandler(messageHandler);
    QStringList arguments;
    // argv[0] is skipped. Each argument is decoded from the local 8-bit encoding.
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (arguments.isEmpty()) {
        error(QCoreApplication::translate("vexa2751k", "no command given: devices, read, eeprom, flash, update or history (try 'vexa2751k --help')"));
        return Usage;
    }
    // The command is removed from the list, so each runX function sees only its own arguments.
    const QString command = arguments.takeFirst();
    // read and eeprom take interrupts over from the loading program (catchInterrupts).
    if (command != QLatin1String("read") && command != QLatin1String("eeprom"))
        releaseInterrupts();
    // --version is answered before any application object or translation exists, so it prints
    // untranslated.
    if (command == QLatin1String("--version")) {
        std::printf("%s %s\n", kProgramName, qPrintable(programVersion()));
        return finishOutput(Ok);
    }
    // The PDF of a reading needs the chart widgets; everything else runs on Qt Core alone. A help
    // is no PDF: it is printed in the language set up below.
    const bool help = arguments.contains(QLatin1String("--help"));
    // runRead and runHistory build the GUI application themselves when they need one. A
    // QCoreApplication created first would stop them from doing so, so these routes return before
    // it is made.
    if (command == QLatin1String("read") && arguments.contains(QLatin1String("--pdf")) && !help)
        return finishOutput(runRead(arguments));
    if (command == QLatin1String("history") && arguments.value(0) == QLatin1String("show") &&
        arguments.contains(QLatin1String("--pdf")) && !help)
        return finishOutput(runHistory(arguments));
    // Every remaining command runs under this core application, which lives on the stack until the
    // command returns.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QLatin1String(kProgramName));
    // The desktop's language (or the workstation's Language setting), as the window speaks it.
    vexa::i18n::installTranslations(
        app, vexa::i18n::chosenLanguageIndex(vexa::settings::loadSettings(vexa::settings::defaultSettingsPath()).language,
                                             QProcessEnvironment::systemEnvironment()));
    // "--help", "-h" and "help" all print the overall help.
    if (command == QLatin1String("--help") || command == QLatin1String("-h") || command == QLatin1String("help")) {
        printHelp(programHelp());
        return finishOutput(Ok);
    }
    if (command == QLatin1String("devices"))
        return finishOutput(runDevices(arguments));
    if (command == QLatin1String("read"))
        return finishOutput(runRead(arguments));
    if (command == QLatin1String("eeprom"))
        return finishOutput(runEeprom(arguments));
    if (command == QLatin1String("flash"))
        return finishOutput(runFlash(arguments));
    if (command == QLatin1String("update"))
        return finishOutput(runUpdate(arguments));
    if (command == QLatin1String("history"))
        return finishOutput(runHistory(arguments));
    // An unknown command is a usage error, with exit status 2 in the program's scheme.
    error(QCoreApplication::translate("vexa2751k", "unknown command '%1' (try 'vexa2751k --help')").arg(command));
    return Usage;
}
