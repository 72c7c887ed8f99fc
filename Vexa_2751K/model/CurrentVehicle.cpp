/*
 * Keeps the vehicle under test and the engine data its verdicts need, sending every history read
 * to the StoreWorker and taking the answers back on this thread. setVehicle and choose both lead
 * into apply, which trims the texts, ignores unchanged input and starts an engine load when the
 * engine code differs from the one loaded. loadEngine and findMatches each ask the worker on their
 * own lane, and their answer handlers drop stale replies by checking the engine code or a question
 * counter. judge tells through FINAL whether the loaded engine data belongs to the current code.
 */
#include "CurrentVehicle.h"

#include "StoreWorker.h"

#include "readings/TestKind.h"

namespace vexa::model {

using namespace vexa::history;
namespace m = vexa::measurements;

CurrentVehicle::CurrentVehicle(StoreWorker* worker, QObject* parent) : QObject(parent), m_worker(worker) {}

// The vehicle is compared with a default-constructed one, so any field differing from its default
// makes it count as set.
bool CurrentVehicle::isSet() const { return m_vehicle != Vehicle{}; }

void CurrentVehicle::setVehicle(Vehicle vehicle, std::optional<qint64> lastMileage)
{
    // The same plate is the same record; another plate is another vehicle.
    const bool samePlate = !vehicle.plate.trimmed().isEmpty() && matchKey(vehicle.plate) == matchKey(m_vehicle.plate);
    // A blank plate never keeps the record, so details typed without a plate start a new vehicle
    // with id 0; otherwise the id stays only when both plates give the same matchKey.
    apply(std::move(vehicle), lastMileage, samePlate ? m_vehicleId : 0);
}

// The chosen record's id is taken as it is, whatever the current plate.
void CurrentVehicle::choose(const VehicleChoice& choice) { apply(choice.vehicle, choice.lastMileage, choice.vehicleId); }

void CurrentVehicle::apply(Vehicle vehicle, std::optional<qint64> lastMileage, qint64 vehicleId)
{
    // Trimmed before limitedVehicle and before the comparison below, so "AB 12 " equals a stored
    // "AB 12" and raises no changed().
    for (QString* text : {&vehicle.plate, &vehicle.vin, &vehicle.makeModel, &vehicle.customer, &vehicle.engineCode,
                          &vehicle.contact})
        *text = text->trimmed();
    vehicle = limitedVehicle(std::move(vehicle));
    // Nothing differs in vehicle, mileage or id: no signal and no engine reload.
    if (vehicle == m_vehicle && lastMileage == m_lastMileage && vehicleId == m_vehicleId)
        return;
    m_vehicle = std::move(vehicle);
    m_lastMileage = lastMileage;
    m_vehicleId = vehicleId;
    // A new plate with the same normalised engine code keeps the limits already loaded.
    if (!engineLoaded())
        loadEngine();
    // With no worker or an empty code, engineReady() has already been emitted synchronously,
    // before this.
    emit changed();
}

// An empty vehicle has a blank plate, so the id becomes 0 and the last mileage is dropped.
void CurrentVehicle::clear() { setVehicle({}); }

void CurrentVehicle::stamp(KeptTest& test) const
{
    // Without a vehicle, the test keeps whatever vehicle and id it already had.
    if (!isSet())
        return;
    test.vehicle = m_vehicle;
    test.vehicleId = m_vehicleId;
}

QString CurrentVehicle::normalisedCode() const { return m::normaliseEngineCode(m_vehicle.engineCode); }

TestDiagnosis CurrentVehicle::judge(const KeptTest& test, int warnPercent, bool* final) const
{
    *final = engineLoaded();
    // While the load is pending (FINAL false) or there is no code, the verdict uses the defaults.
    if (!*final || normalisedCode().isEmpty())
        return diagnose(test, warnPercent, nullptr, nullptr);
    // Limits and reference are passed independently: a kind with no stored reference still gets
    // the limits.
    const auto ref = m_references.find(test.kind);
    return diagnose(test, warnPercent, m_limits ? &*m_limits : nullptr,
                    ref != m_references.end() ? &ref->second : nullptr);
}

void CurrentVehicle::loadEngine()
{
    const QString code = normalisedCode();
    // Without a worker or a code, the empty state counts as loaded at once: m_engineFor takes the
    // code, so engineLoaded() is true.
    if (!m_worker || code.isEmpty()) {
        m_engineFor = code;
        m_limits.reset();
        m_references.clear();
        emit engineReady();
        return;
    }
    struct Engine {
        std::optional<m::EngineLimits> limits;
        std::map<TestKind, KeptTest> references;
    };
    m_worker->ask<Engine>(
        [code](HistoryStore& store) {
            Engine e;
            if (!store.isOpen())
                return e; // the defaults: no history to ask
            e.limits = store.engineLimits(code);
            for (const m::TestInfo& info : m::testCatalogue()) {
                // Compression tests get no reference curve; only the other kinds are asked for.
                if (info.compression)
                    continue;
                if (std::optional<KeptTest> r = store.reference(info.kind, code))
                    e.references.emplace(info.kind, std::move(*r));
            }
            return e;
        },
        [this, code](Engine e) {
            // A newer load for the current code was posted on the same "engine" lane, which drops
            // a still-waiting older one.
            if (code != normalisedCode())
                return; // the engine code changed meanwhile; its own answer follows
            m_engineFor = code;
            m_limits = std::move(e.limits);
            m_references = std::move(e.references);
            emit engineReady();
        },
        QStringLiteral("engine"));
}

void CurrentVehicle::findMatches(const QString& typed, int limit)
{
    // Every call, a blank one included, raises the counter, so any answer already on its way is
    // ignored.
    const quint64 question = ++m_question;
    const QString text = typed.trimmed();
    // The empty answer is given at once, and m_matchesFor keeps the untrimmed text as typed.
    if (!m_worker || text.isEmpty()) {
        m_matches.clear();
        m_matchesFor = typed;
        emit matchesFound();
        return;
    }
    m_worker->ask<QList<VehicleChoice>>(
        [text, limit](HistoryStore& store) {
            QList<VehicleChoice> found;
            if (!store.isOpen())
                return found;
            for (const VehicleMatch& m : store.vehicleMatches(text, limit)) {
                VehicleChoice c;
                c.vehicleId = m.vehicle.id;
                c.vehicle.plate = m.vehicle.plate;
                c.vehicle.vin = m.vehicle.vin;
                c.vehicle.makeModel = m.vehicle.makeModel;
                c.vehicle.engineCode = m.vehicle.engineCode;
                c.vehicle.customer = m.vehicle.customer;
                c.vehicle.contact = m.vehicle.contact;
                // The notes are this visit's own, written afresh.
                c.lastMileage = m.lastMileage;
                c.lastVisitUtc = m.lastVisitUtc;
                found << c;
            }
            return found;
        },
        [this, question, typed](QList<VehicleChoice> found) {
            // E.g. typing "AB" then "ABC" asks questions 1 and 2; an answer to 1 arriving after 2
            // was asked is dropped.
            if (question != m_question)
                return; // a newer question is on its way
            m_matches = std::move(found);
            m_matchesFor = typed;
            emit matchesFound();
        },
        QStringLiteral("matches"));
}

} // namespace vexa::model
