#pragma once

// What the workstation is, without its window: the settings (read once), the tester link and the
// session over it, the test history and the online update. The window shows it and forwards the
// user's actions; the session's host (the window) hears what the tester did.

#include "link/TesterLink.h"
#include "session/TesterSession.h"
#include "settings/Settings.h"
#include "update/Updater.h"

#include <QObject>
#include <QString>

#include <memory>

namespace vexa::history {
class HistoryKeeper;
}

namespace vexa::model {

class CurrentVehicle;
class StoreWorker;

struct ModelOptions {
    QString settingsFile;                        // --settings: INI file instead of the user's one
    std::unique_ptr<vexa::hid::Backend> backend; // null: chosen from the environment
    // The program itself: it may leave a settings file for the user to fill in and keeps the
    // history in the user's data folder when the settings name none. Other hosts (the test
    // programs) touch neither.
    bool isProgram = false;
};

class WorkstationModel : public QObject {
    Q_OBJECT
public:
    // The session reports to `host`; the history keeper starts at once, the updater with startUpdater.
    WorkstationModel(ModelOptions options, vexa::session::SessionHost& host, QObject* parent = nullptr);
    ~WorkstationModel() override;

    const vexa::settings::Settings& settings() const { return m_settings; }
    // The file the settings came from and are saved to.
    const QString& settingsPath() const { return m_settingsPath; }
    // Settings the user changed in the window (already saved): what is read each time (the
    // workshop's details, the report layout, the compression warning) follows at once; the
    // connections made at start (update server, history database) keep theirs until the next start.
    void replaceSettings(const vexa::settings::Settings& settings);
    // What reading the settings gave: lines for the log, and a message for the user (empty: none).
    const vexa::settings::SettingsReport& settingsReport() const { return m_settingsReport; }

    vexa::link::TesterLink& link() { return *m_link; }
    vexa::session::TesterSession& session() { return *m_session; }
    const vexa::session::TesterSession& session() const { return *m_session; }
    bool testerHeld() const { return m_session->testerHeld(); }

    // Null when there is no history (a test host whose settings name none).
    vexa::history::HistoryKeeper* historyKeeper() const { return m_historyKeeper; }
    // The vehicle being tested now; its look-ups go to the history on a thread of their own.
    CurrentVehicle& currentVehicle() const { return *m_currentVehicle; }
    // That thread (null without a history).
    StoreWorker* historyReader() const { return m_historyReader; }

    // The updater, once the window can answer its hooks; the firmware versions it compares are
    // the session's. Null before.
    // The word of the language the workstation speaks (the Language setting, else the desktop's),
    // handed to the updater as its first argument.
    QString updaterLanguage() const;
    void startUpdater(vexa::update::UpdateHooks hooks, int programVersion);
    vexa::update::Updater* updater() const { return m_updater; }
    // The firmware download starts at most once per run; false when it had already started.
    bool startFirmwareUpdate();
    bool firmwareUpdateStarted() const { return m_firmwareUpdateStarted; }

private:
    vexa::settings::SettingsReport m_settingsReport;
    QString m_settingsPath; // before m_settings: filled while it is read
    vexa::settings::Settings m_settings;
    vexa::link::TesterLink* m_link;
    std::unique_ptr<vexa::session::TesterSession> m_session;
    vexa::history::HistoryKeeper* m_historyKeeper = nullptr;
    StoreWorker* m_historyReader = nullptr;
    CurrentVehicle* m_currentVehicle = nullptr;
    vexa::update::Updater* m_updater = nullptr;
    bool m_firmwareUpdateStarted = false;
};

} // namespace vexa::model
