#pragma once

#include "history/HistoryDiagnosis.h"
#include "history/HistoryStore.h"

#include <QString>

#include <memory>

namespace vexa::cli {

struct Reading;

// The test history as the command line uses it: only one that exists or is configured (the window
// makes the default one; a script run on a machine without either must not leave customers' data
// in a new file). Opened once, before the reading is judged, so its engine limits and references
// apply; a history that cannot be opened is told when the reading would have been kept.
class CliHistory {
public:
    CliHistory();
    ~CliHistory();

    // The store, or null when there is none or it did not open.
    vexa::history::HistoryStore* store() const { return m_usable ? m_store.get() : nullptr; }
    int warnPercent() const { return m_warnPercent; }

    // The reading with its measures and verdict: ENGINECODE's limits and reference from the
    // history when it holds them, the defaults otherwise.
    vexa::history::TestDiagnosis judge(const Reading& reading, const QString& engineCode) const;
    // The location in use, and whether there is one at all (a file that exists, or a setting).
    const vexa::history::StoreLocation& location() const { return m_location; }
    bool wanted() const { return m_wanted; }
    // Why the store is not usable (empty when it is).
    const vexa::history::StoreError& failure() const { return m_failure; }

    // The one place where a finished reading of the command line goes into the test history,
    // with the verdict made for it and the vehicle it was read on (its engine code the one it was
    // judged for). False, after one error line, when a history was there to keep it and it was not kept.
    bool keep(const Reading& reading, const vexa::history::TestDiagnosis& diagnosis,
              const vexa::history::Vehicle& vehicle);

private:
    vexa::history::StoreLocation m_location;
    std::unique_ptr<vexa::history::HistoryStore> m_store;
    vexa::history::StoreError m_failure;
    bool m_wanted = false;
    bool m_usable = false;
    int m_warnPercent = 75;
};

struct Args;

// --plate, --vin, --customer and --mileage of ARGS, checked as the history keeps them: false
// after one usage error line when one is not (COMMAND names the command in it).
bool vehicleFromArgs(const Args& args, const QString& command, vexa::history::Vehicle* vehicle);
inline constexpr qint64 kMostMileage = 9999999; // km, as the history window takes it

} // namespace vexa::cli
