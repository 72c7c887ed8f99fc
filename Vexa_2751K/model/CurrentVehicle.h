#pragma once

// The vehicle the workshop is testing now. Every reading completed while one is set is kept with
// it; with none, readings are kept without a vehicle. Known vehicles are looked up as the plate is
// typed, and the engine's limits and reference curves of its engine code are loaded for the
// verdicts, both on the history's reading thread: the window never waits for the database.

#include "history/HistoryDiagnosis.h"
#include "history/KeptTest.h"

#include <QDateTime>
#include <QList>
#include <QObject>

#include <map>
#include <optional>

namespace vexa::model {

class StoreWorker;

// A known vehicle offered while the plate is typed, with its details as of its last visit.
struct VehicleChoice {
    qint64 vehicleId = 0;                // its record in the history
    vexa::history::Vehicle vehicle;      // the details to go on with; the mileage is left for this visit
    std::optional<qint64> lastMileage;   // at its last visit
    QDateTime lastVisitUtc;              // invalid: none kept yet
};

class CurrentVehicle : public QObject {
    Q_OBJECT
public:
    // WORKER: where the history is read (null: no history; nothing is looked up).
    explicit CurrentVehicle(StoreWorker* worker, QObject* parent = nullptr);

    // True once any detail is given: readings are kept with it.
    bool isSet() const;
    const vexa::history::Vehicle& vehicle() const { return m_vehicle; }
    // The mileage of its last visit, when it was chosen from the known ones.
    std::optional<qint64> lastMileage() const { return m_lastMileage; }
    // Its record in the history when it was chosen from the known ones (0: none yet).
    qint64 vehicleId() const { return m_vehicleId; }
    // Texts are trimmed and cut to their limits. The record chosen before stays while the plate
    // is the same; another plate is another vehicle.
    void setVehicle(vexa::history::Vehicle vehicle, std::optional<qint64> lastMileage = std::nullopt);
    void choose(const VehicleChoice& choice);
    // A new vehicle: nothing set.
    void clear();

    // Known vehicles for TYPED (a part of a plate, VIN or customer name; case, spaces, dashes and
    // accents do not matter), newest visit first, at most LIMIT; matchesFound() when they are
    // there. Only the answer to the latest question is given.
    void findMatches(const QString& typed, int limit = 12);
    const QList<VehicleChoice>& matches() const { return m_matches; }
    QString matchesFor() const { return m_matchesFor; }

    // The reading stamped with the vehicle (nothing changes without one).
    void stamp(vexa::history::KeptTest& test) const;
    // The reading judged with the limits and the reference of the vehicle's engine code (the
    // defaults without one). FINAL is false while they are still being loaded: the verdict is
    // the defaults', and the history judges the reading again when it keeps it.
    vexa::history::TestDiagnosis judge(const vexa::history::KeptTest& test, int warnPercent, bool* final) const;
    bool engineLoaded() const { return m_engineFor == normalisedCode(); }
    // Reads the engine's limits and references again (the history may hold newer ones).
    void refreshEngine() { loadEngine(); }

signals:
    void changed();
    void matchesFound();
    void engineReady();

private:
    QString normalisedCode() const;
    void apply(vexa::history::Vehicle vehicle, std::optional<qint64> lastMileage, qint64 vehicleId);
    void loadEngine();

    StoreWorker* m_worker;
    vexa::history::Vehicle m_vehicle;
    std::optional<qint64> m_lastMileage;
    qint64 m_vehicleId = 0;
    QList<VehicleChoice> m_matches;
    QString m_matchesFor;
    quint64 m_question = 0; // the latest lookup asked

    // The engine code's limits and references, as loaded for m_engineFor.
    QString m_engineFor;
    std::optional<vexa::measurements::EngineLimits> m_limits;
    std::map<vexa::history::TestKind, vexa::history::KeptTest> m_references;
};

} // namespace vexa::model
