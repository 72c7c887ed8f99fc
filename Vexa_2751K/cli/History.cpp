#include "History.h"

#include <QCoreApplication>
#include "Cli.h"
#include "TesterRun.h"

#include "history/HistoryStore.h"
#include "settings/Settings.h"

#include <QFileInfo>


namespace vexa::cli {

using namespace vexa::history;

void keepInHistory(const Reading& reading)
{
    const vexa::settings::Settings settings = vexa::settings::loadStartupSettings({}, nullptr, false);
    const StoreLocation location = StoreLocation::fromSetting(settings.historyDatabase);
    // Only into a history that exists or is configured: the window makes the default one; a
    // script run on a machine without either must not leave customers' data in a new file.
    if (settings.historyDatabase.trimmed().isEmpty() && !QFileInfo::exists(location.file))
        return;
    const KeptTest test = keptReading(reading.kind, reading.values, reading.firmware, vexa::session::kProgramVersion);

    HistoryStore store(location);
    StoreError failure = store.open();
    if (!failure && store.readOnly())
        failure = store.readOnlyReason();
    if (!failure) {
        if (const std::optional<qint64> id = store.keep(test, &failure)) {
            status(QCoreApplication::translate("vexa2751k", "Kept in the test history as test %1.").arg(*id));
            return;
        }
    }
    // The reading itself succeeded: say why it was not kept, but do not fail the command.
    error(QCoreApplication::translate("vexa2751k", "warning: the reading could not be kept in the test history (%1): %2 (%3)")
                .arg(location.describe(), failure.message, failure.detail));
}

} // namespace vexa::cli
