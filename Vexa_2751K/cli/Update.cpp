// vexa2751k update: what the server or an update folder offers, and the update from a folder,
// through the window's update code and its checks.
#include "Cli.h"
#include "Help.h"

#include "boxes/Boxes.h"
#include "session/TesterSession.h"
#include "settings/Settings.h"
#include "update/FtpClient.h"
#include "update/UpdateSource.h"
#include "update/Updater.h"

#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace vexa::cli {

using namespace vexa::update;

namespace {

// The three synopses match the combinations runUpdate accepts: --check alone for the server,
// --from DIR with or without --check, and --rollback with neither of the others.
QString updateHelp()
{
    return helpText({
        synopsis("vexa2751k update --check [--settings FILE]"),
        synopsis("vexa2751k update --rollback [--settings FILE] [--log-file FILE]"),
        synopsis("vexa2751k update --from DIR [--check] [--settings FILE] [--log-file FILE]"),
        blank(),
        row("  --check          ", QT_TRANSLATE_NOOP("vexa2751k help",
                                                     "say what the update server (or, with --from, the folder) offers that is\n"
                                                     "newer, and change nothing")),
        row("  --from DIR       ",
            QT_TRANSLATE_NOOP("vexa2751k help",
                              "take the update from DIR, a folder (a USB stick, say) holding the files the\n"
                              "server offers: version.ini, Vexa_2751K, VexaFlash, Vexa2751K.hex and their\n"
                              ".minisig signatures. Every file gets the checks of the online update (the\n"
                              "maker's signature bound to its name and version, its size, newer only).\n"
                              "A newer program is put in place as the window does when it ends; newer\n"
                              "firmware is kept in the user's data folder for 'vexa2751k flash --kept'.")),
        row("  --rollback       ",
            QT_TRANSLATE_NOOP("vexa2751k help",
                              "put the previous program (Vexa_2751K_old, checked against the signature kept\n"
                              "when it was replaced) back in place; the version left is not fetched again\n"
                              "by the automatic update. An installed package goes back with the package\n"
                              "manager instead, as the message says.")),
        row("  --settings FILE  ", QT_TRANSLATE_NOOP("vexa2751k help", "the workstation's settings file (default: the user's)")),
        row("  --log-file FILE  ", QT_TRANSLATE_NOOP("vexa2751k help", "append the update's log lines to FILE")),
        blank(),
        text(QT_TRANSLATE_NOOP("vexa2751k help",
                               "What changes (or would change) goes to standard output, one line each; a refused file is an\n"
                               "error line. Exit status: 0 done or nothing newer, 1 a file refused or a change that cannot be\n"
                               "made, 2 wrong usage.")),
    });
}

// Versions are whole numbers with the minor part in the last two digits, and the remainder is
// padded to two digits with '0'. For example, 215 gives "2.15", 203 gives "2.03" and 1005 gives
// "10.05".
QString versionText(qint32 version)
{
    return QStringLiteral("%1.%2").arg(version / 100).arg(version % 100, 2, 10, QLatin1Char('0'));
}

// The server's version.ini, fetched and verified as the window's check does.
int onlineCheck(const vexa::settings::Settings& settings)
{
    // With no server in the settings there is no configuration, so nothing is attempted and the
    // result is Failed.
    const std::optional<FtpConfig> config = vexa::update::serverConfig(settings);
    if (!config) {
        error(QStringLiteral("update: no update server is set (UpdateServerAddress in the settings)"));
        return Failed;
    }
    // The downloaded version.ini lands in this folder, which QTemporaryDir removes again when the
    // function returns by any path.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        error(QStringLiteral("update: no temporary folder: %1").arg(folder.errorString()));
        return Failed;
    }
    FtpClient client(QStringLiteral("check"));
    client.setConfig(*config);
    const QString local = folder.filePath(kDescriptorFileName);
    QEventLoop loop;
    QString failure;
    // Tells a close that follows a finished transfer apart from a close before the file arrived,
    // which is a failure.
    bool arrived = false;
    // Several signals can report one problem, for example an error followed by a close. Only the
    // first text is kept, and each call ends the loop with 1.
    auto fail = [&](const QString& text) {
        if (failure.isEmpty())
            failure = text;
        loop.exit(1);
    };
    // The status signal drives the sequence. After login the descriptor is retrieved with its
    // signature checked, bound to its own name and capped at kMaxDescriptorSize bytes. A finished
    // transfer ends the loop with 0; a timeout, or a close before arrival, ends it as a failure.
    QObject::connect(&client, &FtpClient::FtpStatus, &loop, [&](FtpClient*, StatusCode code, const QString&) {
        if (code == StatusCode::scLogin) {
            RetrieveOptions options;
            options.verifySignature = true;
            options.maxBytes = kMaxDescriptorSize;
            options.binding.file = kDescriptorFileName;
            if (!client.Retrieve(remoteUpdatePath(settings.updateSiteDirectory, kDescriptorFileName), local,
                                 ReplaceMode::rmReplace, options))
                fail(QStringLiteral("update: the server did not take the request"));
        } else if (code == StatusCode::scTransferOK) {
            arrived = true;
            loop.exit(0);
        } else if (code == StatusCode::scTimeout) {
            fail(QStringLiteral("update: the server did not answer in time"));
        } else if (code == StatusCode::scClose && !arrived) {
            fail(QStringLiteral("update: the server closed the connection"));
        }
    });
    // A nonzero code is quoted together with the server's trimmed text; with zero, only the text
    // is shown.
    QObject::connect(&client, &FtpClient::FtpError, &loop, [&](FtpClient*, int code, const QString& text) {
        fail(code ? QStringLiteral("update: the server refused (%1 %2)").arg(code).arg(text.trimmed())
                  : QStringLiteral("update: %1").arg(text));
    });
    QObject::connect(&client, &FtpClient::connectFailed, &loop, [&](FtpClient*, const QString& reason) {
        fail(QStringLiteral("update: the update server cannot be reached: %1").arg(reason));
    });
    QObject::connect(&client, &FtpClient::securityFailed, &loop, [&](FtpClient*, const QString& reason) {
        fail(QStringLiteral("update: no verified encrypted connection (TLS) to the update server: %1").arg(reason));
    });
    QObject::connect(&client, &FtpClient::signatureFailed, &loop, [&](FtpClient*, const QString&, const QString& reason) {
        fail(QStringLiteral("update: version.ini could not be verified (%1)").arg(reason));
    });
    QObject::connect(&client, &FtpClient::transferRefused, &loop, [&](FtpClient*, const QString&, const QString& reason) {
        fail(QStringLiteral("update: version.ini refused (%1)").arg(reason));
    });
    // When Login fails at once, no signal will ever end the loop, so the loop is not entered.
    if (!client.Login()) {
        error(QStringLiteral("update: the update server cannot be reached"));
        return Failed;
    }
    // Only the scTransferOK branch ends the loop with 0; every other path goes through fail and
    // exits with 1.
    const int code = loop.exec();
    // The client is released before the downloaded file is opened.
    client.dispose();
    if (code != 0 || !arrived) {
        // When no handler gave a reason, a generic text stands in, so an error line is still
        // printed.
        error(failure.isEmpty() ? QStringLiteral("update: the check did not complete") : failure);
        return Failed;
    }
    QFile file(local);
    if (!file.open(QIODevice::ReadOnly)) {
        error(QStringLiteral("update: version.ini cannot be read"));
        return Failed;
    }
    // The file is read with the same size cap as the download, and readOffer parses the bytes.
    const Offer offer = readOffer(file.read(kMaxDescriptorSize));
    const int own = vexa::session::kProgramVersion;
    // Whole versions are compared. With 215 running and 216 offered, this prints "Vexa_2751K 2.15
    // -> 2.16"; an equal or lower offer prints "is the newest".
    if (offer.program > own)
        out(QStringLiteral("Vexa_2751K %1 -> %2").arg(versionText(own), versionText(offer.program)));
    else
        out(QStringLiteral("Vexa_2751K %1 is the newest").arg(versionText(own)));
    // Any positive firmware number in the offer is printed; it is not compared with a tester,
    // because none is connected here.
    if (offer.firmware > 0)
        out(QStringLiteral("tester firmware %1 on offer").arg(offer.firmware));
    return Ok;
}

// The window's updater without a window: no server connection, no boxes, no updater start.
struct LocalUpdater {
    // The hooks stand in for the window's pieces. Log lines go to the log file only when one was
    // given, and each line is flushed at once, so the file holds every line written so far.
    LocalUpdater(const vexa::settings::Settings& settings, QFile* logFile)
    {
        UpdateHooks hooks;
        hooks.log = [logFile](const QString& line) {
            if (logFile) {
                logFile->write(line.toUtf8() + '\n');
                logFile->flush();
            }
        };
        hooks.clearLog = [] {};
        // The tester is not asked here: newer firmware is checked and kept, then written with flash --kept.
        hooks.deviceFirmwareVersion = [] { return qint32(0); };
        // The updater keeps its server firmware version in this object through this setter and the
        // getter below; fromFolder and rollback report only what FolderUpdate and RollbackRequest
        // return.
        hooks.setServerFirmwareVersion = [this](qint32 v) { firmware = v; };
        hooks.serverFirmwareVersion = [this] { return firmware; };
        // No flash tool is launched. startDetached reports false, so no other process is started
        // from here.
        hooks.launchVexaFlash = [] {};
        hooks.startDetached = [](const QString&, const QStringList&) { return false; };
        // The beep hook counts beeps. After closeDown, rollback and fromFolder take a count of
        // zero to mean the program was not put in place.
        vexa::ui::setBeepHook([this] { ++beeps; });
        // Each box the updater would show becomes a status line, and true is returned as its
        // answer without asking anyone.
        vexa::ui::setBoxHook([](const vexa::ui::BoxRequest& r) {
            status(r.text);
            return true;
        });
        // Without a server in the settings the updater makes no connection at all.
        vexa::settings::Settings local = settings;
        // Only a copy is changed; the caller's settings keep their server address.
        local.updateServerAddress.clear();
        // The updater is made last, once the global beep and box hooks already point at this
        // object.
        updater = std::make_unique<Updater>(local, std::move(hooks), vexa::session::kProgramVersion);
    }
    // The updater goes first, while the hooks that capture this object still work. The global
    // hooks are then cleared, so none is left pointing at a destroyed LocalUpdater.
    ~LocalUpdater()
    {
        updater.reset();
        vexa::ui::setBeepHook({});
        vexa::ui::setBoxHook({});
    }
    qint32 firmware = 0;
    int beeps = 0;
    std::unique_ptr<Updater> updater;
};

int rollback(const vexa::settings::Settings& settings, QFile* logFile)
{
    LocalUpdater local(settings, logFile);
    const RollbackRequest r = local.updater->requestRollback();
    // A refused rollback prints the updater's own message after the "update: " prefix.
    if (!r.ok) {
        error(QStringLiteral("update: ") + r.message);
        return Failed;
    }
    // This command's end is the program's end.
    local.updater->closeDown();
    // Zero beeps after closeDown is taken as the old program not having been restored, and the
    // result is Failed.
    if (local.beeps == 0) {
        error(QStringLiteral("update: the previous program could not be put back in %1").arg(local.updater->programFolder()));
        return Failed;
    }
    // When the request does not carry a positive version, a line without a number is printed.
    out(r.version > 0 ? QStringLiteral("Vexa_2751K %1 is back in place").arg(versionText(r.version))
                      : QStringLiteral("the previous Vexa_2751K is back in place"));
    return Ok;
}

// apply is false for --from with --check: the folder is only checked, and no file is changed.
int fromFolder(const vexa::settings::Settings& settings, const QString& folder, bool apply, QFile* logFile)
{
    LocalUpdater local(settings, logFile);
    Updater& updater = *local.updater;
    // This is a reference, not a copy, so the check below sees the beeps that closeDown adds.
    const int& beeps = local.beeps;
    FolderRequest request;
    request.apply = apply;
    // The updater is not started afterwards; the caller's process simply ends.
    request.startUpdater = false;
    const FolderUpdate u = updater.updateFromFolder(folder, request);
    // Problems become error lines and notes become status lines, before any summary is printed.
    for (const QString& problem : u.problems)
        error(QStringLiteral("update: ") + problem);
    for (const QString& note : u.notes)
        status(note);
    // "Nothing newer" is printed only when there is no change and nothing was refused or
    // unwritable, so a refusal never looks like an up-to-date folder.
    if (!u.programChange && !u.firmwareChange && !u.refused && !u.notWritable)
        out(QStringLiteral("nothing newer in %1").arg(folder));
    if (u.programChange)
        out(QStringLiteral("Vexa_2751K %1 -> %2").arg(versionText(vexa::session::kProgramVersion), versionText(u.program)));
    if (u.firmwareChange)
        out(QStringLiteral("tester firmware %1").arg(u.firmware));
    // This command's end is the program's end: the new program takes its place now. A check
    // leaves every file as it is.
    if (apply)
        updater.closeDown();
    // The hint to flash appears only when files were actually applied, not on a check.
    if (apply && u.firmwareChange)
        status(QStringLiteral("firmware %1 is kept; write it with 'vexa2751k flash --kept %1'").arg(u.firmware));
    // A program change that was applied but brought no beep is reported as Failed, even though the
    // firmware may have been kept.
    if (apply && u.programChange && beeps == 0) {
        error(QStringLiteral("update: the new program could not take the place of %1 in %2; the window's next end tries again")
                  .arg(programFileName(), updater.programFolder()));
        return Failed;
    }
    // A refused file or an unwritable target gives Failed, even when the other file went through.
    return u.refused || u.notWritable ? Failed : Ok;
}

} // namespace

int runUpdate(const QStringList& arguments)
{
    // --help anywhere on the line wins before any parsing, so a wrong combination next to it still
    // shows the help.
    if (arguments.contains(QLatin1String("--help"))) {
        printHelp(updateHelp());
        return Ok;
    }
    // --from, --settings and --log-file take a value; --check and --rollback are flags.
    const auto args = parseArgs(arguments,
                                {QStringLiteral("--from"), QStringLiteral("--settings"), QStringLiteral("--log-file")},
                                {QStringLiteral("--check"), QStringLiteral("--rollback")}, QStringLiteral("update"));
    if (!args)
        return Usage;
    const bool check = args->flags.contains(QStringLiteral("--check"));
    const bool from = args->values.contains(QStringLiteral("--from"));
    const bool back = args->flags.contains(QStringLiteral("--rollback"));
    // Stray words, no mode at all, or --rollback combined with either other mode count as wrong
    // usage. For example, "--check --from D" is accepted as a folder check, while "--rollback
    // --check" gives Usage.
    if (!args->plain.isEmpty() || (!check && !from && !back) || (back && (check || from))) {
        error(QStringLiteral("update: give --check, --from DIR or --rollback (try 'vexa2751k update --help')"));
        return Usage;
    }
    const QString settingsPath = args->values.value(QStringLiteral("--settings"));
    // A settings file is vetted before it is loaded, and a refusal counts as wrong usage, not as a
    // failure.
    if (!settingsPath.isEmpty()) {
        if (const QString refusal = vexa::settings::refuseSettingsFile(settingsPath); !refusal.isEmpty()) {
            error(refusal);
            return Usage;
        }
    }
    const vexa::settings::Settings settings = vexa::settings::loadStartupSettings(settingsPath, nullptr, false);
    // Without a public key nothing can be verified, so every mode, rollback included, stops here
    // with Failed.
    if (settings.updatePublicKey.trimmed().isEmpty()) {
        error(QStringLiteral("update: no update key is set (UpdatePublicKey in the settings): nothing can be checked"));
        return Failed;
    }
    std::unique_ptr<QFile> logFile;
    // The log file is opened for appending; failing to open it gives Failed, not Usage. Only
    // rollback and fromFolder write to it.
    if (args->values.contains(QStringLiteral("--log-file"))) {
        logFile = std::make_unique<QFile>(args->values.value(QStringLiteral("--log-file")));
        if (!logFile->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
            error(QStringLiteral("cannot open the log file %1: %2").arg(logFile->fileName(), logFile->errorString()));
            return Failed;
        }
    }
    // --rollback is handled first. Without --from, only --check can remain, so the server is
    // asked. Otherwise the folder is used, and files are applied unless --check was also given.
    if (back)
        return rollback(settings, logFile.get());
    if (!from)
        return onlineCheck(settings);
    return fromFolder(settings, args->values.value(QStringLiteral("--from")), !check, logFile.get());
}

} // namespace vexa::cli
