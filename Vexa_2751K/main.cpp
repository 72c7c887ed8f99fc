// Vexa_2751K: the workstation program for the Vexa 2751K pressure tester.
#include "Main_2751K.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFont>

#include "settings/Settings.h"

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vexa_2751K"));
    QApplication::setOrganizationName(QStringLiteral("Vexa"));
    // No display name: on X11 it would be appended to every window and box caption.

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Vexa 2751K pressure tester workstation"));
    parser.addHelpOption();
    const QCommandLineOption logFile(QStringLiteral("log-file"),
                                     QStringLiteral("Also append every log line to PATH."), QStringLiteral("PATH"));
    const QCommandLineOption settings(QStringLiteral("settings"),
                                      QStringLiteral("Use FILE instead of the user's settings."),
                                      QStringLiteral("FILE"));
    parser.addOption(logFile);
    parser.addOption(settings);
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
    TForm1 form(std::move(options));
    form.show();
    return app.exec();
}
