// Vehicle records in the history, against a real SQLite file and the PostgreSQL server the tests
// start: the upgrade of a history written before there were records, matching that ignores
// case, spaces, dashes and accents, one record per plate when many keep at once, and edits
// that never overwrite a newer one unseen.
#include "PgTestServer.h"
#include "TestReadings.h"
#include "history/HistoryStore.h"
#include "testsupport/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <set>
#include <thread>
#include <unistd.h>

using namespace vexa::history;
using namespace vexa::history::test;

namespace {

const QDateTime kBase(QDate(2026, 3, 2), QTime(8, 30), Qt::UTC);

Vehicle vehicleOf(QString plate, QString customer, QString vin = {})
{
    Vehicle v;
    v.plate = std::move(plate);
    v.customer = std::move(customer);
    v.vin = std::move(vin);
    return v;
}

ListFilter byText(const QString& text)
{
    ListFilter f;
    f.text = text;
    return f;
}

QStringList plates(const QList<TestSummary>& tests)
{
    QStringList out;
    for (const TestSummary& t : tests)
        out << t.vehicle.plate;
    return out;
}

QStringList plates(const QList<VehicleMatch>& matches)
{
    QStringList out;
    for (const VehicleMatch& m : matches)
        out << m.vehicle.plate;
    return out;
}

qint64 vehicleCount(HistoryStore& store)
{
    QSqlQuery q(store.database());
    return q.exec(QStringLiteral("SELECT COUNT(*) FROM vehicles")) && q.next() ? q.value(0).toLongLong() : -1;
}

enum class Backend { SQLite, PostgreSQL };

struct VehicleStoreTest : ::testing::TestWithParam<Backend> {
    QTemporaryDir dir;
    StoreLocation location;

    void SetUp() override
    {
        if (GetParam() == Backend::SQLite) {
            location = StoreLocation::fromSetting(dir.filePath(QStringLiteral("history.sqlite")));
            return;
        }
        QString why;
        PgTestServer* pg = sharedPgServer(&why);
        if (!pg) {
            if (PgTestServer::binDir().isEmpty())
                GTEST_SKIP() << "PostgreSQL tests skipped: " << qPrintable(why);
            FAIL() << qPrintable(why);
        }
        static int n = 0;
        location = pg->newDatabase(QStringLiteral("v%1_%2").arg(::getpid()).arg(++n));
    }
};

std::string backendName(const ::testing::TestParamInfo<Backend>& info)
{
    return info.param == Backend::SQLite ? "SQLite" : "PostgreSQL";
}

} // namespace

TEST(VehicleMatchKey, IgnoresCaseSpacesDashesDotsAndAccents)
{
    const struct {
        const char* typed;
        const char* key;
    } cases[] = {
        {"1234 BCD", "1234bcd"},      {"1234-bcd", "1234bcd"},   {" 12.34\t–BCD ", "1234bcd"},
        {"José García", "josegarcia"}, {"NÚRIA", "nuria"},       {"Łukasz Żółć", "lukaszzolc"},
        {"Straße", "strasse"},         {"Ørsted", "orsted"},      {"ﬁat", "fiat"},
        {"Müller", "muller"},          {"Ľubomír Ďurčo", "lubomirdurco"}, {"Győző Ő", "gyozoo"},
        {"100%_x", "100%_x"},          {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(matchKey(QString::fromUtf8(c.typed)), QString::fromUtf8(c.key)) << c.typed;
}

// A history written by the program before vehicles were records (schema 4): two spellings of
// one plate, a curve, a test with only a VIN, one with no vehicle at all, accents.
TEST(VehicleUpgrade, HistoryOfTheEarlierSchemaBecomesVehiclesAndKeepsEveryReading)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("history.sqlite"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VEXA_FIXTURES "/history-schema4.sqlite"), file));
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture-look"));
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT value FROM history_meta WHERE name = 'schema_version'")) && q.next());
        ASSERT_EQ(q.value(0).toString(), QStringLiteral("4"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture-look"));

    HistoryStore store(StoreLocation::fromSetting(file));
    ASSERT_FALSE(store.open());
    EXPECT_EQ(store.schemaVersion(), HistoryStore::kSchemaVersion);
    ASSERT_EQ(store.count(), 6);

    // Every reading as it was written, with the details of its visit.
    const QDateTime t0(QDate(2026, 3, 2), QTime(9, 15), Qt::UTC);
    const auto first = store.load(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->kind, TestKind::Petrol);
    EXPECT_EQ(first->takenUtc, t0);
    EXPECT_EQ(first->cylinderTenths, (std::array<qint32, 6>{121, 119, 118, 122, 98, 120}));
    EXPECT_EQ(first->vehicle.plate, QStringLiteral("1234 BCD"));
    EXPECT_EQ(first->vehicle.customer, QStringLiteral("José García"));
    EXPECT_EQ(first->vehicle.mileage, 120500);
    EXPECT_EQ(first->vehicle.engineCode, QStringLiteral("D4F 740"));
    const auto curve = store.load(2);
    ASSERT_TRUE(curve);
    EXPECT_EQ(curve->kind, TestKind::HighPressure);
    EXPECT_EQ(curve->samples, curveSamples(500, 1800, 3));
    const auto later = store.load(3);
    ASSERT_TRUE(later);
    EXPECT_EQ(later->vehicle.plate, QStringLiteral("1234-bcd"));
    EXPECT_EQ(later->vehicle.notes, QStringLiteral("Back after repair"));
    const auto tdi = store.load(5);
    ASSERT_TRUE(tdi);
    EXPECT_EQ(tdi->samples, curveSamples(300, 900, 7));
    const auto none = store.load(6);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->vehicleId, 0);
    EXPECT_EQ(none->vehicle, Vehicle{});

    // Both spellings are one vehicle, with the newest non-empty details of its visits.
    EXPECT_EQ(first->vehicleId, curve->vehicleId);
    EXPECT_EQ(first->vehicleId, later->vehicleId);
    const auto clio = store.vehicle(first->vehicleId);
    ASSERT_TRUE(clio);
    EXPECT_EQ(clio->plate, QStringLiteral("1234-bcd"));
    EXPECT_EQ(clio->customer, QStringLiteral("Jose Garcia"));
    EXPECT_EQ(clio->vin, QStringLiteral("VF1AB000123456789"));
    EXPECT_EQ(clio->makeModel, QStringLiteral("Renault Clio 1.2"));
    EXPECT_EQ(clio->engineCode, QStringLiteral("D4F 740"));
    // A test with only a VIN is a vehicle of its own VIN.
    ASSERT_NE(tdi->vehicleId, 0);
    EXPECT_EQ(store.vehicle(tdi->vehicleId)->vin, QStringLiteral("WVWZZZ1JZXW000001"));
    EXPECT_EQ(vehicleCount(store), 3);

    EXPECT_EQ(store.vehicleTests(clio->id).size(), 3);
    EXPECT_EQ(store.list(byText(QStringLiteral("garcia")), 10).size(), 3);
    EXPECT_EQ(store.list(byText(QStringLiteral("1234bcd")), 10).size(), 3);
    EXPECT_EQ(plates(store.list(byText(QStringLiteral("nuria")), 10)), QStringList{QStringLiteral("M-5678-ZX")});
    EXPECT_EQ(store.list(byText(QStringLiteral("lukasz zolc")), 10).size(), 1);
    const auto matches = store.vehicleMatches(QStringLiteral("1234B"), 10);
    ASSERT_EQ(matches.size(), 1);
    EXPECT_EQ(matches[0].testCount, 3);
    EXPECT_EQ(matches[0].lastMileage, 121800);
    EXPECT_EQ(matches[0].lastVisitUtc, t0.addDays(20));
    // The file is sound after the upgrade, and it is made in one step: nothing of version 4 left.
    QSqlQuery q(store.database());
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("ok"));
}

// A history of schema 5 written by the program, where edits left vehicles without a plate
// sharing a VIN (written the same or spelled otherwise), beside a plate vehicle of one of those
// VINs, a VIN of its own and a test with no vehicle.
TEST(VehicleUpgrade, VehiclesWithoutAPlateSharingAVinBecomeTheNewestOfThemWithEveryTest)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("history.sqlite"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VEXA_FIXTURES "/history-schema5-vins.sqlite"), file));
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    HistoryStore store(StoreLocation::fromSetting(file));
    ASSERT_FALSE(store.open());
    EXPECT_EQ(store.schemaVersion(), HistoryStore::kSchemaVersion);
    ASSERT_EQ(store.count(), 8);
    EXPECT_EQ(vehicleCount(store), 4);

    // Vehicle 2 (the newest visit of VIN VF1AB000012345678) takes vehicle 1's tests, and the
    // customer it lacked; its own details stay.
    const struct {
        qint64 test;
        qint64 vehicle;
    } owners[] = {{1, 2}, {2, 2}, {3, 2}, {4, 3}, {5, 4}, {6, 4}, {7, 6}, {8, 0}};
    for (const auto& o : owners) {
        const auto t = store.load(o.test);
        ASSERT_TRUE(t) << o.test;
        EXPECT_EQ(t->vehicleId, o.vehicle) << o.test;
    }
    EXPECT_FALSE(store.vehicle(1));
    EXPECT_FALSE(store.vehicle(5));
    const auto kept = store.vehicle(2);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->vin, QStringLiteral("vf1-ab0000 12345678"));
    EXPECT_EQ(kept->customer, QStringLiteral("Ana Ruiz"));
    EXPECT_EQ(kept->makeModel, QStringLiteral("Renault Clio"));
    EXPECT_EQ(kept->revision, 3); // an open edit of it elsewhere is told that it changed
    const auto carla = store.vehicle(4);
    ASSERT_TRUE(carla);
    EXPECT_EQ(carla->customer, QStringLiteral("Carla"));
    EXPECT_EQ(carla->revision, 1);
    EXPECT_EQ(store.vehicle(3)->plate, QStringLiteral("1234 BCD"));
    EXPECT_EQ(store.vehicleTests(2).size(), 3);
    const auto curve = store.load(2);
    ASSERT_TRUE(curve);
    EXPECT_EQ(curve->samples, curveSamples(3000, 1700, 1));

    // A new test of the merged VIN, in yet another spelling, joins the kept vehicle (the newest
    // visited of that VIN, the plate vehicle's visit being older).
    Vehicle v;
    v.vin = QStringLiteral("VF1 AB0000 1234 5678");
    const auto id = store.keep(compressionTest(TestKind::Petrol, {120, 120, 120, 120, 0, 0}, kBase.addYears(1), v));
    ASSERT_TRUE(id);
    EXPECT_EQ(store.load(*id)->vehicleId, 2);
    EXPECT_EQ(vehicleCount(store), 4);
    QSqlQuery q(store.database());
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("ok"));
}

TEST_P(VehicleStoreTest, PlatesVinsAndNamesMatchWhateverTheSpelling)
{
    HistoryStore store(location);
    ASSERT_FALSE(store.open());
    const Vehicle kept[] = {
        vehicleOf(QStringLiteral("1234 BCD"), QStringLiteral("José García")),
        vehicleOf(QStringLiteral("M-5678-ZX"), QStringLiteral("Núria Puig")),
        vehicleOf(QStringLiteral("AB.12.CD"), QStringLiteral("Müller GmbH")),
        vehicleOf({}, QStringLiteral("Łukasz Żółć"), QStringLiteral("WVWZZZ1JZXW000001")),
        vehicleOf(QStringLiteral("GA-12-RC"), QStringLiteral("Garcés Ltd")),
    };
    for (int i = 0; i < int(std::size(kept)); ++i)
        ASSERT_TRUE(store.keep(compressionTest(TestKind::Petrol, {120, 121, 122, 123, 124, 125}, kBase.addDays(i), kept[i])));
    const struct {
        const char* typed;
        QStringList found; // newest first in the list
    } cases[] = {
        {"1234bcd", {"1234 BCD"}},
        {"1234-B", {"1234 BCD"}},
        {"garcia", {"1234 BCD"}},
        {"GARCÍA", {"1234 BCD"}},
        {"jose g", {"1234 BCD"}},
        {"m5678", {"M-5678-ZX"}},
        {"5678 zx", {"M-5678-ZX"}},
        {"NURIA", {"M-5678-ZX"}},
        {"ab12cd", {"AB.12.CD"}},
        {"muller", {"AB.12.CD"}},
        {"lukasz zolc", {""}},
        {"wvw-zzz", {""}},
        {"gar", {"GA-12-RC", "1234 BCD"}},
        {"zz9", {}},
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        EXPECT_EQ(plates(store.list(byText(typed), 10)), c.found) << c.typed;
        QStringList matched = plates(store.vehicleMatches(typed, 10));
        EXPECT_EQ(matched.size(), c.found.size()) << c.typed;
        for (const QString& p : c.found)
            EXPECT_TRUE(matched.contains(p)) << c.typed << " " << qPrintable(p);
    }
    // Those that start with the typed text come first, then the newest visit.
    EXPECT_EQ(plates(store.vehicleMatches(QStringLiteral("12"), 10)),
              (QStringList{QStringLiteral("1234 BCD"), QStringLiteral("GA-12-RC"), QStringLiteral("AB.12.CD")}));
    EXPECT_EQ(store.vehicleMatches(QStringLiteral("12"), 2).size(), 2);
    // A plate of another spelling is the same vehicle.
    const auto found = store.vehicleByPlate(QStringLiteral("ab 12 cd"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->customer, QStringLiteral("Müller GmbH"));
}

TEST_P(VehicleStoreTest, OnePlateIsOneVehicleWithItsNewestDetailsTestsAndTrend)
{
    HistoryStore store(location);
    ASSERT_FALSE(store.open());
    Vehicle first = vehicleOf(QStringLiteral("1234 BCD"), QStringLiteral("José García"), QStringLiteral("VF1AB0001"));
    first.makeModel = QStringLiteral("Renault Clio");
    first.mileage = 120000;
    Vehicle second = vehicleOf(QStringLiteral("1234-bcd"), QStringLiteral("José García Pérez"));
    second.contact = QStringLiteral("600 123 456");
    second.mileage = 125000;
    // Kept late but taken first: its details replace nothing newer.
    Vehicle oldest = vehicleOf(QStringLiteral("1234BCD"), QStringLiteral("J. G."));
    oldest.makeModel = QStringLiteral("Clio");
    oldest.engineCode = QStringLiteral("D4F");
    const auto a = store.keep(compressionTest(TestKind::Petrol, {120, 118, 121, 119, 122, 120}, kBase.addDays(10), first));
    const auto b = store.keep(curveTest(TestKind::HighPressure, {1000, 1850, 1200}, kBase.addDays(20), second));
    const auto c = store.keep(compressionTest(TestKind::Petrol, {125, 124, 123, 122, 121, 98}, kBase.addDays(30), second));
    const auto d = store.keep(compressionTest(TestKind::Petrol, {110, 110, 110, 110, 110, 110}, kBase, oldest));
    // Only a VIN: the plate's vehicle with that VIN.
    const auto e = store.keep(curveTest(TestKind::HighPressure, {1000, 1790, 1200}, kBase.addDays(40),
                                        vehicleOf({}, {}, QStringLiteral("vf1ab-0001"))));
    ASSERT_TRUE(a && b && c && d && e);
    EXPECT_EQ(vehicleCount(store), 1);
    const qint64 id = store.load(*a)->vehicleId;
    for (qint64 test : {*b, *c, *d, *e})
        EXPECT_EQ(store.load(test)->vehicleId, id);
    const auto record = store.vehicle(id);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->plate, QStringLiteral("1234-bcd"));
    EXPECT_EQ(record->customer, QStringLiteral("José García Pérez"));
    EXPECT_EQ(record->contact, QStringLiteral("600 123 456"));
    EXPECT_EQ(record->makeModel, QStringLiteral("Renault Clio"));
    EXPECT_EQ(record->vin, QStringLiteral("vf1ab-0001"));
    EXPECT_EQ(record->engineCode, QStringLiteral("D4F")); // empty until the old test brought one
    // Each test keeps the details of its own visit.
    EXPECT_EQ(store.load(*a)->vehicle, first);

    QList<qint64> newestFirst;
    for (const TestSummary& s : store.vehicleTests(id))
        newestFirst << s.id;
    EXPECT_EQ(newestFirst, (QList<qint64>{*e, *c, *b, *a, *d}));

    const QList<VehicleTrend> trend = store.vehicleTrend(id);
    ASSERT_EQ(trend.size(), 2);
    const VehicleTrend& petrol = trend[0].kind == TestKind::Petrol ? trend[0] : trend[1];
    const VehicleTrend& hp = trend[0].kind == TestKind::Petrol ? trend[1] : trend[0];
    ASSERT_EQ(petrol.kind, TestKind::Petrol);
    ASSERT_EQ(petrol.visits.size(), 3);
    EXPECT_EQ(petrol.visits[0].cylinderTenths[0], 110);
    EXPECT_EQ(petrol.visits[1].cylinderTenths, (std::array<qint32, 6>{120, 118, 121, 119, 122, 120}));
    EXPECT_EQ(petrol.visits[1].mileage, 120000);
    EXPECT_EQ(petrol.visits[2].cylinderTenths[5], 98);
    EXPECT_EQ(petrol.visits[2].testId, *c);
    ASSERT_EQ(hp.kind, TestKind::HighPressure);
    ASSERT_EQ(hp.visits.size(), 2);
    EXPECT_EQ(hp.visits[0].peak, 1850);
    EXPECT_EQ(hp.visits[1].peak, 1790);
    EXPECT_EQ(hp.visits[1].takenUtc, kBase.addDays(40));

    // A test with neither plate nor VIN goes with the vehicle it is given; with none, it has none.
    KeptTest given = compressionTest(TestKind::Petrol, {1, 2, 3, 4, 5, 6}, kBase.addDays(50));
    given.vehicleId = id;
    const auto f = store.keep(given);
    const auto g = store.keep(compressionTest(TestKind::Petrol, {1, 2, 3, 4, 5, 6}, kBase.addDays(51)));
    ASSERT_TRUE(f && g);
    EXPECT_EQ(store.load(*f)->vehicleId, id);
    EXPECT_EQ(store.load(*g)->vehicleId, 0);
    // A test deleted leaves the vehicle's last visit at its newest remaining test.
    ASSERT_FALSE(store.remove({*f}));
    const auto match = store.vehicleMatches(QStringLiteral("1234"), 5);
    ASSERT_EQ(match.size(), 1);
    EXPECT_EQ(match[0].lastVisitUtc, kBase.addDays(40));
    EXPECT_EQ(match[0].testCount, 5);
    // A record needs a plate or a VIN; a known plate is the record it names.
    StoreError error;
    EXPECT_FALSE(store.addVehicle(VehicleRecord{}, &error));
    EXPECT_TRUE(error);
    VehicleRecord again;
    again.plate = QStringLiteral("1234 bcd");
    again.notes = QStringLiteral("timing belt due");
    EXPECT_EQ(store.addVehicle(again), id);
    EXPECT_EQ(store.vehicle(id)->notes, QStringLiteral("timing belt due"));
    EXPECT_EQ(store.vehicle(id)->customer, QStringLiteral("José García Pérez"));
    // The last test of a vehicle deleted takes the vehicle (and its customer) with it.
    const auto lone = store.keep(compressionTest(TestKind::Petrol, {1, 2, 3, 4, 5, 6}, kBase,
                                                 vehicleOf(QStringLiteral("LONE 1"), QStringLiteral("Private Person"))));
    ASSERT_TRUE(lone);
    ASSERT_TRUE(store.vehicleByPlate(QStringLiteral("lone-1")));
    ASSERT_FALSE(store.remove({*lone}));
    EXPECT_FALSE(store.vehicleByPlate(QStringLiteral("lone-1")));
    EXPECT_TRUE(store.vehicleMatches(QStringLiteral("private"), 5).isEmpty());
    EXPECT_TRUE(store.vehicle(id));
}

// Several PCs meet the same new plates at once, each writing them its own way: one vehicle each.
TEST_P(VehicleStoreTest, ManyKeepingTheSameNewPlatesAtOnceMakeOneVehicleEach)
{
    {
        HistoryStore make(location);
        ASSERT_FALSE(make.open());
    }
    constexpr int kWriters = 6;
    constexpr int kPlates = 12;
    std::latch start(kWriters);
    std::atomic<int> failures{0};
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w) {
        writers.emplace_back([&, w] {
            HistoryStore store(location);
            StoreError error = store.open();
            start.arrive_and_wait();
            for (int p = 0; p < kPlates && !error; ++p) {
                const QString plate = w % 2 ? QStringLiteral("NEW-%1 ab").arg(p) : QStringLiteral("new %1AB").arg(p);
                Vehicle v = vehicleOf(plate, QStringLiteral("Writer %1").arg(w));
                if (!keepWithRetries(store, compressionTest(TestKind::Petrol, {120, 120, 120, 120, 120, w}, kBase.addSecs(w * 100 + p), v), &error))
                    ++failures;
            }
            if (error)
                ++failures;
        });
    }
    for (std::thread& t : writers)
        t.join();
    ASSERT_EQ(failures.load(), 0);
    HistoryStore store(location);
    ASSERT_FALSE(store.open());
    EXPECT_EQ(store.count(), kWriters * kPlates);
    EXPECT_EQ(vehicleCount(store), kPlates);
    std::set<qint64> ids;
    for (int p = 0; p < kPlates; ++p) {
        const auto record = store.vehicleByPlate(QStringLiteral("NEW%1AB").arg(p));
        ASSERT_TRUE(record) << p;
        EXPECT_EQ(store.vehicleTests(record->id).size(), kWriters) << p;
        ids.insert(record->id);
    }
    EXPECT_EQ(int(ids.size()), kPlates);
}

// A VIN without a plate is a key as a plate is: writers meeting one new VIN in several
// spellings at once make one vehicle, and an edit cannot give a second vehicle without a plate
// the same VIN.
TEST_P(VehicleStoreTest, ManyKeepingTheSameNewVinAtOnceMakeOneVehicle)
{
    {
        HistoryStore make(location);
        ASSERT_FALSE(make.open());
    }
    constexpr int kWriters = 6;
    constexpr int kSaves = 8;
    const QString spellings[] = {QStringLiteral("WVWZZZ1JZXW000777"), QStringLiteral("wvw-zzz1jz xw000777"),
                                 QStringLiteral("WVW ZZZ 1JZ XW0 007 77")};
    std::latch start(kWriters);
    std::atomic<int> failures{0};
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w) {
        writers.emplace_back([&, w] {
            HistoryStore store(location);
            StoreError error = store.open();
            start.arrive_and_wait();
            for (int n = 0; n < kSaves && !error; ++n) {
                Vehicle v;
                v.vin = spellings[(w + n) % 3];
                v.customer = QStringLiteral("Writer %1").arg(w);
                if (!keepWithRetries(store, compressionTest(TestKind::Petrol, {120, 120, 120, 120, 120, w}, kBase.addSecs(w * 100 + n), v), &error))
                    ++failures;
            }
            if (error)
                ++failures;
        });
    }
    for (std::thread& t : writers)
        t.join();
    ASSERT_EQ(failures.load(), 0);
    HistoryStore store(location);
    ASSERT_FALSE(store.open());
    EXPECT_EQ(store.count(), kWriters * kSaves);
    EXPECT_EQ(vehicleCount(store), 1);
    const auto found = store.vehicleMatches(QStringLiteral("wvwzzz1jzxw000777"), 5);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].testCount, kWriters * kSaves);
    // The newest visit's customer (writer 5's last save is the newest).
    EXPECT_EQ(found[0].vehicle.customer, QStringLiteral("Writer 5"));

    Vehicle other;
    other.vin = QStringLiteral("WVWZZZ1JZXW000888");
    const auto otherTest = store.keep(compressionTest(TestKind::Petrol, {120, 120, 120, 120, 120, 0}, kBase, other));
    ASSERT_TRUE(otherTest);
    VehicleRecord edit = *store.vehicle(store.load(*otherTest)->vehicleId);
    const VehicleRecord before = edit;
    edit.vin = QStringLiteral("wvw zzz1jzxw000777");
    const VehicleUpdate refused = store.updateVehicle(edit, edit.revision);
    EXPECT_TRUE(refused.error);
    EXPECT_EQ(*store.vehicle(edit.id), before);
    // With a plate it is a vehicle of its own.
    edit.plate = QStringLiteral("B-777-X");
    const VehicleUpdate done = store.updateVehicle(edit, edit.revision);
    EXPECT_FALSE(done.error) << qPrintable(done.error.detail);
    EXPECT_EQ(vehicleCount(store), 2);
}

// A save reads its vehicle first and writes over exactly what it read: another PC's edit that
// lands in between is not undone; the save reads again and merges its details over the edit.
TEST_P(VehicleStoreTest, ASaveOvertakenByAnEditElsewhereKeepsTheEdit)
{
    if (GetParam() == Backend::SQLite)
        GTEST_SKIP() << "a SQLite history has one writer at a time: a save reads its vehicle holding the write lock";
    HistoryStore pc2(location), watcher(location);
    ASSERT_FALSE(pc2.open());
    ASSERT_FALSE(watcher.open());
    ASSERT_TRUE(pc2.keep(compressionTest(TestKind::Petrol, {120, 121, 122, 123, 124, 125}, kBase,
                                         vehicleOf(QStringLiteral("1234 BCD"), QStringLiteral("José García")))));
    const VehicleRecord before = *pc2.vehicleByPlate(QStringLiteral("1234BCD"));

    // The edit under way on PC 2: the row is locked, and its revision moves on when it commits.
    QSqlDatabase db2 = pc2.database();
    ASSERT_TRUE(db2.transaction());
    QSqlQuery edit(db2);
    ASSERT_TRUE(edit.exec(QStringLiteral("UPDATE vehicles SET contact = '600 111 222', revision = revision + 1 WHERE id = %1")
                              .arg(before.id)));
    Vehicle newer = vehicleOf(QStringLiteral("1234-bcd"), QStringLiteral("José García Pérez"));
    newer.engineCode = QStringLiteral("D4F");
    std::optional<qint64> kept;
    StoreError keptError;
    std::thread pc1([&] { // a connection belongs to the thread that opens it
        HistoryStore store(location);
        keptError = store.openForKeeping();
        if (!keptError)
            kept = store.keep(compressionTest(TestKind::Petrol, {125, 125, 125, 125, 125, 125}, kBase.addDays(1), newer), &keptError);
    });
    // PC 1 has read the vehicle as it was before the edit, and waits for its row.
    const bool waiting = vexa::test::waitUntil([&] {
        QSqlQuery q(watcher.database());
        return q.exec(QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE NOT granted")) && q.next() && q.value(0).toInt() > 0;
    }, 10000);
    EXPECT_TRUE(waiting);
    ASSERT_TRUE(db2.commit());
    pc1.join();
    ASSERT_TRUE(kept) << qPrintable(keptError.detail);
    const VehicleRecord after = *pc2.vehicle(before.id);
    EXPECT_EQ(after.contact, QStringLiteral("600 111 222"));
    EXPECT_EQ(after.customer, QStringLiteral("José García Pérez"));
    EXPECT_EQ(after.engineCode, QStringLiteral("D4F"));
    EXPECT_EQ(after.plate, QStringLiteral("1234-bcd"));
    EXPECT_EQ(after.revision, before.revision + 2);
    EXPECT_EQ(pc2.load(*kept)->vehicleId, before.id);
    EXPECT_EQ(vehicleCount(pc2), 1);
}

// Opened for keeping, a history gets nothing written by the opening: the first test and the
// first vehicle are number 1, and the only ones.
TEST_P(VehicleStoreTest, OpeningForKeepingWritesNothing)
{
    HistoryStore store(location);
    ASSERT_FALSE(store.openForKeeping());
    ASSERT_FALSE(store.openForKeeping()); // a second opening, with every statement prepared before
    const auto id = store.keep(compressionTest(TestKind::Petrol, {120, 121, 122, 123, 124, 125}, kBase,
                                               vehicleOf(QStringLiteral("1234 BCD"), QStringLiteral("José García"))));
    ASSERT_TRUE(id);
    EXPECT_EQ(*id, 1);
    EXPECT_EQ(store.load(*id)->vehicleId, 1);
    EXPECT_EQ(store.count(), 1);
    EXPECT_EQ(vehicleCount(store), 1);
}

TEST_P(VehicleStoreTest, AnEditFromAStaleCopyIsRefusedWithTheNewerValues)
{
    HistoryStore pc1(location), pc2(location);
    ASSERT_FALSE(pc1.open());
    ASSERT_FALSE(pc2.open());
    ASSERT_TRUE(pc1.keep(compressionTest(TestKind::Petrol, {120, 121, 122, 123, 124, 125}, kBase,
                                         vehicleOf(QStringLiteral("1234 BCD"), QStringLiteral("José García")))));
    ASSERT_TRUE(pc1.keep(compressionTest(TestKind::Petrol, {120, 121, 122, 123, 124, 125}, kBase,
                                         vehicleOf(QStringLiteral("9999 XYZ"), QStringLiteral("Ana")))));
    const VehicleRecord read1 = *pc1.vehicleByPlate(QStringLiteral("1234BCD"));
    const VehicleRecord read2 = *pc2.vehicleByPlate(QStringLiteral("1234BCD"));

    VehicleRecord edit1 = read1;
    edit1.contact = QStringLiteral("600 111 222");
    edit1.notes = QStringLiteral("brakes next time");
    const VehicleUpdate done = pc1.updateVehicle(edit1, read1.revision);
    ASSERT_FALSE(done.error) << qPrintable(done.error.detail);
    EXPECT_FALSE(done.conflict);
    ASSERT_TRUE(done.stored);
    EXPECT_EQ(done.stored->contact, QStringLiteral("600 111 222"));
    EXPECT_GT(done.stored->revision, read1.revision);

    // The second PC edited the copy it read before: told, shown the newer values, nothing written.
    VehicleRecord edit2 = read2;
    edit2.customer = QStringLiteral("José García Pérez");
    const VehicleUpdate refused = pc2.updateVehicle(edit2, read2.revision);
    ASSERT_FALSE(refused.error);
    EXPECT_TRUE(refused.conflict);
    ASSERT_TRUE(refused.stored);
    EXPECT_EQ(*refused.stored, *done.stored);
    EXPECT_EQ(*pc1.vehicle(read1.id), *done.stored);

    // Made again from the newer values, it goes through.
    VehicleRecord retry = *refused.stored;
    retry.customer = QStringLiteral("José García Pérez");
    const VehicleUpdate second = pc2.updateVehicle(retry, refused.stored->revision);
    ASSERT_FALSE(second.error);
    EXPECT_FALSE(second.conflict);
    EXPECT_EQ(second.stored->customer, QStringLiteral("José García Pérez"));
    EXPECT_EQ(second.stored->notes, QStringLiteral("brakes next time"));
    // The record's new customer finds its tests kept before.
    EXPECT_EQ(pc1.list(byText(QStringLiteral("perez")), 10).size(), 1);

    // A test kept with changed details is a change too: an edit read before it is refused.
    const VehicleRecord before = *pc1.vehicle(read1.id);
    ASSERT_TRUE(pc2.keep(compressionTest(TestKind::Petrol, {120, 121, 122, 123, 124, 125}, kBase.addDays(1),
                                         vehicleOf(QStringLiteral("1234-BCD"), QStringLiteral("José G. Pérez")))));
    VehicleRecord late = before;
    late.makeModel = QStringLiteral("Clio");
    const VehicleUpdate stale = pc1.updateVehicle(late, before.revision);
    EXPECT_TRUE(stale.conflict);
    EXPECT_EQ(stale.stored->customer, QStringLiteral("José G. Pérez"));
    EXPECT_TRUE(stale.stored->makeModel.isEmpty());

    // Another vehicle's plate is refused, and nothing changes.
    VehicleRecord clash = *stale.stored;
    clash.plate = QStringLiteral("9999-xyz");
    const VehicleUpdate taken = pc1.updateVehicle(clash, clash.revision);
    EXPECT_TRUE(taken.error);
    EXPECT_TRUE(taken.error.message.contains(QStringLiteral("9999 XYZ"))) << qPrintable(taken.error.message);
    EXPECT_EQ(pc1.vehicle(read1.id)->plate, QStringLiteral("1234-BCD"));
    // A vehicle that is not there is not made by an edit.
    VehicleRecord ghost = clash;
    ghost.id = 999999;
    ghost.plate = QStringLiteral("GHOST");
    const VehicleUpdate missing = pc1.updateVehicle(ghost, 1);
    EXPECT_TRUE(missing.error);
    EXPECT_FALSE(pc1.vehicleByPlate(QStringLiteral("GHOST")));
}

INSTANTIATE_TEST_SUITE_P(Backends, VehicleStoreTest, ::testing::Values(Backend::SQLite, Backend::PostgreSQL), backendName);
