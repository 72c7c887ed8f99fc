/*
 * Builds the workstation's parts in member order: the settings are read first, filling the path
 * and report declared before them, then the link, then the session over it. The history keeper and
 * its reading thread exist only when the settings name a database or the host is the program
 * itself. CurrentVehicle is always made, with a null worker when there is no history. The updater
 * comes later from startUpdater, whose hooks call back into the session and the link.
 */
#include "WorkstationModel.h"

#include "i18n/Language.h"

#include <QProcessEnvironment>

#include "CurrentVehicle.h"
#include "StoreWorker.h"
#include "history/HistoryKeeper.h"

namespace vexa::model {

WorkstationModel::WorkstationModel(ModelOptions options, vexa::session::SessionHost& host, QObject* parent)
    : QObject(parent),
      m_settings(vexa::settings::loadStartupSettings(options.settingsFile, &m_settingsPath, options.isProgram,
                                                     &m_settingsReport)),
      m_link(new vexa::link::TesterLink(vexa::link::Mode::Normal, std::move(options.backend), this)),
      m_session(std::make_unique<vexa::session::TesterSession>(host, m_link))
{
    // A test host whose settings name no database gets no history at all.
    if (!m_settings.historyDatabase.isEmpty() || options.isProgram)
        m_historyKeeper = new vexa::history::HistoryKeeper(
            vexa::history::StoreLocation::fromSetting(m_settings.historyDatabase), this);
    if (m_historyKeeper) {
        m_historyKeeper->setCompressionWarnPercent(m_settings.compressionWarnPercent);
        // The reader opens the keeper's own location, so reads and writes reach the same database.
        m_historyReader = new StoreWorker(m_historyKeeper->location(), this);
    }
    // With no history the reader is null and CurrentVehicle looks nothing up.
    m_currentVehicle = new CurrentVehicle(m_historyReader, this);
}

void WorkstationModel::replaceSettings(const vexa::settings::Settings& settings)
{
    m_settings = settings;
    // Only the compression warning follows the new settings; the database location stays as set at
    // start.
    if (m_historyKeeper)
        m_historyKeeper->setCompressionWarnPercent(m_settings.compressionWarnPercent);
}

WorkstationModel::~WorkstationModel()
{
    // The session writes through the link: it goes first.
    m_session.reset();
}

QString WorkstationModel::updaterLanguage() const
{
    return vexa::i18n::languageWord(
        vexa::i18n::chosenLanguageIndex(m_settings.language, QProcessEnvironment::systemEnvironment()));
}

void WorkstationModel::startUpdater(vexa::update::UpdateHooks hooks, int programVersion)
{
    // These hooks capture this and reach m_session each time they are called.
    hooks.deviceFirmwareVersion = [this] { return m_session->deviceFirmwareVersion(); };
    hooks.serverFirmwareVersion = [this] { return m_session->serverFirmwareVersion(); };
    hooks.setServerFirmwareVersion = [this](qint32 v) { m_session->setServerFirmwareVersion(v); };
    hooks.updaterLanguage = updaterLanguage();
    // The EEPROM's copy before a firmware update: only from a tester with its program that is
    // not busy with a reading.
    hooks.canDumpEeprom = [this] { return m_link->device() != nullptr && m_session->idle(); };
    hooks.dumpEeprom = [this](std::function<void(std::optional<QStringList>)> done) {
        m_session->readEepromThen(std::move(done));
    };
    m_updater = new vexa::update::Updater(m_settings, std::move(hooks), programVersion, this);
}

bool WorkstationModel::startFirmwareUpdate()
{
    // m_updater is used as it is, so startUpdater must come first; a second call returns false
    // without asking again.
    if (m_firmwareUpdateStarted)
        return false;
    m_updater->startFirmwareDownload();
    m_firmwareUpdateStarted = true;
    return true;
}

} // namespace vexa::model
