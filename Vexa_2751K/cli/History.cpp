#include "History.h"

#include <QCoreApplication>
#include "Cli.h"
#include "TesterRun.h"

#include "settings/Settings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

namespace vexa::cli {

using namespace vexa::history;

CliHistory::CliHistory()
{
    const vexa::settings::Settings settings = vexa::settings::loadStartupSettings({}, nullptr, false);
    m_warnPercent = settings.compressionWarnPercent;
    m_location = StoreLocation::fromSetting(settings.historyDatabase);
    if (settings.historyDatabase.trimmed().isEmpty() && !QFileInfo::exists(m_location.file))
        return;
    m_wanted = true;
    m_store = std::make_unique<HistoryStore>(m_location);
    m_failure = m_store->open();
    if (!m_failure && m_store->readOnly())
        m_failure = m_store->readOnlyReason();
    // A history that only reads still gives its limits and references.
    m_usable = m_store->isOpen();
}

CliHistory::~CliHistory() = default;

TestDiagnosis CliHistory::judge(const Reading& reading, const QString& engineCode) const
{
    KeptTest test = keptReading(reading.kind, reading.values, reading.firmware, vexa::session::kProgramVersion);
    test.vehicle.engineCode = engineCode;
    const TestDiagnosis d = diagnose(store(), test, m_warnPercent);
    const QString code = vexa::measurements::normaliseEngineCode(engineCode);
    if (!code.isEmpty() && !(store() && store()->engineLimits(code)) && !d.reference)
        status(QCoreApplication::translate("vexa2751k", "The history holds no limits for engine %1: the default "
                                                        "limits apply.")
                   .arg(code));
    return d;
}

bool CliHistory::keep(const Reading& reading, const TestDiagnosis& diagnosis, const Vehicle& vehicle)
{
    if (!m_wanted)
        return true;
    KeptTest test = keptReading(reading.kind, reading.values, reading.firmware, vexa::session::kProgramVersion);
    test.vehicle = vehicle;
    test.verdict = diagnosis.verdict;
    // Several PCs finishing a reading at once meet on the schema and its locks: such passing
    // faults (the opening's included) are tried again before the reading counts as not kept.
    StoreError failure = m_failure;
    if (!failure || failure.passing) {
        if (const std::optional<qint64> id = keepWithRetries(*m_store, test, &failure)) {
            status(QCoreApplication::translate("vexa2751k", "Kept in the test history as test %1.").arg(*id));
            return true;
        }
    }
    // The results are out, but a reading that was meant to be kept and was not is a failure.
    error(QCoreApplication::translate("vexa2751k", "the reading could not be kept in the test history (%1): %2 (%3)")
              .arg(m_store->location().describe(), failure.message, failure.detail.simplified()));
    return false;
}

bool vehicleFromArgs(const Args& args, const QString& command, Vehicle* vehicle)
{
    const auto usage = [&](const QString& text) {
        error(QCoreApplication::translate("vexa2751k", "%1: %2 (try 'vexa2751k %1 --help')").arg(command, text));
        return false;
    };
    const std::pair<const char*, QString Vehicle::*> texts[] = {
        {"--plate", &Vehicle::plate}, {"--vin", &Vehicle::vin}, {"--customer", &Vehicle::customer}};
    for (const auto& [option, field] : texts) {
        const QString value = args.values.value(QLatin1String(option)).trimmed();
        // Cut silently, a longer text would be kept as something the user did not give.
        if (value.size() > kFieldLimit)
            return usage(QCoreApplication::translate("vexa2751k", "%1 is longer than %2 characters").arg(QLatin1String(option)).arg(kFieldLimit));
        if (args.values.contains(QLatin1String(option)) && value.isEmpty())
            return usage(QCoreApplication::translate("vexa2751k", "%1 is empty").arg(QLatin1String(option)));
        vehicle->*field = value;
    }
    if (args.values.contains(QStringLiteral("--mileage"))) {
        const QString text = args.values.value(QStringLiteral("--mileage")).trimmed();
        bool ok = false;
        const qint64 km = text.toLongLong(&ok);
        // Digits only: "12.5", "+3" and "1e5" are not what a dashboard shows.
        static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
        if (!ok || !digits.match(text).hasMatch() || km > kMostMileage)
            return usage(QCoreApplication::translate("vexa2751k", "--mileage takes whole kilometres from 0 to %1, not '%2'")
                             .arg(kMostMileage)
                             .arg(text));
        vehicle->mileage = km;
    }
    return true;
}

} // namespace vexa::cli
