#include "HistoryStore.h"

#include "CurveCodec.h"
#include "ServerWatch.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlDriver>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QUrl>
#include <QUrlQuery>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <atomic>
#include <iterator>
#include <limits>
#include <map>
#include <thread>

#include <dlfcn.h>

namespace vexa::history {

namespace {

// Ends the open transaction of DB and hands E back.
StoreError rolledBack(QSqlDatabase& db, StoreError e)
{
    db.rollback();
    return e;
}

// What stopped a change made of a delete and then inserts.
QSqlError changeError(const QSqlQuery& del, const QSqlQuery& ins, const QSqlDatabase& db)
{
    return ins.lastError().isValid() ? ins.lastError() : del.lastError().isValid() ? del.lastError() : db.lastError();
}

constexpr auto kOwnerOnlyDir = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr auto kOwnerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The vehicle's texts, each read no longer than its limit and one character (which says that
// it was cut): a stored text of megabytes costs neither the query nor the window.
const char* const kVehicleColumns =
    "substr(plate, 1, 201), substr(vin, 1, 201), substr(make_model, 1, 201), mileage, substr(customer, 1, 201), "
    "substr(notes, 1, 10001), substr(engine_code, 1, 201)";
static_assert(kFieldLimit == 200 && kNotesLimit == 10000, "the limits of kVehicleColumns");

// The curve's size in bytes (null without one) tells a damaged curve in the list already.
const QString kSelectSummary = QStringLiteral("SELECT id, taken_ms, kind, c1, c2, c3, c4, c5, c6, sample_count, peak, %1, "
                                              "verdict, (SELECT length(samples) FROM curves WHERE test_id = tests.id), "
                                              "substr(contact, 1, 201), vehicle_id FROM tests").arg(QLatin1String(kVehicleColumns));
constexpr int kSummaryVerdictColumn = 18;
constexpr int kCurveBytesColumn = 19;
constexpr int kSummaryContactColumn = 20;
constexpr int kSummaryVehicleColumn = 21;
// A sample takes one to five bytes.
bool curveFits(qint64 bytes, qint64 count) { return bytes >= count && bytes <= count * 5; }

QString newConnectionName()
{
    static QAtomicInteger<int> counter;
    return QStringLiteral("vexa-history-%1").arg(counter.fetchAndAddRelaxed(1));
}

// The text that the list's filter looks in: each detail by its match key, one a line (a key
// holds no line break, so a filter never matches across two details).
QString searchText(const Vehicle& v)
{
    QStringList keys;
    for (const QString* s : {&v.plate, &v.customer, &v.notes, &v.vin, &v.makeModel})
        keys << matchKey(*s);
    return keys.join(QLatin1Char('\n'));
}

// A vehicle's match keys in one text, each after a line break, so that "contains" is one
// search and "starts with" a search for the line break and the text.
QString allKeys(const QString& plateKey, const QString& vinKey, const QString& nameKey)
{
    return QLatin1Char('\n') + plateKey + QLatin1Char('\n') + vinKey + QLatin1Char('\n') + nameKey;
}

// The kind as stored: the test's stable name; nothing for one the program does not know.
std::optional<TestKind> kindFromStored(const QVariant& stored)
{
    if (stored.isNull())
        return std::nullopt;
    return vexa::measurements::testKindNamed(stored.toString());
}

// A stored whole number; nothing for a null, a text that is not one, or a fraction.
std::optional<qint64> wholeNumber(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
        const double d = v.toDouble();
        if (!(std::abs(d) < 9.0e15) || d != std::trunc(d))
            return std::nullopt;
        return qint64(d);
    }
    bool ok = false;
    const qint64 n = v.toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

bool isField(const QVariant& v)
{
    const auto n = wholeNumber(v);
    return n && isFieldValue(*n);
}

// What makes a stored test impossible to show, checked before any of it is used. Each is a
// plain reason for the window; nothing when the row is sound as far as it goes.
const char* rowDamage(const QSqlQuery& q, int takenAt, int kindAt, int cylindersAt, int countAt,
                      std::optional<TestKind>* kind, qint64* takenMs, qint64* count)
{
    *kind = kindFromStored(q.value(kindAt));
    const auto taken = wholeNumber(q.value(takenAt));
    *takenMs = taken.value_or(0);
    const auto n = wholeNumber(q.value(countAt));
    *count = n && *n >= 0 && *n <= kMostSamples ? *n : 0;
    if (!*kind)
        return QT_TRANSLATE_NOOP("vexa::history::HistoryStore", "its kind of test is not known");
    if (!taken || !isPlausibleTakenMs(*taken))
        return QT_TRANSLATE_NOOP("vexa::history::HistoryStore", "its date is impossible");
    if (isCompression(**kind)) {
        for (int c = 0; c < 6; ++c)
            if (!isField(q.value(cylindersAt + c)))
                return QT_TRANSLATE_NOOP("vexa::history::HistoryStore", "a cylinder's value is beyond what a tester sends");
    } else if (!n || *n < 0 || *n > kMostSamples) {
        return QT_TRANSLATE_NOOP("vexa::history::HistoryStore", "its number of samples is impossible");
    }
    return nullptr;
}

QString translated(const char* text) { return QCoreApplication::translate("vexa::history::HistoryStore", text); }

StoreError damagedTest(qint64 id, const char* why)
{
    return {StoreFault::Corrupt,
            QCoreApplication::translate("vexa::history::HistoryStore", "the test is damaged: %1.").arg(translated(why)),
            QStringLiteral("test %1: %2").arg(id).arg(QLatin1String(why))};
}

QString storedKind(TestKind kind) { return QString::fromLatin1(vexa::measurements::testInfo(kind).name); }

// A null QString would be bound as SQL NULL.
QString text(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

QString storedVerdict(const std::optional<vexa::measurements::Verdict>& v)
{
    return v ? QString::fromUtf8(QJsonDocument(vexa::measurements::verdictJson(*v)).toJson(QJsonDocument::Compact))
             : QStringLiteral("");
}

// An empty column: never judged. One that does not read (a newer program's) is left out too.
std::optional<vexa::measurements::Verdict> verdictFromStored(const QVariant& stored)
{
    const QByteArray json = stored.toString().toUtf8();
    if (json.isEmpty())
        return std::nullopt;
    return vexa::measurements::verdictFromJson(QJsonDocument::fromJson(json).object());
}

vexa::measurements::Level levelFromStored(const QVariant& stored)
{
    const QByteArray json = stored.toString().toUtf8();
    if (json.isEmpty())
        return vexa::measurements::Level::None;
    const QString level = QJsonDocument::fromJson(json).object().value(QLatin1String("level")).toString();
    return vexa::measurements::levelNamed(level).value_or(vexa::measurements::Level::None);
}

QVariant nullableMileage(const std::optional<qint64>& m) { return m ? QVariant(*m) : QVariant(QMetaType(QMetaType::LongLong)); }

// The columns plate, vin, make_model, mileage, customer, notes (and engine_code when WITHENGINE) from FIRST.
Vehicle vehicleFrom(const QSqlQuery& q, int first, bool withEngine = true)
{
    Vehicle v;
    v.plate = q.value(first).toString();
    v.vin = q.value(first + 1).toString();
    v.makeModel = q.value(first + 2).toString();
    if (!q.value(first + 3).isNull())
        v.mileage = q.value(first + 3).toLongLong();
    v.customer = q.value(first + 4).toString();
    v.notes = q.value(first + 5).toString();
    if (withEngine)
        v.engineCode = q.value(first + 6).toString();
    return v;
}

// The columns of a vehicle record, as recordFrom reads them.
const char* const kRecordColumns =
    "id, plate, vin, make_model, engine_code, customer, contact, notes, revision, last_taken_ms";

VehicleRecord recordFrom(const QSqlQuery& q, int first, qint64* lastTakenMs = nullptr)
{
    VehicleRecord r;
    r.id = q.value(first).toLongLong();
    QString* texts[] = {&r.plate, &r.vin, &r.makeModel, &r.engineCode, &r.customer, &r.contact, &r.notes};
    for (int i = 0; i < int(std::size(texts)); ++i)
        *texts[i] = limitedText(q.value(first + 1 + i).toString(), i == 6 ? kNotesLimit : kFieldLimit, true);
    r.revision = q.value(first + 8).toLongLong();
    if (lastTakenMs)
        *lastTakenMs = q.value(first + 9).toLongLong();
    return r;
}

VehicleRecord limitedRecord(VehicleRecord r)
{
    for (QString* s : {&r.plate, &r.vin, &r.makeModel, &r.engineCode, &r.customer, &r.contact})
        *s = limitedText(*s, kFieldLimit);
    r.notes = limitedText(r.notes, kNotesLimit);
    return r;
}

// A test's details as the vehicle record takes them (the notes are the test's own).
VehicleRecord recordOf(const Vehicle& v)
{
    VehicleRecord r;
    r.plate = v.plate;
    r.vin = v.vin;
    r.makeModel = v.makeModel;
    r.engineCode = v.engineCode;
    r.customer = v.customer;
    r.contact = v.contact;
    return r;
}

// The details of a test taken at TAKENMS into R, whose newest test was at LASTTAKENMS: each
// non-empty one replaces the stored one when the test is the vehicle's newest, or when nothing
// is stored. True when any changed.
bool mergeDetails(VehicleRecord& r, qint64 lastTakenMs, const VehicleRecord& given, qint64 takenMs)
{
    const bool newest = takenMs >= lastTakenMs;
    bool changed = false;
    const std::pair<QString*, const QString*> fields[] = {
        {&r.plate, &given.plate},           {&r.vin, &given.vin},           {&r.makeModel, &given.makeModel},
        {&r.engineCode, &given.engineCode}, {&r.customer, &given.customer}, {&r.contact, &given.contact},
        {&r.notes, &given.notes}};
    for (const auto& [stored, value] : fields) {
        if (value->trimmed().isEmpty() || *value == *stored || (!newest && !stored->trimmed().isEmpty()))
            continue;
        *stored = *value;
        changed = true;
    }
    return changed;
}

// The record's texts and their match keys, in kVehicleWrite's order.
void bindRecord(QSqlQuery& q, const VehicleRecord& r)
{
    for (const QString* s : {&r.plate, &r.vin, &r.makeModel, &r.engineCode, &r.customer, &r.contact, &r.notes})
        q.addBindValue(s->isNull() ? QStringLiteral("") : *s);
    const QString plate = matchKey(r.plate), vin = matchKey(r.vin), name = matchKey(r.customer);
    q.addBindValue(plate);
    q.addBindValue(vin);
    q.addBindValue(name);
    q.addBindValue(allKeys(plate, vin, name));
}
const char* const kVehicleWrite =
    "plate, vin, make_model, engine_code, customer, contact, notes, plate_key, vin_key, name_key, match_keys";

// "a = ?, b = ?" for the COLUMNS of a write ("a, b").
QString assigned(const char* columns)
{
    QStringList out;
    for (const QString& column : QString::fromLatin1(columns).split(QStringLiteral(", ")))
        out << column + QStringLiteral(" = ?");
    return out.join(QStringLiteral(", "));
}

// A test's own copy of its vehicle's details, in bindTestVehicle's order.
const char* const kTestVehicleColumns = "plate, vin, make_model, mileage, customer, notes, search, engine_code, contact";

void bindTestVehicle(QSqlQuery& q, const Vehicle& vehicle)
{
    q.addBindValue(text(vehicle.plate));
    q.addBindValue(text(vehicle.vin));
    q.addBindValue(text(vehicle.makeModel));
    q.addBindValue(nullableMileage(vehicle.mileage));
    q.addBindValue(text(vehicle.customer));
    q.addBindValue(text(vehicle.notes));
    q.addBindValue(searchText(vehicle));
    q.addBindValue(text(vehicle.engineCode));
    q.addBindValue(text(vehicle.contact));
}

// The columns of a test that keep() writes, in bindTest's order, and the types of their values.
QString testColumns()
{
    return QStringLiteral("taken_ms, kind, c1, c2, c3, c4, c5, c6, sample_count, peak, firmware, program, verdict, ") +
        QLatin1String(kTestVehicleColumns);
}
const char* const kTestTypes[] = {"bigint", "text",    "integer", "integer", "integer", "integer", "integer", "integer",
                                  "bigint", "integer", "integer", "integer", "text",    "text",    "text",    "text",
                                  "bigint", "text",    "text",    "text",    "text",    "text"};

// The placeholders of the test's values; TYPED: each with its type, for a SELECT that gives
// them to the columns (PostgreSQL takes a placeholder's type only from where it is used).
QString testValues(bool typed)
{
    QStringList values;
    for (const char* type : kTestTypes)
        values << (typed ? QStringLiteral("?::%1").arg(QLatin1String(type)) : QStringLiteral("?"));
    return values.join(QStringLiteral(", "));
}

void bindTest(QSqlQuery& q, const KeptTest& t, const Vehicle& vehicle)
{
    q.addBindValue(t.takenUtc.toMSecsSinceEpoch());
    q.addBindValue(storedKind(t.kind));
    for (qint32 c : t.cylinderTenths)
        q.addBindValue(c);
    q.addBindValue(qint64(t.samples.size()));
    q.addBindValue(peakSample(t.samples));
    q.addBindValue(t.firmwareVersion);
    q.addBindValue(t.programVersion);
    q.addBindValue(storedVerdict(t.verdict));
    bindTestVehicle(q, vehicle);
}

// The driver's own libpq, which Qt's PostgreSQL plugin has loaded; the program does not link it.
void* libpqFunction(const char* name)
{
    // Looked up until it has been loaded (with the first PostgreSQL connection), then kept.
    static std::atomic<void*> handle{nullptr};
    if (!handle.load())
        handle.store(::dlopen("libpq.so.5", RTLD_LAZY | RTLD_NOLOAD));
    void* h = handle.load();
    return h ? ::dlsym(h, name) : nullptr;
}

void* pgConnection(const QSqlDatabase& db)
{
    if (!db.isValid() || !db.driver())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    // PGconn is libpq's typedef of struct pg_conn; Qt names the type by either.
    if (!handle.isValid() || (qstrcmp(handle.typeName(), "PGconn*") != 0 && qstrcmp(handle.typeName(), "pg_conn*") != 0))
        return nullptr;
    return *static_cast<void* const*>(handle.constData());
}

// The server's notices and warnings (libpq would print them as they come, over several lines)
// go to Qt's message handler as one line each.
void oneLineNotice(void*, const char* message)
{
    qWarning("PostgreSQL: %s", qPrintable(QString::fromUtf8(message).simplified()));
}

// sslmode and sslrootcert for the driver's options, quoted as libpq reads them (the driver
// turns ';' into the separating blank, so a value cannot hold one).
QString tlsOptions(const StoreLocation& l)
{
    auto quoted = [](QString v) {
        v.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'")).remove(u';');
        return u'\'' + v + u'\'';
    };
    QString options;
    if (!l.sslMode.isEmpty())
        options += QStringLiteral(";sslmode=") + quoted(l.sslMode);
    if (!l.sslRootCert.isEmpty())
        options += QStringLiteral(";sslrootcert=") + quoted(l.sslRootCert);
    return options;
}

StoreError makeError(StoreFault fault, QString detail, bool passing = false)
{
    static const char* const texts[] = {
        "",
        QT_TRANSLATE_NOOP("vexa::history::HistoryStore",
                          "the history is in use by another program and could not be written in time."),
        QT_TRANSLATE_NOOP("vexa::history::HistoryStore",
                          "the history can only be read (its file or its server takes no changes)."),
        QT_TRANSLATE_NOOP("vexa::history::HistoryStore", "there is no room left for the history."),
        QT_TRANSLATE_NOOP("vexa::history::HistoryStore", "the history's database is damaged."),
        QT_TRANSLATE_NOOP(
            "vexa::history::HistoryStore",
            "the history was made by a newer version of this program, so it is only shown, not changed."),
        QT_TRANSLATE_NOOP("vexa::history::HistoryStore", "the history's database could not be reached."),
        QT_TRANSLATE_NOOP("vexa::history::HistoryStore", "the history's database reported a fault."),
    };
    // The driver's texts come in several lines; the log and the command line take one.
    return {fault, translated(texts[int(fault)]), detail.simplified(), passing};
}

} // namespace

StoreLocation StoreLocation::fromSetting(const QString& setting)
{
    StoreLocation l;
    const QString s = setting.trimmed();
    if (s.startsWith(QLatin1String("postgresql://")) || s.startsWith(QLatin1String("postgres://"))) {
        const QUrl url(s);
        l.kind = Kind::PostgreSQL;
        l.host = url.host();
        l.port = url.port(5432);
        l.database = url.path().mid(1);
        l.user = url.userName();
        l.password = url.password();
        const QUrlQuery query(url);
        if (query.hasQueryItem(QStringLiteral("host")))
            l.host = query.queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded);
        l.sslMode = query.queryItemValue(QStringLiteral("sslmode"), QUrl::FullyDecoded);
        l.sslRootCert = query.queryItemValue(QStringLiteral("sslrootcert"), QUrl::FullyDecoded);
        return l;
    }
    l.file = s.isEmpty() ? defaultDatabasePath() : s;
    return l;
}

QString StoreLocation::describe() const
{
    if (kind == Kind::SQLite)
        return file;
    return QStringLiteral("PostgreSQL database %1 on %2 port %3 as %4").arg(database, host).arg(port).arg(user);
}

QString defaultDatabasePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Vexa/Vexa_2751K/history.sqlite"));
}

HistoryStore::HistoryStore(StoreLocation location) : m_location(std::move(location)), m_connection(newConnectionName())
{
}

struct HistoryStore::Prepared {
    std::map<QString, QSqlQuery> statements;
};

HistoryStore::~HistoryStore() { close(); }

QSqlError HistoryStore::beginWrite(QSqlDatabase& db)
{
    if (postgres())
        return db.transaction() ? QSqlError() : db.lastError();
    // SQLite: the write lock taken (waiting for it as long as the busy time-out) before the first
    // read, since a read transaction that another writer overtakes cannot become a write one.
    QSqlQuery q(db);
    return q.exec(QStringLiteral("BEGIN IMMEDIATE")) ? QSqlError() : q.lastError();
}

QSqlQuery* HistoryStore::prepared(const QString& sql, QSqlError* error)
{
    if (!m_prepared)
        m_prepared = std::make_unique<Prepared>();
    auto it = m_prepared->statements.find(sql);
    if (it != m_prepared->statements.end())
        return &it->second;
    QSqlQuery q(database());
    if (!q.prepare(sql)) {
        *error = q.lastError().isValid() ? q.lastError() : database().lastError();
        return nullptr;
    }
    return &m_prepared->statements.emplace(sql, std::move(q)).first->second;
}

QSqlDatabase HistoryStore::database() const { return QSqlDatabase::database(m_connection, false); }

int HistoryStore::serverSocket() const
{
    if (!postgres() || !QSqlDatabase::contains(m_connection))
        return -1;
    void* conn = pgConnection(database());
    auto socketOf = reinterpret_cast<int (*)(const void*)>(libpqFunction("PQsocket"));
    return conn && socketOf ? socketOf(conn) : -1;
}

bool HistoryStore::connectionLost() const
{
    if (!postgres() || !QSqlDatabase::contains(m_connection))
        return false;
    void* conn = pgConnection(database());
    auto statusOf = reinterpret_cast<int (*)(const void*)>(libpqFunction("PQstatus"));
    constexpr int kConnectionBad = 1;
    return conn && statusOf && statusOf(conn) == kConnectionBad;
}

StoreError HistoryStore::lostOr(const QSqlError& error, bool watchExpired) const
{
    if (watchExpired)
        return makeError(StoreFault::Unreachable,
                         QStringLiteral("no answer from the server within %1 s: %2").arg(m_answerLimitMs / 1000).arg(error.text()),
                         true);
    if (connectionLost())
        return makeError(StoreFault::Unreachable, error.text(), true);
    return fail(error);
}

void HistoryStore::close()
{
    // Its statements go before their connection.
    m_prepared.reset();
    if (!QSqlDatabase::contains(m_connection))
        return;
    {
        QSqlDatabase db = database();
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
    m_open = false;
}

StoreError HistoryStore::classify(const QSqlError& e, bool postgres)
{
    const QString code = e.nativeErrorCode();
    const QString detail = e.text();
    const QString lower = detail.toLower();
    if (postgres) {
        if (code == QLatin1String("25006") || code == QLatin1String("42501"))
            return makeError(StoreFault::ReadOnly, detail);
        if (code.startsWith(QLatin1String("53")))
            return makeError(StoreFault::Full, detail);
        // Lock and statement time-outs, deadlocks and serialization conflicts pass.
        if (code == QLatin1String("55P03") || code == QLatin1String("40P01") || code == QLatin1String("57014") ||
            code == QLatin1String("40001"))
            return makeError(StoreFault::Locked, detail, true);
        if (code.startsWith(QLatin1String("XX")))
            return makeError(StoreFault::Corrupt, detail);
        // A server whose certificate does not verify stays so: no retry, and words that say why.
        if (lower.contains(QLatin1String("certificate")) || lower.contains(QLatin1String("does not match host name"))) {
            StoreError tls = makeError(StoreFault::Unreachable, detail);
            tls.message = QCoreApplication::translate(
                "vexa::history::HistoryStore",
                "the history's database server could not be verified: its certificate does not match the server's "
                "name or the CA certificate (sslmode and sslrootcert in HistoryDatabase).");
            return tls;
        }
        // A lost connection, a server shutting down or starting up: tried again, it may be back.
        if (code.startsWith(QLatin1String("08")) || code.startsWith(QLatin1String("57P")) ||
            e.type() == QSqlError::ConnectionError || lower.contains(QLatin1String("server closed the connection")) ||
            lower.contains(QLatin1String("no connection to the server")))
            return makeError(StoreFault::Unreachable, detail, true);
        return makeError(StoreFault::Other, detail);
    }
    bool ok = false;
    const int primary = code.toInt(&ok) & 0xff;
    if (ok) {
        switch (primary) {
        case 5:  // SQLITE_BUSY
        case 6:  // SQLITE_LOCKED
            return makeError(StoreFault::Locked, detail, true);
        case 8: // SQLITE_READONLY
            return makeError(StoreFault::ReadOnly, detail);
        case 13: // SQLITE_FULL
            return makeError(StoreFault::Full, detail);
        case 11: // SQLITE_CORRUPT
        case 26: // SQLITE_NOTADB
            return makeError(StoreFault::Corrupt, detail);
        case 14: // SQLITE_CANTOPEN
            return makeError(StoreFault::Unreachable, detail);
        default:
            break;
        }
    }
    // Some paths give only the text.
    if (lower.contains(QLatin1String("locked")) || lower.contains(QLatin1String("busy")))
        return makeError(StoreFault::Locked, detail, true);
    if (lower.contains(QLatin1String("readonly")) || lower.contains(QLatin1String("read-only")))
        return makeError(StoreFault::ReadOnly, detail);
    if (lower.contains(QLatin1String("full")))
        return makeError(StoreFault::Full, detail);
    if (lower.contains(QLatin1String("malformed")) || lower.contains(QLatin1String("not a database")))
        return makeError(StoreFault::Corrupt, detail);
    if (e.type() == QSqlError::ConnectionError)
        return makeError(StoreFault::Unreachable, detail);
    return makeError(StoreFault::Other, detail);
}

StoreError HistoryStore::fail(const QSqlError& error) const
{
    StoreError e = classify(error, postgres());
    if (postgres() || e.fault == StoreFault::Full)
        return e;
    // A full disk where only the -shm file cannot grow comes as a plain "disk I/O error": the
    // room left on the file's disk tells it from a failing one.
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    const bool ioError = (ok && (code & 0xff) == 10) || error.text().contains(QLatin1String("disk I/O error"), Qt::CaseInsensitive);
    if (ioError) {
        const QStorageInfo disk(QFileInfo(m_location.file).absolutePath());
        if (code == 4874 /* SQLITE_IOERR_SHMSIZE */ || (disk.isValid() && disk.bytesAvailable() < kRoomNeeded))
            return makeError(StoreFault::Full, e.detail);
    }
    return e;
}

StoreError HistoryStore::openReadOnly(const StoreError& why)
{
    // As it is first (the -shm and -wal files of another program are used when there are some);
    // failing that, as a file nobody changes, which in WAL mode needs no -shm file at all.
    const QString uri = QUrl::fromLocalFile(QFileInfo(m_location.file).absoluteFilePath()).toString(QUrl::FullyEncoded);
    for (const char* options : {"?mode=ro", "?mode=ro&immutable=1"}) {
        close();
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        db.setDatabaseName(uri + QLatin1String(options));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
        int version = 0;
        if (!db.open() || readVersion(&version) || version < kSchemaVersion)
            continue; // an older schema could only be shown once upgraded
        m_open = true;
        m_readOnly = true;
        m_version = version;
        m_readOnlyReason = version > kSchemaVersion
            ? makeError(StoreFault::NewerSchema, QStringLiteral("schema version %1, this program knows %2").arg(version).arg(kSchemaVersion))
            : makeError(StoreFault::ReadOnly, QStringLiteral("opened read-only: %1").arg(why.detail));
        return {};
    }
    close();
    return why;
}

QString HistoryStore::ddl(const char* text) const
{
    QString s = QString::fromLatin1(text);
    s.replace(QLatin1String("%ID%"), postgres() ? QLatin1String("BIGSERIAL PRIMARY KEY")
                                                : QLatin1String("INTEGER PRIMARY KEY AUTOINCREMENT"));
    s.replace(QLatin1String("%BLOB%"), postgres() ? QLatin1String("BYTEA") : QLatin1String("BLOB"));
    return s;
}

StoreError HistoryStore::open(int target)
{
    close();
    // The connection is removed only once no handle of it is left (connect()'s are gone).
    const StoreError e = connect(target);
    if (e)
        close();
    // A file on a read-only folder or mount is shown still, read-only.
    if (e && !postgres() && (e.fault == StoreFault::ReadOnly || e.fault == StoreFault::Unreachable) &&
        QFileInfo(m_location.file).isFile())
        return openReadOnly(e);
    return e;
}

StoreError HistoryStore::openForKeeping()
{
    const StoreError e = open();
    if (!e && postgres() && !m_readOnly)
        prepareKeeping();
    return e;
}

StoreError HistoryStore::connect(int target)
{
    m_readOnly = false;
    m_readOnlyReason = {};
    if (!postgres()) {
        const QFileInfo info(m_location.file);
        const QString folder = info.absolutePath();
        if (!QFileInfo::exists(folder)) {
            // Customers' data: the folders we make are the owner's alone.
            const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
            if (!QDir().mkpath(folder))
                return makeError(StoreFault::Unreachable, QStringLiteral("cannot make the folder %1").arg(folder));
            for (QString f = folder; f.size() > base.size() && f.startsWith(base); f = QFileInfo(f).absolutePath())
                QFile::setPermissions(f, kOwnerOnlyDir);
            if (!folder.startsWith(base))
                QFile::setPermissions(folder, kOwnerOnlyDir);
        }
        if (!info.exists()) {
            QFile file(m_location.file);
            // NewOnly: another process starting the same new history at this moment keeps its file.
            if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
                file.setPermissions(kOwnerOnlyFile);
        }
        if (m_location.file == defaultDatabasePath())
            QFile::setPermissions(folder, kOwnerOnlyDir);
    }

    QSqlDatabase db = QSqlDatabase::addDatabase(postgres() ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"),
                                                m_connection);
    if (!db.isValid())
        return makeError(StoreFault::Unreachable, QStringLiteral("the Qt SQL driver for %1 is not installed")
                                                      .arg(postgres() ? "PostgreSQL" : "SQLite"));
    if (postgres()) {
        db.setHostName(m_location.host);
        db.setPort(m_location.port);
        db.setDatabaseName(m_location.database);
        db.setUserName(m_location.user);
        db.setPassword(m_location.password);
        // A server that does not answer is given up in time, and a connection whose other end
        // has gone is noticed by the system within about half a minute.
        // A shorter answer limit shortens the connection's too (libpq takes 2 s at least).
        const int connectS = std::clamp((m_answerLimitMs + 999) / 1000, 2, kConnectTimeoutS);
        db.setConnectOptions(QStringLiteral("connect_timeout=%1;keepalives=1;keepalives_idle=15;"
                                            "keepalives_interval=5;keepalives_count=3")
                                 .arg(m_answerLimitMs > 0 ? connectS : kConnectTimeoutS) +
                             tlsOptions(m_location));
    } else {
        db.setDatabaseName(m_location.file);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    }
    if (!db.open())
        return fail(db.lastError());
    if (postgres()) {
        if (void* conn = pgConnection(db)) {
            using Processor = void (*)(void*, const char*);
            if (auto set = reinterpret_cast<Processor (*)(void*, Processor, void*)>(libpqFunction("PQsetNoticeProcessor")))
                set(conn, &oneLineNotice, nullptr);
        }
    }
    ServerWatch watch(*this, m_answerLimitMs);

    // Settings of the connection; some answer with a row, which must not stay pending.
    auto setting = [&db](const QString& sql) {
        QSqlQuery q(db);
        q.exec(sql);
        q.finish();
    };
    if (postgres()) {
        // A lock held by another PC gives up after a while rather than hanging the saver.
        setting(QStringLiteral("SET lock_timeout = '%1ms'").arg(kBusyTimeoutMs));
        setting(QStringLiteral("SET client_min_messages = warning"));
        setting(QStringLiteral("SET statement_timeout = %1").arg(kStatementTimeoutMs));
    } else {
        // Deleted tests are overwritten with zeros, not only unlinked.
        setting(QStringLiteral("PRAGMA secure_delete = ON"));
        setting(QStringLiteral("PRAGMA foreign_keys = ON"));
        setting(QStringLiteral("PRAGMA synchronous = FULL"));
    }
    int version = 0;
    if (StoreError e = readVersion(&version))
        return watch.expired() || connectionLost() ? lostOr(database().lastError(), watch.expired()) : e;
    if (!postgres() && version <= kSchemaVersion) {
        // Readers (the history window) go on while a reading is saved. Only switched when the
        // file is ours to change; a failure leaves the rollback journal, which works as well.
        setting(QStringLiteral("PRAGMA journal_mode = WAL"));
    }
    m_open = true;
    m_version = version;
    if (version > kSchemaVersion) {
        m_readOnly = true;
        m_readOnlyReason = makeError(StoreFault::NewerSchema,
                                     QStringLiteral("schema version %1, this program knows %2").arg(version).arg(kSchemaVersion));
        return {};
    }
    if (version < target) {
        if (StoreError e = upgradeTo(std::min(target, kSchemaVersion)))
            return e.fault != StoreFault::Unreachable && (watch.expired() || connectionLost())
                ? lostOr(database().lastError(), watch.expired())
                : e;
        if (m_version > kSchemaVersion) { // a newer program made it in the meantime
            m_readOnly = true;
            m_readOnlyReason = makeError(StoreFault::NewerSchema, QStringLiteral("schema version %1, this program knows %2")
                                                                      .arg(m_version)
                                                                      .arg(kSchemaVersion));
        }
    }
    return {};
}

StoreError HistoryStore::readVersion(int* version)
{
    QSqlDatabase db = database();
    QSqlQuery q(db);
    const QString exists = postgres()
        ? QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = current_schema() "
                         "AND table_name = 'history_meta'")
        : QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'history_meta'");
    if (!q.exec(exists) || !q.next())
        return fail(q.lastError());
    if (q.value(0).toInt() == 0) {
        q.finish();
        *version = 0;
        return {};
    }
    if (!q.exec(QStringLiteral("SELECT value FROM history_meta WHERE name = 'schema_version'")))
        return fail(q.lastError());
    *version = q.next() ? q.value(0).toInt() : 0;
    q.finish();
    return {};
}

bool HistoryStore::runStep(int toVersion, QString* failed, QSqlError* failedError)
{
    QSqlDatabase db = database();
    QSqlQuery q(db);
    auto run = [&](const QString& sql) {
        if (q.exec(sql))
            return true;
        *failed = sql + QStringLiteral(": ") + q.lastError().text();
        *failedError = q.lastError();
        return false;
    };
    switch (toVersion) {
    case 1:
        return run(ddl("CREATE TABLE history_meta (name VARCHAR(64) PRIMARY KEY, value TEXT NOT NULL)")) &&
               run(ddl("CREATE TABLE tests (id %ID%, taken_ms BIGINT NOT NULL, kind INTEGER NOT NULL, "
                       "c1 INTEGER NOT NULL DEFAULT 0, c2 INTEGER NOT NULL DEFAULT 0, c3 INTEGER NOT NULL DEFAULT 0, "
                       "c4 INTEGER NOT NULL DEFAULT 0, c5 INTEGER NOT NULL DEFAULT 0, c6 INTEGER NOT NULL DEFAULT 0, "
                       "sample_count BIGINT NOT NULL DEFAULT 0, peak INTEGER NOT NULL DEFAULT 0, "
                       "firmware INTEGER NOT NULL, program INTEGER NOT NULL, "
                       "plate TEXT NOT NULL DEFAULT '', vin TEXT NOT NULL DEFAULT '', "
                       "make_model TEXT NOT NULL DEFAULT '', mileage BIGINT, "
                       "customer TEXT NOT NULL DEFAULT '', notes TEXT NOT NULL DEFAULT '')")) &&
               run(ddl("CREATE TABLE curves (test_id BIGINT PRIMARY KEY REFERENCES tests (id) ON DELETE CASCADE, "
                       "samples %BLOB% NOT NULL)"));
    case 2: {
        // The list's filter text and its order: a column kept with the vehicle, and an index.
        if (!run(ddl("ALTER TABLE tests ADD COLUMN search TEXT NOT NULL DEFAULT ''")))
            return false;
        QSqlQuery rows(db);
        if (!rows.exec(QStringLiteral("SELECT id, plate, vin, make_model, mileage, customer, notes FROM tests"))) {
            *failed = rows.lastError().text();
            *failedError = rows.lastError();
            return false;
        }
        QSqlQuery update(db);
        update.prepare(QStringLiteral("UPDATE tests SET search = ? WHERE id = ?"));
        QList<std::pair<qint64, QString>> pending;
        while (rows.next())
            pending.append({rows.value(0).toLongLong(), searchText(vehicleFrom(rows, 1, false))});
        rows.finish();
        for (const auto& [id, text] : pending) {
            update.bindValue(0, text);
            update.bindValue(1, id);
            if (!update.exec()) {
                *failed = update.lastError().text();
                *failedError = update.lastError();
                return false;
            }
        }
        return run(ddl("CREATE INDEX tests_taken ON tests (taken_ms, id)"));
    }
    case 3: {
        // The kind was the item number of "Select function" and becomes the test's stable name,
        // which no change of the items can shift. The numbers as they were written until now:
        using vexa::measurements::TestKind;
        const TestKind byNumber[] = {TestKind::Petrol, TestKind::Diesel, TestKind::HighPressure,
                                     TestKind::Turbo,  TestKind::FSI,    TestKind::TDI};
        QString names = QStringLiteral("CASE kind");
        for (int n = 0; n < int(std::size(byNumber)); ++n)
            names += QStringLiteral(" WHEN %1 THEN '%2'").arg(n).arg(storedKind(byNumber[n]));
        // A number no program wrote stays, as its digits: the reading is kept either way.
        names += QStringLiteral(" ELSE CAST(kind AS VARCHAR(16)) END");
        return run(ddl("ALTER TABLE tests ADD COLUMN test_name VARCHAR(16) NOT NULL DEFAULT ''")) &&
               run(QStringLiteral("UPDATE tests SET test_name = ") + names) &&
               run(ddl("ALTER TABLE tests DROP COLUMN kind")) &&
               run(ddl("ALTER TABLE tests RENAME COLUMN test_name TO kind"));
    }
    case 4:
        // Diagnosis: the vehicle's engine code, the verdict made when the test was kept (with the
        // rules and limits it used, so a later change of limits leaves it as it was), the
        // workshop's limits per engine code and the known-good curves.
        return run(ddl("ALTER TABLE tests ADD COLUMN engine_code TEXT NOT NULL DEFAULT ''")) &&
               run(ddl("ALTER TABLE tests ADD COLUMN verdict TEXT NOT NULL DEFAULT ''")) &&
               run(ddl("CREATE TABLE engine_limits (engine_code VARCHAR(64) NOT NULL, kind VARCHAR(16) NOT NULL, "
                       "minimum DOUBLE PRECISION, spread DOUBLE PRECISION, peak_min DOUBLE PRECISION, "
                       "peak_max DOUBLE PRECISION, stable_min DOUBLE PRECISION, stable_max DOUBLE PRECISION, "
                       "PRIMARY KEY (engine_code, kind))")) &&
               run(ddl("CREATE TABLE curve_references (kind VARCHAR(16) NOT NULL, engine_code VARCHAR(64) NOT NULL, "
                       "test_id BIGINT NOT NULL UNIQUE REFERENCES tests (id) ON DELETE CASCADE, "
                       "PRIMARY KEY (kind, engine_code))"));
    case 5: {
        // Vehicle records: one per plate (by its match key, unique so that two PCs meeting a new
        // plate at once make one), else per VIN. Tests keep their details as they were at the
        // visit and point at their vehicle; a test with neither plate nor VIN has none.
        const bool made =
            run(ddl("CREATE TABLE vehicles (id %ID%, plate TEXT NOT NULL DEFAULT '', vin TEXT NOT NULL DEFAULT '', "
                    "make_model TEXT NOT NULL DEFAULT '', engine_code TEXT NOT NULL DEFAULT '', "
                    "customer TEXT NOT NULL DEFAULT '', contact TEXT NOT NULL DEFAULT '', notes TEXT NOT NULL DEFAULT '', "
                    "plate_key TEXT NOT NULL DEFAULT '', vin_key TEXT NOT NULL DEFAULT '', name_key TEXT NOT NULL DEFAULT '', "
                    "match_keys TEXT NOT NULL DEFAULT '', "
                    "revision BIGINT NOT NULL DEFAULT 1, last_taken_ms BIGINT NOT NULL DEFAULT 0)")) &&
            run(ddl("CREATE UNIQUE INDEX vehicles_plate ON vehicles (plate_key) WHERE plate_key <> ''")) &&
            run(ddl("CREATE INDEX vehicles_vin ON vehicles (vin_key)")) &&
            run(ddl("ALTER TABLE tests ADD COLUMN vehicle_id BIGINT REFERENCES vehicles (id) ON DELETE SET NULL")) &&
            run(ddl("ALTER TABLE tests ADD COLUMN contact TEXT NOT NULL DEFAULT ''")) &&
            run(ddl("CREATE INDEX tests_vehicle ON tests (vehicle_id, taken_ms)"));
        if (!made)
            return false;
        struct Row {
            qint64 id;
            qint64 takenMs;
            Vehicle vehicle;
        };
        QList<Row> tests;
        {
            QSqlQuery rows(db);
            rows.setForwardOnly(true);
            if (!rows.exec(QStringLiteral("SELECT id, taken_ms, plate, vin, make_model, mileage, customer, notes, engine_code "
                                          "FROM tests ORDER BY id"))) {
                *failed = rows.lastError().text();
                *failedError = rows.lastError();
                return false;
            }
            while (rows.next())
                tests.append({rows.value(0).toLongLong(), wholeNumber(rows.value(1)).value_or(0),
                              limitedVehicle(vehicleFrom(rows, 2))});
        }
        struct Made {
            VehicleRecord record;
            qint64 lastTakenMs = std::numeric_limits<qint64>::min();
        };
        QList<Made> vehicles;
        QHash<QString, qsizetype> byPlate, byVin;
        QList<qsizetype> owner(tests.size(), -1);
        const auto take = [&](qsizetype made, const Row& row) {
            Made& m = vehicles[made];
            mergeDetails(m.record, m.lastTakenMs, recordOf(row.vehicle), row.takenMs);
            m.lastTakenMs = std::max(m.lastTakenMs, row.takenMs);
        };
        // Plates first, so that a test with only a VIN joins the plate's vehicle of that VIN.
        for (qsizetype i = 0; i < tests.size(); ++i) {
            const QString key = matchKey(tests[i].vehicle.plate);
            if (key.isEmpty())
                continue;
            auto it = byPlate.find(key);
            if (it == byPlate.end()) {
                it = byPlate.insert(key, vehicles.size());
                vehicles.append(Made{});
            }
            owner[i] = *it;
            take(*it, tests[i]);
        }
        for (qsizetype m = 0; m < vehicles.size(); ++m) {
            const QString vin = matchKey(vehicles[m].record.vin);
            if (!vin.isEmpty() && (!byVin.contains(vin) || vehicles[byVin[vin]].lastTakenMs < vehicles[m].lastTakenMs))
                byVin[vin] = m;
        }
        for (qsizetype i = 0; i < tests.size(); ++i) {
            const QString vin = matchKey(tests[i].vehicle.vin);
            if (owner[i] >= 0 || vin.isEmpty())
                continue;
            auto it = byVin.find(vin);
            if (it == byVin.end()) {
                it = byVin.insert(vin, vehicles.size());
                vehicles.append(Made{});
            }
            owner[i] = *it;
            take(*it, tests[i]);
        }
        QSqlQuery insert(db), update(db);
        if (!insert.prepare(QStringLiteral("INSERT INTO vehicles (%1, revision, last_taken_ms) "
                                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?) RETURNING id")
                                .arg(QLatin1String(kVehicleWrite))) ||
            !update.prepare(QStringLiteral("UPDATE tests SET vehicle_id = ?, search = ? WHERE id = ?"))) {
            *failed = insert.lastError().text() + update.lastError().text();
            *failedError = insert.lastError().isValid() ? insert.lastError() : update.lastError();
            return false;
        }
        QList<qint64> ids;
        for (const Made& m : vehicles) {
            bindRecord(insert, m.record);
            insert.addBindValue(m.lastTakenMs);
            if (!insert.exec() || !insert.next()) {
                *failed = insert.lastError().text();
                *failedError = insert.lastError();
                return false;
            }
            ids.append(insert.value(0).toLongLong());
            insert.finish();
        }
        for (qsizetype i = 0; i < tests.size(); ++i) {
            update.bindValue(0, owner[i] >= 0 ? QVariant(ids[owner[i]]) : QVariant(QMetaType(QMetaType::LongLong)));
            update.bindValue(1, searchText(tests[i].vehicle));
            update.bindValue(2, tests[i].id);
            if (!update.exec()) {
                *failed = update.lastError().text();
                *failedError = update.lastError();
                return false;
            }
        }
        return true;
    }
    case 6: {
        // A VIN without a plate becomes a key of its own, as a plate is, so that two PCs meeting
        // it at once make one vehicle. The vehicles that share one already become the newest
        // visited of them: it takes their tests, and the details it lacks from the newest
        // that has them.
        QSqlQuery rows(db);
        rows.setForwardOnly(true);
        if (!rows.exec(QStringLiteral("SELECT vin_key, %1 FROM vehicles WHERE plate_key = '' AND vin_key <> '' "
                                      "ORDER BY vin_key, last_taken_ms DESC, id DESC")
                           .arg(QLatin1String(kRecordColumns)))) {
            *failed = rows.lastError().text();
            *failedError = rows.lastError();
            return false;
        }
        struct Group {
            VehicleRecord kept;
            bool changed = false;
            QList<qint64> others;
        };
        QList<Group> groups;
        QString lastKey;
        while (rows.next()) {
            const QString key = rows.value(0).toString();
            const VehicleRecord r = recordFrom(rows, 1);
            if (groups.isEmpty() || key != lastKey) {
                groups.append({r, false, {}});
                lastKey = key;
                continue;
            }
            // As a visit older than any: it fills what is empty and replaces nothing.
            groups.last().changed |= mergeDetails(groups.last().kept, std::numeric_limits<qint64>::max(), r, 0);
            groups.last().others.append(r.id);
        }
        rows.finish();
        QSqlQuery move(db), drop(db), keep(db);
        if (!move.prepare(QStringLiteral("UPDATE tests SET vehicle_id = ? WHERE vehicle_id = ?")) ||
            !drop.prepare(QStringLiteral("DELETE FROM vehicles WHERE id = ?")) ||
            !keep.prepare(QStringLiteral("UPDATE vehicles SET plate = ?, vin = ?, make_model = ?, engine_code = ?, customer = ?, "
                                         "contact = ?, notes = ?, plate_key = ?, vin_key = ?, name_key = ?, match_keys = ?, "
                                         "revision = revision + 1 WHERE id = ?"))) {
            const QSqlError e = move.lastError().isValid() ? move.lastError()
                : drop.lastError().isValid()              ? drop.lastError()
                                                          : keep.lastError();
            *failed = e.text();
            *failedError = e;
            return false;
        }
        const auto stepFailed = [&](const QSqlQuery& q) {
            *failed = q.lastError().text();
            *failedError = q.lastError();
            return false;
        };
        for (const Group& g : groups) {
            for (qint64 other : g.others) {
                move.addBindValue(g.kept.id);
                move.addBindValue(other);
                if (!move.exec())
                    return stepFailed(move);
                drop.addBindValue(other);
                if (!drop.exec())
                    return stepFailed(drop);
            }
            if (!g.changed)
                continue;
            bindRecord(keep, g.kept);
            keep.addBindValue(g.kept.id);
            if (!keep.exec())
                return stepFailed(keep);
        }
        return run(ddl("CREATE UNIQUE INDEX vehicles_vin_only ON vehicles (vin_key) WHERE plate_key = '' AND vin_key <> ''"));
    }
    default:
        *failed = QStringLiteral("no step to version %1").arg(toVersion);
        return false;
    }
}

StoreError HistoryStore::upgradeTo(int version)
{
    QSqlDatabase db = database();
    int current = 0;
    if (StoreError e = readVersion(&current))
        return e;
    if (version > kSchemaVersion || current >= version)
        return {};
    // Several PCs (or processes) may find the history new or old at once: the first to take the
    // lock makes or upgrades the schema, the others wait for it, then find the work done. The
    // lock is PostgreSQL's advisory one, held to the end of the transaction; SQLite's is the
    // write lock that BEGIN IMMEDIATE takes.
    QSqlQuery q(db);
    if (postgres()) {
        if (!db.transaction())
            return fail(db.lastError());
        if (!q.exec(QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(kSchemaLockKey))) {
            const StoreError e = fail(q.lastError());
            db.rollback();
            return e;
        }
        q.finish();
    } else if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        return fail(q.lastError());
    }
    if (StoreError e = readVersion(&current)) {
        db.rollback();
        return e;
    }
    if (current >= version) {
        db.commit();
        m_version = current;
        return {};
    }
    QString failed;
    for (int v = current + 1; v <= version; ++v) {
        QSqlError stepError;
        if (!runStep(v, &failed, &stepError)) {
            db.rollback();
            StoreError e = makeError(StoreFault::Other, QStringLiteral("upgrade to schema %1 failed: %2").arg(v).arg(failed));
            // A time-out or a lost connection passes; a statement the server refuses does not.
            const StoreError why = fail(stepError);
            if (why.passing) {
                e.fault = why.fault;
                e.passing = true;
            }
            return e;
        }
    }
    q.exec(QStringLiteral("DELETE FROM history_meta WHERE name = 'schema_version'"));
    q.prepare(QStringLiteral("INSERT INTO history_meta (name, value) VALUES ('schema_version', ?)"));
    q.addBindValue(QString::number(version));
    if (!q.exec() || !db.commit()) {
        StoreError e = fail(q.lastError().isValid() ? q.lastError() : db.lastError());
        db.rollback();
        return e;
    }
    m_version = version;
    return {};
}

std::optional<qint64> HistoryStore::keep(const KeptTest& t, StoreError* error)
{
    StoreError dummy;
    StoreError& err = error ? *error : dummy;
    err = {};
    if (!m_open) {
        err = makeError(StoreFault::Unreachable, QStringLiteral("the history is not open"));
        return std::nullopt;
    }
    if (m_readOnly) {
        err = m_readOnlyReason;
        return std::nullopt;
    }
    const Vehicle vehicle = limitedVehicle(t.vehicle);
    QSqlDatabase db = database();
    const ServerWatch watch(*this, m_answerLimitMs);
    const auto failed = [&](const QSqlError& e) {
        err = lostOr(e, watch.expired());
        db.rollback();
        return std::nullopt;
    };
    if (postgres()) {
        // Tried as one statement a few times; a vehicle that other PCs keep changing meanwhile
        // is then saved the way SQLite saves, with its row locked from the first statement.
        // Within a transaction all the same: a save told as lost must not land when a server
        // that was silent wakes up and runs what it had been sent.
        for (int attempt = 0; attempt < kOneStatementTries; ++attempt) {
            if (const QSqlError e = beginWrite(db); e.isValid()) {
                err = lostOr(e, watch.expired());
                return std::nullopt;
            }
            bool overtaken = false;
            QSqlError e;
            const std::optional<qint64> id = keepInOneStatement(t, vehicle, &overtaken, &e);
            if (id && db.commit())
                return id;
            if (!overtaken)
                return failed(id ? db.lastError() : e);
            db.rollback();
        }
    }
    if (const QSqlError e = beginWrite(db); e.isValid()) {
        err = lostOr(e, watch.expired());
        return std::nullopt;
    }
    qint64 vehicleId = 0;
    QSqlError linkError;
    if (!linkVehicle(recordOf(vehicle), t.takenUtc.toMSecsSinceEpoch(), t.vehicleId, &vehicleId, &linkError))
        return failed(linkError);
    QSqlError prepareError;
    static const QString insertSql =
        QStringLiteral("INSERT INTO tests (%1, vehicle_id) VALUES (%2, ?) RETURNING id").arg(testColumns(), testValues(false));
    QSqlQuery* const insert = prepared(insertSql, &prepareError);
    if (!insert)
        return failed(prepareError);
    QSqlQuery& q = *insert;
    bindTest(q, t, vehicle);
    q.addBindValue(vehicleId ? QVariant(vehicleId) : QVariant(QMetaType(QMetaType::LongLong)));
    if (!q.exec() || !q.next()) {
        const QSqlError e = q.lastError().isValid() ? q.lastError() : db.lastError();
        q.finish();
        return failed(e);
    }
    const qint64 id = q.value(0).toLongLong();
    q.finish();
    if (!isCompression(t.kind)) {
        QSqlQuery* const c = prepared(QStringLiteral("INSERT INTO curves (test_id, samples) VALUES (?, ?)"), &prepareError);
        if (!c)
            return failed(prepareError);
        c->addBindValue(id);
        c->addBindValue(encodeSamples(t.samples));
        if (!c->exec())
            return failed(c->lastError());
    }
    if (const QSqlError e = announceChange(); e.isValid())
        return failed(e);
    if (!db.commit())
        return failed(db.lastError());
    return id;
}

namespace {

// How keepInOneStatement finds a test's vehicle, and what it does with the vehicle's row.
enum class VehicleBy { Plate, Vin, Id };
enum class VehicleStep { Details, Visit, NewPlate, NewVin, None };

QString makeFindVehicleSql(VehicleBy by)
{
    switch (by) {
    case VehicleBy::Plate:
        // The condition of the plate index said again: a plan made once for any plate can use it.
        return QStringLiteral("SELECT %1 FROM vehicles WHERE plate_key = ? AND plate_key <> ''").arg(QLatin1String(kRecordColumns));
    case VehicleBy::Vin:
        // A VIN already known (with a plate or not) is that vehicle, the newest visited one.
        return QStringLiteral("SELECT %1 FROM vehicles WHERE vin_key = ? ORDER BY last_taken_ms DESC, id DESC LIMIT 1")
            .arg(QLatin1String(kRecordColumns));
    case VehicleBy::Id:
        break;
    }
    return QStringLiteral("SELECT %1 FROM vehicles WHERE id = ?").arg(QLatin1String(kRecordColumns));
}

// The vehicle's step gives the vehicle's id, or no row when the vehicle is no longer as it was
// read (then nothing of the statement is written). Its rows are written over the state read
// (id, revision, and which side of the stored newest visit the test is on), made unless another
// PC has just made it, or there is no vehicle. Then the test, its curve (a NULL for none) and
// the notification.
QString makeKeepSql(VehicleStep step)
{
    const QString visit = QStringLiteral("last_taken_ms = CASE WHEN ?::bigint > last_taken_ms THEN ?::bigint ELSE last_taken_ms END");
    const QString written = QStringLiteral("WHERE id = ? AND revision = ? AND last_taken_ms BETWEEN ? AND ? RETURNING id");
    QString vehicle;
    switch (step) {
    case VehicleStep::Details:
        vehicle = QStringLiteral("UPDATE vehicles SET %1, revision = revision + 1, %2 %3")
                      .arg(assigned(kVehicleWrite), visit, written);
        break;
    case VehicleStep::Visit:
        vehicle = QStringLiteral("UPDATE vehicles SET %1 %2").arg(visit, written);
        break;
    case VehicleStep::NewPlate:
    case VehicleStep::NewVin:
        vehicle = QStringLiteral("INSERT INTO vehicles (%1, revision, last_taken_ms) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?) "
                                 "ON CONFLICT %2 DO NOTHING RETURNING id")
                      .arg(QLatin1String(kVehicleWrite), step == VehicleStep::NewVin
                                                             ? QLatin1String("(vin_key) WHERE plate_key = '' AND vin_key <> ''")
                                                             : QLatin1String("(plate_key) WHERE plate_key <> ''"));
        break;
    case VehicleStep::None:
        vehicle = QStringLiteral("SELECT NULL::bigint AS id");
        break;
    }
    return QStringLiteral("WITH v AS (%1), t AS (INSERT INTO tests (%2, vehicle_id) SELECT %3, v.id FROM v RETURNING id), "
                          "c AS (INSERT INTO curves (test_id, samples) SELECT t.id, s.samples FROM t, "
                          "(VALUES (?::bytea)) s (samples) WHERE s.samples IS NOT NULL) "
                          "SELECT id, pg_notify('%4', '') FROM t")
        .arg(vehicle, testColumns(), testValues(true), QLatin1String(HistoryStore::kChangeChannel));
}

// Made once: every save looks its statements up by their text.
const QString& findVehicleSql(VehicleBy by)
{
    static const QString sql[] = {makeFindVehicleSql(VehicleBy::Plate), makeFindVehicleSql(VehicleBy::Vin),
                                  makeFindVehicleSql(VehicleBy::Id)};
    return sql[int(by)];
}

const QString& keepSql(VehicleStep step)
{
    static const QString sql[] = {makeKeepSql(VehicleStep::Details), makeKeepSql(VehicleStep::Visit),
                                  makeKeepSql(VehicleStep::NewPlate), makeKeepSql(VehicleStep::NewVin),
                                  makeKeepSql(VehicleStep::None)};
    return sql[int(step)];
}

// The vehicle step's condition: the vehicle ID still at REVISION, and the test taken at TAKENMS
// still on the side of its newest visit that the merge took it to be on (NEWEST: as new or newer).
void bindWrittenOver(QSqlQuery& q, qint64 takenMs, qint64 id, qint64 revision, bool newest)
{
    q.addBindValue(takenMs);
    q.addBindValue(takenMs);
    q.addBindValue(id);
    q.addBindValue(revision);
    q.addBindValue(newest ? -std::numeric_limits<qint64>::max() : takenMs + 1);
    q.addBindValue(newest ? takenMs : std::numeric_limits<qint64>::max());
}

} // namespace

void HistoryStore::prepareKeeping()
{
    // A new server process plans a statement several times slower the first time it meets the
    // tables: each is also run once where it writes nothing (a key no vehicle has), in a
    // transaction that is rolled back all the same.
    const ServerWatch watch(*this, m_answerLimitMs);
    QSqlDatabase db = database();
    if (!db.transaction())
        return; // prepared, or told, when used
    QSqlError ignored;
    for (VehicleBy by : {VehicleBy::Plate, VehicleBy::Vin, VehicleBy::Id}) {
        if (QSqlQuery* const q = prepared(findVehicleSql(by), &ignored)) {
            q->addBindValue(by == VehicleBy::Id ? QVariant(qint64(-1)) : QVariant(QStringLiteral("-")));
            q->exec();
            q->finish();
        }
    }
    KeptTest nothing;
    nothing.takenUtc = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    for (VehicleStep step : {VehicleStep::Details, VehicleStep::Visit, VehicleStep::NewPlate, VehicleStep::NewVin, VehicleStep::None}) {
        QSqlQuery* const q = prepared(keepSql(step), &ignored);
        if (!q || (step != VehicleStep::Details && step != VehicleStep::Visit))
            continue; // these would write
        if (step == VehicleStep::Details)
            bindRecord(*q, VehicleRecord{});
        bindWrittenOver(*q, 0, -1, 0, true);
        bindTest(*q, nothing, Vehicle{});
        q->addBindValue(QVariant(QMetaType(QMetaType::QByteArray)));
        q->exec();
        q->finish();
    }
    db.rollback();
}

std::optional<qint64> HistoryStore::keepInOneStatement(const KeptTest& t, const Vehicle& vehicle, bool* overtaken,
                                                       QSqlError* error)
{
    *overtaken = false;
    const VehicleRecord given = recordOf(vehicle);
    const qint64 takenMs = t.takenUtc.toMSecsSinceEpoch();
    const QString plateKey = matchKey(given.plate);
    const QString vinKey = matchKey(given.vin);
    // The vehicle as it is now, read without a lock: the save below writes only over this very
    // state, so the row is locked from that one statement to the commit, not across the save.
    std::optional<VehicleBy> by;
    QVariant key;
    if (!plateKey.isEmpty())
        by = VehicleBy::Plate, key = plateKey;
    else if (!vinKey.isEmpty())
        by = VehicleBy::Vin, key = vinKey;
    else if (t.vehicleId > 0)
        by = VehicleBy::Id, key = t.vehicleId;
    std::optional<VehicleRecord> stored;
    qint64 newestMs = 0;
    if (by) {
        QSqlQuery* const find = prepared(findVehicleSql(*by), error);
        if (!find)
            return std::nullopt;
        find->addBindValue(key);
        if (!find->exec()) {
            *error = find->lastError();
            return std::nullopt;
        }
        if (find->next())
            stored = recordFrom(*find, 0, &newestMs);
        find->finish();
    }
    VehicleRecord merged;
    bool changed = false;
    if (stored) {
        merged = *stored;
        changed = mergeDetails(merged, newestMs, given, takenMs);
    }
    const VehicleStep step = stored ? (changed ? VehicleStep::Details : VehicleStep::Visit)
        : !plateKey.isEmpty()       ? VehicleStep::NewPlate
        : !vinKey.isEmpty()         ? VehicleStep::NewVin
                                    : VehicleStep::None; // none given, or the given one is no more
    QSqlQuery* const q = prepared(keepSql(step), error);
    if (!q)
        return std::nullopt;
    if (step == VehicleStep::Details)
        bindRecord(*q, merged);
    if (stored) {
        // As mergeDetails judges it: the newest visit when as new as the stored one or newer.
        bindWrittenOver(*q, takenMs, stored->id, stored->revision, takenMs >= newestMs);
    } else if (step != VehicleStep::None) {
        bindRecord(*q, given);
        q->addBindValue(takenMs);
    }
    bindTest(*q, t, vehicle);
    q->addBindValue(isCompression(t.kind) ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(encodeSamples(t.samples)));
    if (!q->exec()) {
        *error = q->lastError();
        q->finish();
        return std::nullopt;
    }
    if (!q->next()) {
        q->finish();
        *overtaken = true;
        return std::nullopt;
    }
    const qint64 id = q->value(0).toLongLong();
    q->finish();
    return id;
}

QSqlError HistoryStore::announceChange()
{
    if (!postgres())
        return {};
    // Sent with the transaction's commit, and only then: the other PCs never read a change early.
    QSqlError error;
    QSqlQuery* const q = prepared(QStringLiteral("SELECT pg_notify('%1', '')").arg(QLatin1String(kChangeChannel)), &error);
    if (!q)
        return error;
    const bool sent = q->exec();
    q->finish();
    return sent ? QSqlError() : q->lastError();
}

std::optional<KeptTest> HistoryStore::load(qint64 id, StoreError* error)
{
    StoreError dummy;
    StoreError& err = error ? *error : dummy;
    err = {};
    QSqlDatabase db = database();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    const bool prepared = q.prepare(QStringLiteral("SELECT taken_ms, kind, c1, c2, c3, c4, c5, c6, sample_count, firmware, program, "
                                                   "%1, peak, verdict, substr(contact, 1, 201), vehicle_id FROM tests WHERE id = ?")
                                        .arg(QLatin1String(kVehicleColumns)));
    q.addBindValue(id);
    if (!prepared || !q.exec()) {
        err = fail(q.lastError());
        return std::nullopt;
    }
    if (!q.next())
        return std::nullopt;
    std::optional<TestKind> kind;
    qint64 takenMs = 0, count = 0;
    const char* why = rowDamage(q, 0, 1, 2, 8, &kind, &takenMs, &count);
    if (!why && !isCompression(*kind) && count > 0 && !isField(q.value(18)))
        why = QT_TRANSLATE_NOOP("vexa::history::HistoryStore", "its peak is beyond what a tester sends");
    if (why && !kind) {
        // Kept as it is: the values that are a tester's, the date if it is one.
        KeptTest t;
        t.id = id;
        t.knownKind = false;
        if (isPlausibleTakenMs(takenMs))
            t.takenUtc = QDateTime::fromMSecsSinceEpoch(takenMs, Qt::UTC);
        for (int n = 0; n < 6; ++n)
            if (isField(q.value(2 + n)))
                t.cylinderTenths[size_t(n)] = qint32(*wholeNumber(q.value(2 + n)));
        t.firmwareVersion = q.value(9).toInt();
        t.programVersion = q.value(10).toInt();
        t.vehicle = limitedVehicle(vehicleFrom(q, 11), true);
        t.vehicle.contact = limitedText(q.value(20).toString(), kFieldLimit, true);
        t.vehicleId = q.value(21).toLongLong();
        err = damagedTest(id, why);
        return t;
    }
    if (why) {
        err = damagedTest(id, why);
        return std::nullopt;
    }
    KeptTest t;
    t.id = id;
    t.takenUtc = QDateTime::fromMSecsSinceEpoch(takenMs, Qt::UTC);
    t.kind = *kind;
    if (isCompression(t.kind))
        for (int n = 0; n < 6; ++n)
            t.cylinderTenths[size_t(n)] = qint32(*wholeNumber(q.value(2 + n)));
    t.firmwareVersion = q.value(9).toInt();
    t.programVersion = q.value(10).toInt();
    t.vehicle = limitedVehicle(vehicleFrom(q, 11), true);
    t.vehicle.contact = limitedText(q.value(20).toString(), kFieldLimit, true);
    t.vehicleId = q.value(21).toLongLong();
    t.verdict = verdictFromStored(q.value(19));
    q.finish();
    if (!isCompression(t.kind)) {
        // A sample takes one to five bytes: a longer curve is not even read.
        QSqlQuery c(db);
        c.setForwardOnly(true);
        const bool curvePrepared = c.prepare(QStringLiteral(
            "SELECT length(samples), CASE WHEN length(samples) <= ? THEN samples ELSE NULL END FROM curves WHERE test_id = ?"));
        c.addBindValue(count * 5);
        c.addBindValue(id);
        if (!curvePrepared || !c.exec()) {
            err = fail(c.lastError());
            return std::nullopt;
        }
        if (!c.next()) {
            err = damagedTest(id, QT_TRANSLATE_NOOP("vexa::history::HistoryStore", "its curve is missing"));
            return std::nullopt;
        }
        const auto samples = c.value(1).isNull() || !curveFits(c.value(0).toLongLong(), count)
            ? std::nullopt
            : decodeSamples(c.value(1).toByteArray(), count);
        if (!samples) {
            err = damagedTest(id, QT_TRANSLATE_NOOP("vexa::history::HistoryStore", "its curve does not match its number of samples"));
            return std::nullopt;
        }
        if (!std::all_of(samples->begin(), samples->end(), [](qint32 v) { return isFieldValue(v); })) {
            err = damagedTest(id, QT_TRANSLATE_NOOP("vexa::history::HistoryStore", "a sample is beyond what a tester sends"));
            return std::nullopt;
        }
        t.samples = std::move(*samples);
    }
    return t;
}

StoreError HistoryStore::updateVehicle(qint64 id, const Vehicle& given)
{
    const Vehicle v = limitedVehicle(given);
    if (m_readOnly)
        return m_readOnlyReason;
    QSqlDatabase db = database();
    if (const QSqlError e = beginWrite(db); e.isValid())
        return fail(e);
    QSqlQuery q(db);
    if (!q.prepare(QStringLiteral("SELECT taken_ms FROM tests WHERE id = ?")))
        return rolledBack(db, fail(q.lastError()));
    q.addBindValue(id);
    if (!q.exec())
        return rolledBack(db, fail(q.lastError()));
    const std::optional<qint64> takenMs = q.next() ? wholeNumber(q.value(0)) : std::nullopt;
    q.finish();
    qint64 vehicleId = 0;
    QSqlError linkError;
    if (takenMs && !linkVehicle(recordOf(v), *takenMs, 0, &vehicleId, &linkError))
        return rolledBack(db, fail(linkError));
    const bool prepared =
        q.prepare(QStringLiteral("UPDATE tests SET %1, vehicle_id = ? WHERE id = ?").arg(assigned(kTestVehicleColumns)));
    bindTestVehicle(q, v);
    q.addBindValue(vehicleId ? QVariant(vehicleId) : QVariant(QMetaType(QMetaType::LongLong)));
    q.addBindValue(id);
    QSqlError announced;
    if (!prepared || !q.exec() || (announced = announceChange()).isValid() || !db.commit()) {
        StoreError e = fail(q.lastError().isValid() ? q.lastError() : announced.isValid() ? announced : db.lastError());
        db.rollback();
        return e;
    }
    return {};
}

bool HistoryStore::linkVehicle(const VehicleRecord& given, qint64 takenMs, qint64 givenId, qint64* id, QSqlError* error)
{
    *id = 0;
    const QString plateKey = matchKey(given.plate);
    const QString vinKey = matchKey(given.vin);
    // Each way below gives back the vehicle's row, locked to the end of the transaction, with its
    // newest visit already moved to this test's when this one is newer: one statement for the
    // usual save, and no lock held longer than the save.
    static const QString kNewer = QStringLiteral(
        "last_taken_ms = CASE WHEN %1 > vehicles.last_taken_ms THEN %1 ELSE vehicles.last_taken_ms END");
    const auto upsert = [&](const char* conflict) {
        return QStringLiteral("INSERT INTO vehicles (%1, revision, last_taken_ms) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?) "
                              "ON CONFLICT %2 DO UPDATE SET %3 RETURNING %4")
            .arg(QLatin1String(kVehicleWrite), QLatin1String(conflict),
                 kNewer.arg(QLatin1String("excluded.last_taken_ms")), QLatin1String(kRecordColumns));
    };
    QSqlQuery* q = nullptr;
    qint64 existing = givenId;
    if (!plateKey.isEmpty() || !vinKey.isEmpty()) {
        existing = 0;
        if (plateKey.isEmpty()) {
            // A VIN already known (with a plate or not) is that vehicle, the newest visited one.
            QSqlQuery* const find = prepared(
                QStringLiteral("SELECT id FROM vehicles WHERE vin_key = ? ORDER BY last_taken_ms DESC, id DESC LIMIT 1"), error);
            if (!find)
                return false;
            find->addBindValue(vinKey);
            if (!find->exec()) {
                *error = find->lastError();
                return false;
            }
            if (find->next())
                existing = find->value(0).toLongLong();
            find->finish();
        }
        if (!existing) {
            // Made, or the row that another PC made at the same moment taken: a plate (or a VIN
            // without a plate) met by two PCs at once is one vehicle.
            q = prepared(plateKey.isEmpty() ? upsert("(vin_key) WHERE plate_key = '' AND vin_key <> ''")
                                            : upsert("(plate_key) WHERE plate_key <> ''"),
                         error);
            if (!q)
                return false;
            bindRecord(*q, given);
            q->addBindValue(takenMs);
        }
    }
    if (!q) {
        if (existing <= 0)
            return true;
        q = prepared(QStringLiteral("UPDATE vehicles SET %1 WHERE id = ? RETURNING %2")
                         .arg(kNewer.arg(QLatin1String("?")), QLatin1String(kRecordColumns)),
                     error);
        if (!q)
            return false;
        q->addBindValue(takenMs);
        q->addBindValue(takenMs);
        q->addBindValue(existing);
    }
    if (!q->exec()) {
        *error = q->lastError();
        return false;
    }
    if (!q->next()) {
        q->finish();
        return true; // a vehicle that is no more: the test is kept without one
    }
    qint64 newestMs = 0;
    VehicleRecord stored = recordFrom(*q, 0, &newestMs);
    q->finish();
    *id = stored.id;
    // The newest visit is this test's exactly when this test is the newest (or as new).
    if (!mergeDetails(stored, newestMs, given, takenMs))
        return true;
    static const QString updateSql =
        QStringLiteral("UPDATE vehicles SET %1, revision = revision + 1 WHERE id = ?").arg(assigned(kVehicleWrite));
    QSqlQuery* const update = prepared(updateSql, error);
    if (!update)
        return false;
    bindRecord(*update, stored);
    update->addBindValue(stored.id);
    if (update->exec())
        return true;
    *error = update->lastError();
    return false;
}

StoreError HistoryStore::remove(const QList<qint64>& ids)
{
    if (m_readOnly)
        return m_readOnlyReason;
    QSqlDatabase db = database();
    if (!db.transaction())
        return fail(db.lastError());
    QSqlQuery curves(db), tests(db);
    if (!curves.prepare(QStringLiteral("DELETE FROM curves WHERE test_id = ?")) ||
        !tests.prepare(QStringLiteral("DELETE FROM tests WHERE id = ?"))) {
        StoreError e = fail(curves.lastError().isValid() ? curves.lastError() : tests.lastError());
        db.rollback();
        return e;
    }
    // The vehicles of the tests: one left with no test goes too (its customer's details with it).
    QSqlQuery owner(db);
    if (!owner.prepare(QStringLiteral("SELECT vehicle_id FROM tests WHERE id = ? AND vehicle_id IS NOT NULL")))
        return rolledBack(db, fail(owner.lastError()));
    QList<qint64> vehicles;
    for (qint64 id : ids) {
        owner.bindValue(0, id);
        if (!owner.exec())
            return rolledBack(db, fail(owner.lastError()));
        if (owner.next() && !vehicles.contains(owner.value(0).toLongLong()))
            vehicles.append(owner.value(0).toLongLong());
        owner.finish();
    }
    for (qint64 id : ids) {
        curves.bindValue(0, id);
        tests.bindValue(0, id);
        if (!curves.exec() || !tests.exec()) {
            StoreError e = fail(curves.lastError().isValid() ? curves.lastError() : tests.lastError());
            db.rollback();
            return e;
        }
    }
    QSqlQuery emptied(db);
    if (!emptied.prepare(QStringLiteral("DELETE FROM vehicles WHERE id = ? AND NOT EXISTS "
                                        "(SELECT 1 FROM tests WHERE tests.vehicle_id = vehicles.id)")))
        return rolledBack(db, fail(emptied.lastError()));
    for (qint64 v : vehicles) {
        emptied.bindValue(0, v);
        if (!emptied.exec())
            return rolledBack(db, fail(emptied.lastError()));
    }
    // A vehicle's last visit is its newest test that is left.
    QSqlQuery last(db);
    if (!last.exec(QStringLiteral("UPDATE vehicles SET last_taken_ms = COALESCE((SELECT MAX(taken_ms) FROM tests "
                                  "WHERE tests.vehicle_id = vehicles.id), 0) WHERE last_taken_ms <> COALESCE((SELECT "
                                  "MAX(taken_ms) FROM tests WHERE tests.vehicle_id = vehicles.id), 0)")))
        return rolledBack(db, fail(last.lastError()));
    const QSqlError announced = announceChange();
    if (announced.isValid() || !db.commit()) {
        StoreError e = fail(announced.isValid() ? announced : db.lastError());
        db.rollback();
        return e;
    }
    QSqlQuery q(db);
    if (postgres()) {
        // The rows' old versions stay in the table files until they are rewritten, which may take
        // longer than a statement is otherwise given.
        q.exec(QStringLiteral("SET statement_timeout = 0"));
        q.exec(QStringLiteral("VACUUM FULL curves"));
        q.exec(QStringLiteral("VACUUM FULL tests"));
        q.exec(QStringLiteral("VACUUM FULL vehicles"));
        q.exec(QStringLiteral("SET statement_timeout = %1").arg(kStatementTimeoutMs));
    } else {
        // secure_delete has zeroed the pages; the write-ahead log still holds copies of them.
        q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        q.finish();
    }
    return {};
}

namespace {

// The rows of a query of kSelectSummary, each checked before any of it is used.
QList<TestSummary> summariesFrom(QSqlQuery& q)
{
    QList<TestSummary> out;
    while (q.next()) {
        TestSummary s;
        s.id = q.value(0).toLongLong();
        std::optional<TestKind> kind;
        const char* why = rowDamage(q, 1, 2, 3, 9, &kind, &s.takenMs, &s.sampleCount);
        if (!why && !isCompression(*kind)) {
            const QVariant bytes = q.value(kCurveBytesColumn);
            if (bytes.isNull())
                why = QT_TRANSLATE_NOOP("vexa::history::HistoryStore", "its curve is missing");
            else if (!curveFits(bytes.toLongLong(), s.sampleCount))
                why = QT_TRANSLATE_NOOP("vexa::history::HistoryStore", "its curve does not match its number of samples");
            else if (s.sampleCount > 0 && !isField(q.value(10)))
                why = QT_TRANSLATE_NOOP("vexa::history::HistoryStore", "its peak is beyond what a tester sends");
        }
        s.knownKind = kind.has_value();
        s.kind = kind.value_or(TestKind::Petrol);
        s.damaged = why != nullptr;
        if (isPlausibleTakenMs(s.takenMs))
            s.takenUtc = QDateTime::fromMSecsSinceEpoch(s.takenMs, Qt::UTC);
        if (s.damaged) {
            s.summary = QCoreApplication::translate("vexa::history::HistoryStore", "damaged: %1").arg(translated(why));
        } else {
            std::array<qint32, 6> c{};
            if (isCompression(s.kind))
                for (int n = 0; n < 6; ++n)
                    c[size_t(n)] = qint32(*wholeNumber(q.value(3 + n)));
            const qint32 peak = s.sampleCount > 0 ? qint32(*wholeNumber(q.value(10))) : 0;
            s.summary = summaryText(s.kind, c, peak, s.sampleCount);
        }
        s.vehicle = limitedVehicle(vehicleFrom(q, 11), true);
        s.verdictLevel = levelFromStored(q.value(kSummaryVerdictColumn));
        s.vehicle.contact = limitedText(q.value(kSummaryContactColumn).toString(), kFieldLimit, true);
        s.vehicleId = q.value(kSummaryVehicleColumn).toLongLong();
        out.append(std::move(s));
    }
    return out;
}

} // namespace

QList<TestSummary> HistoryStore::list(const ListFilter& f, int limit, const std::optional<ListCursor>& after,
                                      StoreError* error)
{
    if (error)
        *error = {};
    QStringList where;
    QVariantList binds;
    if (!f.text.trimmed().isEmpty()) {
        // The details as kept with the test, or its vehicle's as they are now; a plain search
        // for the key (faster than LIKE, and nothing in it is a wildcard).
        where << QStringLiteral("(%1(search, ?) > 0 OR vehicle_id IN (SELECT id FROM vehicles WHERE %1(match_keys, ?) > 0))")
                     .arg(postgres() ? QLatin1String("strpos") : QLatin1String("instr"));
        const QString key = matchKey(f.text);
        binds << key << key;
    }
    if (f.kind) {
        where << QStringLiteral("kind = ?");
        binds << storedKind(*f.kind);
    }
    if (f.from.isValid()) {
        where << QStringLiteral("taken_ms >= ?");
        binds << f.from.startOfDay().toMSecsSinceEpoch();
    }
    if (f.to.isValid()) {
        where << QStringLiteral("taken_ms < ?");
        binds << f.to.addDays(1).startOfDay().toMSecsSinceEpoch();
    }
    if (after) {
        where << QStringLiteral("(taken_ms < ? OR (taken_ms = ? AND id < ?))");
        binds << after->takenMs << after->takenMs << after->id;
    }
    QString sql = kSelectSummary;
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY taken_ms DESC, id DESC LIMIT %1").arg(limit);
    QSqlQuery q(database());
    q.setForwardOnly(true);
    if (!q.prepare(sql)) {
        if (error)
            *error = fail(q.lastError());
        return {};
    }
    for (const QVariant& b : binds)
        q.addBindValue(b);
    if (!q.exec()) {
        if (error)
            *error = fail(q.lastError());
        return {};
    }
    return summariesFrom(q);
}

std::optional<QByteArray> HistoryStore::storedCurve(qint64 id, StoreError* error)
{
    if (error)
        *error = {};
    QSqlQuery q(database());
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT samples FROM curves WHERE test_id = ?"))) {
        if (error)
            *error = fail(q.lastError());
        return std::nullopt;
    }
    q.addBindValue(id);
    if (!q.exec()) {
        if (error)
            *error = fail(q.lastError());
        return std::nullopt;
    }
    if (!q.next())
        return std::nullopt;
    return q.value(0).toByteArray();
}

QList<VehicleRecord> HistoryStore::allVehicles(StoreError* error)
{
    if (error)
        *error = {};
    QSqlQuery q(database());
    q.setForwardOnly(true);
    QList<VehicleRecord> out;
    if (!q.exec(QStringLiteral("SELECT %1 FROM vehicles ORDER BY id").arg(QLatin1String(kRecordColumns)))) {
        if (error)
            *error = fail(q.lastError());
        return out;
    }
    while (q.next())
        out.append(recordFrom(q, 0));
    return out;
}

qint64 HistoryStore::count(StoreError* error)
{
    QSqlQuery q(database());
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM tests")) || !q.next()) {
        if (error)
            *error = fail(q.lastError());
        return 0;
    }
    return q.value(0).toLongLong();
}

namespace {

using vexa::measurements::CurveLimits;
using vexa::measurements::CurveTest;
using vexa::measurements::EngineLimits;
using vexa::measurements::normaliseEngineCode;

// The row of an engine's compression limits; curve rows carry the curve test's stable name.
const QLatin1String kCompressionRow("compression");

QVariant nullableReal(const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(QMetaType(QMetaType::Double)); }

std::optional<double> realFrom(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    return v.toDouble();
}

StoreError refusal(const char* text)
{
    return {StoreFault::Other, translated(text), QString::fromLatin1(text)};
}

} // namespace

QList<EngineLimits> HistoryStore::allEngineLimits(StoreError* error)
{
    if (error)
        *error = {};
    QList<EngineLimits> out;
    QSqlQuery q(database());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT engine_code, kind, minimum, spread, peak_min, peak_max, stable_min, stable_max "
                               "FROM engine_limits ORDER BY engine_code"))) {
        if (error)
            *error = fail(q.lastError());
        return out;
    }
    while (q.next()) {
        const QString code = q.value(0).toString();
        if (out.isEmpty() || out.last().engineCode != code) {
            out.append(EngineLimits{});
            out.last().engineCode = code;
        }
        EngineLimits& e = out.last();
        const QString kind = q.value(1).toString();
        if (kind == kCompressionRow) {
            e.compressionMinimum = realFrom(q.value(2));
            e.compressionSpread = realFrom(q.value(3));
            continue;
        }
        const auto test = vexa::measurements::testKindNamed(kind);
        if (!test || !vexa::measurements::testInfo(*test).curve)
            continue; // a kind a newer program knows
        e.curves[*vexa::measurements::testInfo(*test).curve] =
            CurveLimits{realFrom(q.value(4)), realFrom(q.value(5)), realFrom(q.value(6)), realFrom(q.value(7))};
    }
    return out;
}

std::optional<EngineLimits> HistoryStore::engineLimits(const QString& engineCode, StoreError* error)
{
    const QString code = normaliseEngineCode(engineCode);
    if (code.isEmpty()) {
        if (error)
            *error = {};
        return std::nullopt;
    }
    // Few codes in a workshop: all of them are read, the one asked for is kept.
    for (EngineLimits& e : allEngineLimits(error))
        if (e.engineCode == code)
            return std::move(e);
    return std::nullopt;
}

StoreError HistoryStore::setEngineLimits(const EngineLimits& limits)
{
    if (m_readOnly)
        return m_readOnlyReason;
    const QString code = normaliseEngineCode(limits.engineCode);
    if (code.isEmpty())
        return refusal(QT_TRANSLATE_NOOP("vexa::history::HistoryStore", "limits need an engine code."));
    QSqlDatabase db = database();
    if (!db.transaction())
        return fail(db.lastError());
    QSqlQuery del(db), ins(db);
    const bool prepared = del.prepare(QStringLiteral("DELETE FROM engine_limits WHERE engine_code = ?")) &&
                          ins.prepare(QStringLiteral("INSERT INTO engine_limits (engine_code, kind, minimum, spread, "
                                                     "peak_min, peak_max, stable_min, stable_max) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    del.addBindValue(code);
    bool ok = prepared && del.exec();
    auto insert = [&](const QString& kind, std::optional<double> minimum, std::optional<double> spread,
                      const CurveLimits& curve) {
        const QVariant values[] = {code,
                                   kind,
                                   nullableReal(minimum),
                                   nullableReal(spread),
                                   nullableReal(curve.peakMin),
                                   nullableReal(curve.peakMax),
                                   nullableReal(curve.stableMin),
                                   nullableReal(curve.stableMax)};
        for (int i = 0; i < int(std::size(values)); ++i)
            ins.bindValue(i, values[i]);
        return ins.exec();
    };
    if (ok && (limits.compressionMinimum || limits.compressionSpread))
        ok = insert(kCompressionRow, limits.compressionMinimum, limits.compressionSpread, {});
    for (const auto& [test, curve] : limits.curves) {
        if (!ok || curve.empty())
            continue;
        ok = insert(QString::fromLatin1(vexa::measurements::testInfo(test).name), std::nullopt, std::nullopt, curve);
    }
    if (!ok || !db.commit())
        return rolledBack(db, fail(changeError(del, ins, db)));
    return {};
}

StoreError HistoryStore::markReference(qint64 id)
{
    if (m_readOnly)
        return m_readOnlyReason;
    QSqlDatabase db = database();
    if (!db.transaction())
        return fail(db.lastError());
    QSqlQuery q(db);
    if (!q.prepare(QStringLiteral("SELECT kind, engine_code FROM tests WHERE id = ?")))
        return rolledBack(db, fail(q.lastError()));
    q.addBindValue(id);
    if (!q.exec())
        return rolledBack(db, fail(q.lastError()));
    if (!q.next())
        return rolledBack(db, refusal(QT_TRANSLATE_NOOP("vexa::history::HistoryStore", "that test is not in the history.")));
    const auto kind = vexa::measurements::testKindNamed(q.value(0).toString());
    const QString code = normaliseEngineCode(q.value(1).toString());
    q.finish();
    if (!kind || isCompression(*kind))
        return rolledBack(db, refusal(QT_TRANSLATE_NOOP("vexa::history::HistoryStore", "only a kept curve can be a reference.")));
    if (code.isEmpty())
        return rolledBack(db, refusal(QT_TRANSLATE_NOOP("vexa::history::HistoryStore", "a reference needs the vehicle's engine code.")));
    QSqlQuery del(db), ins(db);
    bool ok = del.prepare(QStringLiteral("DELETE FROM curve_references WHERE (kind = ? AND engine_code = ?) OR test_id = ?")) &&
              ins.prepare(QStringLiteral("INSERT INTO curve_references (kind, engine_code, test_id) VALUES (?, ?, ?)"));
    del.addBindValue(storedKind(*kind));
    del.addBindValue(code);
    del.addBindValue(id);
    ins.addBindValue(storedKind(*kind));
    ins.addBindValue(code);
    ins.addBindValue(id);
    ok = ok && del.exec() && ins.exec();
    if (!ok || !db.commit())
        return rolledBack(db, fail(changeError(del, ins, db)));
    return {};
}

StoreError HistoryStore::unmarkReference(qint64 id)
{
    if (m_readOnly)
        return m_readOnlyReason;
    QSqlQuery q(database());
    if (!q.prepare(QStringLiteral("DELETE FROM curve_references WHERE test_id = ?")))
        return fail(q.lastError());
    q.addBindValue(id);
    if (!q.exec())
        return fail(q.lastError());
    return {};
}

QList<ReferenceMark> HistoryStore::references(StoreError* error)
{
    if (error)
        *error = {};
    QList<ReferenceMark> out;
    QSqlQuery q(database());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT test_id, kind, engine_code FROM curve_references ORDER BY engine_code, kind"))) {
        if (error)
            *error = fail(q.lastError());
        return out;
    }
    while (q.next())
        if (const std::optional<TestKind> kind = kindFromStored(q.value(1))) // a damaged mark is no reference
            out.append({q.value(0).toLongLong(), *kind, q.value(2).toString()});
    return out;
}

std::optional<KeptTest> HistoryStore::reference(TestKind kind, const QString& engineCode, StoreError* error)
{
    if (error)
        *error = {};
    const QString code = normaliseEngineCode(engineCode);
    if (code.isEmpty())
        return std::nullopt;
    QSqlQuery q(database());
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT test_id FROM curve_references WHERE kind = ? AND engine_code = ?"))) {
        if (error)
            *error = fail(q.lastError());
        return std::nullopt;
    }
    q.addBindValue(storedKind(kind));
    q.addBindValue(code);
    if (!q.exec()) {
        if (error)
            *error = fail(q.lastError());
        return std::nullopt;
    }
    if (!q.next())
        return std::nullopt;
    const qint64 id = q.value(0).toLongLong();
    q.finish();
    return load(id, error);
}

} // namespace vexa::history

namespace vexa::history {

std::optional<qint64> keepWithRetries(HistoryStore& store, const KeptTest& test, StoreError* error, const RetryPlan& plan)
{
    StoreError dummy;
    StoreError& err = error ? *error : dummy;
    int locks = 0;
    for (int attempt = 0;; ++attempt) {
        err = {};
        if (!store.isOpen())
            err = store.openForKeeping();
        if (!err && store.readOnly())
            err = store.readOnlyReason();
        if (!err) {
            if (const std::optional<qint64> id = store.keep(test, &err))
                return id;
        }
        if (err.fault == StoreFault::Locked && ++locks > plan.lockRetries)
            return std::nullopt;
        if (!err.passing || attempt >= plan.pausesMs.size() || (plan.giveUp && plan.giveUp()))
            return std::nullopt;
        // A lock is waited for on the same connection; anything else is a fresh start.
        if (err.fault != StoreFault::Locked)
            store.close();
        std::this_thread::sleep_for(std::chrono::milliseconds(plan.pausesMs[attempt]));
        if (plan.giveUp && plan.giveUp())
            return std::nullopt;
    }
}

} // namespace vexa::history

namespace vexa::history {

QList<VehicleMatch> HistoryStore::vehicleMatches(const QString& text, int limit, StoreError* error)
{
    if (error)
        *error = {};
    const QString key = matchKey(text);
    if (key.isEmpty() || limit <= 0)
        return {};
    const QString starts = QLatin1Char('\n') + key;
    const QLatin1String find = postgres() ? QLatin1String("strpos") : QLatin1String("instr");
    // The few chosen first, then their last visit and count each through the test index.
    QSqlQuery q(database());
    q.setForwardOnly(true);
    const bool prepared = q.prepare(QStringLiteral(
        "SELECT %1, (SELECT mileage FROM tests WHERE tests.vehicle_id = v.id ORDER BY taken_ms DESC, id DESC LIMIT 1), "
        "(SELECT COUNT(*) FROM tests WHERE tests.vehicle_id = v.id) FROM (SELECT *, CASE WHEN %3(match_keys, ?) > 0 "
        "THEN 0 ELSE 1 END AS later FROM vehicles WHERE %3(match_keys, ?) > 0 "
        "ORDER BY later, last_taken_ms DESC, id DESC LIMIT %2) v ORDER BY later, last_taken_ms DESC, id DESC")
                                        .arg(QLatin1String(kRecordColumns))
                                        .arg(limit)
                                        .arg(find));
    q.addBindValue(starts);
    q.addBindValue(key);
    QList<VehicleMatch> out;
    if (!prepared || !q.exec()) {
        if (error)
            *error = fail(q.lastError());
        return out;
    }
    while (q.next()) {
        VehicleMatch m;
        qint64 lastTakenMs = 0;
        m.vehicle = recordFrom(q, 0, &lastTakenMs);
        m.testCount = q.value(11).toLongLong();
        if (m.testCount > 0 && isPlausibleTakenMs(lastTakenMs))
            m.lastVisitUtc = QDateTime::fromMSecsSinceEpoch(lastTakenMs, Qt::UTC);
        if (const auto mileage = wholeNumber(q.value(10)))
            m.lastMileage = *mileage;
        out.append(std::move(m));
    }
    return out;
}

namespace {

std::optional<VehicleRecord> oneRecord(QSqlQuery& q, const QVariant& bound, StoreError* error,
                                       const std::function<StoreError(const QSqlError&)>& fail)
{
    q.addBindValue(bound);
    if (!q.exec()) {
        if (error)
            *error = fail(q.lastError());
        return std::nullopt;
    }
    if (!q.next())
        return std::nullopt;
    VehicleRecord r = recordFrom(q, 0);
    q.finish();
    return r;
}

// The one vehicle record WHERE CONDITION (one placeholder, bound to BOUND) holds.
std::optional<VehicleRecord> recordWhere(const QSqlDatabase& db, QLatin1String condition, const QVariant& bound,
                                         StoreError* error, const std::function<StoreError(const QSqlError&)>& fail)
{
    if (error)
        *error = {};
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT %1 FROM vehicles WHERE %2").arg(QLatin1String(kRecordColumns), condition))) {
        if (error)
            *error = fail(q.lastError());
        return std::nullopt;
    }
    return oneRecord(q, bound, error, fail);
}

} // namespace

std::optional<VehicleRecord> HistoryStore::vehicle(qint64 id, StoreError* error)
{
    return recordWhere(database(), QLatin1String("id = ?"), id, error, [this](const QSqlError& e) { return fail(e); });
}

std::optional<VehicleRecord> HistoryStore::vehicleByPlate(const QString& plate, StoreError* error)
{
    if (error)
        *error = {};
    const QString key = matchKey(plate);
    if (key.isEmpty())
        return std::nullopt;
    return recordWhere(database(), QLatin1String("plate_key = ? AND plate_key <> ''"), key, error,
                       [this](const QSqlError& e) { return fail(e); });
}

std::optional<qint64> HistoryStore::addVehicle(const VehicleRecord& given, StoreError* error)
{
    StoreError dummy;
    StoreError& err = error ? *error : dummy;
    err = {};
    if (m_readOnly) {
        err = m_readOnlyReason;
        return std::nullopt;
    }
    const VehicleRecord record = limitedRecord(given);
    if (matchKey(record.plate).isEmpty() && matchKey(record.vin).isEmpty()) {
        err = refusal(QT_TRANSLATE_NOOP("vexa::history::HistoryStore", "a vehicle needs a plate or a VIN."));
        return std::nullopt;
    }
    QSqlDatabase db = database();
    if (const QSqlError e = beginWrite(db); e.isValid()) {
        err = fail(e);
        return std::nullopt;
    }
    qint64 id = 0;
    QSqlError e;
    // As a visit at no time: its details fill what is empty and replace nothing.
    if (!linkVehicle(record, 0, 0, &id, &e) || !db.commit()) {
        err = rolledBack(db, fail(e.isValid() ? e : db.lastError()));
        return std::nullopt;
    }
    return id;
}

VehicleUpdate HistoryStore::updateVehicle(const VehicleRecord& given, qint64 expectedRevision)
{
    VehicleUpdate out;
    if (m_readOnly) {
        out.error = m_readOnlyReason;
        return out;
    }
    const VehicleRecord record = limitedRecord(given);
    QSqlDatabase db = database();
    if (!db.transaction()) {
        out.error = fail(db.lastError());
        return out;
    }
    QSqlQuery q(db);
    // A key of the record that another vehicle has already: told, and nothing written. False
    // with out.error set when it is taken or cannot be looked up.
    const auto keyFree = [&](const char* sql, const QString& key, const char* taken, const char* detail) {
        q.prepare(QString::fromLatin1(sql));
        q.addBindValue(key);
        q.addBindValue(record.id);
        if (!q.exec()) {
            out.error = rolledBack(db, fail(q.lastError()));
            return false;
        }
        if (!q.next()) {
            q.finish();
            return true;
        }
        const QString other = q.value(0).toString();
        q.finish();
        db.rollback();
        out.error = {StoreFault::Other, QCoreApplication::translate("vexa::history::HistoryStore", taken).arg(other),
                     QString::fromLatin1(detail).arg(other).arg(record.id)};
        return false;
    };
    const QString plateKey = matchKey(record.plate);
    const QString vinKey = matchKey(record.vin);
    const bool free = !plateKey.isEmpty()
        ? keyFree("SELECT plate FROM vehicles WHERE plate_key = ? AND id <> ?", plateKey,
                  QT_TRANSLATE_NOOP("vexa::history::HistoryStore", "another vehicle has the plate %1."),
                  "plate %1 is vehicle's %2 already")
        // A VIN without a plate is a key too.
        : vinKey.isEmpty() ||
            keyFree("SELECT vin FROM vehicles WHERE plate_key = '' AND vin_key = ? AND id <> ?", vinKey,
                    QT_TRANSLATE_NOOP("vexa::history::HistoryStore", "another vehicle without a plate has the VIN %1."),
                    "VIN %1 is vehicle's %2 already");
    if (!free)
        return out;
    // Written only over the revision the edit was made from: two PCs editing at once cannot
    // both pass this, whatever the order of their statements.
    if (!q.prepare(QStringLiteral("UPDATE vehicles SET %1, revision = revision + 1 WHERE id = ? AND revision = ?")
                       .arg(assigned(kVehicleWrite)))) {
        out.error = rolledBack(db, fail(q.lastError()));
        return out;
    }
    bindRecord(q, record);
    q.addBindValue(record.id);
    q.addBindValue(expectedRevision);
    if (!q.exec()) {
        out.error = rolledBack(db, fail(q.lastError()));
        return out;
    }
    const bool written = q.numRowsAffected() == 1;
    q.finish();
    if (!q.prepare(QStringLiteral("SELECT %1 FROM vehicles WHERE id = ?").arg(QLatin1String(kRecordColumns)))) {
        out.error = rolledBack(db, fail(q.lastError()));
        return out;
    }
    StoreError readError;
    out.stored = oneRecord(q, record.id, &readError, [this](const QSqlError& e) { return fail(e); });
    // Open history windows on other PCs show the vehicle's new details.
    QSqlError announced;
    if (readError || (announced = announceChange()).isValid() || !db.commit()) {
        out.error = readError ? readError : fail(announced.isValid() ? announced : db.lastError());
        out.stored.reset();
        db.rollback();
        return out;
    }
    if (!out.stored) {
        out.error = refusal(QT_TRANSLATE_NOOP("vexa::history::HistoryStore", "that vehicle is not in the history."));
        return out;
    }
    out.conflict = !written;
    return out;
}

QList<TestSummary> HistoryStore::vehicleTests(qint64 vehicleId, StoreError* error)
{
    if (error)
        *error = {};
    QSqlQuery q(database());
    q.setForwardOnly(true);
    const bool prepared = q.prepare(kSelectSummary + QStringLiteral(" WHERE vehicle_id = ? ORDER BY taken_ms DESC, id DESC"));
    q.addBindValue(vehicleId);
    if (!prepared || !q.exec()) {
        if (error)
            *error = fail(q.lastError());
        return {};
    }
    return summariesFrom(q);
}

QList<VehicleTrend> HistoryStore::vehicleTrend(qint64 vehicleId, StoreError* error)
{
    if (error)
        *error = {};
    QSqlQuery q(database());
    q.setForwardOnly(true);
    const bool prepared = q.prepare(QStringLiteral("SELECT id, taken_ms, kind, c1, c2, c3, c4, c5, c6, sample_count, peak, mileage "
                                                   "FROM tests WHERE vehicle_id = ? ORDER BY taken_ms, id"));
    q.addBindValue(vehicleId);
    QList<VehicleTrend> out;
    if (!prepared || !q.exec()) {
        if (error)
            *error = fail(q.lastError());
        return out;
    }
    while (q.next()) {
        std::optional<TestKind> kind;
        TrendPoint p;
        qint64 takenMs = 0;
        if (rowDamage(q, 1, 2, 3, 9, &kind, &takenMs, &p.sampleCount))
            continue;
        if (!isCompression(*kind) && p.sampleCount > 0 && !isField(q.value(10)))
            continue;
        p.testId = q.value(0).toLongLong();
        p.takenUtc = QDateTime::fromMSecsSinceEpoch(takenMs, Qt::UTC);
        if (const auto mileage = wholeNumber(q.value(11)))
            p.mileage = *mileage;
        if (isCompression(*kind))
            for (int n = 0; n < 6; ++n)
                p.cylinderTenths[size_t(n)] = qint32(*wholeNumber(q.value(3 + n)));
        else if (p.sampleCount > 0)
            p.peak = qint32(*wholeNumber(q.value(10)));
        auto it = std::find_if(out.begin(), out.end(), [&](const VehicleTrend& t) { return t.kind == *kind; });
        if (it == out.end()) {
            out.append({*kind, {}});
            it = out.end() - 1;
        }
        it->visits.append(p);
    }
    return out;
}

} // namespace vexa::history
