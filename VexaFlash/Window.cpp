// The window module of VexaFlash: the application object and TPrincipal.
#include "Main.h"
#include "WindowModule.h"
#include "core/MessageTexts.h"
#include "i18n/Language.h"
#include "ui/Dialogs.h"

#include <QApplication>

namespace {

// The QApplication must exist before any widget. Each WindowStart string is turned into a QString
// from the local 8-bit encoding, and the principal window lives on this stack until exec returns
// its exit code.
int runWindow(int& argc, char** argv, const vexa::flash::WindowStart& start)
{
    QApplication app(argc, argv);
    vexa::ui::installWidgetBoxes();
    QApplication::setApplicationName(QStringLiteral("VexaFlash"));
    QApplication::setOrganizationName(QStringLiteral("Vexa"));

    PrincipalOptions options;
    for (const std::string& argument : start.arguments)
        options.arguments.append(QString::fromLocal8Bit(argument));
    options.logFile = QString::fromLocal8Bit(start.logFile);
    options.imagePath = QString::fromLocal8Bit(start.imagePath);
    // The texts outside the message table follow the same language word.
    vexa::i18n::installTranslations(
        app, options.arguments.isEmpty() ? vexa::i18n::kEnglish : vexa::flash::languageIndexFor(options.arguments.first()));
    // The options are moved in, so the backend, onEnd and timeouts keep their defaults.
    TPrincipal principal(std::move(options));
    principal.show();
    return app.exec();
}

} // namespace

// The program finds this by the name in kWindowModuleEntry. The static table it returns carries
// kInterface, so a module from another build can be told apart before run is called.
extern "C" __attribute__((visibility("default"))) const vexa::flash::WindowModule* vexaflash_window_module()
{
    static const vexa::flash::WindowModule module{vexa::flash::WindowModule::kInterface, &runWindow};
    return &module;
}
