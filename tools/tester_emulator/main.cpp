// vexa-tester-emulator: plays a Vexa 2751K on the socket HID backend until it is stopped.
#include "BootloaderPersonality.h"
#include "TesterPersonality.h"
#include "VirtualDevice.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <thread>

using namespace vexa::emulator;

// Printed on stdout for --help as well as for errors.
static void usage()
{
    std::puts(
        "usage: vexa-tester-emulator --dir DIR [options]\n"
        "  --dir DIR            folder of the socket HID backend (VEXA_HID_SOCKET_DIR)\n"
        "  --name NAME          device file stem (default tester)\n"
        "  --firmware N         firmware version answered (default 12)\n"
        "  --no-version         never answer the version query\n"
        "  --latency-ms N       delay before every reply (default 0)\n"
        "  --samples N          count answered for every curve (default: 600/400/300/300)\n"
        "  --fault KIND         no-reply | garbage | short | unplug | wrong-index\n"
        "  --fault-at N         the data request the fault hits (default 1)\n"
        "  --product TEXT       USB product string\n"
        "  --open-error KIND    the host cannot open the device: permission-denied | busy | gone | other\n"
        "bootloader mode (the tester as the firmware updater meets it):\n"
        "  --bootloader         play the USB HID bootloader instead of the normal tester\n"
        "  --drop-reply-at N    never send the Nth awaited reply (1 = sync, 3 = full erase, 4.. blocks)\n"
        "  --wrong-code-at N    send the Nth awaited reply with another code\n"
        "  --wrong-code X       that code (default 0)\n"
        "  --unplug-at-report N leave on receiving the Nth output report\n"
        "  --replug-ms N        after such a fault, come back in bootloader mode after N ms\n"
        "  --return-ms N        after the reset, come back in normal mode after N ms (default 1000)\n"
        "  --no-return          stay away after the reset");
}

// Waits up to waitMs for SIGINT or SIGTERM. main blocks both signals, so they arrive only here or
// in sigwait. Returns true when one arrives and false on timeout: a wait of 1500 ms becomes {1 s,
// 500000000 ns}.
static bool interrupted(const sigset_t& signals, int waitMs)
{
    timespec ts{waitMs / 1000, long(waitMs % 1000) * 1000000L};
    return sigtimedwait(&signals, nullptr, &ts) > 0;
}

// Plays the bootloader; after the reset it leaves and, unless told not to, the tester comes
// back in its normal mode as the real one does when it restarts into its new firmware.
static int runBootloader(const std::string& dir, const std::string& name, BootloaderOptions boot,
                         const TesterOptions& normal, int replugMs, int returnMs, const std::string& openError,
                         const sigset_t& signals)
{
    // Both devices use the same dir and name, so after the reset the normal tester takes over the
    // same NAME.json and NAME.sock.
    BootloaderPersonality bootloader(boot);
    VirtualDevice device(dir, name, bootloader);
    device.setOpenError(openError);
    std::atomic<bool> left{false};
    // The callback runs on the device thread, so it only sets a flag, which the loop below checks
    // every 50 ms.
    device.setOnUnplugged([&left] { left = true; });
    if (!device.plug()) {
        std::fprintf(stderr, "cannot create the device socket in %s\n", dir.c_str());
        return 1;
    }
    std::printf("bootloader plugged in as %s/%s\n", dir.c_str(), name.c_str());
    std::fflush(stdout);
    TesterPersonality tester(normal);
    VirtualDevice normalDevice(dir, name, tester);
    // exchange(false) consumes each departure so it is handled only once.
    while (!interrupted(signals, 50)) {
        if (!left.exchange(false))
            continue;
        // resetSeen marks a finished update; any other departure was caused by an injected fault.
        if (bootloader.resetSeen()) {
            std::printf("bootloader reset: %zu blocks written\n", bootloader.memory().size());
            std::fflush(stdout);
            // With --no-return the tester stays away and the loop only waits for a stop signal.
            if (returnMs < 0)
                continue;
            if (interrupted(signals, returnMs))
                break; // a stop during the wait is a stop, not a missed one
            // Joins the finished bootloader thread and closes its pipe before the normal device
            // binds the same socket path.
            device.unplug();
            normalDevice.plug();
            std::printf("tester back in normal mode\n");
        } else {
            std::printf("bootloader left mid-update\n");
            std::fflush(stdout);
            if (replugMs < 0)
                continue;
            if (interrupted(signals, replugMs))
                break;
            // Powered into bootloader mode again: the fault does not repeat.
            boot.dropReplyAt = boot.wrongCodeAt = boot.unplugAtReport = 0;
            bootloader.setOptions(boot);
            bootloader.restart();
            // plug() first calls unplug(), which joins the thread that left.
            device.plug();
            std::printf("bootloader plugged in again\n");
        }
        std::fflush(stdout);
    }
    // Unplugging a device that was never plugged returns at once.
    device.unplug();
    normalDevice.unplug();
    return 0;
}

int main(int argc, char** argv)
{
    std::string dir, name = "tester", openError;
    TesterOptions options;
    // Unlike TesterOptions' default of 0, which never matches, the command line aims a fault at
    // the first data request.
    options.faultAt = 1;
    bool bootloaderMode = false;
    BootloaderOptions boot;
    int replugMs = -1, returnMs = 1000;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // A missing option value prints usage and ends the process with status 2.
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                usage();
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--dir")
            dir = next();
        else if (a == "--name")
            name = next();
        else if (a == "--firmware")
            options.firmwareVersion = std::atoi(next().c_str());
        else if (a == "--no-version")
            options.answerVersion = false;
        else if (a == "--latency-ms")
            options.latencyMs = std::atoi(next().c_str());
        else if (a == "--samples")
            options.hpSamples = options.turboSamples = options.fsiSamples = options.tdiSamples =
                std::atoi(next().c_str());
        else if (a == "--fault") {
            bool ok = false;
            options.fault = faultFromName(next(), &ok);
            if (!ok) {
                usage();
                return 2;
            }
        } else if (a == "--fault-at")
            options.faultAt = std::atoi(next().c_str());
        else if (a == "--product")
            options.product = boot.product = next();
        else if (a == "--open-error") {
            openError = next();
            if (openError != "permission-denied" && openError != "busy" && openError != "gone" &&
                openError != "other") {
                usage();
                return 2;
            }
        } else if (a == "--bootloader")
            bootloaderMode = true;
        else if (a == "--drop-reply-at")
            boot.dropReplyAt = std::atoi(next().c_str());
        else if (a == "--wrong-code-at")
            boot.wrongCodeAt = std::atoi(next().c_str());
        else if (a == "--wrong-code")
            boot.wrongCode = uint8_t(std::strtoul(next().c_str(), nullptr, 0));
        else if (a == "--unplug-at-report")
            boot.unplugAtReport = std::atoi(next().c_str());
        else if (a == "--replug-ms")
            replugMs = std::atoi(next().c_str());
        else if (a == "--return-ms")
            returnMs = std::atoi(next().c_str());
        else if (a == "--no-return")
            returnMs = -1;
        else {
            usage();
            // Only --help and -h exit with 0; any other unknown option gives 2.
            return a == "--help" || a == "-h" ? 0 : 2;
        }
    }
    if (dir.empty()) {
        usage();
        return 2;
    }
    ::mkdir(dir.c_str(), 0700);

    // Blocked before any device thread starts, so the threads inherit the mask and the signals
    // reach only sigwait or sigtimedwait.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    if (bootloaderMode) {
        // --product names only the bootloader here; the tester that comes back after the reset
        // uses the default product string.
        boot.latencyMs = options.latencyMs;
        TesterOptions normal = options;
        normal.product = TesterOptions().product;
        return runBootloader(dir, name, boot, normal, replugMs, returnMs, openError, signals);
    }

    TesterPersonality tester(options);
    VirtualDevice device(dir, name, tester);
    device.setOpenError(openError);
    if (!device.plug()) {
        std::fprintf(stderr, "cannot create the device socket in %s\n", dir.c_str());
        return 1;
    }
    std::printf("tester plugged in as %s/%s (firmware %d)\n", dir.c_str(), name.c_str(), options.firmwareVersion);
    std::fflush(stdout);
    int sig = 0;
    // Blocks until SIGINT or SIGTERM; the device thread serves requests meanwhile.
    sigwait(&signals, &sig);
    device.unplug();
    return 0;
}
