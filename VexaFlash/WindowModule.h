#pragma once

// The interface between the program VexaFlash, which runs on Qt Core alone (--check, --version),
// and its window: the window and everything with widgets is a module that the program carries
// inside its own file (a downloaded updater is one file) and loads only to show the window.

#include <QString>
#include <QStringList>

namespace vexa::flash {

struct WindowStart {
    QStringList arguments; // after the program name; the first is the language word
    QString logFile;       // --log-file
    QString imagePath;     // --image; empty: "Vexa2751K.hex" beside the program
};

struct WindowModule {
    // Changes whenever the table below changes: program and module come from the same build.
    static constexpr int kInterface = 1;
    int interface = kInterface;
    // Makes the application object, shows TPrincipal and runs the event loop; the exit code.
    int (*run)(int& argc, char** argv, const WindowStart& start);
};

} // namespace vexa::flash

inline constexpr const char* kWindowModuleEntry = "vexaflash_window_module";
extern "C" const vexa::flash::WindowModule* vexaflash_window_module();
