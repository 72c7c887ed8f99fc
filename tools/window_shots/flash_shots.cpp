// Pictures of the updater's window waiting for the tester and in the middle of an update,
// against the in-process emulated bootloader: flash_shots OUTDIR [LANGUAGE]
#include "BootloaderPersonality.h"
#include "Main.h"
#include "VirtualDevice.h"
#include "testsupport/TestSupport.h"
#include "ui/Dialogs.h"
#include "widgets/GradientProgressBar.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

// A small image of 16-byte data records with their checksums, then the end-of-file record.
static QByteArray hexImage(int bytes)
{
    QByteArray out;
    for (int address = 0; address < bytes; address += 16) {
        QByteArray record;
        // Each record starts with its byte count, the address's high and low bytes and record type
        // 0; for address 304 that is 10 01 30 00. At 48 KiB the last address, 49136, still fits in
        // two bytes.
        record.append(char(16)).append(char(address >> 8)).append(char(address & 0xFF)).append(char(0));
        for (int i = 0; i < 16; ++i)
            record.append(char((address + i) * 7));
        int sum = 0;
        for (char c : record)
            sum += uint8_t(c);
        // The checksum is the two's complement of the byte sum, so a record's bytes add to zero
        // modulo 256: a sum of 0x1A3 gives 0x5D.
        record.append(char(-sum & 0xFF));
        out += ':' + record.toHex().toUpper() + "\r\n";
    }
    // The end-of-file record closes the image.
    return out + ":00000001FF\r\n";
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const QString language = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("English");
    vexa::ui::setBoxHook([](const vexa::ui::BoxRequest& r) {
        std::printf("box: %s\n", qPrintable(r.text));
        return true;
    });

    QTemporaryDir dir;
    const QString image = dir.filePath(QStringLiteral("Vexa2751K.hex"));
    QFile f(image);
    f.open(QIODevice::WriteOnly);
    // 48 KiB makes 3072 data records.
    f.write(hexImage(48 * 1024));
    f.close();

    vexa::emulator::BootloaderOptions bo;
    bo.latencyMs = 20; // slow enough to catch the bar half-way
    vexa::emulator::BootloaderPersonality bootloader(bo);
    // The device and the socket backend share the temporary directory, which is how the window
    // finds the emulated bootloader.
    vexa::emulator::VirtualDevice device(dir.path().toStdString(), "bootloader", bootloader);

    PrincipalOptions options;
    options.arguments = {language};
    options.imagePath = image;
    options.backend = vexa::hid::makeSocketBackend(dir.path().toStdString());
    options.onEnd = [] {};
    TPrincipal window(std::move(options));
    window.show();
    // Let the window paint before it is grabbed.
    vexa::test::spin(300);
    window.grab().save(out + "/flash_waiting.png");

    // Plugging the device starts the update. The second picture is taken once the progress bar
    // reports half or more, or after 20 seconds.
    device.plug();
    vexa::test::waitUntil([&] { return window.pb2->percent() >= 50; }, 20000);
    window.grab().save(out + "/flash_running.png");
    return 0;
}
