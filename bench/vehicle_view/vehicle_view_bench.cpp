// The vehicle being tested, in a large history: 100,000 kept tests of 10,000 vehicles, 1,000 of
// them curves of 30,000 samples, in a SQLite file (and on a PostgreSQL server over loopback,
// started here as the tests do, with --postgres). Prints, each against its target:
//   - a keystroke in the main window's plate field to the known vehicles offered (the look-up
//     on the history's reading thread and the hand-over back): target 30 ms;
//   - the history's vehicle view opened to its tests listed and its trend drawn and painted:
//     target 150 ms.
//   vehicle_view_bench [--db FILE] [--tests N] [--vehicles N] [--curves N] [--samples N] [--postgres]
// The SQLite file is made once and kept (--db, default vehicle-history.sqlite in the current
// folder): filling it takes minutes.
#include "VehicleView.h"
#include "PgTestServer.h"
#include "TestReadings.h"
#include "history/HistoryStore.h"
#include "model/CurrentVehicle.h"
#include "model/StoreWorker.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

using namespace vexa::history;
using namespace vexa::history::test;

namespace {

struct Options {
    QString db = QStringLiteral("vehicle-history.sqlite");
    int tests = 100000;
    int vehicles = 10000;
    int curves = 1000;
    int samples = 30000;
    bool postgres = false;
};

double ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

struct Spread {
    double best = 0, median = 0, worst = 0;
};
Spread spread(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? Spread{} : Spread{v.front(), v[v.size() / 2], v.back()};
}

QString plateOf(int vehicle) { return QStringLiteral("%1 %2").arg(1000 + vehicle % 9000, 4, 10, QLatin1Char('0')).arg(QStringLiteral("BCDFGHJKLM").mid(vehicle / 9000 % 10, 1) + QStringLiteral("XZ")); }

// Test I belongs to vehicle I % VEHICLES; every (TESTS / CURVES)th test is a curve.
bool fill(HistoryStore& store, const Options& o)
{
    std::mt19937 rng(2751);
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-3650);
    const int every = o.curves ? o.tests / o.curves : o.tests + 1;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < o.tests; ++i) {
        const int vehicle = i % o.vehicles;
        Vehicle v;
        v.plate = plateOf(vehicle);
        v.makeModel = QStringLiteral("Seat Ibiza %1").arg(vehicle % 7);
        v.customer = QStringLiteral("Cliente %1 García").arg(vehicle);
        v.engineCode = QStringLiteral("BXW");
        v.mileage = 10000 + i / o.vehicles * 15000;
        const QDateTime when = start.addSecs(qint64(i) * (3650LL * 86400 / o.tests));
        KeptTest t = i % every == every - 1
            ? curveTest(TestKind::HighPressure, curveSamples(o.samples, 1400 + int(rng() % 400), i), when, v)
            : compressionTest(TestKind::Petrol,
                              {qint32(100 + rng() % 60), qint32(100 + rng() % 60), qint32(100 + rng() % 60),
                               qint32(100 + rng() % 60), qint32(100 + rng() % 60), qint32(100 + rng() % 60)},
                              when, v);
        StoreError e;
        if (!store.keep(t, &e)) {
            std::fprintf(stderr, "keep failed: %s\n", qPrintable(e.detail));
            return false;
        }
        if (i % 10000 == 9999)
            std::fprintf(stderr, "  %d tests kept (%.0f s)\n", i + 1, ms(timer) / 1000);
    }
    return true;
}

void measure(const StoreLocation& location, const Options& o, const char* what)
{
    std::printf("%s, %d tests of %d vehicles, %d curves of %d samples:\n", what, o.tests, o.vehicles, o.curves,
                o.samples);
    // Keystrokes in the plate field, each answered with the vehicles offered.
    {
        vexa::model::StoreWorker worker(location);
        vexa::model::CurrentVehicle current(&worker);
        std::vector<double> keys;
        int offered = 0;
        for (const QString& typed : {QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("123"),
                                     QStringLiteral("1234"), QStringLiteral("1234b"), QStringLiteral("garc"),
                                     QStringLiteral("cliente 77"), QStringLiteral("5678 dxz")}) {
            for (int round = 0; round < 3; ++round) {
                QElapsedTimer timer;
                timer.start();
                bool answered = false;
                const auto c = QObject::connect(&current, &vexa::model::CurrentVehicle::matchesFound,
                                                [&] { answered = true; });
                current.findMatches(typed);
                while (!answered)
                    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
                QObject::disconnect(c);
                if (round > 0) // the first opens the connection
                    keys.push_back(ms(timer));
                offered += int(current.matches().size());
            }
        }
        const Spread s = spread(keys);
        std::printf("  plate keystroke to vehicles offered: best %.1f ms, median %.1f ms, worst %.1f ms "
                    "(target 30 ms; %d offered)\n",
                    s.best, s.median, s.worst, offered);
    }
    // The vehicle view of vehicles with and without curves, opened to painted.
    std::vector<double> opens;
    qint64 listed = 0;
    HistoryStore probe(location);
    probe.open();
    for (int k = 0; k < 12; ++k) {
        const int vehicle = (k * 797) % o.vehicles;
        const std::optional<VehicleRecord> r = probe.vehicleByPlate(plateOf(vehicle));
        if (!r) {
            std::fprintf(stderr, "no vehicle %s\n", qPrintable(plateOf(vehicle)));
            continue;
        }
        QElapsedTimer timer;
        timer.start();
        auto* view = new VehicleView(location, r->id, nullptr);
        bool loaded = false;
        QObject::connect(view, &VehicleView::loaded, [&] { loaded = true; });
        view->show();
        while (!loaded)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        view->repaint();
        if (k > 0) // the first pays for the fonts and the chart's first drawing
            opens.push_back(ms(timer));
        listed += view->data().tests.size();
        delete view;
    }
    const Spread s = spread(opens);
    std::printf("  vehicle view opened, tests listed and trend painted: best %.1f ms, median %.1f ms, worst %.1f ms "
                "(target 150 ms; %lld tests listed)\n",
                s.best, s.median, s.worst, static_cast<long long>(listed));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // each figure as soon as it is measured
    Options o;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString next = i + 1 < args.size() ? args[i + 1] : QString();
        if (args[i] == QLatin1String("--db"))
            o.db = next, ++i;
        else if (args[i] == QLatin1String("--tests"))
            o.tests = next.toInt(), ++i;
        else if (args[i] == QLatin1String("--vehicles"))
            o.vehicles = next.toInt(), ++i;
        else if (args[i] == QLatin1String("--curves"))
            o.curves = next.toInt(), ++i;
        else if (args[i] == QLatin1String("--samples"))
            o.samples = next.toInt(), ++i;
        else if (args[i] == QLatin1String("--postgres"))
            o.postgres = true;
    }

    const StoreLocation sqlite = StoreLocation::fromSetting(QFileInfo(o.db).absoluteFilePath());
    if (!QFileInfo::exists(o.db)) {
        std::fprintf(stderr, "making %s ...\n", qPrintable(o.db));
        HistoryStore store(sqlite);
        if (const StoreError e = store.open())
            return 1;
        // Each keep() is a transaction of its own: without waiting for the disk at each, the
        // file is made in minutes instead of hours. What is measured reads it as it is.
        QSqlQuery(store.database()).exec(QStringLiteral("PRAGMA synchronous=OFF"));
        if (!fill(store, o))
            return 1;
    }
    measure(sqlite, o, "SQLite");

    if (o.postgres) {
        QString why;
        PgTestServer* server = sharedPgServer(&why);
        if (!server) {
            std::printf("PostgreSQL: not measured (%s)\n", qPrintable(why));
            return 0;
        }
        const StoreLocation pg = server->newDatabase(QStringLiteral("vehicles"));
        HistoryStore store(pg);
        std::fprintf(stderr, "filling PostgreSQL ...\n");
        if (const StoreError e = store.open())
            return 1;
        QSqlQuery(store.database()).exec(QStringLiteral("SET synchronous_commit = off"));
        if (!fill(store, o))
            return 1;
        measure(pg, o, "PostgreSQL");
    }
    return 0;
}
