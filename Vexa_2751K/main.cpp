// Vexa_2751K: the workstation program for the Vexa 2751K pressure tester.
#include "Main_2751K.h"
#include "ui/Dialogs.h"
#include "ui/Theme.h"
#include "version/Version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFont>

#include "i18n/Language.h"
#include "settings/Settings.h"

#include <QProcessEnvironment>

#include <cstdio>

// The status bar shows ProgramVersion and the package carries kVersion: one release, one number.
static_assert(TForm1::ProgramVersion == vexa::kVersionNumber,
              "TForm1::ProgramVersion and the project's version in CMakeLists.txt differ");

int main(int argc, char** argv)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Vexa 2751K pressure tester workstation"));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("Print the name and version."));
    const QCommandLineOption logFile(QStringLiteral("log-file"),
                                     QStringLiteral("Also append every log line to PATH."), QStringLiteral("PATH"));
    const QCommandLineOption settings(QStringLiteral("settings"),
                                      QStringLiteral("Use FILE instead of the user's settings."),
                                      QStringLiteral("FILE"));
    parser.addOption(version);
    parser.addOption(logFile);
    parser.addOption(settings);

    // --version and --help answer before the application connects to a display, so they
    // work on a console and in scripts. Qt's own options (-platform ...) are not known yet:
    // a line with one of them goes on to the full parse below.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (parser.parse(arguments)) {
        if (parser.isSet(version)) {
            std::printf("Vexa_2751K %s\n", vexa::kVersion);
            return 0;
        }
        if (parser.isSet(help)) {
            // Without an application object Qt cannot name the program itself.
            std::fputs(qPrintable(parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                            QStringLiteral("Vexa_2751K"))),
                       stdout);
            return 0;
        }
    }

    QApplication app(argc, argv);
    vexa::ui::installWidgetBoxes();
    QApplication::setApplicationName(QStringLiteral("Vexa_2751K"));
    QApplication::setApplicationVersion(QString::fromLatin1(vexa::kVersion));
    QApplication::setOrganizationName(QStringLiteral("Vexa"));
    // No display name: on X11 it would be appended to every window and box caption.
    // Wayland desktops find the window's menu entry and icon by this name.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(vexa::kDesktopFileName));
    parser.process(app);

    Form1Options options;
    options.logFile = parser.value(logFile);
    options.settingsFile = parser.value(settings);
    options.endsProgram = true;
    // A FIFO or a device would block the start in open(); only a regular file is taken.
    if (const QString refused = vexa::settings::refuseSettingsFile(options.settingsFile); !refused.isEmpty()) {
        std::fprintf(stderr, "Vexa_2751K: %s\n", refused.toLocal8Bit().constData());
        return 2;
    }
    // The language before the first window: the Language setting, else the desktop's. Only that
    // one language's translations are loaded.
    const vexa::settings::Settings startSettings =
        vexa::settings::loadSettings(options.settingsFile.isEmpty() ? vexa::settings::defaultSettingsPath()
                                                                    : options.settingsFile);
    vexa::i18n::installTranslations(
        app, vexa::i18n::chosenLanguageIndex(startSettings.language, QProcessEnvironment::systemEnvironment()));
    // The windows' colours (Theme=dark/light); reports and PDFs keep their own light ones.
    vexa::ui::applyTheme(app, vexa::ui::themeFromSetting(startSettings.theme));
    TForm1 form(std::move(options));
    form.show();
    return app.exec();
}
