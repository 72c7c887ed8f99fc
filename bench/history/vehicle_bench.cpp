// Vehicle records benchmark, on a SQLite file and on a PostgreSQL server over loopback (started
// here, as the tests do). Prints:
//  - twenty processes keeping 500 tests each at once into one PostgreSQL history, half of them
//    for the same 50 vehicles, all open before the first save: tests and vehicles found after,
//    and the slowest save;
//  - with 100,000 tests of 10,000 vehicles (1,000 of them curves of 30,000 samples): plate
//    completion per keystroke, the list's filter per keystroke, and a vehicle's tests with
//    its trend, on both databases.
//   vehicle_bench [--writers N] [--saves N] [--tests N] [--vehicles N] [--curves N]
//   vehicle_bench --writer LOCATION INDEX SAVES   (one of the writing processes)
#include "PgTestServer.h"
#include "TestReadings.h"
#include "history/CurveCodec.h"
#include "history/HistoryStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

using namespace vexa::history;
using namespace vexa::history::test;

namespace {

double ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

int argValue(const QStringList& args, const char* name, int fallback)
{
    const int i = int(args.indexOf(QLatin1String(name)));
    return i >= 0 && i + 1 < args.size() ? args[i + 1].toInt() : fallback;
}

// The plate writer INDEX keeps with its Nth test: every other one is one of the 50 shared
// vehicles, in the writer's own spelling; the rest are the writer's own 50.
QString plateFor(int index, int n)
{
    if (n % 2 == 0) {
        const int shared = (n / 2 + index * 7) % 50;
        return index % 2 ? QStringLiteral("SH-%1 XY").arg(shared) : QStringLiteral("sh %1xy").arg(shared);
    }
    return QStringLiteral("W%1-%2").arg(index).arg(n / 2 % 50);
}

// One writing process: SAVES tests, every other one for one of the 50 shared vehicles (written
// in several spellings), the rest for this writer's own 50. Prints "slowest MS median MS failed N".
int writer(const QString& location, int index, int saves)
{
    HistoryStore store(StoreLocation::fromSetting(location));
    StoreError error = store.openForKeeping(); // as the keeper opens it
    if (error) {
        std::printf("open failed: %s\n", qPrintable(error.detail));
        return 1;
    }
    // Every writer open before any saves: the saves are measured against each other, not
    // against the start of the other processes (loading the libraries, connecting).
    std::printf("ready\n");
    std::fflush(stdout);
    char go[8];
    if (!std::fgets(go, sizeof go, stdin))
        return 1;
    std::vector<double> times;
    int failed = 0;
    const QDateTime start = QDateTime::currentDateTimeUtc();
    for (int n = 0; n < saves; ++n) {
        Vehicle v;
        v.plate = plateFor(index, n);
        // A vehicle comes with its customer; now and then the customer's name is typed anew.
        v.customer = n % 10 == 0 ? QStringLiteral("Customer %1 %2").arg(v.plate).arg(index) : QStringLiteral("Customer %1").arg(v.plate);
        v.mileage = 10000 + n;
        const KeptTest t = compressionTest(TestKind::Petrol, {120, 121, 122, 123, 124, qint32(n % 200)},
                                           start.addMSecs(n), v);
        QElapsedTimer timer;
        timer.start();
        if (!keepWithRetries(store, t, &error))
            ++failed;
        times.push_back(ms(timer));
    }
    // Which save was the slowest tells a start-up stall (the first saves) from contention.
    const size_t slowestAt = size_t(std::max_element(times.begin(), times.end()) - times.begin());
    // The slowest after the first: a new server process's first insert is several times slower.
    const double afterFirst = times.size() > 1 ? *std::max_element(times.begin() + 1, times.end()) : 0.0;
    std::printf("slowest %.1f median %.1f failed %d p99 %.1f at %zu after-first %.1f\n", percentile(times, 1.0),
                percentile(times, 0.5), failed, percentile(times, 0.99), slowestAt, afterFirst);
    return failed ? 1 : 0;
}

qint64 scalar(HistoryStore& store, const QString& sql)
{
    QSqlQuery q(store.database());
    return q.exec(sql) && q.next() ? q.value(0).toLongLong() : -1;
}

void concurrentSaves(PgTestServer& pg, int writers, int saves)
{
    const StoreLocation location = pg.newDatabase(QStringLiteral("vehicle_writers"));
    const QString url =
        QStringLiteral("postgresql://%1@%2:%3/%4").arg(location.user, location.host).arg(location.port).arg(location.database);
    {
        HistoryStore make(location);
        if (StoreError e = make.open()) {
            std::printf("PostgreSQL: %s\n", qPrintable(e.detail));
            return;
        }
    }
    std::vector<std::unique_ptr<QProcess>> procs;
    for (int w = 0; w < writers; ++w) {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--writer"), url, QString::number(w), QString::number(saves)});
        procs.push_back(std::move(p));
    }
    // All of them at once, once all are open.
    for (auto& p : procs)
        while (!p->canReadLine() && p->state() != QProcess::NotRunning)
            p->waitForReadyRead(1000);
    std::vector<QString> notReady(procs.size());
    for (size_t i = 0; i < procs.size(); ++i) {
        const QString line = QString::fromUtf8(procs[i]->readLine()).trimmed();
        if (line != QLatin1String("ready"))
            notReady[i] = line.isEmpty() ? QStringLiteral("ended before it was open") : line;
    }
    QElapsedTimer wall;
    wall.start();
    for (auto& p : procs) {
        p->write("go\n");
        p->waitForBytesWritten(-1); // QProcess writes only when asked to wait, or in an event loop
        p->closeWriteChannel();
    }
    double slowest = 0, slowestAfterFirst = 0;
    int slowestAt = 0;
    std::vector<double> medians, p99s;
    int broken = 0;
    for (size_t i = 0; i < procs.size(); ++i) {
        auto& p = procs[i];
        if (!notReady[i].isEmpty()) {
            ++broken;
            std::printf("  writer: %s\n", qPrintable(notReady[i]));
            p->waitForFinished(-1);
            continue;
        }
        p->waitForFinished(-1);
        const QString out = QString::fromUtf8(p->readAllStandardOutput()).trimmed();
        const QStringList words = out.split(QLatin1Char(' '));
        if (p->exitCode() != 0 || words.size() < 6) {
            ++broken;
            std::printf("  writer: %s\n", qPrintable(out));
            continue;
        }
        if (words[1].toDouble() > slowest) {
            slowest = words[1].toDouble();
            slowestAt = words.value(9).toInt();
        }
        slowestAfterFirst = std::max(slowestAfterFirst, words.value(11).toDouble());
        medians.push_back(words[3].toDouble());
        p99s.push_back(words.value(7).toDouble());
    }
    const double wallMs = ms(wall);
    HistoryStore store(location);
    store.open();
    const qint64 tests = store.count();
    const qint64 vehicles = scalar(store, QStringLiteral("SELECT COUNT(*) FROM vehicles"));
    const qint64 unlinked = scalar(store, QStringLiteral("SELECT COUNT(*) FROM tests WHERE vehicle_id IS NULL"));
    const qint64 keys = scalar(store, QStringLiteral("SELECT COUNT(DISTINCT plate_key) FROM vehicles"));
    QSet<QString> plates;
    for (int w = 0; w < writers; ++w)
        for (int n = 0; n < saves; ++n)
            plates.insert(matchKey(plateFor(w, n)));
    const qint64 expectedVehicles = plates.size();
    std::printf("PostgreSQL, %d processes x %d saves at once (half for 50 shared vehicles), %.1f s:\n", writers, saves,
                wallMs / 1000);
    std::printf("  tests kept %lld of %d, vehicles %lld (expected %lld, distinct plates %lld), tests without vehicle %lld, "
                "writers failed %d\n",
                tests, writers * saves, vehicles, expectedVehicles, keys, unlinked, broken);
    std::printf("  slowest save %.1f ms (target <= 100 ms, the writer's save number %d; after each writer's first save "
                "%.1f ms), median of the writers' medians %.1f ms, worst writer's 99th percentile %.1f ms\n",
                slowest, slowestAt, slowestAfterFirst, percentile(medians, 0.5), percentile(p99s, 1.0));
}

const char* const kNames[] = {"José García", "Núria Puig", "Łukasz Wójcik", "Jürgen Müller", "Anaïs Lefèvre",
                              "Zoltán Kovács", "João Conceição", "Erik de Vries", "Giulia Rossi", "Fleet Services"};

// Writes TESTS tests of VEHICLES vehicles straight into the store's tables, as keep() writes them
// (the columns, the match keys and the filter text), in one transaction: keeping them one by one
// would take most of an hour on a disk that syncs every commit.
bool fillLarge(HistoryStore& store, int tests, int vehicles, int curves)
{
    QSqlDatabase db = store.database();
    if (!db.transaction())
        return false;
    QSqlQuery v(db), t(db), c(db);
    v.prepare(QStringLiteral("INSERT INTO vehicles (plate, vin, make_model, engine_code, customer, contact, notes, plate_key, "
                             "vin_key, name_key, match_keys, revision, last_taken_ms) VALUES (?, ?, ?, ?, ?, '', '', ?, ?, ?, ?, 1, ?) "
                             "RETURNING id"));
    t.prepare(QStringLiteral("INSERT INTO tests (taken_ms, kind, c1, c2, c3, c4, c5, c6, sample_count, peak, firmware, program, "
                             "plate, vin, make_model, mileage, customer, notes, search, engine_code, verdict, contact, vehicle_id) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 12, 102, ?, ?, ?, ?, ?, '', ?, ?, '', '', ?) RETURNING id"));
    c.prepare(QStringLiteral("INSERT INTO curves (test_id, samples) VALUES (?, ?)"));
    std::mt19937 rng(2751);
    const qint64 start = QDateTime::currentDateTimeUtc().addYears(-3).toMSecsSinceEpoch();
    const qint64 span = qint64(3) * 365 * 86400 * 1000;
    struct Made {
        qint64 id;
        QString plate, vin, customer;
    };
    std::vector<Made> made;
    const char letters[] = "BCDFGHJKLMNPRSTVWXYZ";
    for (int i = 0; i < vehicles; ++i) {
        const QString plate = QStringLiteral("%1 %2%3%4")
                                  .arg(i % 10000, 4, 10, QLatin1Char('0'))
                                  .arg(QLatin1Char(letters[i / 10000 % 20]))
                                  .arg(QLatin1Char(letters[rng() % 20]))
                                  .arg(QLatin1Char(letters[rng() % 20]));
        const QString vin = QStringLiteral("VF1%1").arg(quint64(rng()) * 1000003ull + quint64(i), 14, 10, QLatin1Char('0'));
        const QString customer = QStringLiteral("%1 %2").arg(QString::fromUtf8(kNames[rng() % std::size(kNames)])).arg(i % 977);
        const QVariant values[] = {plate, vin, QStringLiteral("Renault Clio"), QStringLiteral("D4F"), customer,
                                   matchKey(plate), matchKey(vin), matchKey(customer),
                                   QStringList{QString(), matchKey(plate), matchKey(vin), matchKey(customer)}.join(QLatin1Char('\n')),
                                   start + span};
        for (int k = 0; k < int(std::size(values)); ++k)
            v.bindValue(k, values[k]);
        if (!v.exec() || !v.next()) {
            std::printf("fill: %s\n", qPrintable(v.lastError().text()));
            db.rollback();
            return false;
        }
        made.push_back({v.value(0).toLongLong(), plate, vin, customer});
        v.finish();
    }
    const int every = curves ? tests / curves : tests + 1;
    int curvesMade = 0;
    for (int i = 0; i < tests; ++i) {
        const Made& m = made[size_t(i % vehicles)];
        const bool curve = i % every == every - 1 && curvesMade < curves;
        const QList<qint32> samples = curve ? curveSamples(30000, 1500 + int(rng() % 400), i) : QList<qint32>{};
        const QString search = QStringList{matchKey(m.plate), matchKey(m.customer), QString(), matchKey(m.vin),
                                           matchKey(QStringLiteral("Renault Clio"))}
                                   .join(QLatin1Char('\n'));
        const QVariant values[] = {start + span * i / tests,
                                   curve ? QStringLiteral("hp") : QStringLiteral("petrol"),
                                   curve ? 0 : 100 + int(rng() % 60), curve ? 0 : 100 + int(rng() % 60),
                                   curve ? 0 : 100 + int(rng() % 60), curve ? 0 : 100 + int(rng() % 60),
                                   curve ? 0 : 100 + int(rng() % 60), curve ? 0 : 100 + int(rng() % 60),
                                   qint64(samples.size()), peakSample(samples), m.plate, m.vin,
                                   QStringLiteral("Renault Clio"), qint64(10000 + i / vehicles * 15000), m.customer,
                                   search, QStringLiteral("D4F"), m.id};
        for (int k = 0; k < int(std::size(values)); ++k)
            t.bindValue(k, values[k]);
        if (!t.exec() || !t.next()) {
            std::printf("fill: %s\n", qPrintable(t.lastError().text()));
            db.rollback();
            return false;
        }
        const qint64 id = t.value(0).toLongLong();
        t.finish();
        if (curve) {
            ++curvesMade;
            c.bindValue(0, id);
            c.bindValue(1, encodeSamples(samples));
            if (!c.exec()) {
                std::printf("fill: %s\n", qPrintable(c.lastError().text()));
                db.rollback();
                return false;
            }
        }
    }
    if (!db.commit())
        return false;
    // As a history in use would be: its planner statistics gathered.
    QSqlQuery analyse(db);
    analyse.exec(QStringLiteral("ANALYZE"));
    return true;
}

void largeHistory(const char* name, const StoreLocation& location, int tests, int vehicles, int curves)
{
    HistoryStore store(location);
    if (StoreError e = store.open()) {
        std::printf("%s: %s\n", name, qPrintable(e.detail));
        return;
    }
    QElapsedTimer timer;
    timer.start();
    if (!fillLarge(store, tests, vehicles, curves))
        return;
    std::printf("%s, %d tests of %d vehicles (%d curves of 30,000 samples), filled in %.1f s:\n", name, tests, vehicles,
                curves, ms(timer) / 1000);
    // What a mechanic types: plates, a VIN's start, customers' names without their accents.
    const QStringList typed = {QStringLiteral("4711 bcd"), QStringLiteral("0815-K"), QStringLiteral("9999"),
                               QStringLiteral("garcia 12"), QStringLiteral("muller"), QStringLiteral("vf1"),
                               QStringLiteral("lukasz w"), QStringLiteral("conceicao 5")};
    std::vector<double> completion, filter;
    for (const QString& word : typed) {
        for (qsizetype n = 1; n <= word.size(); ++n) {
            const QString part = word.left(n);
            timer.restart();
            const auto found = store.vehicleMatches(part, 10);
            completion.push_back(ms(timer));
            timer.restart();
            ListFilter f;
            f.text = part;
            store.list(f, 100);
            filter.push_back(ms(timer));
            if (found.isEmpty() && n == 1)
                std::printf("  (no vehicle for %s)\n", qPrintable(part));
        }
    }
    std::printf("  plate completion per keystroke (%zu): median %.2f ms, worst %.2f ms (target <= 30 ms)\n",
                completion.size(), percentile(completion, 0.5), percentile(completion, 1.0));
    std::printf("  list filter per keystroke, first 100 rows: median %.2f ms, worst %.2f ms\n", percentile(filter, 0.5),
                percentile(filter, 1.0));
    std::mt19937 rng(17);
    std::vector<double> view;
    qint64 shown = 0;
    for (int i = 0; i < 50; ++i) {
        const auto match = store.vehicleMatches(QStringLiteral("%1").arg(rng() % 10000, 4, 10, QLatin1Char('0')), 1);
        if (match.isEmpty())
            continue;
        timer.restart();
        const auto list = store.vehicleTests(match[0].vehicle.id);
        const auto trend = store.vehicleTrend(match[0].vehicle.id);
        view.push_back(ms(timer));
        shown += list.size();
        if (trend.isEmpty())
            std::printf("  (vehicle %lld has no trend)\n", match[0].vehicle.id);
    }
    std::printf("  a vehicle's tests and trend (%zu vehicles, %lld tests): median %.2f ms, worst %.2f ms (target <= 150 ms)\n",
                view.size(), shown, percentile(view, 0.5), percentile(view, 1.0));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 5 && args[1] == QLatin1String("--writer"))
        return writer(args[2], args[3].toInt(), args[4].toInt());
    const int writers = argValue(args, "--writers", 20);
    const int saves = argValue(args, "--saves", 500);
    const int tests = argValue(args, "--tests", 100000);
    const int vehicles = argValue(args, "--vehicles", 10000);
    const int curves = argValue(args, "--curves", 1000);

    QTemporaryDir dir;
    largeHistory("SQLite", StoreLocation::fromSetting(dir.filePath(QStringLiteral("history.sqlite"))), tests, vehicles, curves);

    PgTestServer pg;
    if (!pg.start()) {
        std::printf("PostgreSQL: %s\n", qPrintable(pg.error()));
        return 1;
    }
    concurrentSaves(pg, writers, saves);
    largeHistory("PostgreSQL", pg.newDatabase(QStringLiteral("vehicle_large")), tests, vehicles, curves);
    return 0;
}
