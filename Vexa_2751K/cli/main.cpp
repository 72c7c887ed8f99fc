// vexa2751k: the Vexa 2751K tester from the command line (devices, readings, EEPROM, firmware).
// This file needs no Qt: it answers --version and loads the commands (CommandsModule.h) for the
// rest, from the program's folder (a build folder) or the package's library folder.
#include "CommandsModule.h"
#include "version/Version.h"

#include <cerrno>
#include <csignal>
#include <climits>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include <unistd.h>

namespace {

// As the commands say it (Cli.h, which needs Qt).
constexpr const char* kProgramName = "vexa2751k";
constexpr int kFailed = 1;

std::string programFolder()
{
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return ".";
    std::string p(path, size_t(n));
    const size_t slash = p.rfind('/');
    return slash == std::string::npos ? std::string(".") : p.substr(0, slash);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("%s %s\n", kProgramName, vexa::kVersion);
        if (std::fflush(stdout) != 0) {
            std::fprintf(stderr, "%s: cannot write the standard output: %s\n", kProgramName, std::strerror(errno));
            return kFailed;
        }
        return 0;
    }
    // An interrupt from here on belongs to the command, even when the caller had it ignored: it is
    // held back (a blocked signal stays pending) until the commands module has its handler in place.
    sigset_t interrupts;
    sigemptyset(&interrupts);
    sigaddset(&interrupts, SIGINT);
    sigaddset(&interrupts, SIGTERM);
    sigprocmask(SIG_BLOCK, &interrupts, nullptr);

    const std::string folder = programFolder();
    std::string reasons;
    for (const std::string& path : {folder + "/" VEXA_COMMANDS_MODULE_NAME,
                                    folder + "/" VEXA_MODULE_FROM_BIN "/" VEXA_COMMANDS_MODULE_NAME}) {
        if (access(path.c_str(), F_OK) != 0) {
            reasons += (reasons.empty() ? "" : "; ") + path + ": " + std::strerror(errno);
            continue;
        }
        void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        const auto run = module ? reinterpret_cast<int (*)(int, char**)>(dlsym(module, kCommandsModuleEntry)) : nullptr;
        if (run)
            return run(argc, argv);
        reasons += (reasons.empty() ? "" : "; ") + std::string(dlerror());
    }
    // Only the system's words: Qt, which translates ours, is what could not be loaded.
    std::fprintf(stderr, "%s: %s\n", kProgramName, reasons.c_str());
    return kFailed;
}
