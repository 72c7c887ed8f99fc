// vexa-tester-emulator: plays a Vexa 2751K on the socket HID backend until it is stopped.
#include "TesterPersonality.h"
#include "VirtualDevice.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>

using namespace vexa::emulator;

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
        "  --product TEXT       USB product string");
}

int main(int argc, char** argv)
{
    std::string dir, name = "tester";
    TesterOptions options;
    options.faultAt = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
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
            options.product = next();
        else {
            usage();
            return a == "--help" || a == "-h" ? 0 : 2;
        }
    }
    if (dir.empty()) {
        usage();
        return 2;
    }
    ::mkdir(dir.c_str(), 0700);

    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    TesterPersonality tester(options);
    VirtualDevice device(dir, name, tester);
    if (!device.plug()) {
        std::fprintf(stderr, "cannot create the device socket in %s\n", dir.c_str());
        return 1;
    }
    std::printf("tester plugged in as %s/%s (firmware %d)\n", dir.c_str(), name.c_str(), options.firmwareVersion);
    std::fflush(stdout);
    int sig = 0;
    sigwait(&signals, &sig);
    device.unplug();
    return 0;
}
