// VexaFlash: writes new firmware into the Vexa 2751K through its USB bootloader.
//   VexaFlash [LANGUAGE] [--log-file PATH] [--image FILE]
//                                            the updater window (LANGUAGE: English, Spanish, ...)
//   VexaFlash --check FILE                   vet a firmware file without a device, then exit
//   VexaFlash --version
//
// The program itself needs no Qt library, so that --check and --version start as fast as a
// plain tool; the window is a module carried inside this file (WindowModule.h), written to a
// memory file and loaded only when the window is shown.
#include "WindowModule.h"
#include "core/ImageLoader.h"
#include "version/Version.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

extern "C" const unsigned char vexaflash_window_begin[];
extern "C" const unsigned char vexaflash_window_end[];

namespace {

void usage(FILE* out)
{
    std::fputs("usage: VexaFlash [LANGUAGE] [--log-file PATH] [--image FILE]\n"
               "       VexaFlash --check FILE\n"
               "       VexaFlash --version\n"
               "  LANGUAGE          English (default), Spanish, Italian, French, Polish, Dutch,\n"
               "                    Portuguese, German or Hungarian\n"
               "  --log-file PATH   also append every log line to PATH\n"
               "  --image FILE      the firmware image (default: Vexa2751K.hex beside VexaFlash)\n"
               "  --check FILE      load and validate FILE as an update would, print its size,\n"
               "                    block count and the SHA-256 of the device image; exit 0 when\n"
               "                    it is usable, 1 when it is refused\n"
               "  --version         print the program's name and version\n",
               out);
}

// Runs without a window or display, so it also works on a service machine's console.
int runCheck(const char* path)
{
    const vexa::flash::FirmwareImage image = vexa::flash::loadImageFile(path);
    if (!image.ok()) {
        std::fprintf(stderr, "%s: refused: %s\n", path, image.message.c_str());
        return 1;
    }
    std::printf("%s\nBlocks = %zu\nSHA-256 = %s\n", vexa::flash::totalBytesLine(image.ByteTotal).c_str(),
                image.blockCount(), vexa::flash::deviceImageSha256(image).c_str());
    return 0;
}

// The window module from this file's own bytes; null, with the system's reason on standard
// error, when it cannot be loaded (no Qt is loaded yet to translate a text of ours).
const vexa::flash::WindowModule* loadWindowModule()
{
    const auto fail = [](const std::string& why) -> const vexa::flash::WindowModule* {
        std::fprintf(stderr, "VexaFlash: %s\n", why.c_str());
        return nullptr;
    };
    const int fd = memfd_create("VexaFlash-window", MFD_CLOEXEC);
    if (fd < 0)
        return fail(std::strerror(errno));
    const unsigned char* p = vexaflash_window_begin;
    while (p < vexaflash_window_end) {
        const ssize_t n = write(fd, p, size_t(vexaflash_window_end - p));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fail(std::strerror(errno));
        p += n;
    }
    // The descriptor stays open for as long as the module is loaded (the whole run).
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return fail(dlerror());
    const auto entry = reinterpret_cast<const vexa::flash::WindowModule* (*)()>(dlsym(handle, kWindowModuleEntry));
    const vexa::flash::WindowModule* module = entry ? entry() : nullptr;
    // Program and module come from one build and one file: a mismatch cannot happen.
    if (!module || module->interface != vexa::flash::WindowModule::kInterface)
        return fail(path + ": " + kWindowModuleEntry);
    return module;
}

} // namespace

int main(int argc, char** argv)
{
    vexa::flash::WindowStart options;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (std::strcmp(a, "--check") == 0) {
            if (i + 1 >= argc) {
                usage(stderr);
                return 2;
            }
            return runCheck(argv[i + 1]);
        }
        if (std::strcmp(a, "--version") == 0) {
            std::printf("VexaFlash %s\n", vexa::kVersion);
            return 0;
        }
        if (std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0) {
            usage(stdout);
            return 0;
        }
        if (std::strcmp(a, "--log-file") == 0) {
            if (i + 1 >= argc) {
                usage(stderr);
                return 2;
            }
            options.logFile = argv[++i];
            continue;
        }
        // An installed updater's folder cannot be written; the workstation then keeps the
        // image in the user's folder and names it here.
        if (std::strcmp(a, "--image") == 0) {
            if (i + 1 >= argc) {
                usage(stderr);
                return 2;
            }
            options.imagePath = argv[++i];
            continue;
        }
        // The first plain argument is the language word; further ones are ignored.
        options.arguments.emplace_back(a);
    }

    const vexa::flash::WindowModule* window = loadWindowModule();
    if (!window)
        return 1;
    return window->run(argc, argv, options);
}
