#pragma once

// The interface between the program VexaFlash, which needs no Qt library (--check, --version),
// and its window: the window and everything with Qt is a module that the program carries
// inside its own file (a downloaded updater is one file) and loads only to show the window.

#include <string>
#include <vector>

namespace vexa::flash {

struct WindowStart {
    // As given on the command line (local 8-bit encoding).
    std::vector<std::string> arguments; // after the program name; the first is the language word
    std::string logFile;                // --log-file
    std::string imagePath;              // --image; empty: "Vexa2751K.hex" beside the program
};

struct WindowModule {
    // Changes whenever the table below changes: program and module come from the same build.
    static constexpr int kInterface = 2;
    int interface = kInterface;
    // Makes the application object, shows TPrincipal and runs the event loop; the exit code.
    int (*run)(int& argc, char** argv, const WindowStart& start);
};

} // namespace vexa::flash

inline constexpr const char* kWindowModuleEntry = "vexaflash_window_module";
extern "C" const vexa::flash::WindowModule* vexaflash_window_module();
