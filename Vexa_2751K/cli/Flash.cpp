// vexa2751k flash: the updater's loader and bootloader sequence, driven from the command line.
#include <QCoreApplication>
#include "Cli.h"
#include "Help.h"

#include "core/FlashSequence.h"
#include "core/ImageLoader.h"
#include "core/MessageTexts.h"
#include "link/TesterLink.h"
#include "settings/Settings.h"
#include "update/KeptFirmware.h"

#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace vexa::cli {

using namespace vexa::flash;

namespace {

QString flashHelp()
{
    return helpText({
        synopsis("vexa2751k flash FILE [--wait SECONDS]"),
        synopsis("vexa2751k flash --kept [VERSION] [--wait SECONDS] [--settings FILE]"),
        blank(),
        text(QT_TRANSLATE_NOOP("vexa2751k help",
                               "Writes new firmware (an Intel HEX file such as Vexa2751K.hex) into the tester through its\n"
                               "USB bootloader, as the VexaFlash updater does:")),
        row("  1. ", QT_TRANSLATE_NOOP("vexa2751k help",
                                       "FILE is loaded and checked first; a file VexaFlash would refuse is refused here too,\n"
                                       "before anything is erased.")),
        row("  2. ", QT_TRANSLATE_NOOP("vexa2751k help",
                                       "Turn the tester off, then hold its power button until it starts in bootloader mode;\n"
                                       "the command waits for it (60 seconds unless --wait says otherwise).")),
        row("  3. ", QT_TRANSLATE_NOOP("vexa2751k help",
                                       "The old program is erased and the new one written, with a progress bar on a\n"
                                       "terminal (plain lines otherwise); the tester is reset and \"Update finished\" ends it.")),
        blank(),
        text(QT_TRANSLATE_NOOP("vexa2751k help", "options:")),
        row("  --wait SECONDS   ", QT_TRANSLATE_NOOP("vexa2751k help", "how long to wait for the tester in bootloader mode (default 60)")),
        row("  --kept [VERSION] ",
            QT_TRANSLATE_NOOP("vexa2751k help",
                              "write firmware kept on this computer by an earlier update (the newest, or\n"
                              "VERSION, an older one on purpose), checked again against the maker's\n"
                              "signature: restores a tester left in bootloader mode without the server")),
        row("  --settings FILE  ",
            QT_TRANSLATE_NOOP("vexa2751k help", "the workstation's settings file, for the maker's key (default: the user's)")),
        blank(),
        text(QT_TRANSLATE_NOOP("vexa2751k help",
                               "Ctrl+C stops at the tester's next report and says what state the tester is left in.\n"
                               "Exit status: 0 updated, 1 file refused, no tester or update failed, 2 wrong usage.")),
    });
}

constexpr int kDefaultWaitSeconds = 60;
constexpr int kLeaveWaitMs = 5000; // after the reset, how long the bootloader may take to go

class FlashRun : public QObject, private FlashHost {
public:
    explicit FlashRun(const FirmwareImage& image) : m_image(image), m_sequence(*this)
    {
        m_replyTimer.setSingleShot(true);
        connect(&m_replyTimer, &QTimer::timeout, this, [this] { m_sequence.timeout(); });
    }
    ~FlashRun() override
    {
        m_replyTimer.stop();
        delete m_link;
    }

    int run(int waitSeconds)
    {
        m_link = new vexa::link::TesterLink(vexa::link::Mode::Bootloader);
        connect(m_link, &vexa::link::TesterLink::devicesChanged, this, &FlashRun::deviceChanged);
        connect(m_link, &vexa::link::TesterLink::noTester, this, &FlashRun::noBootloader);
        connect(m_link, &vexa::link::TesterLink::testerFound, this, &FlashRun::bootloaderFound);
        connect(m_link, &vexa::link::TesterLink::testerLost, this, &FlashRun::bootloaderLost);
        m_link->setReportSink([this](const QByteArray& data) {
            if (m_interrupted) {
                stopNow();
                return;
            }
            m_sequence.replyArrived(reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size()));
        });
        watchInterrupt(this, [this] { interrupted(); });
        m_waitTimer.setSingleShot(true);
        connect(&m_waitTimer, &QTimer::timeout, this, [this] {
            if (m_phase == Phase::Waiting)
                done(Failed, QStringLiteral("no tester in bootloader mode appeared within %1 seconds; nothing was "
                                            "written")
                                 .arg(m_waitSeconds));
            else if (m_phase == Phase::Leaving)
                done(Failed, QStringLiteral("the tester was reset but stayed in bootloader mode: turn it off and on; "
                                            "if it still starts in bootloader mode, flash again"));
        });
        m_waitSeconds = waitSeconds;
        status(messageText(TextTurnOff, 0));
        status(messageText(TextWaiting, 0));
        m_waitTimer.start(waitSeconds * 1000);
        QTimer::singleShot(0, this, &FlashRun::deviceChanged); // a bootloader already there
        return m_loop.exec();
    }

private:
    enum class Phase { Waiting, Flashing, Leaving, Done };

    void deviceChanged()
    {
        if (m_phase == Phase::Waiting && !m_link->device()) {
            if (!m_interrupted)
                m_link->lookForTester();
            return;
        }
        if (m_link->device())
            m_link->lookForTester(); // testerLost when it has left
    }

    void bootloaderLost()
    {
        if (m_phase == Phase::Flashing) {
            m_sequence.deviceLost(); // flashFailed follows
        } else if (m_phase == Phase::Leaving) {
            m_progress.reset();
            status(messageText(TextUpdateFinished, 0));
            done(Ok);
        }
    }

    void noBootloader(const vexa::link::Presence& presence)
    {
        if (presence.normal && !m_normalNoted) {
            m_normalNoted = true;
            status(QStringLiteral("a tester in normal mode is connected: turn it off, then hold the power "
                                  "button until it starts in bootloader mode"));
        }
    }

    void bootloaderFound()
    {
        m_phase = Phase::Flashing;
        m_waitTimer.stop();
        m_sequence.sendSync();
        status(messageText(TextDeviceConnected, 0));
        status(QString::fromStdString(totalBytesLine(m_image.ByteTotal)));
        m_sequence.start(m_image);
    }

    void interrupted()
    {
        if (m_interrupted)
            return;
        m_interrupted = true;
        if (m_phase == Phase::Flashing) {
            m_progress.reset();
            status(QCoreApplication::translate("vexa2751k", "stopping at the tester's next report ..."));
            return;
        }
        if (m_phase == Phase::Leaving) {
            done(Failed, QStringLiteral("interrupted after the reset: the new firmware is written; the tester "
                                        "restarts by itself"));
            return;
        }
        done(Failed, QCoreApplication::translate("vexa2751k", "interrupted before the tester was found; nothing was written"));
    }

    void stopNow()
    {
        m_replyTimer.stop();
        m_progress.reset();
        if (m_erased)
            done(Failed, QStringLiteral("interrupted: the update stopped at %1 %; the tester stays in bootloader "
                                        "mode without a complete program: run 'vexa2751k flash FILE' again")
                             .arg(m_sequence.lastPercent()));
        else
            done(Failed, QStringLiteral("interrupted before the erase: the tester's program is unchanged; turn it "
                                        "off and on to use it"));
    }

    void done(int code, const QString& errorText = {})
    {
        if (m_phase == Phase::Done)
            return;
        m_phase = Phase::Done;
        m_progress.reset();
        m_waitTimer.stop();
        m_replyTimer.stop();
        if (!errorText.isEmpty())
            error(errorText);
        m_loop.exit(code);
    }

    // --- FlashHost ---
    int reportLength() override { return m_link->outputReportLength(); }
    bool writeReport(const uint8_t* report, size_t length) override
    {
        return length > 0 && m_link->writeReport(report, length) >= 0;
    }
    void log(const char*) override {}
    void showErasing() override
    {
        m_erased = true;
        status(messageText(TextErasing, 0));
    }
    void showSaving() override { m_progress = std::make_unique<Progress>(messageText(TextSaving, 0).trimmed()); }
    void showProgress(int percent) override
    {
        if (m_progress)
            m_progress->set(percent);
    }
    void startReplyTimer(int ms) override { m_replyTimer.start(ms); }
    void stopReplyTimer() override { m_replyTimer.stop(); }
    void flashFinished() override
    {
        // The reset has gone out: the update is over once the bootloader has left.
        m_progress.reset();
        m_phase = Phase::Leaving;
        m_waitTimer.start(kLeaveWaitMs);
    }
    void flashFailed(const std::string& reason) override
    {
        done(Failed, QCoreApplication::translate("vexa2751k", "Update failed: %1.%2")
                         .arg(QString::fromStdString(reason),
                              m_erased ? QStringLiteral(" The tester stays in bootloader mode: run 'vexa2751k flash "
                                                        "FILE' again")
                                       : QString()));
    }

    const FirmwareImage& m_image;
    FlashSequence m_sequence;
    vexa::link::TesterLink* m_link = nullptr;
    QEventLoop m_loop;
    QTimer m_replyTimer;
    QTimer m_waitTimer;
    std::unique_ptr<Progress> m_progress;
    Phase m_phase = Phase::Waiting;
    int m_waitSeconds = kDefaultWaitSeconds;
    bool m_interrupted = false;
    bool m_erased = false;
    bool m_normalNoted = false;
};

} // namespace

int runFlash(const QStringList& arguments)
{
    if (arguments.contains(QLatin1String("--help"))) {
        printHelp(flashHelp());
        return Ok;
    }
    const auto args = parseArgs(arguments, {QStringLiteral("--wait"), QStringLiteral("--settings")},
                                {QStringLiteral("--kept")}, QStringLiteral("flash"));
    if (!args)
        return Usage;
    const bool kept = args->flags.contains(QStringLiteral("--kept"));
    qint32 keptVersion = 0;
    if (kept && args->plain.size() == 1) {
        bool ok = false;
        keptVersion = args->plain.first().toInt(&ok);
        if (!ok || keptVersion <= 0) {
            error(QCoreApplication::translate("vexa2751k", "flash: --kept takes a firmware version number (try 'vexa2751k flash --help')"));
            return Usage;
        }
    } else if (kept ? !args->plain.isEmpty() : args->plain.size() != 1) {
        error(QCoreApplication::translate("vexa2751k", "flash: give one firmware file (try 'vexa2751k flash --help')"));
        return Usage;
    }
    int waitSeconds = kDefaultWaitSeconds;
    if (args->values.contains(QStringLiteral("--wait"))) {
        bool ok = false;
        waitSeconds = args->values.value(QStringLiteral("--wait")).toInt(&ok);
        if (!ok || waitSeconds < 1 || waitSeconds > 86400) {
            error(QCoreApplication::translate("vexa2751k", "flash: --wait takes a number of seconds from 1 to 86400"));
            return Usage;
        }
    }
    QString path;
    if (kept) {
        const QString settingsPath = args->values.value(QStringLiteral("--settings"));
        if (!settingsPath.isEmpty()) {
            if (const QString refusal = vexa::settings::refuseSettingsFile(settingsPath); !refusal.isEmpty()) {
                error(refusal);
                return Usage;
            }
        }
        const auto settings = vexa::settings::loadStartupSettings(settingsPath, nullptr, false);
        QString problem;
        const auto image = vexa::update::takeKeptFirmware(keptVersion, settings.updatePublicKey, &problem);
        if (!image) {
            error(QStringLiteral("flash: %1; 'vexa2751k update --from DIR' keeps the firmware of an update folder")
                      .arg(problem));
            return Failed;
        }
        status(QStringLiteral("firmware %1, kept on this computer").arg(image->version));
        path = image->path;
    } else {
        path = args->plain.first();
    }
    // The whole file is checked before any tester is looked for, let alone erased.
    const FirmwareImage image = loadImageFile(path.toStdString());
    if (!image.ok()) {
        error(QCoreApplication::translate("vexa2751k", "%1: refused: %2").arg(path, QString::fromStdString(image.message)));
        return Failed;
    }
    FlashRun run(image);
    return run.run(waitSeconds);
}

} // namespace vexa::cli
