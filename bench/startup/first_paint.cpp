// The workstation's start up to its first painted window, then the end: what main() does
// (application, boxes, language from the environment and the settings, TForm1, show), timed
// from outside as a whole process by startup_bench.py.
#include "Main_2751K.h"
#include "i18n/Language.h"
#include "settings/Settings.h"
#include "ui/Dialogs.h"

#include <QApplication>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Ends the program once the window has painted itself for the first time.
struct FirstPaint : QObject {
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !done) {
            done = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }
    bool done = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    vexa::ui::installWidgetBoxes();
    QTemporaryDir dir;
    Form1Options options;
    options.settingsFile = dir.filePath(QStringLiteral("settings.ini"));
    const vexa::settings::Settings settings = vexa::settings::loadSettings(options.settingsFile);
    vexa::i18n::installTranslations(
        app, vexa::i18n::chosenLanguageIndex(settings.language, QProcessEnvironment::systemEnvironment()));
    TForm1 form(std::move(options));
    FirstPaint watch;
    form.installEventFilter(&watch);
    form.show();
    return app.exec() == 0 && watch.done ? 0 : 1;
}
