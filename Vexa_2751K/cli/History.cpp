#include "History.h"

#include "Cli.h"
#include "TesterRun.h"

#include "history/HistoryStore.h"
#include "settings/Settings.h"

#include <QFileInfo>


namespace vexa::cli {

using namespace vexa::history;

bool keepInHistory(const Reading& reading)
{
    const vexa::settings::Settings settings = vexa::settings::loadStartupSettings({}, nullptr, false);
    const StoreLocation location = StoreLocation::fromSetting(settings.historyDatabase);
    // Only into a history that exists or is configured: the window makes the default one; a
    // script run on a machine without either must not leave customers' data in a new file.
    if (settings.historyDatabase.trimmed().isEmpty() && !QFileInfo::exists(location.file))
        return true;
    const KeptTest test = keptReading(reading.kind, reading.values, reading.firmware, vexa::session::kProgramVersion);

    // Several PCs finishing a reading at once meet on the schema and its locks: such passing
    // faults are tried again before the reading counts as not kept.
    HistoryStore store(location);
    StoreError failure;
    if (const std::optional<qint64> id = keepWithRetries(store, test, &failure)) {
        status(QStringLiteral("Kept in the test history as test %1.").arg(*id));
        return true;
    }
    // The results are out, but a reading that was meant to be kept and was not is a failure.
    error(QStringLiteral("the reading could not be kept in the test history (%1): %2 (%3)")
              .arg(location.describe(), failure.message, failure.detail.simplified()));
    return false;
}

} // namespace vexa::cli
