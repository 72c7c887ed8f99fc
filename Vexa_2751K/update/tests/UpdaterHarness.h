/*
 * Records what the window would do around a real Updater. The constructor fills an UpdateHooks set
 * whose callbacks append log lines, return the device and server firmware versions, and record
 * detached starts instead of running anything. Box and beep requests reach the harness through
 * process-wide hooks, so only the harness made last receives them. The destructor clears those
 * hooks after the updater is gone. runCheck and settle count a check as finished once all three
 * FTP clients are disconnected.
 */
#pragma once

// The window's part of the update, recorded, around a real Updater.
#include "boxes/Boxes.h"
#include "testsupport/TestSupport.h"
#include "update/Updater.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace vexa::test {

using namespace vexa::update;

// The window's part, recorded. The boxes and beeps of the run go to the harness made last.
struct Harness {
    // deviceVersion is what the firmware hook reports for the tester. The tests pass 12 when a
    // server image of 13 must count as newer. An empty folderWritable or updaterLanguage leaves
    // the hooks' own defaults, which the tests see as the language "English".
    explicit Harness(const vexa::settings::Settings& settings, qint32 deviceVersion = 9999,
                     std::function<bool(const QString&)> folderWritable = {}, QString updaterLanguage = {})
        : device(deviceVersion)
    {
        UpdateHooks h;
        h.log = [this](const QString& line) { log << line; };
        h.clearLog = [this] { log.clear(); ++clears; };
        h.deviceFirmwareVersion = [this] { return device; };
        h.serverFirmwareVersion = [this] { return serverFirmware; };
        h.setServerFirmwareVersion = [this](qint32 v) { serverFirmware = v; };
        h.launchVexaFlash = [this] {
            // The flag lets the firmware download start at most once per harness. A test can set
            // it beforehand to act as the window's flag after the tester's own request.
            if (firmwareStarted)
                return;
            updater->startFirmwareDownload();
            firmwareStarted = true;
        };
        vexa::ui::setBoxHook([this](const vexa::ui::BoxRequest& r) {
            // Program dialogs go to messages, every other box to boxes and onInformation. Each
            // request is answered true.
            if (r.programDialog) {
                messages << r.text;
                return true;
            }
            boxes << r.text;
            if (onInformation)
                onInformation(r.text);
            return true;
        });
        h.folderWritable = std::move(folderWritable);
        if (!updaterLanguage.isEmpty())
            h.updaterLanguage = std::move(updaterLanguage);
        // Nothing is started: program and arguments are stored as one list, e.g. {path,
        // "English"}.
        h.startDetached = [this](const QString& program, const QStringList& args) {
            started << (QStringList{program} + args);
            return true;
        };
        vexa::ui::setBeepHook([this] { ++beeps; });
        // 102 is the running version in these tests: a descriptor announcing 102 brings no program
        // download, and 103 brings one.
        updater = std::make_unique<Updater>(settings, std::move(h), 102);
    }
    ~Harness()
    {
        // The updater is reset before the hooks are cleared, so anything it shows while being
        // destroyed still lands in this harness.
        updater.reset();
        vexa::ui::setBoxHook({});
        vexa::ui::setBeepHook({});
    }
    bool allClosed() const
    {
        return !updater->FtpClient1->Connected() && !updater->FtpClientUpdater->Connected() &&
               !updater->FtpClientFirmware->Connected();
    }
    bool logged(const QString& line) const { return log.contains(line); }
    // The log without the byte counts.
    QStringList lines() const
    {
        QStringList out;
        // Byte-count progress lines are dropped so that exact log sequences can be compared
        // whatever the transfer chunking.
        for (const QString& l : log)
            if (!l.endsWith(QStringLiteral(" bytes Transferred")))
                out << l;
        return out;
    }
    // Runs a check to its end: every client closed and nothing queued.
    bool runCheck(int timeoutMs = 20000)
    {
        updater->startCheck();
        return settle(timeoutMs);
    }
    bool settle(int timeoutMs = 20000)
    {
        // After the wait, queued events get 100 ms to run. A client that connects again in that
        // time, such as the updater download that follows the check, makes this false.
        const bool ok = waitUntil([this] { return allClosed(); }, timeoutMs);
        vexa::test::spin(100);
        return ok && allClosed();
    }

    QStringList log;
    QStringList boxes;
    QStringList messages;
    QList<QStringList> started;
    // Number of clearLog calls.
    int clears = 0;
    int beeps = 0;
    qint32 device;
    // Last value stored by setServerFirmwareVersion; 0 until a descriptor is read.
    qint32 serverFirmware = 0;
    bool firmwareStarted = false;
    std::function<void(const QString&)> onInformation;
    std::unique_ptr<Updater> updater;
};

} // namespace vexa::test
