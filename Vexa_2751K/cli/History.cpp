#include "History.h"

#include "Cli.h"
#include "TesterRun.h"

#include "history/HistoryStore.h"
#include "settings/Settings.h"

#include <QFileInfo>

#include <cmath>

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
    const std::optional<TestKind> kind = kindFromItem(reading.item);
    if (!kind)
        return;

    KeptTest test;
    test.kind = *kind;
    test.takenUtc = QDateTime::currentDateTimeUtc();
    test.firmwareVersion = reading.firmware;
    test.programVersion = vexa::session::kProgramVersion;
    if (isCompression(*kind)) {
        // The values are the tester's tenths divided by ten: back to the integers it sent.
        for (size_t n = 0; n < test.cylinderTenths.size() && n < reading.values.size(); ++n)
            test.cylinderTenths[n] = qint32(std::lround(reading.values[n] * 10));
    } else {
        const double scale = sampleScale(*kind) < 1 ? 10.0 : 1.0;
        test.samples.reserve(qsizetype(reading.values.size()));
        for (double v : reading.values)
            test.samples.append(qint32(std::lround(v * scale)));
    }

    HistoryStore store(location);
    StoreError failure = store.open();
    if (!failure && store.readOnly())
        failure = store.readOnlyReason();
    if (!failure) {
        if (const std::optional<qint64> id = store.keep(test, &failure)) {
            status(QStringLiteral("Kept in the test history as test %1.").arg(*id));
            return;
        }
    }
    // The reading itself succeeded: say why it was not kept, but do not fail the command.
    error(QStringLiteral("warning: the reading could not be kept in the test history (%1): %2 (%3)")
                .arg(location.describe(), failure.message, failure.detail));
}

} // namespace vexa::cli
