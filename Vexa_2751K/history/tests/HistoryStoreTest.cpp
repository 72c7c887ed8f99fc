// The store against a real SQLite file and a real PostgreSQL server started by the test:
// keeping and loading every kind, the list and its filter, vehicle details, delete, schema
// versions and the faults a workshop meets.
#include "CraftedHistory.h"
#include "PgTestServer.h"
#include "TestReadings.h"
#include "history/CurveCodec.h"
#include "history/HistoryDiagnosis.h"
#include "history/HistoryExport.h"
#include "history/HistoryKeeper.h"
#include "history/HistoryModel.h"
#include "history/HistoryStore.h"
#include "testsupport/ChildProgram.h"
#include "testsupport/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <latch>
#include <thread>
#include <unistd.h>

using namespace vexa::history;
using namespace vexa::history::test;

namespace {

// A reading loaded back holds what was kept (the versions are checked by each caller).
void expectSameReading(const KeptTest& back, const KeptTest& kept)
{
    EXPECT_EQ(back.kind, kept.kind);
    EXPECT_EQ(back.takenUtc, kept.takenUtc);
    EXPECT_EQ(back.cylinderTenths, kept.cylinderTenths);
    EXPECT_EQ(back.samples, kept.samples);
    EXPECT_EQ(back.vehicle, kept.vehicle);
}

const QDateTime kBase(QDate(2026, 3, 2), QTime(8, 30), Qt::UTC);

ListFilter byText(const QString& text)
{
    ListFilter f;
    f.text = text;
    return f;
}

Vehicle secretVehicle()
{
    Vehicle v;
    v.plate = QStringLiteral("SECRET-PLATE-9Q");
    v.customer = QStringLiteral("Customer Zyxwvut");
    return v;
}

// The shared PostgreSQL server in PG; without it the test is skipped (the server programs are
// not installed) or failed (they are, but the server would not start).
void needPgServer(PgTestServer*& pg)
{
    QString why;
    pg = sharedPgServer(&why);
    if (pg)
        return;
    if (PgTestServer::binDir().isEmpty())
        GTEST_SKIP() << "PostgreSQL tests skipped: " << qPrintable(why);
    FAIL() << qPrintable(why);
}

enum class Backend { SQLite, PostgreSQL };

struct StoreTest : ::testing::TestWithParam<Backend> {
    QTemporaryDir dir;
    StoreLocation location;
    PgTestServer* pg = nullptr;
    QString pgName;

    void SetUp() override
    {
        if (GetParam() == Backend::SQLite) {
            location = StoreLocation::fromSetting(dir.filePath(QStringLiteral("history.sqlite")));
            return;
        }
        needPgServer(pg);
        if (!pg)
            return;
        static int n = 0;
        pgName = QStringLiteral("t%1_%2").arg(::getpid()).arg(++n);
        location = pg->newDatabase(pgName);
    }
    bool postgres() const { return GetParam() == Backend::PostgreSQL; }
};

std::string backendName(const ::testing::TestParamInfo<Backend>& info)
{
    return info.param == Backend::SQLite ? "SQLite" : "PostgreSQL";
}

TEST_P(StoreTest, KeepsEveryKindExactlyAsRead)
{
    HistoryStore store(location);
    ASSERT_FALSE(store.open());
    EXPECT_EQ(store.schemaVersion(), HistoryStore::kSchemaVersion);
    const Vehicle v{QStringLiteral("AB-123-CD"), QStringLiteral("VF1ABC"), QStringLiteral("Renault Clio"), 123456,
                    QStringLiteral("Müller; \"Garage\""), QStringLiteral("line 1\nline 2")};
    QList<KeptTest> kept = {
        compressionTest(TestKind::Petrol, {123, 98, 100, 0, 1000, 999}, kBase, v),
        compressionTest(TestKind::Diesel, {285, -5, 279, 288, 262, 284}, kBase.addSecs(60)),
        curveTest(TestKind::HighPressure, curveSamples(99998), kBase.addSecs(120)),
        curveTest(TestKind::Turbo, {2500, -999, 9999, 0, 0, 1}, kBase.addSecs(180)),
        curveTest(TestKind::FSI, {123, 45}, kBase.addSecs(240)),
        curveTest(TestKind::TDI, {7}, kBase.addSecs(300)),
    };
    kept[3].firmwareVersion = 9999;
    for (KeptTest& t : kept) {
        StoreError e;
        const auto id = store.keep(t, &e);
        ASSERT_TRUE(id) << qPrintable(e.detail);
        t.id = *id;
    }
    for (const KeptTest& t : kept) {
        const auto back = store.load(t.id);
        ASSERT_TRUE(back);
        expectSameReading(*back, t);
        EXPECT_EQ(back->firmwareVersion, t.firmwareVersion);
        EXPECT_EQ(back->programVersion, 102);
    }
    EXPECT_DOUBLE_EQ(kept[4].sampleValue(0), 12.3);
    EXPECT_EQ(store.count(), 6);
    EXPECT_FALSE(store.load(987654));
}

TEST_P(StoreTest, ListsNewestFirstFilteredAndInPages)
{
    HistoryStore store(location);
    ASSERT_FALSE(store.open());
    // 250 tests over 250 days, every fifth a curve, plates and customers to look for.
    for (int i = 0; i < 250; ++i) {
        Vehicle v{QStringLiteral("PL-%1").arg(i, 3, 10, QLatin1Char('0')), {}, {}, {},
                  i % 10 == 0 ? QStringLiteral("Garage Ñandú") : QStringLiteral("Walk-in"),
                  i == 77 ? QStringLiteral("misfire 100% after repair_1") : QString()};
        const QDateTime when = kBase.addDays(i);
        ASSERT_TRUE(store.keep(i % 5 ? compressionTest(TestKind::Petrol, {120, 110, 100, 90, 80, 70 + i % 30}, when, v)
                                     : curveTest(TestKind::Turbo, {1, 2500, 3}, when, v)));
    }
    HistoryModel model(&store);
    ASSERT_EQ(model.rowCount(), HistoryModel::kPageSize);
    EXPECT_EQ(model.summary(0).vehicle.plate, QStringLiteral("PL-249"));
    EXPECT_EQ(model.data(model.index(1, HistoryModel::SummaryColumn)).toString(),
              QStringLiteral("lowest 7,8 bar (cyl 6), highest 12,0 bar (cyl 1)"));
    EXPECT_EQ(model.data(model.index(0, HistoryModel::SummaryColumn)).toString(),
              QStringLiteral("lowest 7,9 bar (cyl 6), highest 12,0 bar (cyl 1)"));
    EXPECT_EQ(model.data(model.index(4, HistoryModel::SummaryColumn)).toString(),
              QStringLiteral("peak 2500 mbar, 3 samples"));
    while (model.canFetchMore({}))
        model.fetchMore({});
    ASSERT_EQ(model.rowCount(), 250);
    for (int r = 1; r < 250; ++r)
        ASSERT_GT(model.summary(r - 1).takenUtc, model.summary(r).takenUtc);

    // Any case, any of the three fields; LIKE's own wildcards are plain characters.
    model.setFilter(byText(QStringLiteral("ñANDÚ")));
    EXPECT_EQ(model.rowCount(), 25);
    model.setFilter(byText(QStringLiteral("pl-07")));
    EXPECT_EQ(model.rowCount(), 10);
    for (int r = 0; r < model.rowCount(); ++r)
        EXPECT_TRUE(model.summary(r).vehicle.plate.startsWith(QLatin1String("PL-07"))) << qPrintable(model.summary(r).vehicle.plate);
    model.setFilter(byText(QStringLiteral("100% after repair_1")));
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.summary(0).vehicle.plate, QStringLiteral("PL-077"));
    model.setFilter(byText(QStringLiteral("0% after repair%1")));
    EXPECT_EQ(model.rowCount(), 0);
    model.setFilter({{}, TestKind::Turbo, {}, {}});
    EXPECT_EQ(model.rowCount(), 50);
    // Date range, inclusive, in local dates.
    const QDate from = kBase.addDays(10).toLocalTime().date();
    model.setFilter({{}, {}, from, from.addDays(4)});
    EXPECT_EQ(model.rowCount(), 5);
    model.setFilter({QStringLiteral("garage"), TestKind::Turbo, from, from.addDays(100)});
    EXPECT_EQ(model.rowCount(), 11); // days 10, 20, ... 110
}

TEST_P(StoreTest, VehicleDetailsAreEditedAndFound)
{
    HistoryStore store(location);
    ASSERT_FALSE(store.open());
    const auto id = store.keep(compressionTest(TestKind::Diesel, {285, 291, 279, 288, 262, 284}, kBase));
    ASSERT_TRUE(id);
    EXPECT_EQ(store.list(byText(QStringLiteral("schmidt")), 10).size(), 0);
    const Vehicle v{QStringLiteral("B-XY 42"), QStringLiteral("WVW123"), QStringLiteral("VW Golf"), 88000,
                    QStringLiteral("Schmidt"), QStringLiteral("after new rings")};
    ASSERT_FALSE(store.updateVehicle(*id, v));
    EXPECT_EQ(store.load(*id)->vehicle, v);
    EXPECT_EQ(store.list(byText(QStringLiteral("schmidt")), 10).size(), 1);
    EXPECT_EQ(store.list(byText(QStringLiteral("NEW RINGS")), 10).size(), 1);
    Vehicle cleared;
    ASSERT_FALSE(store.updateVehicle(*id, cleared));
    EXPECT_EQ(store.load(*id)->vehicle, cleared);
    EXPECT_FALSE(store.load(*id)->vehicle.mileage);
}

TEST_P(StoreTest, DeleteRemovesTestsAndTheirCurves)
{
    HistoryStore store(location);
    ASSERT_FALSE(store.open());
    const auto a = store.keep(curveTest(TestKind::HighPressure, curveSamples(5000), kBase,
                                        plateOnly(QStringLiteral("GONE-PLATE-4711"))));
    const auto b = store.keep(compressionTest(TestKind::Petrol, {1, 2, 3, 4, 5, 6}, kBase.addSecs(1)));
    const auto c = store.keep(compressionTest(TestKind::Petrol, {1, 2, 3, 4, 5, 6}, kBase.addSecs(2)));
    ASSERT_TRUE(a && b && c);
    ASSERT_FALSE(store.remove({*a, *b}));
    EXPECT_FALSE(store.load(*a));
    EXPECT_FALSE(store.load(*b));
    EXPECT_TRUE(store.load(*c));
    QSqlQuery q(store.database());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM curves")) && q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
}

TEST_P(StoreTest, NewerSchemaOpensReadOnly)
{
    {
        HistoryStore store(location);
        ASSERT_FALSE(store.open());
        ASSERT_TRUE(store.keep(compressionTest(TestKind::Petrol, {1, 2, 3, 4, 5, 6}, kBase)));
        QSqlQuery q(store.database());
        ASSERT_TRUE(q.exec(QStringLiteral("UPDATE history_meta SET value = '7' WHERE name = 'schema_version'")));
    }
    HistoryStore store(location);
    ASSERT_FALSE(store.open());
    EXPECT_TRUE(store.readOnly());
    EXPECT_EQ(store.readOnlyReason().fault, StoreFault::NewerSchema);
    EXPECT_EQ(store.schemaVersion(), 7);
    EXPECT_EQ(store.list({}, 10).size(), 1);
    StoreError e;
    EXPECT_FALSE(store.keep(compressionTest(TestKind::Petrol, {1, 2, 3, 4, 5, 6}, kBase), &e));
    EXPECT_EQ(e.fault, StoreFault::NewerSchema);
    EXPECT_EQ(store.updateVehicle(store.list({}, 1)[0].id, {}).fault, StoreFault::NewerSchema);
    EXPECT_EQ(store.remove({store.list({}, 1)[0].id}).fault, StoreFault::NewerSchema);
    EXPECT_EQ(store.count(), 1);
}

TEST_P(StoreTest, OlderSchemaIsUpgradedInOneTransaction)
{
    {
        HistoryStore old(location);
        ASSERT_FALSE(old.open(1));
        ASSERT_EQ(old.schemaVersion(), 1);
        QSqlQuery q(old.database());
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO tests (taken_ms, kind, firmware, program, plate, customer) "
                                          "VALUES (1000, 0, 12, 101, 'OLD-1', 'Ólafsson')")))
            << qPrintable(q.lastError().text());
        // Something in the way of the second step's last statement.
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE tests_taken (x INTEGER)")));
    }
    {
        HistoryStore store(location);
        const StoreError e = store.open();
        ASSERT_TRUE(e);
        EXPECT_FALSE(store.isOpen());
        HistoryStore look(location);
        ASSERT_FALSE(look.open(1));
        EXPECT_EQ(look.schemaVersion(), 1);
        // Nothing of the failed step stayed: the column it added first is not there.
        QSqlQuery q(look.database());
        EXPECT_FALSE(q.exec(QStringLiteral("SELECT search FROM tests")));
        EXPECT_TRUE(q.exec(QStringLiteral("DROP TABLE tests_taken")));
    }
    HistoryStore store(location);
    ASSERT_FALSE(store.open());
    EXPECT_EQ(store.schemaVersion(), HistoryStore::kSchemaVersion);
    EXPECT_FALSE(store.readOnly());
    const auto found = store.list(byText(QStringLiteral("ólafs")), 10);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].vehicle.plate, QStringLiteral("OLD-1"));
}

// A reading written as the program wrote it while the schema was 2: the kind as the item number
// of "Select function".
static qint64 keepAsOlderSchema(const QSqlDatabase& db, const KeptTest& t, const QVariant& storedKind, bool curve)
{
    QSqlQuery q(db);
    EXPECT_TRUE(q.prepare(QStringLiteral(
        "INSERT INTO tests (taken_ms, kind, c1, c2, c3, c4, c5, c6, sample_count, peak, firmware, program, "
        "plate, vin, make_model, mileage, customer, notes, search) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING id")));
    q.addBindValue(t.takenUtc.toMSecsSinceEpoch());
    q.addBindValue(storedKind);
    for (qint32 c : t.cylinderTenths)
        q.addBindValue(c);
    q.addBindValue(qint64(t.samples.size()));
    q.addBindValue(peakSample(t.samples));
    q.addBindValue(t.firmwareVersion);
    q.addBindValue(t.programVersion);
    const Vehicle& v = t.vehicle;
    for (const QString& s : {v.plate, v.vin, v.makeModel})
        q.addBindValue(s.isNull() ? QStringLiteral("") : s);
    q.addBindValue(v.mileage ? QVariant(*v.mileage) : QVariant(QMetaType(QMetaType::LongLong)));
    for (const QString& s : {v.customer, v.notes})
        q.addBindValue(s.isNull() ? QStringLiteral("") : s);
    q.addBindValue(QStringList{v.plate, v.customer, v.notes, v.vin, v.makeModel}.join(QLatin1Char('\n')).toLower());
    EXPECT_TRUE(q.exec() && q.next()) << qPrintable(q.lastError().text());
    const qint64 id = q.value(0).toLongLong();
    q.finish();
    if (curve) {
        QSqlQuery c(db);
        c.prepare(QStringLiteral("INSERT INTO curves (test_id, samples) VALUES (?, ?)"));
        c.addBindValue(id);
        c.addBindValue(encodeSamples(t.samples));
        EXPECT_TRUE(c.exec()) << qPrintable(c.lastError().text());
    }
    return id;
}

static qint64 keepAsSchemaTwo(const QSqlDatabase& db, const KeptTest& t, int kindNumber)
{
    return keepAsOlderSchema(db, t, kindNumber, kindNumber >= 2 && kindNumber <= 5);
}

static QStringList storedKinds(const QSqlDatabase& db)
{
    QSqlQuery q(db);
    QStringList kinds;
    if (q.exec(QStringLiteral("SELECT kind FROM tests ORDER BY id")))
        while (q.next())
            kinds << q.value(0).toString();
    return kinds;
}

TEST_P(StoreTest, KindNumbersOfSchemaTwoBecomeTestNamesAndNothingIsLost)
{
    const Vehicle v{QStringLiteral("AB-123-CD"), QStringLiteral("VF1ABC"), QStringLiteral("Renault Clio"), 123456,
                    QStringLiteral("Müller"), QStringLiteral("line 1\nline 2")};
    // In the order of the items, so number n is the test of item n.
    QList<KeptTest> kept = {
        compressionTest(TestKind::Petrol, {123, 98, 100, 0, 1000, 999}, kBase, v),
        compressionTest(TestKind::Diesel, {285, -5, 279, 288, 262, 284}, kBase.addSecs(60)),
        curveTest(TestKind::HighPressure, curveSamples(5000), kBase.addSecs(120), v),
        curveTest(TestKind::Turbo, {2500, -999, 9999, 0, 0, 1}, kBase.addSecs(180)),
        curveTest(TestKind::FSI, {123, 45}, kBase.addSecs(240)),
        curveTest(TestKind::TDI, {7}, kBase.addSecs(300)),
    };
    kept[3].firmwareVersion = 9999;
    KeptTest stray = compressionTest(TestKind::Petrol, {1, 2, 3, 4, 5, 6}, kBase.addSecs(360));
    {
        HistoryStore old(location);
        ASSERT_FALSE(old.open(2));
        ASSERT_EQ(old.schemaVersion(), 2);
        for (int n = 0; n < kept.size(); ++n)
            kept[n].id = keepAsSchemaTwo(old.database(), kept[n], n);
        stray.id = keepAsSchemaTwo(old.database(), stray, 9); // a number no item had
        // Something in the way of the upgrade's last statements: all of it must roll back.
        QSqlQuery q(old.database());
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE VIEW kinds AS SELECT kind FROM tests")));
    }
    const QStringList numbers = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                 QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("9")};
    {
        HistoryStore store(location);
        ASSERT_TRUE(store.open());
        HistoryStore look(location);
        ASSERT_FALSE(look.open(2));
        EXPECT_EQ(look.schemaVersion(), 2);
        EXPECT_EQ(storedKinds(look.database()), numbers);
        QSqlQuery q(look.database());
        EXPECT_FALSE(q.exec(QStringLiteral("SELECT test_name FROM tests")));
        ASSERT_TRUE(q.exec(QStringLiteral("DROP VIEW kinds")));
    }
    HistoryStore store(location);
    ASSERT_FALSE(store.open());
    EXPECT_EQ(store.schemaVersion(), HistoryStore::kSchemaVersion);
    EXPECT_EQ(storedKinds(store.database()),
              (QStringList{QStringLiteral("petrol"), QStringLiteral("diesel"), QStringLiteral("hp"),
                           QStringLiteral("turbo"), QStringLiteral("fsi"), QStringLiteral("tdi"), QStringLiteral("9")}));
    EXPECT_EQ(store.count(), 7);
    for (const KeptTest& t : kept) {
        SCOPED_TRACE(int(t.kind));
        const auto back = store.load(t.id);
        ASSERT_TRUE(back);
        expectSameReading(*back, t);
        EXPECT_EQ(back->firmwareVersion, t.firmwareVersion);
        EXPECT_EQ(back->programVersion, t.programVersion);
        ListFilter f;
        f.kind = t.kind;
        const QList<TestSummary> listed = store.list(f, 10);
        ASSERT_EQ(listed.size(), 1);
        EXPECT_EQ(listed[0].id, t.id);
    }
    const auto strayBack = store.load(stray.id);
    ASSERT_TRUE(strayBack);
    EXPECT_EQ(strayBack->cylinderTenths, stray.cylinderTenths);
    // New readings are kept by name beside the upgraded ones.
    ASSERT_TRUE(store.keep(curveTest(TestKind::FSI, {1, 2}, kBase.addSecs(600))));
    ListFilter fsi;
    fsi.kind = TestKind::FSI;
    EXPECT_EQ(store.list(fsi, 10).size(), 2);
    EXPECT_EQ(storedKinds(store.database()).last(), QStringLiteral("fsi"));
}

TEST_P(StoreTest, LockedDatabaseFailsInTimeAndSaysSo)
{
    HistoryStore store(location);
    ASSERT_FALSE(store.open());
    HistoryStore other(location);
    ASSERT_FALSE(other.open());
    QSqlDatabase db = other.database();
    ASSERT_TRUE(db.transaction());
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(postgres() ? QStringLiteral("LOCK TABLE tests IN ACCESS EXCLUSIVE MODE")
                                  : QStringLiteral("INSERT INTO history_meta (name, value) VALUES ('x', 'y')")))
        << qPrintable(q.lastError().text());
    QElapsedTimer t;
    t.start();
    StoreError e;
    EXPECT_FALSE(store.keep(compressionTest(TestKind::Petrol, {1, 2, 3, 4, 5, 6}, kBase), &e));
    EXPECT_EQ(e.fault, StoreFault::Locked) << qPrintable(e.detail);
    EXPECT_LT(t.elapsed(), 10000);
    EXPECT_FALSE(e.message.isEmpty());
    db.rollback();
    EXPECT_TRUE(store.keep(compressionTest(TestKind::Petrol, {1, 2, 3, 4, 5, 6}, kBase), &e)) << qPrintable(e.detail);
}

// Several PCs starting on one new history at once: each makes the schema or finds it made by
// another, none fails on the other's half-made tables, and every reading is kept.
TEST_P(StoreTest, ManyOpeningANewHistoryAtOnceAllOpenAndKeep)
{
    constexpr int kOpeners = 16;
    std::latch start(kOpeners);
    std::vector<StoreError> opened(kOpeners), kept(kOpeners);
    std::vector<std::thread> threads;
    for (int i = 0; i < kOpeners; ++i)
        threads.emplace_back([&, i] {
            HistoryStore store(location);
            start.arrive_and_wait();
            opened[size_t(i)] = store.open();
            if (!opened[size_t(i)])
                store.keep(compressionTest(TestKind::Petrol, {100, 101, 102, 103, 104, i}, kBase.addSecs(i)), &kept[size_t(i)]);
        });
    for (std::thread& t : threads)
        t.join();
    for (int i = 0; i < kOpeners; ++i) {
        EXPECT_FALSE(opened[size_t(i)]) << i << ": " << qPrintable(opened[size_t(i)].detail);
        EXPECT_FALSE(kept[size_t(i)]) << i << ": " << qPrintable(kept[size_t(i)].detail);
    }
    HistoryStore store(location);
    ASSERT_FALSE(store.open());
    EXPECT_EQ(store.schemaVersion(), HistoryStore::kSchemaVersion);
    EXPECT_EQ(store.count(), kOpeners);
}

// A history written by the program while the schema was 3 (the kind by its stable name, no
// engine code, no verdict) keeps every reading through the step to 4, which is one transaction.
TEST_P(StoreTest, SchemaThreeGainsDiagnosisAndNothingIsLost)
{
    const Vehicle v{QStringLiteral("AB-123-CD"), QStringLiteral("VF1ABC"), QStringLiteral("Renault Clio"), 123456,
                    QStringLiteral("Müller"), QStringLiteral("line 1\nline 2")};
    QList<KeptTest> kept = {
        compressionTest(TestKind::Petrol, {123, 98, 100, 0, 1000, 999}, kBase, v),
        compressionTest(TestKind::Diesel, {285, -5, 279, 288, 262, 284}, kBase.addSecs(60)),
        curveTest(TestKind::HighPressure, curveSamples(5000), kBase.addSecs(120), v),
        curveTest(TestKind::Turbo, {2500, -999, 9999, 0, 0, 1}, kBase.addSecs(180)),
        curveTest(TestKind::FSI, {123, 45}, kBase.addSecs(240)),
        curveTest(TestKind::TDI, {7}, kBase.addSecs(300)),
    };
    {
        HistoryStore old(location);
        ASSERT_FALSE(old.open(3));
        ASSERT_EQ(old.schemaVersion(), 3);
        for (KeptTest& t : kept)
            t.id = keepAsOlderSchema(old.database(), t, QString::fromLatin1(vexa::measurements::testInfo(t.kind).name),
                                     !isCompression(t.kind));
        // Something in the way of the step's third statement: the first two must roll back.
        QSqlQuery q(old.database());
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE engine_limits (x INTEGER)")));
    }
    {
        HistoryStore store(location);
        ASSERT_TRUE(store.open());
        HistoryStore look(location);
        ASSERT_FALSE(look.open(3));
        EXPECT_EQ(look.schemaVersion(), 3);
        QSqlQuery q(look.database());
        EXPECT_FALSE(q.exec(QStringLiteral("SELECT engine_code FROM tests")));
        ASSERT_TRUE(q.exec(QStringLiteral("DROP TABLE engine_limits")));
    }
    HistoryStore store(location);
    ASSERT_FALSE(store.open());
    EXPECT_EQ(store.schemaVersion(), HistoryStore::kSchemaVersion);
    EXPECT_EQ(store.count(), 6);
    for (const KeptTest& t : kept) {
        SCOPED_TRACE(int(t.kind));
        const auto back = store.load(t.id);
        ASSERT_TRUE(back);
        expectSameReading(*back, t);
        EXPECT_FALSE(back->verdict);
    }
    EXPECT_EQ(store.list(byText(QStringLiteral("müller")), 10).size(), 2);
    EXPECT_TRUE(store.references().isEmpty());
    EXPECT_TRUE(store.allEngineLimits().isEmpty());
    // The engine code is a vehicle detail like the others.
    Vehicle withEngine = v;
    withEngine.engineCode = QStringLiteral("K9K");
    ASSERT_FALSE(store.updateVehicle(kept[0].id, withEngine));
    EXPECT_EQ(store.load(kept[0].id)->vehicle.engineCode, QStringLiteral("K9K"));
    EXPECT_EQ(store.list(byText(QStringLiteral("AB-123")), 10).constLast().vehicle.engineCode, QStringLiteral("K9K"));
}

TEST_P(StoreTest, EngineLimitsAreSharedByCodeAndReplacedWhole)
{
    using namespace vexa::measurements;
    HistoryStore store(location);
    ASSERT_FALSE(store.open());
    EngineLimits e;
    e.engineCode = QStringLiteral("om-651 ");
    e.compressionMinimum = 20.0;
    e.curves[CurveTest::HP] = CurveLimits{250.0, 1900.0, 280.0, std::nullopt};
    e.curves[CurveTest::TDI] = CurveLimits{}; // nothing set: no row
    ASSERT_FALSE(store.setEngineLimits(e));
    EngineLimits other;
    other.engineCode = QStringLiteral("CAYC");
    other.compressionSpread = 2.5;
    ASSERT_FALSE(store.setEngineLimits(other));

    HistoryStore second(location); // another PC of the shared history
    ASSERT_FALSE(second.open());
    const auto back = second.engineLimits(QStringLiteral("OM651"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->engineCode, QStringLiteral("OM651"));
    EXPECT_EQ(back->compressionMinimum, 20.0);
    EXPECT_FALSE(back->compressionSpread);
    ASSERT_EQ(back->curves.size(), 1u);
    EXPECT_EQ(back->curves.at(CurveTest::HP), (CurveLimits{250.0, 1900.0, 280.0, std::nullopt}));
    EXPECT_EQ(second.allEngineLimits().size(), 2);
    EXPECT_FALSE(second.engineLimits(QStringLiteral("OM652")));

    EngineLimits replaced;
    replaced.engineCode = QStringLiteral("OM651");
    replaced.curves[CurveTest::Turbo] = CurveLimits{std::nullopt, 2500.0, std::nullopt, std::nullopt};
    ASSERT_FALSE(store.setEngineLimits(replaced));
    const auto now = second.engineLimits(QStringLiteral("om651"));
    ASSERT_TRUE(now);
    EXPECT_EQ(*now, replaced);
    EngineLimits none;
    none.engineCode = QStringLiteral("OM651");
    ASSERT_FALSE(store.setEngineLimits(none));
    EXPECT_FALSE(second.engineLimits(QStringLiteral("OM651")));
    EXPECT_TRUE(store.setEngineLimits(EngineLimits{}));
}

TEST_P(StoreTest, VerdictIsKeptWithItsLimitsWhenTheLimitsChange)
{
    using namespace vexa::measurements;
    HistoryStore store(location);
    ASSERT_FALSE(store.open());
    EngineLimits e;
    e.engineCode = QStringLiteral("AJM");
    e.compressionMinimum = 8.5;
    ASSERT_FALSE(store.setEngineLimits(e));
    Vehicle v = plateOnly(QStringLiteral("W-1"));
    v.engineCode = QStringLiteral("ajm");
    KeptTest t = compressionTest(TestKind::Petrol, {90, 92, 91, 93, 0, 0}, kBase, v);
    // By the defaults 9,0 bar is a "check"; this engine's maker allows it.
    EXPECT_EQ(diagnose(&store, t, 75, QStringLiteral("OTHER")).verdict.level, Level::Check);
    const TestDiagnosis d = diagnose(&store, t, 75);
    ASSERT_EQ(d.verdict.level, Level::Good);
    t.verdict = d.verdict;
    const auto id = store.keep(t);
    ASSERT_TRUE(id);

    e.compressionMinimum = 9.5;
    ASSERT_FALSE(store.setEngineLimits(e));
    const auto back = store.load(*id);
    ASSERT_TRUE(back && back->verdict);
    EXPECT_EQ(*back->verdict, d.verdict);
    EXPECT_EQ(back->verdict->rules[0].fault, 8.5);
    EXPECT_TRUE(back->verdict->rules[0].source.contains(QLatin1String("AJM")));
    ListFilter f;
    f.kind = TestKind::Petrol;
    EXPECT_EQ(store.list(f, 10).at(0).verdictLevel, Level::Good);
    // Judged again, the new limits apply.
    const TestDiagnosis again = diagnose(&store, *back, 75);
    EXPECT_EQ(again.verdict.level, Level::Fault);
    ASSERT_EQ(again.verdict.findings.size(), 1);
    EXPECT_EQ(again.verdict.findings[0].limit, 9.5);
    // A test kept without a verdict has none.
    const auto plain = store.keep(compressionTest(TestKind::Petrol, {1, 2, 3, 4, 5, 6}, kBase.addSecs(5)));
    ASSERT_TRUE(plain);
    EXPECT_FALSE(store.load(*plain)->verdict);
}

TEST_P(StoreTest, KeeperJudgesWhatItKeepsWithTheHistorysLimits)
{
    using namespace vexa::measurements;
    {
        HistoryStore store(location);
        ASSERT_FALSE(store.open());
        EngineLimits e;
        e.engineCode = QStringLiteral("BKD");
        e.compressionMinimum = 13.0;
        ASSERT_FALSE(store.setEngineLimits(e));
    }
    Vehicle v = plateOnly(QStringLiteral("K-1"));
    v.engineCode = QStringLiteral("bkd");
    const std::array<qint32, 6> tenths{123, 118, 121, 120, 125, 120};
    {
        HistoryKeeper keeper(location);
        keeper.setCompressionWarnPercent(95); // 118 of 125 is 94,4 %
        keeper.keep(compressionTest(TestKind::Petrol, tenths, kBase, v));
        keeper.keep(compressionTest(TestKind::Petrol, tenths, kBase.addSecs(60)));
        KeptTest judged = compressionTest(TestKind::Petrol, tenths, kBase.addSecs(120), v);
        judged.verdict = Verdict{}; // judged by the caller already: kept as it is
        keeper.keep(judged);
        ASSERT_TRUE(keeper.waitIdle(20000));
    }
    HistoryStore store(location);
    ASSERT_FALSE(store.open());
    const QList<TestSummary> kept = store.list({}, 10);
    ASSERT_EQ(kept.size(), 3);
    struct Expected {
        Level level;
        QList<RuleKind> findings;
    } expected[] = {{Level::None, {}},
                    {Level::Check, {RuleKind::CompressionPercent}},
                    {Level::Fault, {RuleKind::CompressionMinimum, RuleKind::CompressionPercent}}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto t = store.load(kept[i].id);
        ASSERT_TRUE(t && t->verdict);
        EXPECT_EQ(t->verdict->level, expected[i].level);
        QList<RuleKind> rules;
        for (const Finding& f : t->verdict->findings)
            rules << f.rule;
        EXPECT_EQ(rules, expected[i].findings);
    }
}

TEST_P(StoreTest, ReferencesAreMarkedPerKindAndEngineCode)
{
    using namespace vexa::measurements;
    HistoryStore store(location);
    ASSERT_FALSE(store.open());
    Vehicle v = plateOnly(QStringLiteral("R-1"));
    v.engineCode = QStringLiteral("om-651");
    QList<qint32> good(400, 300);
    good[200] = 600;
    const auto first = store.keep(curveTest(TestKind::HighPressure, good, kBase, v));
    const auto second = store.keep(curveTest(TestKind::HighPressure, QList<qint32>(100, 310), kBase.addSecs(60), v));
    const auto noEngine = store.keep(curveTest(TestKind::HighPressure, good, kBase.addSecs(120)));
    const auto compression = store.keep(compressionTest(TestKind::Petrol, {1, 2, 3, 4, 5, 6}, kBase, v));
    ASSERT_TRUE(first && second && noEngine && compression);

    EXPECT_TRUE(store.markReference(*compression));
    EXPECT_TRUE(store.markReference(*noEngine));
    EXPECT_TRUE(store.markReference(987654));
    EXPECT_TRUE(store.references().isEmpty());

    ASSERT_FALSE(store.markReference(*first));
    EXPECT_EQ(store.references(), (QList<ReferenceMark>{{*first, TestKind::HighPressure, QStringLiteral("OM651")}}));
    const auto ref = store.reference(TestKind::HighPressure, QStringLiteral("OM 651"));
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->id, *first);
    EXPECT_EQ(ref->samples, good);
    EXPECT_FALSE(store.reference(TestKind::Turbo, QStringLiteral("OM651")));
    EXPECT_FALSE(store.reference(TestKind::HighPressure, QStringLiteral("OM652")));

    // A new curve of that kind for that engine is held against the reference.
    KeptTest fresh = curveTest(TestKind::HighPressure, QList<qint32>(300, 340), kBase.addSecs(300), v);
    fresh.samples[10] = 640;
    const TestDiagnosis d = diagnose(&store, fresh, 75);
    ASSERT_TRUE(d.reference);
    EXPECT_EQ(d.reference->id, *first);
    EXPECT_EQ(d.verdict.level, Level::Check);
    ASSERT_EQ(d.verdict.findings.size(), 1);
    EXPECT_EQ(d.verdict.findings[0].rule, RuleKind::StableReference);
    EXPECT_NEAR(d.verdict.findings[0].value, 40.0 / 3.0, 1e-9);
    EXPECT_TRUE(d.verdict.findings[0].source.contains(QString::number(*first)));

    // Marking another replaces the mark; unmarking keeps the test.
    ASSERT_FALSE(store.markReference(*second));
    EXPECT_EQ(store.references().size(), 1);
    EXPECT_EQ(store.reference(TestKind::HighPressure, QStringLiteral("OM651"))->id, *second);
    ASSERT_FALSE(store.unmarkReference(*second));
    EXPECT_TRUE(store.references().isEmpty());
    EXPECT_TRUE(store.load(*second));
    EXPECT_FALSE(diagnose(&store, fresh, 75).reference);
    EXPECT_EQ(diagnose(&store, fresh, 75).verdict.level, Level::None);

    // Deleting a reference takes its mark with it.
    ASSERT_FALSE(store.markReference(*first));
    ASSERT_FALSE(store.remove({*first}));
    EXPECT_TRUE(store.references().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Backends, StoreTest, ::testing::Values(Backend::SQLite, Backend::PostgreSQL), backendName);

TEST(HistoryPostgres, ReadOnlyServerSaysSo)
{
    PgTestServer* pg = nullptr;
    needPgServer(pg);
    if (!pg)
        return;
    const StoreLocation loc = pg->newDatabase(QStringLiteral("readonly_%1").arg(::getpid()));
    {
        HistoryStore store(loc);
        ASSERT_FALSE(store.open());
    }
    ASSERT_TRUE(pg->exec(QStringLiteral("postgres"), QStringLiteral("ALTER DATABASE readonly_%1 SET "
                                                                    "default_transaction_read_only = on")
                                                         .arg(::getpid())));
    HistoryStore store(loc);
    ASSERT_FALSE(store.open());
    StoreError e;
    EXPECT_FALSE(store.keep(compressionTest(TestKind::Petrol, {1, 2, 3, 4, 5, 6}, kBase), &e));
    EXPECT_EQ(e.fault, StoreFault::ReadOnly) << qPrintable(e.detail);
}

// A server that goes silent in the middle of a save must not hold the program at its end: the
// keeper waits a bounded time for it, then goes on and leaves that save to end on its own.
TEST(HistoryPostgres, KeeperEndsWhileTheServerIsSilentMidSave)
{
    PgTestServer* pg = nullptr;
    needPgServer(pg);
    if (!pg)
        return;
    StoreLocation loc = pg->newDatabase(QStringLiteral("silent_%1").arg(::getpid()));
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("relay.out"));
    vexa::test::ChildProgram relay(QStringLiteral("/usr/bin/python3"),
                                   {QStringLiteral(VEXA_TCP_RELAY_SCRIPT), QString::number(loc.port)}, out);
    QByteArray line;
    ASSERT_TRUE(vexa::test::waitUntil([&] {
        QFile f(out);
        line = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        return line.contains('\n');
    }, 10000));
    ASSERT_TRUE(line.startsWith("PORT ")) << line.constData();
    loc.port = line.mid(5).trimmed().toInt();

    auto keeper = std::make_unique<HistoryKeeper>(loc);
    keeper->setFinishLimits(1500, 500); // the bound is what counts here, not its length
    QSignalSpy kept(keeper.get(), &HistoryKeeper::kept);
    keeper->keep(compressionTest(TestKind::Petrol, {1, 2, 3, 4, 5, 6}, kBase));
    ASSERT_TRUE(vexa::test::waitUntil([&] { return kept.size() == 1; }, 20000)); // connected
    ASSERT_EQ(::kill(relay.pid(), SIGSTOP), 0);
    keeper->keep(curveTest(TestKind::HighPressure, curveSamples(99998), kBase));
    QElapsedTimer t;
    t.start();
    keeper.reset(); // without a bound this never returns
    EXPECT_LT(t.elapsed(), 30000);
    EXPECT_EQ(kept.size(), 1);
    EXPECT_EQ(HistoryKeeper::savingThreads(), 1); // left behind, still waiting
    ::kill(relay.pid(), SIGCONT);
    relay.kill(); // the left save now fails on its own thread, which then ends
    EXPECT_TRUE(vexa::test::waitUntil([] { return HistoryKeeper::savingThreads() == 0; }, 20000));
}

// Faults that pass are tried again; the others are not. A table of SQLSTATEs as the driver gives
// them, each with the fault it is and whether trying again may help.
TEST(HistoryPostgres, PassingFaultsAreTheOnesWorthAnotherTry)
{
    struct Case {
        const char* code;
        QSqlError::ErrorType type;
        StoreFault fault;
        bool passing;
    };
    const Case cases[] = {
        {"40001", QSqlError::StatementError, StoreFault::Locked, true},   // serialization failure
        {"40P01", QSqlError::StatementError, StoreFault::Locked, true},   // deadlock
        {"55P03", QSqlError::StatementError, StoreFault::Locked, true},   // lock time-out
        {"57014", QSqlError::StatementError, StoreFault::Locked, true},   // statement time-out
        {"08006", QSqlError::StatementError, StoreFault::Unreachable, true}, // connection lost
        {"57P01", QSqlError::StatementError, StoreFault::Unreachable, true}, // server shutting down
        {"", QSqlError::ConnectionError, StoreFault::Unreachable, true},
        {"25006", QSqlError::StatementError, StoreFault::ReadOnly, false},
        {"42501", QSqlError::StatementError, StoreFault::ReadOnly, false},
        {"53100", QSqlError::StatementError, StoreFault::Full, false},
        {"XX001", QSqlError::StatementError, StoreFault::Corrupt, false},
        {"42P01", QSqlError::StatementError, StoreFault::Other, false},
    };
    for (const Case& c : cases) {
        const StoreError e = HistoryStore::classify(
            QSqlError(QStringLiteral("driver"), QStringLiteral("line one\nline two"), c.type, QLatin1String(c.code)), true);
        EXPECT_EQ(e.fault, c.fault) << c.code;
        EXPECT_EQ(e.passing, c.passing) << c.code;
        EXPECT_FALSE(e.detail.contains(QLatin1Char('\n'))) << c.code << ": the log takes one line";
    }
}

// A server that stops answering in the middle of a session (its processes stopped, its host
// still up): the save waits a bounded time, is tried again, and either lands once the server is
// back or is told as lost; the caller's event loop runs all along.
TEST(HistoryPostgres, SaveWhileTheServerIsStoppedLandsAfterResumeOrIsToldLost)
{
    if (PgTestServer::binDir().isEmpty())
        GTEST_SKIP() << "PostgreSQL server not installed";
    PgTestServer server; // of its own: stopping it disturbs no other test
    ASSERT_TRUE(server.start()) << qPrintable(server.error());
    const StoreLocation loc = server.newDatabase(QStringLiteral("stopped"));
    struct Resume {
        PgTestServer& server;
        ~Resume() { server.resume(); }
    } resumeAtEnd{server};

    HistoryKeeper keeper(loc);
    keeper.setLimits(2000, {200, 400});
    QSignalSpy kept(&keeper, &HistoryKeeper::kept);
    QSignalSpy failed(&keeper, &HistoryKeeper::failed);
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(20);

    keeper.keep(compressionTest(TestKind::Petrol, {1, 1, 1, 1, 1, 1}, kBase));
    ASSERT_TRUE(vexa::test::waitUntil([&] { return kept.size() == 1 || !failed.isEmpty(); }, 30000));
    ASSERT_EQ(kept.size(), 1) << qPrintable(failed.value(0).value(0).value<StoreError>().detail);

    // Stopped until the keeper gives up: the reading is told as lost, once.
    ASSERT_TRUE(server.pause());
    keeper.keep(compressionTest(TestKind::Petrol, {2, 2, 2, 2, 2, 2}, kBase.addSecs(1)));
    ticks = 0;
    ASSERT_TRUE(vexa::test::waitUntil([&] { return failed.size() == 1; }, 60000));
    EXPECT_GT(ticks, 10) << "the caller's event loop ran while the save waited";
    EXPECT_EQ(failed[0][0].value<StoreError>().fault, StoreFault::Unreachable)
        << qPrintable(failed[0][0].value<StoreError>().detail);
    EXPECT_TRUE(failed[0][1].toBool());
    EXPECT_EQ(kept.size(), 1);

    // Stopped during a save and back soon after: the save lands, and nothing more is told.
    keeper.keep(compressionTest(TestKind::Petrol, {3, 3, 3, 3, 3, 3}, kBase.addSecs(2)));
    vexa::test::waitUntil([] { return false; }, 300); // the save is under way, the server silent
    EXPECT_EQ(kept.size(), 1);
    ASSERT_TRUE(server.resume());
    ASSERT_TRUE(vexa::test::waitUntil([&] { return kept.size() == 2 || failed.size() == 2; }, 60000));
    EXPECT_EQ(kept.size(), 2);
    EXPECT_EQ(failed.size(), 1);

    HistoryStore store(loc);
    ASSERT_FALSE(store.open());
    QList<int> firstCylinders;
    for (const TestSummary& t : store.list({}, 10))
        firstCylinders.prepend(store.load(t.id)->cylinderTenths[0]);
    EXPECT_EQ(firstCylinders, (QList<int>{1, 3})) << "the one told as lost is not there";
}

TEST(HistoryPostgres, UnreachableServerSaysSo)
{
    HistoryStore store(StoreLocation::fromSetting(QStringLiteral("postgresql://vexa@127.0.0.1:1/none")));
    const StoreError e = store.open();
    EXPECT_EQ(e.fault, StoreFault::Unreachable) << qPrintable(e.detail);
    EXPECT_FALSE(store.isOpen());
}

TEST(HistoryLocation, SettingNamesFileOrServer)
{
    const auto def = StoreLocation::fromSetting({});
    EXPECT_EQ(def.kind, StoreLocation::Kind::SQLite);
    EXPECT_TRUE(def.file.endsWith(QLatin1String("/Vexa/Vexa_2751K/history.sqlite")));
    EXPECT_EQ(StoreLocation::fromSetting(QStringLiteral(" /srv/h.sqlite ")).file, QStringLiteral("/srv/h.sqlite"));
    const auto pg = StoreLocation::fromSetting(QStringLiteral("postgresql://shop:s%40cret@10.0.0.5:5433/history"));
    EXPECT_EQ(pg.kind, StoreLocation::Kind::PostgreSQL);
    EXPECT_EQ(pg.host, QStringLiteral("10.0.0.5"));
    EXPECT_EQ(pg.port, 5433);
    EXPECT_EQ(pg.database, QStringLiteral("history"));
    EXPECT_EQ(pg.user, QStringLiteral("shop"));
    EXPECT_EQ(pg.password, QStringLiteral("s@cret"));
    EXPECT_FALSE(pg.describe().contains(QLatin1String("cret")));
    const auto sock = StoreLocation::fromSetting(QStringLiteral("postgres://shop@/history?host=/run/postgresql"));
    EXPECT_EQ(sock.host, QStringLiteral("/run/postgresql"));
    EXPECT_EQ(sock.port, 5432);
}

// --- SQLite file: where it lives, what is left after a delete, and what a fault does ---

struct SqliteFile : ::testing::Test {
    QTemporaryDir dir;
    QString file() const { return dir.filePath(QStringLiteral("history.sqlite")); }
    static QString writer() { return QCoreApplication::applicationDirPath() + QStringLiteral("/history_writer"); }
    static QByteArray fileBytes(const QString& path)
    {
        QByteArray all;
        for (const QString& p : {path, path + QStringLiteral("-wal"), path + QStringLiteral("-journal")}) {
            QFile f(p);
            if (f.open(QIODevice::ReadOnly))
                all += f.readAll();
        }
        return all;
    }
};

TEST_F(SqliteFile, DefaultFileAndFoldersAreOwnerOnly)
{
    const QByteArray old = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
    const StoreLocation loc = StoreLocation::fromSetting({});
    EXPECT_EQ(loc.file, dir.filePath(QStringLiteral("data/Vexa/Vexa_2751K/history.sqlite")));
    {
        HistoryStore store(loc);
        ASSERT_FALSE(store.open());
        ASSERT_TRUE(store.keep(compressionTest(TestKind::Petrol, {1, 2, 3, 4, 5, 6}, kBase)));
    }
    if (old.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", old);
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                           QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    for (const char* folder : {"data/Vexa", "data/Vexa/Vexa_2751K"})
        EXPECT_EQ(QFile::permissions(dir.filePath(QString::fromLatin1(folder))) & ~ownerOnly, 0) << folder;
    EXPECT_EQ(QFile::permissions(loc.file) & ~ownerOnly, 0);
    EXPECT_TRUE(QFile::permissions(loc.file) & QFileDevice::ReadOwner);
}

TEST_F(SqliteFile, DeletedTestIsGoneFromTheFile)
{
    HistoryStore store(StoreLocation::fromSetting(file()));
    ASSERT_FALSE(store.open());
    const QList<qint32> samples = curveSamples(20000, 1500, 4242);
    const auto secret = store.keep(curveTest(TestKind::HighPressure, samples, kBase,
                                             secretVehicle()));
    const auto kept = store.keep(compressionTest(TestKind::Petrol, {1, 2, 3, 4, 5, 6}, kBase, plateOnly(QStringLiteral("KEPT-PLATE-1"))));
    ASSERT_TRUE(secret && kept);
    const QByteArray blobPiece = encodeSamples(samples).mid(5000, 64);
    QByteArray before = fileBytes(file());
    ASSERT_TRUE(before.contains("SECRET-PLATE-9Q"));
    ASSERT_TRUE(before.contains(blobPiece));
    ASSERT_FALSE(store.remove({*secret}));
    const QByteArray after = fileBytes(file());
    EXPECT_FALSE(after.contains("SECRET-PLATE-9Q"));
    EXPECT_FALSE(after.contains("Zyxwvut"));
    EXPECT_FALSE(after.contains(blobPiece));
    EXPECT_TRUE(after.contains("KEPT-PLATE-1"));
}

TEST_F(SqliteFile, CorruptFileIsReportedAndNotTouched)
{
    {
        HistoryStore store(StoreLocation::fromSetting(file()));
        ASSERT_FALSE(store.open());
    }
    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.write(QByteArray(100, '\x5a'));
    f.close();
    const QByteArray damaged = SqliteFile::fileBytes(file());
    HistoryStore store(StoreLocation::fromSetting(file()));
    const StoreError e = store.open();
    EXPECT_EQ(e.fault, StoreFault::Corrupt) << qPrintable(e.detail);
    EXPECT_EQ(SqliteFile::fileBytes(file()), damaged);
}

TEST_F(SqliteFile, ReadOnlyFileIsReported)
{
    {
        HistoryStore store(StoreLocation::fromSetting(file()));
        ASSERT_FALSE(store.open());
        QSqlQuery(store.database()).exec(QStringLiteral("PRAGMA journal_mode = DELETE"));
    }
    // Root writes any file, so under root the writer runs as "nobody" on a file of root's.
    QFile::setPermissions(file(), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadOther | QFileDevice::ExeOther);
    QProcess p;
    if (::geteuid() == 0)
        p.start(QStringLiteral("setpriv"), {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                                            QStringLiteral("--clear-groups"), writer(), QStringLiteral("once"), file()});
    else
        p.start(writer(), {QStringLiteral("once"), file()});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    EXPECT_EQ(p.exitCode(), 1) << qPrintable(out);
    EXPECT_TRUE(out.startsWith(QLatin1String("ReadOnly"))) << qPrintable(out);
}

TEST_F(SqliteFile, FullDiskIsReported)
{
    // A 160 KiB file system of the writer's own (a private mount): the schema fits, a curve of
    // 99,998 samples does not.
    const QString mount = dir.filePath(QStringLiteral("small"));
    QDir().mkpath(mount);
    QStringList unshare = {QStringLiteral("--mount")};
    if (::geteuid() != 0)
        unshare.prepend(QStringLiteral("--map-root-user")), unshare.prepend(QStringLiteral("--user"));
    const QString script = QStringLiteral("mount -t tmpfs -o size=160k tmpfs '%1' || exit 77; exec '%2' once '%1/history.sqlite'")
                               .arg(mount, writer());
    QProcess p;
    p.start(QStringLiteral("unshare"), unshare + QStringList{QStringLiteral("sh"), QStringLiteral("-c"), script});
    ASSERT_TRUE(p.waitForFinished(30000));
    if (p.exitCode() == 77)
        GTEST_SKIP() << "no private mount allowed here: " << p.readAllStandardError().constData();
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    EXPECT_EQ(p.exitCode(), 1) << qPrintable(out);
    EXPECT_TRUE(out.startsWith(QLatin1String("Full"))) << qPrintable(out);
    // The failed save left nothing behind and a sound file.
    EXPECT_TRUE(out.contains(QLatin1String("integrity ok tests 0"))) << qPrintable(out);
}

TEST_F(SqliteFile, KilledMidSaveLeavesAConsistentFile)
{
    // Three rounds: the writer is killed at a different moment of its saves each time.
    for (int round = 0; round < 3; ++round) {
        QProcess p;
        p.start(writer(), {QStringLiteral("loop"), file()});
        ASSERT_TRUE(p.waitForStarted());
        ASSERT_TRUE(vexa::test::waitUntil([&] {
            p.waitForReadyRead(10);
            return p.readAllStandardOutput().contains("kept 2");
        }, 20000));
        vexa::test::spin(3 + round * 7);
        p.kill(); // SIGKILL: no chance to finish anything
        ASSERT_TRUE(p.waitForFinished(5000));

        HistoryStore store(StoreLocation::fromSetting(file()));
        ASSERT_FALSE(store.open());
        QSqlQuery q(store.database());
        ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next());
        EXPECT_EQ(q.value(0).toString(), QStringLiteral("ok"));
        // Every curve test has its whole curve, and no curve is without its test.
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM tests t LEFT JOIN curves c ON c.test_id = t.id "
                                          "WHERE t.kind NOT IN ('petrol', 'diesel') AND c.test_id IS NULL")) && q.next());
        EXPECT_EQ(q.value(0).toInt(), 0);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM curves c LEFT JOIN tests t ON c.test_id = t.id "
                                          "WHERE t.id IS NULL")) && q.next());
        EXPECT_EQ(q.value(0).toInt(), 0);
        for (const TestSummary& s : store.list({}, 1000)) {
            const auto t = store.load(s.id);
            ASSERT_TRUE(t);
            EXPECT_EQ(t->samples.size(), t->kind == TestKind::HighPressure ? 99998 : 0);
        }
        EXPECT_GE(store.count(), 2);
    }
}

// Runs SCRIPT (with %1 a folder, %2 the writer) in a mount namespace of its own, where it may
// mount; exit 77 from the script: no private mount allowed here.
static bool inPrivateMount(const QString& mount, const QString& script, QProcess& p)
{
    QDir().mkpath(mount);
    QStringList unshare = {QStringLiteral("--mount")};
    if (::geteuid() != 0)
        unshare.prepend(QStringLiteral("--map-root-user")), unshare.prepend(QStringLiteral("--user"));
    p.start(QStringLiteral("unshare"), unshare + QStringList{QStringLiteral("sh"), QStringLiteral("-c"),
                                                              script.arg(mount, SqliteFile::writer())});
    return p.waitForFinished(30000) && p.exitCode() != 77;
}

TEST_F(SqliteFile, HistoryOnAReadOnlyMountIsShownReadOnly)
{
    {
        HistoryStore store(StoreLocation::fromSetting(file()));
        ASSERT_FALSE(store.open());
        ASSERT_TRUE(store.keep(compressionTest(TestKind::Petrol, {1, 2, 3, 4, 5, 6}, kBase)));
        ASSERT_TRUE(store.keep(curveTest(TestKind::HighPressure, curveSamples(500), kBase.addSecs(60))));
    }
    ASSERT_FALSE(QFile::exists(file() + QStringLiteral("-shm"))); // as a clean close leaves it
    // The file copied onto a file system that is then made read-only: SQLite cannot make the
    // -shm file its WAL mode needs.
    QProcess p;
    if (!inPrivateMount(dir.filePath(QStringLiteral("ro")),
                        QStringLiteral("mount -t tmpfs tmpfs '%1' && cp '") + file() +
                            QStringLiteral("' '%1/' && mount -o remount,ro '%1' || exit 77; exec '%2' show '%1/history.sqlite'"),
                        p))
        GTEST_SKIP() << "no private mount allowed here: " << p.readAllStandardError().constData();
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    EXPECT_EQ(p.exitCode(), 0) << qPrintable(out);
    EXPECT_TRUE(out.startsWith(QLatin1String("open None readonly ReadOnly listed 2 keep ReadOnly"))) << qPrintable(out);
}

TEST_F(SqliteFile, FullDiskWhereOnlyTheShmFileCannotGrowSaysNoRoom)
{
    {
        HistoryStore store(StoreLocation::fromSetting(file()));
        ASSERT_FALSE(store.open());
        ASSERT_TRUE(store.keep(compressionTest(TestKind::Petrol, {1, 2, 3, 4, 5, 6}, kBase)));
    }
    // The file fits, then the rest of the room is taken: opening needs a -shm file that cannot grow.
    QProcess p;
    if (!inPrivateMount(dir.filePath(QStringLiteral("full")),
                        QStringLiteral("mount -t tmpfs -o size=256k tmpfs '%1' && cp '") + file() +
                            QStringLiteral("' '%1/' || exit 77; dd if=/dev/zero of='%1/filler' bs=4k 2>/dev/null; "
                                           "exec '%2' once '%1/history.sqlite'"),
                        p))
        GTEST_SKIP() << "no private mount allowed here: " << p.readAllStandardError().constData();
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    EXPECT_EQ(p.exitCode(), 1) << qPrintable(out);
    EXPECT_TRUE(out.startsWith(QLatin1String("Full"))) << qPrintable(out);
}

// --- the saver thread ---

TEST_F(SqliteFile, KeeperSavesOffTheCallersThreadAndTellsOnce)
{
    // A damaged file: every reading fails, the user is told only of the first.
    {
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, '\x5a'));
    }
    HistoryKeeper keeper(StoreLocation::fromSetting(file()));
    QSignalSpy kept(&keeper, &HistoryKeeper::kept);
    QSignalSpy failed(&keeper, &HistoryKeeper::failed);
    for (int i = 0; i < 3; ++i)
        keeper.keep(compressionTest(TestKind::Petrol, {1, 2, 3, 4, 5, 6}, kBase));
    ASSERT_TRUE(vexa::test::waitUntil([&] { return failed.size() == 3; }, 10000));
    EXPECT_EQ(failed[0][0].value<StoreError>().fault, StoreFault::Corrupt);
    EXPECT_TRUE(failed[0][1].toBool());
    EXPECT_FALSE(failed[1][1].toBool());
    EXPECT_FALSE(failed[2][1].toBool());

    // Mended (the file replaced): saves resume without a restart, on the keeper's thread.
    QFile::remove(file());
    keeper.keep(curveTest(TestKind::HighPressure, curveSamples(99998), kBase));
    ASSERT_TRUE(vexa::test::waitUntil([&] { return kept.size() == 1; }, 10000));
    HistoryStore store(StoreLocation::fromSetting(file()));
    ASSERT_FALSE(store.open());
    EXPECT_EQ(store.load(kept[0][0].toLongLong())->samples.size(), 99998);
}

// --- codec, CSV, analysis ---

TEST(CurveCodec, RoundTripsAndRefusesDamage)
{
    const QList<QList<qint32>> cases = {{}, {0}, {-999, 9999, -999, 9999}, {INT32_MIN, INT32_MAX, 0, INT32_MIN},
                                        curveSamples(99998)};
    for (const auto& c : cases) {
        const QByteArray bytes = encodeSamples(c);
        const auto back = decodeSamples(bytes, c.size());
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, c);
    }
    const QByteArray curve = encodeSamples(curveSamples(99998));
    EXPECT_LE(double(curve.size()) / 99998, 2.0);
    EXPECT_FALSE(decodeSamples(curve.left(curve.size() - 1), 99998));
    EXPECT_FALSE(decodeSamples(curve, 99997));
    EXPECT_FALSE(decodeSamples(QByteArray(12, '\xff'), -1));
}

QList<QStringList> parseCsv(const QByteArray& bytes, QChar sep)
{
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QList<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                cell += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == sep) {
            row << cell;
            cell.clear();
        } else if (c == u'\r') {
            continue;
        } else if (c == u'\n') {
            row << cell;
            rows << row;
            row.clear();
            cell.clear();
        } else {
            cell += c;
        }
    }
    return rows;
}

TEST(HistoryCsv, NumbersFollowTheLocaleAndReadBack)
{
    const Vehicle v{QStringLiteral("AB-1"), {}, QStringLiteral("Seat; Ibiza"), {}, QStringLiteral("A \"quoted\" one"), {}};
    const QList<KeptTest> tests = {compressionTest(TestKind::Petrol, {123, 98, 100, 0, 1000, 999}, kBase, v),
                                   curveTest(TestKind::FSI, {123, 45, -7}, kBase.addSecs(60))};
    struct Case { QLocale locale; QChar sep; QString value; };
    for (const Case& c : {Case{QLocale(QLocale::German, QLocale::Germany), u';', QStringLiteral("12,3")},
                          Case{QLocale(QLocale::English, QLocale::UnitedStates), u',', QStringLiteral("12.3")},
                          Case{QLocale(QLocale::French, QLocale::France), u';', QStringLiteral("12,3")}}) {
        const auto rows = parseCsv(exportCsv(tests, c.locale), c.sep);
        ASSERT_EQ(rows.size(), 1 + 6 + 3);
        EXPECT_EQ(rows[0][0], QStringLiteral("Date"));
        for (const auto& r : rows)
            ASSERT_EQ(r.size(), 10);
        EXPECT_EQ(rows[1][1], QStringLiteral("Petrol Compression"));
        EXPECT_EQ(rows[1][4], QStringLiteral("Seat; Ibiza"));
        EXPECT_EQ(rows[1][5], QStringLiteral("A \"quoted\" one"));
        EXPECT_EQ(rows[1][6], QStringLiteral("1"));
        EXPECT_EQ(rows[1][8], c.value);
        EXPECT_EQ(rows[5][8], c.locale.toString(100.0, 'f', 1).remove(c.locale.groupSeparator()));
        bool ok = false;
        EXPECT_DOUBLE_EQ(c.locale.toDouble(rows[9][8], &ok), -0.7);
        EXPECT_TRUE(ok);
        EXPECT_EQ(rows[9][7], QStringLiteral("3"));
        EXPECT_EQ(rows[1][0], kBase.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    }
}

TEST(HistoryCsv, EachTestsDetailsOnceThenItsValues)
{
    // A long curve: the file grows by its samples alone, the details are written once.
    QList<qint32> samples;
    for (int i = 0; i < 30000; ++i)
        samples << (i * 37) % 2501 - 20;
    Vehicle v{QStringLiteral("1234 BCD"), QStringLiteral("VSSZZZ6JZ9R000001"), QStringLiteral("Seat; Ibiza"),
              std::nullopt, QStringLiteral("=García"), QStringLiteral("noisy at idle\nsecond line")};
    v.mileage = 123456;
    v.engineCode = QStringLiteral("AJM");
    KeptTest curve = curveTest(TestKind::FSI, samples, kBase, v);
    curve.verdict = vexa::measurements::Verdict{vexa::measurements::Level::Check, {}, {}, {}};
    const QList<KeptTest> tests = {curve, compressionTest(TestKind::Diesel, {250, 248, 0, 0, 0, 0}, kBase.addSecs(60))};

    const QByteArray bytes = exportTestsCsv(tests, QLocale(QLocale::German, QLocale::Germany));
    EXPECT_LT(bytes.size(), 400 * 1024) << "30,000 samples in " << bytes.size() << " bytes";
    EXPECT_EQ(bytes.count("1234 BCD"), 1);
    const auto rows = parseCsv(bytes, u';');
    // Details, an empty row, "Sample;Value" and the samples; an empty row; the second test alike.
    constexpr int kDetails = 11;
    ASSERT_EQ(rows.size(), kDetails + 1 + 1 + 30000 + 1 + kDetails + 1 + 1 + 6);
    QMap<QString, QString> details;
    for (int i = 0; i < kDetails; ++i) {
        ASSERT_EQ(rows[i].size(), 2) << i;
        details[rows[i][0]] = rows[i][1];
    }
    EXPECT_EQ(details.value(QStringLiteral("Kind")), kindName(TestKind::FSI));
    EXPECT_EQ(details.value(QStringLiteral("Plate")), QStringLiteral("1234 BCD"));
    EXPECT_EQ(details.value(QStringLiteral("Make and model")), QStringLiteral("Seat; Ibiza"));
    EXPECT_EQ(details.value(QStringLiteral("Customer")), QStringLiteral("'=García"));
    EXPECT_EQ(details.value(QStringLiteral("Mileage")), QStringLiteral("123456"));
    EXPECT_EQ(details.value(QStringLiteral("Engine code")), QStringLiteral("AJM"));
    EXPECT_EQ(details.value(QStringLiteral("Verdict")), QStringLiteral("check"));
    EXPECT_EQ(details.value(QStringLiteral("Unit")), sampleUnit(TestKind::FSI));
    EXPECT_EQ(details.value(QStringLiteral("Notes")), QStringLiteral("noisy at idle\nsecond line"));
    EXPECT_EQ(details.value(QStringLiteral("Date")), kBase.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    EXPECT_EQ(rows[kDetails + 1], (QStringList{QStringLiteral("Sample"), QStringLiteral("Value")}));
    // Every sample reads back as the value the chart plots.
    const QLocale german(QLocale::German, QLocale::Germany);
    for (int i = 0; i < 30000; ++i) {
        const QStringList& r = rows[kDetails + 2 + i];
        ASSERT_EQ(r.size(), 2) << i;
        ASSERT_EQ(r[0].toInt(), i + 1);
        bool ok = false;
        ASSERT_DOUBLE_EQ(german.toDouble(r[1], &ok), curve.sampleValue(i)) << i;
        ASSERT_TRUE(ok);
    }
    const int second = kDetails + 2 + 30000 + 1;
    EXPECT_EQ(rows[second + 1][1], QStringLiteral("Diesel Compression"));
    EXPECT_EQ(rows[second + 8][1], QString()); // no verdict kept
    EXPECT_EQ(rows[second + kDetails + 1], (QStringList{QStringLiteral("Cylinder"), QStringLiteral("Value")}));
    EXPECT_EQ(rows[second + kDetails + 2], (QStringList{QStringLiteral("1"), QStringLiteral("25,0")}));
    EXPECT_EQ(rows.last(), (QStringList{QStringLiteral("6"), QStringLiteral("0,0")}));
}

TEST(CompressionAnalysis, FlagsCylindersBelowTheThreshold)
{
    const auto shares = analyseCompression({120, 118, 89, 90, 121, 60}, 75);
    ASSERT_EQ(shares.size(), 6);
    EXPECT_NEAR(shares[4].percentOfHighest, 100.0, 1e-9);
    EXPECT_NEAR(shares[2].percentOfHighest, 89.0 / 121 * 100, 1e-9);
    const std::vector<bool> low = {false, false, true, true, false, true}; // 73,6 %, 74,4 %, 49,6 %
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(shares[i].low, low[size_t(i)]) << i;
    EXPECT_FALSE(analyseCompression({120, 118, 89, 90, 121, 60}, 40)[5].low);
    EXPECT_FALSE(analyseCompression({0, 0, 0, 0, 0, 0}, 75)[0].percentOfHighest > 0);
}

// --- hostile data: values no reading can have, texts of any length ---

TEST_F(SqliteFile, ImpossibleRowsAreDamagedAndSizeNothing)
{
    // One database per row, with a sound test beside it: the damage is told, the sound one loads.
    for (const CraftedRow& row : damagedRows()) {
        SCOPED_TRACE(row.name);
        const QString path = dir.filePath(QStringLiteral("crafted-%1.sqlite").arg(qHash(QByteArray(row.name))));
        const QString why = craftHistory(path, {goodCurve(1'600'000'000'000), row});
        ASSERT_TRUE(why.isEmpty()) << qPrintable(why);
        HistoryStore store(StoreLocation::fromSetting(path));
        const StoreError opened = store.open();
        ASSERT_FALSE(opened) << qPrintable(opened.detail);
        StoreError e;
        const QList<TestSummary> rows = store.list({}, 10, std::nullopt, &e);
        ASSERT_FALSE(e) << qPrintable(e.detail);
        ASSERT_EQ(rows.size(), 2);
        const TestSummary& bad = rows[0].id == 2 ? rows[0] : rows[1];
        const TestSummary& good = rows[0].id == 2 ? rows[1] : rows[0];
        EXPECT_EQ(bad.damaged, row.seenInList);
        EXPECT_GE(bad.sampleCount, 0);
        EXPECT_LE(bad.sampleCount, kMostSamples);
        if (row.seenInList) {
            EXPECT_TRUE(bad.summary.startsWith(QLatin1String("damaged: "))) << qPrintable(bad.summary);
        }
        EXPECT_FALSE(bad.summary.contains(QLatin1String("-"))) << qPrintable(bad.summary);
        EXPECT_FALSE(good.damaged);
        EXPECT_EQ(good.summary, QStringLiteral("peak 1500 bar, 3 samples"));

        // Only a test of a kind no program of ours wrote comes back, read as it is and marked.
        const bool knownKind = !row.kind.isNull() && vexa::measurements::testKindNamed(row.kind.toString());
        const auto loaded = store.load(2, &e);
        EXPECT_EQ(loaded.has_value(), !knownKind);
        EXPECT_FALSE(loaded && loaded->knownKind);
        EXPECT_EQ(e.fault, StoreFault::Corrupt) << qPrintable(e.detail);
        EXPECT_TRUE(e.message.startsWith(QLatin1String("the test is damaged: "))) << qPrintable(e.message);
        const auto sound = store.load(1, &e);
        ASSERT_TRUE(sound) << qPrintable(e.detail);
        EXPECT_EQ(sound->samples, (QList<qint32>{1000, 1500, 1200}));
    }
}

TEST(CurveCodec, CountsTheBytesCannotHoldAreRefusedBeforeSizing)
{
    const QByteArray three = encodeSamples({1, 2, 3});
    // A count far beyond the bytes would reserve terabytes: refused at once.
    for (const qsizetype count : {qsizetype(1'000'000'000'000), qsizetype(4), qsizetype(2), qsizetype(0)})
        EXPECT_FALSE(decodeSamples(three, count)) << count;
    EXPECT_EQ(decodeSamples(three, 3), (QList<qint32>{1, 2, 3}));
}

TEST_P(StoreTest, TextsAreKeptWithinTheirLimitsAndShownCutWithAMark)
{
    HistoryStore store(location);
    ASSERT_FALSE(store.open());
    Vehicle v;
    v.plate = QString(500, u'P');
    v.vin = QString(201, u'V');
    v.makeModel = QString(200, u'M'); // at the limit: kept whole
    v.customer = QString(199, u'C') + QString::fromUtf8("\U0001F600"); // a pair of surrogates across the limit
    v.notes = QString(25000, u'n');
    const auto id = store.keep(compressionTest(TestKind::Petrol, {1, 2, 3, 4, 5, 6}, kBase, v));
    ASSERT_TRUE(id);
    const auto back = store.load(*id);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->vehicle.plate, QString(200, u'P'));
    EXPECT_EQ(back->vehicle.vin, QString(200, u'V'));
    EXPECT_EQ(back->vehicle.makeModel, v.makeModel);
    EXPECT_EQ(back->vehicle.customer, QString(199, u'C'));
    EXPECT_EQ(back->vehicle.notes, QString(10000, u'n'));

    Vehicle edited = back->vehicle;
    edited.notes = QString(10001, u'e');
    ASSERT_FALSE(store.updateVehicle(*id, edited));
    EXPECT_EQ(store.load(*id)->vehicle.notes, QString(10000, u'e'));

    // Longer texts from elsewhere (another program, an older one) are read cut, with a mark.
    QSqlQuery q(store.database());
    ASSERT_TRUE(q.prepare(QStringLiteral("UPDATE tests SET notes = ?, plate = ? WHERE id = ?")));
    q.addBindValue(QString(1'000'000, u'x'));
    q.addBindValue(QString(300, u'y'));
    q.addBindValue(*id);
    ASSERT_TRUE(q.exec()) << qPrintable(q.lastError().text());
    const auto cut = store.load(*id);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->vehicle.notes, QString(9999, u'x') + QChar(0x2026));
    EXPECT_EQ(cut->vehicle.plate, QString(199, u'y') + QChar(0x2026));
    const QList<TestSummary> listed = store.list({}, 10);
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed[0].vehicle.plate, cut->vehicle.plate);
    EXPECT_EQ(listed[0].vehicle.notes, cut->vehicle.notes);
}

TEST(HistoryCsv, CellsThatStartLikeFormulasAreText)
{
    struct Case { QString typed; QString written; };
    const QList<Case> cases = {
        {QStringLiteral("=1+2"), QStringLiteral("'=1+2")},
        {QStringLiteral("+34 600 000"), QStringLiteral("'+34 600 000")},
        {QStringLiteral("-AB-12"), QStringLiteral("'-AB-12")},
        {QStringLiteral("@SUM(A1:A9)"), QStringLiteral("'@SUM(A1:A9)")},
        {QStringLiteral("\t=cmd"), QStringLiteral("'\t=cmd")},
        {QStringLiteral("\r=cmd"), QStringLiteral("'\r=cmd")},
        {QStringLiteral("AB=12"), QStringLiteral("AB=12")},
        {QStringLiteral("'quoted"), QStringLiteral("'quoted")},
    };
    const QLocale german(QLocale::German, QLocale::Germany);
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.typed));
        const Vehicle v{c.typed, c.typed, c.typed, {}, c.typed, c.typed};
        const QList<KeptTest> tests = {curveTest(TestKind::FSI, {-7, 12}, kBase, v)};
        const QByteArray bytes = exportCsv(tests, german);
        const auto rows = parseCsv(bytes, u';');
        ASSERT_EQ(rows.size(), 3);
        for (int column : {2, 3, 4, 5})
            EXPECT_EQ(rows[1][column], c.written) << column;
        // The values are ours and stay numbers, the negative one too.
        EXPECT_EQ(rows[1][8], QStringLiteral("-0,7"));
        EXPECT_EQ(rows[2][8], QStringLiteral("1,2"));
        EXPECT_TRUE(bytes.contains(";-0,7;")) << bytes.constData();
    }
}

// The list read on another thread: the rows on show stay until the page is there, and a page of a
// read that a newer one replaced (a filter typed on, a refresh over a scroll) never shows.
TEST(HistoryModelReadLater, APageOfAReplacedReadIsDropped)
{
    QTemporaryDir dir;
    HistoryStore store(StoreLocation::fromSetting(dir.filePath(QStringLiteral("h.sqlite"))));
    ASSERT_FALSE(store.open());
    // 101 of "OLD" (a page and one more), then "NEW-1" and "NEW-2" on top.
    for (int i = 0; i < HistoryModel::kPageSize + 1; ++i)
        ASSERT_TRUE(store.keep(compressionTest(TestKind::Petrol, {120, 121, 122, 123, 124, 125}, kBase.addSecs(i), plateOnly(QStringLiteral("OLD")))));
    for (int i = 1; i <= 2; ++i)
        ASSERT_TRUE(store.keep(compressionTest(TestKind::Petrol, {120, 121, 122, 123, 124, 125}, kBase.addDays(1).addSecs(i),
                                               plateOnly(QStringLiteral("NEW-%1").arg(i)))));
    // Each page is read as it is asked for and handed over when the test says.
    QList<std::function<void()>> asked;
    HistoryModel model([&](const ListFilter& f, const std::optional<ListCursor>& c, std::function<void(ListPage)> done) {
        asked.append([page = HistoryModel::readPage(store, f, c), done] { done(page); });
    });
    QSignalSpy read(&model, &HistoryModel::pageRead);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(model.reading());
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(model.canFetchMore({})); // nothing to go on from yet
    asked.takeFirst()();
    ASSERT_EQ(model.rowCount(), HistoryModel::kPageSize);
    EXPECT_FALSE(model.reading());
    EXPECT_EQ(read.size(), 1);

    // Typed on: "NEW" then "NEW-2"; the answer for "NEW" comes last and is not shown.
    model.setFilter(byText(QStringLiteral("NEW")));
    model.setFilter(byText(QStringLiteral("NEW-2")));
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(model.rowCount(), HistoryModel::kPageSize) << "the rows stay while the list is read";
    asked.takeLast()();
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.summary(0).vehicle.plate, QStringLiteral("NEW-2"));
    asked.takeFirst()();
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.summary(0).vehicle.plate, QStringLiteral("NEW-2"));
    EXPECT_EQ(read.size(), 2);

    // A scroll's page that a refresh overtook: the list is the refresh's, not one page longer.
    model.setFilter(byText(QStringLiteral("OLD")));
    asked.takeFirst()();
    ASSERT_TRUE(model.canFetchMore({}));
    model.fetchMore({});
    model.refresh();
    ASSERT_EQ(asked.size(), 2);
    asked.takeLast()();
    asked.takeFirst()();
    EXPECT_EQ(model.rowCount(), HistoryModel::kPageSize);
    ASSERT_TRUE(model.canFetchMore({}));
    model.fetchMore({});
    asked.takeFirst()();
    EXPECT_EQ(model.rowCount(), HistoryModel::kPageSize + 1);
    EXPECT_FALSE(model.canFetchMore({}));
}

} // namespace
