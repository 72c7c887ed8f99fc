// Pictures of the main window against the in-process tester emulator, for the docs and for a
// look by eye, with the report of each reading: window_shots OUTDIR
#include "i18n/Language.h"
#include "ui/Theme.h"
#include "Main_2751K.h"
#include "tests/Form1Controls.h"
#include "TesterPersonality.h"
#include "VirtualDevice.h"
#include "testsupport/TestSupport.h"
#include "ui/Dialogs.h"

#include <QApplication>
#include <QProcessEnvironment>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    // In the desktop's language, as the program starts (LANGUAGE=de window_shots OUT).
    vexa::i18n::installTranslations(
        app, vexa::i18n::desktopLanguageIndex(QProcessEnvironment::systemEnvironment()));
    // THEME=dark: the windows' dark palette.
    vexa::ui::applyTheme(app, vexa::ui::themeFromSetting(qEnvironmentVariable("THEME")));
    vexa::ui::setBoxHook([](const vexa::ui::BoxRequest& r) {
        std::printf("box: %s\n", qPrintable(r.text));
        return true;
    });

    QTemporaryDir dir;
    vexa::emulator::TesterPersonality tester;
    vexa::emulator::VirtualDevice device(dir.path().toStdString(), "tester", tester);
    Form1Options options;
    options.backend = vexa::hid::makeSocketBackend(dir.path().toStdString());
    options.settingsFile = dir.filePath(QStringLiteral("settings.ini"));
    TForm1 form(std::move(options));
    form.show();
    vexa::test::spin(300);
    form.grab().save(out + "/start.png");

    device.plug();
    vexa::test::waitUntil([&] { return form.model().session().deviceFirmwareVersion() != 9999; });
    form.grab().save(out + "/connected.png");

    const struct {
        int item;
        const char* file;
    } readings[] = {{0, "petrol.png"}, {1, "diesel.png"}, {2, "hp.png"}, {3, "turbo.png"}, {4, "fsi.png"}, {5, "tdi.png"}};
    for (const auto& r : readings) {
        form.btnHomeClick();
        form.setRadioGroup1ItemIndex(r.item);
        form.btnReaddataClick();
        vexa::test::waitUntil([&] { return controlsOf(form).btnReport->isEnabled(); }, 20000);
        vexa::test::spin(200);
        form.grab().save(out + "/" + r.file);
        // The report of this reading, through the hidden "Save to PDF" command (writes test.pdf).
        QFile::remove(QStringLiteral("test.pdf"));
        form.btn3Click();
        QFile::rename(QStringLiteral("test.pdf"), out + "/" + QString::fromLatin1(r.file).replace(".png", ".pdf"));
    }
    return 0;
}
