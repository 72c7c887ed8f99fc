// flash_bench: a whole firmware update of a full-size image against the emulated bootloader,
// run as its own process with no latency, so every millisecond measured is the updater's.
//   flash_bench [--emulator PATH] [--image FILE.hex] [--runs N]
// Without --image a random full-size image (688,128 bytes, 336 blocks) is made.
#include "Main.h"
#include "ui/Dialogs.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

// Adds the user and system time of this process, with seconds and microseconds summed apart; a
// microsecond sum above one million is absorbed by the division into seconds.
double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Builds one Intel HEX record: a colon, then byte count, 16-bit address, type, data and a checksum
// that makes all of the record's bytes sum to zero modulo 256. For the end record (n 0, address 0,
// type 1) the sum is 1 and the checksum 0xFF, giving ":00000001FF".
QByteArray hexRecord(uint8_t type, uint16_t address, const uint8_t* data, int n)
{
    QByteArray line = ":";
    unsigned sum = unsigned(n) + (address >> 8) + (address & 0xFF) + type;
    line += QByteArray::number(n, 16).rightJustified(2, '0');
    line += QByteArray::number(address, 16).rightJustified(4, '0');
    line += QByteArray::number(type, 16).rightJustified(2, '0');
    for (int i = 0; i < n; ++i) {
        line += QByteArray::number(data[i], 16).rightJustified(2, '0');
        sum += data[i];
    }
    line += QByteArray::number((0x100 - (sum & 0xFF)) & 0xFF, 16).rightJustified(2, '0');
    // QByteArray::number writes lower-case digits, so the whole line is upper-cased here.
    return line.toUpper() + "\n";
}

// Random bytes from 0 to 0xA7FFF in 16-byte records, as a linker would write them.
QByteArray randomImage()
{
    // 0xA8000 bytes is 688,128, written as 43,008 records of 16 bytes.
    std::vector<uint8_t> raw(0xA8000);
    // The fixed seed makes every run generate the same image.
    QRandomGenerator rng(2751);
    for (auto& b : raw)
        b = uint8_t(rng.generate());
    QByteArray text;
    for (uint32_t a = 0; a < raw.size(); a += 16) {
        // Data records hold only the low 16 address bits, so each 64 KB boundary gets an extended
        // linear address record (type 4) with the upper 16 bits; at a = 0x10000 it carries 00 01.
        // This image needs 11 of them, from 0 to 0xA0000.
        if ((a & 0xFFFF) == 0) {
            const uint8_t upper[2] = {uint8_t(a >> 24), uint8_t(a >> 16)};
            text += hexRecord(0x04, 0, upper, 2);
        }
        text += hexRecord(0x00, uint16_t(a), raw.data() + a, 16);
    }
    text += hexRecord(0x01, 0, nullptr, 0);
    return text;
}

struct RunResult {
    bool ok = false;
    double wallMs = 0;     // first reply to the device's departure after the reset
    double totalMs = 0;    // window shown to the end (the controller's first look comes after 50 ms)
    double cpuMs = 0;      // this process's CPU time over the whole update, loading included
    int reports = 0;
};

RunResult runOnce(const QString& emulator, const QString& imagePath)
{
    RunResult result;
    // The temporary folder, and the emulator's folder inside it, are removed when the run returns.
    QTemporaryDir dir;
    const QString hid = dir.filePath(QStringLiteral("hid"));
    QDir().mkpath(hid);
    QProcess device;
    device.start(emulator, {QStringLiteral("--bootloader"), QStringLiteral("--dir"), hid, QStringLiteral("--no-return")});
    if (!device.waitForStarted(5000))
        return result;
    // The result is not checked: an emulator that prints nothing only delays the run by up to 5 s.
    device.waitForReadyRead(5000); // "bootloader plugged in as ..."

    // The hook answers every box with true, so the update runs with nobody to click.
    vexa::ui::setBoxHook([](const vexa::ui::BoxRequest&) { return true; });
    QEventLoop loop;
    bool finished = false;
    PrincipalOptions options;
    options.imagePath = imagePath;
    options.backend = vexa::hid::makeSocketBackend(hid.toStdString());
    // finished tells the end of the update apart from the 60 s limit below, which quits the same
    // loop.
    options.onEnd = [&] {
        finished = true;
        loop.quit();
    };
    QElapsedTimer wall, total;
    bool firstReply = true;
    const double cpu0 = cpuSeconds();
    {
        // The window lives in this scope so it is destroyed before the emulator is terminated.
        TPrincipal window(std::move(options));
        // The wall clock starts at the first report from the device rather than at show(), and
        // every report is counted.
        QObject::connect(&window.Link->controller(), &vexa::hid::HidController::deviceData, &loop, [&] {
            if (firstReply) {
                firstReply = false;
                wall.start();
            }
            ++result.reports;
        });
        window.show();
        total.start();
        // If the update never ends, the loop quits after 60 s with finished still false, so the
        // run counts as failed.
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
        result.wallMs = double(wall.nsecsElapsed()) / 1e6;
        result.totalMs = double(total.nsecsElapsed()) / 1e6;
        result.cpuMs = (cpuSeconds() - cpu0) * 1000.0;
        // Both must hold: onEnd was called and the sequence reports the update finished.
        result.ok = finished && window.Sequence.updateFinished();
    }
    device.terminate();
    device.waitForFinished(5000);
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The default emulator path is relative to the folder of this program.
    QString emulator = QCoreApplication::applicationDirPath() + QStringLiteral("/../../tools/tester_emulator/vexa-tester-emulator");
    QString imagePath;
    int runs = 3;
    const QStringList args = app.arguments();
    // Arguments are read in flag and value pairs; an unknown flag skips its value and a last flag
    // with no value is ignored.
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--emulator"))
            emulator = args[i + 1];
        else if (args[i] == QLatin1String("--image"))
            imagePath = args[i + 1];
        else if (args[i] == QLatin1String("--runs"))
            runs = std::max(1, args[i + 1].toInt());
    }
    // Exit code 2 means no emulator or a refused image, 1 a run that did not finish.
    if (!QFileInfo::exists(emulator)) {
        std::fprintf(stderr, "no emulator at %s (use --emulator PATH)\n", qPrintable(emulator));
        return 2;
    }
    QTemporaryDir work;
    if (imagePath.isEmpty()) {
        imagePath = work.filePath(QStringLiteral("Vexa2751K.hex"));
        QFile f(imagePath);
        f.open(QIODevice::WriteOnly);
        f.write(randomImage());
    }
    const vexa::flash::FirmwareImage image = vexa::flash::loadImageFile(imagePath.toStdString());
    if (!image.ok()) {
        std::fprintf(stderr, "image refused: %s\n", image.message.c_str());
        return 2;
    }
    // The write command and the 24 data reports of every block.
    const size_t blockReports = image.blockCount() * 25;
    std::printf("image: %u bytes, %zu blocks, %zu block reports; USB floor at one report per 1 ms frame: %.1f s\n",
                image.ByteTotal, image.blockCount(), blockReports, double(blockReports) / 1000.0);
    std::vector<double> walls, cpus;
    for (int r = 0; r < runs; ++r) {
        const RunResult res = runOnce(emulator, imagePath);
        if (!res.ok) {
            std::fprintf(stderr, "run %d: the update did not finish\n", r + 1);
            return 1;
        }
        std::printf("run %d: sequence %.1f ms wall, %.1f ms from window start, updater CPU %.1f ms (%d replies)\n",
                    r + 1, res.wallMs, res.totalMs, res.cpuMs, res.reports);
        walls.push_back(res.wallMs);
        cpus.push_back(res.cpuMs);
    }
    // Wall and CPU times are sorted apart, so the two medians may come from different runs; with
    // three runs each is element 1, with an even count the upper middle.
    std::sort(walls.begin(), walls.end());
    std::sort(cpus.begin(), cpus.end());
    // At one report per 1 ms frame the floor in ms equals the report count: 336 blocks × 25 =
    // 8,400 reports, 8,400 ms.
    const double floorMs = double(blockReports);
    std::printf("median: sequence %.1f ms wall (%.1f %% of the USB floor), updater CPU %.1f ms\n",
                walls[walls.size() / 2], 100.0 * walls[walls.size() / 2] / floorMs, cpus[cpus.size() / 2]);
    return 0;
}
