// libFuzzer harness for the tester's replies: every input is one input report's data bytes,
// handed to the main window exactly as the HID controller hands them over.
#include "Main_2751K.h"
#include "tests/Form1Controls.h"
#include "ui/Dialogs.h"
#include "ui/LogMemo.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

static TForm1* form()
{
    static int argc = 1;
    static char name[] = "fuzz_messages";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    static QTemporaryDir noDevices;
    static TForm1* f = [] {
        vexa::ui::setBoxHook([](const vexa::ui::BoxRequest&) { return true; });
        Form1Options o;
        o.backend = vexa::hid::makeSocketBackend(noDevices.path().toStdString());
        o.settingsFile = noDevices.filePath(QStringLiteral("settings.ini"));
        return new TForm1(std::move(o));
    }();
    (void)app;
    return f;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TForm1* f = form();
    // Input reports carry at most 64 data bytes.
    const QByteArray report(reinterpret_cast<const char*>(data), qsizetype(std::min<size_t>(size, 64)));
    f->HidContDeviceData(nullptr, 0, report);
    f->model().session().stopReplyTimers();
    if (controlsOf(*f).Memo1->lineCount() > 100000)
        controlsOf(*f).Memo1->clearLog();
    return 0;
}
