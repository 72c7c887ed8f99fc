/*
 * Writes SQLite history files by hand, without HistoryStore, so tests can load rows that the
 * program's own writes would never make. CraftedRow describes one row of tests and its optional
 * row of curves. goodCurve gives a sound curve to start from, and damagedRows derives rows that
 * each break one value. craftHistory creates the schema, stamped with the store's schema version,
 * and inserts the rows with ids 1, 2, 3 in order. It returns an empty string on success; otherwise
 * it returns the failing statement or row name with the SQL error.
 */
#pragma once

// Histories as damage or another program may leave them: the history's tables and columns but
// without types or constraints, so that any value at all can stand in any column, and a table
// of such rows, each a value no reading can have.

#include "history/CurveCodec.h"
#include "history/HistoryStore.h"

#include <QAtomicInteger>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <optional>

namespace vexa::history::test {

// The defaults make a sound petrol compression test. Each damaged row changes one field from here.
struct CraftedRow {
    const char* name = "";
    // A QVariant, so the column can get a number, a text or NULL in place of a kind's stored name.
    QVariant kind = QStringLiteral("petrol"); // an invalid QVariant stores NULL
    QVariant takenMs = QVariant(qint64(1'700'000'000'000));
    QVariantList cylinders = {120, 118, 121, 119, 122, 120};
    QVariant sampleCount = 0;
    QVariant peak = 0;
    std::optional<QByteArray> curve; // nothing: no row in curves
    QString plate = QStringLiteral("AB-123-CD");
    QString notes;
    bool seenInList = true; // the list already knows it is damaged (else only opening it tells)
};

// The count, peak and bytes agree: 3 samples, peak 1500 = max of {1000, 1500, 1200}. The cylinders
// are zero because a curve has none.
inline CraftedRow goodCurve(qint64 takenMs)
{
    CraftedRow r;
    r.name = "sound curve";
    r.kind = QStringLiteral("hp");
    r.takenMs = takenMs;
    r.cylinders = {0, 0, 0, 0, 0, 0};
    r.sampleCount = 3;
    r.peak = 1500;
    r.curve = encodeSamples({1000, 1500, 1200});
    return r;
}

// The impossible rows: each is shown as damaged and sizes nothing by its numbers.
inline QList<CraftedRow> damagedRows()
{
    // Peak defaults to the sound 1500, so only the count or the bytes are off unless a peak is
    // given.
    auto curve = [](const char* name, QVariant count, QByteArray bytes, QVariant peak = 1500) {
        CraftedRow r = goodCurve(1'700'000'000'000);
        r.name = name;
        r.sampleCount = std::move(count);
        r.curve = std::move(bytes);
        r.peak = std::move(peak);
        return r;
    };
    // CYLINDER is a zero-based index into cylinders: 2 sets column c3.
    auto petrol = [](const char* name, int cylinder, QVariant value) {
        CraftedRow r;
        r.name = name;
        r.cylinders[cylinder] = std::move(value);
        return r;
    };
    auto kind = [](const char* name, QVariant k) {
        CraftedRow r;
        r.name = name;
        r.kind = std::move(k);
        return r;
    };
    auto taken = [](const char* name, QVariant ms) {
        CraftedRow r;
        r.name = name;
        r.takenMs = std::move(ms);
        return r;
    };
    const QByteArray three = encodeSamples({1000, 1500, 1200});
    // Each of these breaks a value the list reads itself. For example, 100000 is above
    // kMostSamples (99998), -1000 is below kLowestField (-999), and 50000 is above kHighestField
    // (9999).
    QList<CraftedRow> rows = {
        curve("count 10^12", qint64(1'000'000'000'000), three),
        curve("count beyond five digits", 100000, three),
        curve("negative count", -5, three),
        curve("count as text", QStringLiteral("many"), three),
        curve("count longer than the curve", 10, three),
        curve("curve of no bytes", 5, QByteArray("")),
        curve("sample beyond the tester", 3, encodeSamples({1, 50000, 2}), 50000),
        curve("peak beyond the tester", 3, three, 2'000'000'000),
        petrol("cylinder 1,000,000 tenths", 2, 1'000'000),
        petrol("cylinder below -999", 0, -1000),
        petrol("cylinder as text", 5, QStringLiteral("x")),
        petrol("cylinder NULL", 3, QVariant()),
        petrol("cylinder a fraction", 1, 12.5),
        kind("kind 99", 99),
        kind("kind -1", -1),
        kind("kind NULL", QVariant()),
        kind("kind a text no program wrote", QStringLiteral("banana")),
        taken("year 292278994", std::numeric_limits<qint64>::max()),
        taken("date before 1970", qint64(-62'135'596'800'000)),
        taken("date as text", QStringLiteral("yesterday")),
    };
    // Its count and peak are sound; only the row in curves is absent.
    CraftedRow missing = goodCurve(1'700'000'000'000);
    missing.name = "curve missing";
    missing.curve.reset();
    rows << missing;
    // Sizes and peak as a sound test's: only decoding the curve, when the test is opened, finds these.
    for (CraftedRow hidden : {curve("a sample beyond the tester, peak sound", 3, encodeSamples({1, 50000, 2}), 1500),
                              curve("curve longer than the count", 2, three),
                              curve("curve cut inside a sample", 3, three.left(three.size() - 1) + char(0x80))}) {
        // The count and peak stay sound here, so the list cannot tell these rows from good ones.
        hidden.seenInList = false;
        rows << hidden;
    }
    return rows;
}

// Makes FILE a history of the program's schema holding ROWS (ids from 1, in their order).
inline QString craftHistory(const QString& file, const QList<CraftedRow>& rows)
{
    // The counter is atomic, so each call gets its own connection name even across threads; Qt
    // registers connections by name for the whole process.
    static QAtomicInteger<int> counter;
    const QString name = QStringLiteral("crafted-%1").arg(counter.fetchAndAddRelaxed(1));
    QString why;
    {
        // The inner scope ends db and q before removeDatabase, which expects no live handle of the
        // connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        if (!db.open())
            return db.lastError().text();
        QSqlQuery q(db);
        // The same tables and indexes as the program's, but the columns have no types, so SQLite
        // keeps each bound value with its own type.
        const QStringList schema = {
            QStringLiteral("CREATE TABLE history_meta (name PRIMARY KEY, value)"),
            QStringLiteral("INSERT INTO history_meta VALUES ('schema_version', '%1')").arg(HistoryStore::kSchemaVersion),
            QStringLiteral("CREATE TABLE tests (id INTEGER PRIMARY KEY AUTOINCREMENT, taken_ms, kind, c1, c2, c3, c4, c5, "
                           "c6, sample_count, peak, firmware, program, plate, vin, make_model, mileage, customer, notes, "
                           "search, engine_code DEFAULT '', verdict DEFAULT '', vehicle_id, contact DEFAULT '')"),
            QStringLiteral("CREATE INDEX tests_taken ON tests (taken_ms, id)"),
            QStringLiteral("CREATE INDEX tests_vehicle ON tests (vehicle_id, taken_ms)"),
            QStringLiteral("CREATE TABLE vehicles (id INTEGER PRIMARY KEY AUTOINCREMENT, plate DEFAULT '', vin DEFAULT '', "
                           "make_model DEFAULT '', engine_code DEFAULT '', customer DEFAULT '', contact DEFAULT '', "
                           "notes DEFAULT '', plate_key DEFAULT '', vin_key DEFAULT '', name_key DEFAULT '', match_keys DEFAULT '', "
                           "revision DEFAULT 1, last_taken_ms DEFAULT 0)"),
            QStringLiteral("CREATE UNIQUE INDEX vehicles_plate ON vehicles (plate_key) WHERE plate_key <> ''"),
            QStringLiteral("CREATE INDEX vehicles_vin ON vehicles (vin_key)"),
            QStringLiteral("CREATE UNIQUE INDEX vehicles_vin_only ON vehicles (vin_key) WHERE plate_key = '' AND vin_key <> ''"),
            QStringLiteral("CREATE TABLE curves (test_id INTEGER PRIMARY KEY, samples)"),
            QStringLiteral("CREATE TABLE engine_limits (engine_code, kind, minimum, spread, peak_min, peak_max, "
                           "stable_min, stable_max, PRIMARY KEY (engine_code, kind))"),
            QStringLiteral("CREATE TABLE curve_references (kind, engine_code, test_id UNIQUE, PRIMARY KEY (kind, engine_code))"),
        };
        // WHY holds the first failure. Every statement after it is skipped.
        for (const QString& s : schema)
            if (why.isEmpty() && !q.exec(s))
                why = s + QStringLiteral(": ") + q.lastError().text();
        // Ids are given as i + 1, not left to AUTOINCREMENT, so the row order fixes the ids. The
        // loop stops at the first failing row.
        for (qsizetype i = 0; i < rows.size() && why.isEmpty(); ++i) {
            const CraftedRow& r = rows[i];
            // Firmware, program, VIN, make and model, mileage, customer and search are fixed, so
            // only the crafted columns vary.
            q.prepare(QStringLiteral("INSERT INTO tests (id, taken_ms, kind, c1, c2, c3, c4, c5, c6, sample_count, peak, "
                                     "firmware, program, plate, vin, make_model, mileage, customer, notes, search) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 12, 102, ?, '', '', NULL, '', ?, '')"));
            // Values are bound in the order of the placeholders: id, taken, kind, six cylinders,
            // count, peak, plate, notes — 13 in all.
            q.addBindValue(i + 1);
            q.addBindValue(r.takenMs);
            q.addBindValue(r.kind);
            // Cylinders must hold exactly six values. Any other number shifts every bind after
            // them.
            for (const QVariant& c : r.cylinders)
                q.addBindValue(c);
            q.addBindValue(r.sampleCount);
            q.addBindValue(r.peak);
            q.addBindValue(r.plate);
            q.addBindValue(r.notes);
            if (!q.exec())
                why = QString::fromLatin1(r.name) + QStringLiteral(": ") + q.lastError().text();
            // A curves row is written only for a row that has a curve and whose tests row went in,
            // keyed by the same id.
            if (r.curve && why.isEmpty()) {
                q.prepare(QStringLiteral("INSERT INTO curves (test_id, samples) VALUES (?, ?)"));
                q.addBindValue(i + 1);
                q.addBindValue(*r.curve);
                if (!q.exec())
                    why = QString::fromLatin1(r.name) + QStringLiteral(": ") + q.lastError().text();
            }
        }
        // As the program leaves its files: in WAL mode.
        if (why.isEmpty() && !q.exec(QStringLiteral("PRAGMA journal_mode = WAL")))
            why = q.lastError().text();
        // The query's statement is released before the database is closed.
        q.finish();
        db.close();
    }
    // Only here, with db and q gone, can the name be dropped without Qt reporting the connection
    // as still in use.
    QSqlDatabase::removeDatabase(name);
    return why;
}

} // namespace vexa::history::test
