#pragma once

// The test history: one SQLite file (the default) or a PostgreSQL database shared by the
// workshop's PCs, through Qt SQL. One store is one connection and is used by one thread only.
// Every change is one transaction; the schema carries its version and is upgraded in one.

#include "KeptTest.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QSqlError;
class QSqlQuery;

namespace vexa::history {

enum class StoreFault {
    None,
    Locked,      // another program holds the database
    ReadOnly,    // the file or the server takes no writes
    Full,        // no room left
    Corrupt,     // not a database, or a damaged one
    NewerSchema, // made by a newer program: read only
    Unreachable, // no driver, no server, no such folder
    Other
};

struct StoreError {
    StoreFault fault = StoreFault::None;
    QString message; // plain words for the user
    QString detail;  // the driver's own text, for the log
    // A fault that may pass by itself (a lock, a deadlock or serialization conflict, a lost or
    // silent connection, a time-out): the same work may succeed when tried again shortly.
    bool passing = false;
    explicit operator bool() const { return fault != StoreFault::None; }
};

// Where the history lives: the setting HistoryDatabase. Empty: the default file; a
// "postgresql://user:password@host:port/database" address (host may be left empty and given as
// "?host=/socket/folder"; "sslmode" and "sslrootcert" in the query as libpq knows them): a
// PostgreSQL server; anything else: the name of a SQLite file.
struct StoreLocation {
    enum class Kind { SQLite, PostgreSQL } kind = Kind::SQLite;
    QString file;
    QString host;
    int port = 5432;
    QString database;
    QString user;
    QString password;   // empty: libpq's own sources (PGPASSFILE, ~/.pgpass)
    QString sslMode;     // libpq's sslmode ("verify-full" for a server on the network); empty: libpq's default
    QString sslRootCert; // the CA certificate file that verifies the server

    static StoreLocation fromSetting(const QString& setting);
    // For the log: the file, or the server and database (never the password).
    QString describe() const;
};

// ~/.local/share/Vexa/Vexa_2751K/history.sqlite
QString defaultDatabasePath();

struct ListFilter {
    // In plate, customer, notes, VIN, make and model, compared by matchKey: "1234bcd" finds
    // "1234 BCD", "garcia" finds "García".
    QString text;
    std::optional<TestKind> kind;
    QDate from, to;                // local dates, inclusive; null: open
    bool operator==(const ListFilter&) const = default;
};

// A kept curve marked as the known-good one of its kind for an engine code.
struct ReferenceMark {
    qint64 testId = 0;
    TestKind kind = TestKind::HighPressure;
    QString engineCode; // normalised
    bool operator==(const ReferenceMark&) const = default;
};

// A vehicle offered while its plate, VIN or customer is typed, with its last visit.
struct VehicleMatch {
    VehicleRecord vehicle;
    QDateTime lastVisitUtc;           // invalid when it has no test
    std::optional<qint64> lastMileage; // as kept with its newest test
    qint64 testCount = 0;
};

// One visit in a vehicle's trend.
struct TrendPoint {
    qint64 testId = 0;
    QDateTime takenUtc;
    std::optional<qint64> mileage;
    std::array<qint32, 6> cylinderTenths{}; // compression, as sent (tenths of a bar)
    qint32 peak = 0;                        // curves: the peak sample, as sent
    qint64 sampleCount = 0;
};

// A vehicle's tests of one kind across its visits, oldest first (the order a chart draws).
// Damaged tests are left out.
struct VehicleTrend {
    TestKind kind = TestKind::Petrol;
    QList<TrendPoint> visits;
};

// What updateVehicle did with an edit of a vehicle record.
struct VehicleUpdate {
    StoreError error;      // a fault, or a plate that another vehicle has
    bool conflict = false; // another PC changed the record after it was read: nothing written
    // The record as stored now: the edit with its new revision, or (conflict) the newer values
    // that the edit would have overwritten.
    std::optional<VehicleRecord> stored;
};

// Where a page of the list ends: the next page starts after this test.
struct ListCursor {
    qint64 takenMs = 0;
    qint64 id = 0;
};

class HistoryStore {
public:
    static constexpr int kSchemaVersion = 6;
    static constexpr int kBusyTimeoutMs = 2000;
    // Less room than this on the disk of a SQLite file makes its I/O errors "no room".
    static constexpr qint64 kRoomNeeded = 1 << 20;
    // PostgreSQL: a connection gives up after this long, a statement after this long on the
    // server; TCP keepalives find a server whose host has gone within about half a minute.
    static constexpr int kConnectTimeoutS = 5;
    static constexpr int kStatementTimeoutMs = 15000;
    // How long a save or a connection's set-up may wait for the server's answer (see ServerWatch).
    static constexpr int kAnswerLimitMs = 20000;

    explicit HistoryStore(StoreLocation location);
    ~HistoryStore();
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;

    // Connects, creates or upgrades the schema (to UPGRADETO; only the tests make old
    // databases with less). A newer schema opens read-only (and says so through
    // readOnlyReason()); any other problem leaves the store closed.
    StoreError open(int upgradeTo = kSchemaVersion);
    // open() for a connection that will keep readings (the keeper's): on PostgreSQL, the save's
    // statements are also prepared and run once where they write nothing, so that the first
    // save is as quick as the others instead of several times slower.
    StoreError openForKeeping();
    void close();
    bool isOpen() const { return m_open; }
    bool readOnly() const { return m_readOnly; }
    const StoreError& readOnlyReason() const { return m_readOnlyReason; }
    int schemaVersion() const { return m_version; }
    const StoreLocation& location() const { return m_location; }
    QSqlDatabase database() const;
    // The PostgreSQL connection's socket, or -1 (SQLite, not connected).
    int serverSocket() const;
    // True when the PostgreSQL connection has been lost (its next use fails).
    bool connectionLost() const;
    // The most open() (after the connection is made) and keep() wait for an answer from the
    // server before they give the connection up; 0: no limit of our own. A limit under
    // kConnectTimeoutS seconds shortens the wait for a connection too. Set before open().
    void setAnswerLimit(int ms) { m_answerLimitMs = ms; }
    int answerLimit() const { return m_answerLimitMs; }

    // Saves one reading in one transaction; its id, or nothing with ERROR set.
    std::optional<qint64> keep(const KeptTest& test, StoreError* error = nullptr);
    // A test with values no reading can have: nothing, and ERROR says what (fault Corrupt). One of
    // a kind no program of ours wrote comes back with knownKind false (and ERROR set), as read.
    std::optional<KeptTest> load(qint64 id, StoreError* error = nullptr);
    // The details kept with test ID; the test then belongs to the vehicle record of the new plate
    // (made when new), as keep() does.
    StoreError updateVehicle(qint64 id, const Vehicle& vehicle);
    // Removes the tests in one transaction, then wipes their bytes from the file.
    StoreError remove(const QList<qint64>& ids);

    // Newest first; at most LIMIT rows after CURSOR (none: from the newest).
    QList<TestSummary> list(const ListFilter& filter, int limit, const std::optional<ListCursor>& after = {},
                            StoreError* error = nullptr);
    qint64 count(StoreError* error = nullptr);

    // The workshop's limits per engine code (normalised on the way in and out), kept in the
    // database so every PC of a shared history uses the same. Setting replaces all of a code's
    // limits; limits with nothing set remove the code.
    std::optional<vexa::measurements::EngineLimits> engineLimits(const QString& engineCode, StoreError* error = nullptr);
    QList<vexa::measurements::EngineLimits> allEngineLimits(StoreError* error = nullptr);
    StoreError setEngineLimits(const vexa::measurements::EngineLimits& limits);

    // Marks kept curve ID as the reference of its kind for its vehicle's engine code (replacing
    // the one marked before); a compression test or a test without an engine code cannot be one.
    StoreError markReference(qint64 id);
    // Takes the mark away; the test stays.
    StoreError unmarkReference(qint64 id);
    // The reference of KIND for ENGINECODE, loaded with its samples.
    std::optional<KeptTest> reference(TestKind kind, const QString& engineCode, StoreError* error = nullptr);
    QList<ReferenceMark> references(StoreError* error = nullptr);
    // The curve of test ID as stored, byte for byte (nothing for a compression test, or with
    // ERROR set): what a copy of the history is checked against.
    std::optional<QByteArray> storedCurve(qint64 id, StoreError* error = nullptr);
    // Every vehicle record, by id (those without a test included): what a copy of the history takes.
    QList<VehicleRecord> allVehicles(StoreError* error = nullptr);


    // Vehicle records. keep() makes and updates them (a new plate is one new record even when
    // several PCs keep it at once; the record takes the newest non-empty details).
    //
    // Up to LIMIT vehicles whose plate, VIN or customer (compared by matchKey) starts with TEXT
    // or contains it: those that start with it first, then the newest visit first.
    QList<VehicleMatch> vehicleMatches(const QString& text, int limit, StoreError* error = nullptr);
    std::optional<VehicleRecord> vehicle(qint64 id, StoreError* error = nullptr);
    // The record with the plate PLATE (compared by matchKey), if there is one.
    std::optional<VehicleRecord> vehicleByPlate(const QString& plate, StoreError* error = nullptr);
    // Keeps a new vehicle without a test (a plate or a VIN is needed); one whose plate is known
    // already is that one, with the given non-empty details taken. Its id.
    std::optional<qint64> addVehicle(const VehicleRecord& record, StoreError* error = nullptr);
    // Writes RECORD over the stored one if that is still at EXPECTEDREVISION (the revision it was
    // read with); otherwise writes nothing and gives back the newer stored values.
    VehicleUpdate updateVehicle(const VehicleRecord& record, qint64 expectedRevision);
    // All tests of the vehicle, newest first.
    QList<TestSummary> vehicleTests(qint64 vehicleId, StoreError* error = nullptr);
    // Its tests per kind across visits: compression tests each cylinder, curves their peak.
    QList<VehicleTrend> vehicleTrend(qint64 vehicleId, StoreError* error = nullptr);

    static StoreError classify(const QSqlError& error, bool postgres);

    // PostgreSQL: the notification every keep, edit and remove sends when it commits, so the
    // other PCs' history windows show the change.
    static constexpr const char* kChangeChannel = "vexa_history_changed";

private:
    // The advisory lock that makes one schema change at a time ("Vexa2751" in ASCII).
    static constexpr qint64 kSchemaLockKey = 0x5665786132373531;

    StoreError connect(int target);
    StoreError fail(const QSqlError& error) const;
    StoreError openReadOnly(const StoreError& why); // WHY: the fault of opening it for writing
    StoreError readVersion(int* version);
    StoreError upgradeTo(int version); // every step in one transaction
    bool runStep(int toVersion, QString* failedStatement, QSqlError* failedError);
    StoreError lostOr(const QSqlError& error, bool watchExpired) const;
    QSqlError announceChange(); // within the transaction; invalid: sent
    QString ddl(const char* text) const;
    // The vehicle record a test taken at TAKENMS with the details GIVEN belongs to, made when
    // new and given the test's newer details (*ID 0: none). In the caller's transaction.
    bool linkVehicle(const VehicleRecord& given, qint64 takenMs, qint64 givenId, qint64* id, QSqlError* error);
    // PostgreSQL: the test, its curve, its vehicle's row and the notification in one statement,
    // written over the vehicle as read just before; in the caller's transaction. Nothing with
    // *OVERTAKEN set when another PC changed the vehicle in between; with ERROR set on a fault.
    std::optional<qint64> keepInOneStatement(const KeptTest& test, const Vehicle& vehicle, bool* overtaken, QSqlError* error);
    static constexpr int kOneStatementTries = 3;
    void prepareKeeping();
    bool postgres() const { return m_location.kind == StoreLocation::Kind::PostgreSQL; }
    // The statement SQL, prepared once per connection (a prepare costs the server a round trip
    // and its release another); nothing with ERROR set when it does not prepare.
    QSqlQuery* prepared(const QString& sql, QSqlError* error);
    QSqlError beginWrite(QSqlDatabase& db); // a transaction that will write; invalid: begun
    struct Prepared;
    std::unique_ptr<Prepared> m_prepared;

    StoreLocation m_location;
    QString m_connection;
    bool m_open = false;
    bool m_readOnly = false;
    StoreError m_readOnlyReason;
    int m_version = 0;
    int m_answerLimitMs = kAnswerLimitMs;
};

// How hard keepWithRetries tries: after a passing fault it waits PAUSESMS[i] and tries again,
// reconnecting first unless the fault was a lock; it stops early when GIVEUP says so.
struct RetryPlan {
    QList<int> pausesMs{200, 500, 1000, 2000};
    // A lock has been waited for already (the busy or lock time-out): it is tried again this often.
    int lockRetries = 1;
    std::function<bool()> giveUp;
};

// Opens STORE when it is not open and keeps TEST in it: the one way a reading is saved (the
// keeper's thread, the command line). Its id, or nothing with ERROR set once the fault is not a
// passing one or the retries are used up.
std::optional<qint64> keepWithRetries(HistoryStore& store, const KeptTest& test, StoreError* error,
                                      const RetryPlan& plan = {});

} // namespace vexa::history

Q_DECLARE_METATYPE(vexa::history::StoreError)
