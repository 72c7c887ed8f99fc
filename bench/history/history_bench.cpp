// Test history benchmark: 10,000 kept tests of which 100 are curves of 99,998 samples, in a
// SQLite file and on a PostgreSQL server over loopback (started here, as the tests do).
// Prints: save time (on the saver's thread, and what the window's thread spends), database
// size per sample, the history window shown, one keystroke of the filter answered, and a
// 99,998-sample test opened with its chart painted, and tests with notes of 100 KB and 10 MB chosen.
//   history_bench [--tests N] [--curves N] [--sqlite-only]
#include "HistoryForm.h"
#include "PgTestServer.h"
#include "TestReadings.h"
#include "charts/CurveChart.h"
#include "history/HistoryKeeper.h"
#include "history/HistoryStore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>

using namespace vexa::history;
using namespace vexa::history::test;

namespace {

struct Figures {
    double curveSaveMs = 0;   // keep() of one curve, median
    double guiKeepMs = 0;     // HistoryKeeper::keep() on the calling thread, median
    double bytesPerSample = 0;
    double windowMs = 0;
    double keystrokeMs = 0;   // worst of the keystrokes
    double keystrokeMedianMs = 0;
    double openCurveMs = 0;   // worst of five
    double loadCurveMs = 0;   // of which reading and decoding, worst of five
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

Vehicle randomVehicle(std::mt19937& rng, int i)
{
    static const char* makes[] = {"Renault Clio", "VW Golf", "Ford Focus", "Seat Ibiza", "Opel Astra", "Peugeot 208"};
    static const char* customers[] = {"Autohaus Weber", "Garage Martin", "Taller Ruiz", "Fleet Services", "Walk-in"};
    Vehicle v;
    v.plate = QStringLiteral("%1-%2-%3").arg(QChar(char16_t(u'A' + rng() % 26))).arg(rng() % 1000, 3, 10, QLatin1Char('0')).arg(QChar(char16_t(u'A' + i % 26)));
    v.makeModel = QString::fromLatin1(makes[rng() % std::size(makes)]);
    v.customer = QString::fromLatin1(customers[rng() % std::size(customers)]);
    v.mileage = qint64(rng() % 300000);
    if (i % 7 == 0)
        v.notes = QStringLiteral("customer reports rough idle");
    return v;
}

// Fills the store; returns the ids of the curves.
QList<qint64> fill(HistoryStore& store, int tests, int curves, Figures& f)
{
    std::mt19937 rng(2751);
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-tests / 10);
    const int every = curves ? tests / curves : tests + 1;
    std::vector<double> saves;
    QList<qint64> curveIds;
    for (int i = 0; i < tests; ++i) {
        const QDateTime when = start.addSecs(qint64(i) * 8640);
        KeptTest t = (i % every == every - 1 && curveIds.size() < curves)
            ? curveTest(TestKind::HighPressure, curveSamples(99998, 1500 + int(rng() % 400), i), when)
            : compressionTest(i % 2 ? TestKind::Diesel : TestKind::Petrol,
                              {qint32(100 + rng() % 60), qint32(100 + rng() % 60), qint32(100 + rng() % 60),
                               qint32(100 + rng() % 60), qint32(100 + rng() % 60), qint32(100 + rng() % 60)},
                              when);
        t.vehicle = randomVehicle(rng, i);
        QElapsedTimer timer;
        timer.start();
        StoreError e;
        const auto id = store.keep(t, &e);
        if (!id) {
            std::fprintf(stderr, "keep failed: %s\n", qPrintable(e.detail));
            std::exit(1);
        }
        if (!isCompression(t.kind)) {
            saves.push_back(ms(timer));
            curveIds << *id;
        }
    }
    f.curveSaveMs = median(saves);
    return curveIds;
}

void measureWindow(const StoreLocation& location, const QList<qint64>& curveIds, Figures& f)
{
    QElapsedTimer timer;
    timer.start();
    auto* form = new HistoryForm(location, {}, 75);
    form->show();
    if (!QTest::qWaitForWindowExposed(form))
        std::fprintf(stderr, "the window was not exposed\n");
    form->repaint();
    f.windowMs = ms(timer);

    // One keystroke at a time; each answered when the list is filtered and repainted.
    std::vector<double> keys;
    for (const QChar c : QStringLiteral("garage")) {
        timer.restart();
        QTest::keyClick(form->edFilter, c.toLatin1());
        form->lvTests->viewport()->repaint();
        keys.push_back(ms(timer));
    }
    for (int i = 0; i < 6; ++i) {
        timer.restart();
        QTest::keyClick(form->edFilter, Qt::Key_Backspace);
        form->lvTests->viewport()->repaint();
        keys.push_back(ms(timer));
    }
    f.keystrokeMs = *std::max_element(keys.begin(), keys.end());
    f.keystrokeMedianMs = median(keys);

    // Opening a curve: its row chosen, the test read and decoded, the chart painted.
    std::vector<double> opens, loads;
    for (int i = 0; i < 5 && i < curveIds.size(); ++i) {
        timer.restart();
        const auto t = form->store()->load(curveIds[i]);
        loads.push_back(ms(timer));
    }
    f.loadCurveMs = loads.empty() ? 0 : *std::max_element(loads.begin(), loads.end());
    for (int i = 0; i < 5 && i < curveIds.size(); ++i) {
        const qint64 id = curveIds[curveIds.size() - 1 - i];
        timer.restart();
        form->selectId(id);
        form->Chart2->viewport()->repaint();
        opens.push_back(ms(timer));
        if (!form->currentTest() || form->currentTest()->samples.size() != 99998) {
            std::fprintf(stderr, "the curve did not open\n");
            std::exit(1);
        }
    }
    f.openCurveMs = opens.empty() ? 0 : *std::max_element(opens.begin(), opens.end());
    delete form;
}

void measureKeeper(const StoreLocation& location, Figures& f)
{
    HistoryKeeper keeper(location);
    std::vector<double> calls;
    for (int i = 0; i < 5; ++i) {
        KeptTest t = curveTest(TestKind::HighPressure, curveSamples(99998), QDateTime::currentDateTimeUtc());
        QElapsedTimer timer;
        timer.start();
        keeper.keep(std::move(t));
        calls.push_back(ms(timer));
        keeper.waitIdle(30000);
    }
    f.guiKeepMs = median(calls);
}

void print(const char* name, const Figures& f)
{
    std::printf("%s:\n", name);
    std::printf("  save of a 99,998-sample curve: %.1f ms on the saver's thread (median); "
                "%.3f ms of the window's thread (target <= 20)\n", f.curveSaveMs, f.guiKeepMs);
    std::printf("  database size: %.2f bytes per sample (target <= 4.5)\n", f.bytesPerSample);
    std::printf("  history window shown: %.1f ms (target <= 150)\n", f.windowMs);
    std::printf("  filter keystroke answered: worst %.1f ms, median %.1f ms (target <= 50)\n", f.keystrokeMs,
                f.keystrokeMedianMs);
    std::printf("  99,998-sample test opened and its chart painted: worst of five %.1f ms (target <= 100), "
                "of which reading and decoding the test %.1f ms\n",
                f.openCurveMs, f.loadCurveMs);
    std::fflush(stdout);
}

// Fills the store at LOCATION, lets SETTLE tidy it and tell its size in bytes, then measures the
// window and the saver on it and prints the figures under TITLE. False when it cannot be opened.
bool measureStore(const char* title, const StoreLocation& location, int tests, int curves,
                  const std::function<double(HistoryStore&)>& settle)
{
    Figures f;
    QList<qint64> ids;
    {
        HistoryStore store(location);
        if (StoreError e = store.open()) {
            std::fprintf(stderr, "%s\n", qPrintable(e.detail));
            return false;
        }
        ids = fill(store, tests, curves, f);
        f.bytesPerSample = settle(store) / (double(curves) * 99998);
    }
    measureWindow(location, ids, f);
    measureKeeper(location, f);
    print(title, f);
    return true;
}

// Tests whose notes are one line of 100 KB and of 10 MB (written past the store's limit, as
// another program might): each chosen in the window and its details shown.
void measureLongNotes(const QString& folder)
{
    const StoreLocation location = StoreLocation::fromSetting(folder + QStringLiteral("/long-notes.sqlite"));
    QList<std::pair<qint64, qsizetype>> ids;
    {
        HistoryStore store(location);
        if (StoreError e = store.open()) {
            std::fprintf(stderr, "%s\n", qPrintable(e.detail));
            return;
        }
        for (const qsizetype size : {qsizetype(100'000), qsizetype(10'000'000)}) {
            const auto id = store.keep(compressionTest(TestKind::Petrol, {120, 121, 122, 123, 124, 125},
                                                       QDateTime::currentDateTimeUtc()));
            QSqlQuery q(store.database());
            q.prepare(QStringLiteral("UPDATE tests SET notes = ? WHERE id = ?"));
            q.addBindValue(QString(size, QLatin1Char('n')));
            q.addBindValue(*id);
            q.exec();
            ids.append({*id, size});
        }
    }
    auto* form = new HistoryForm(location, {}, 75);
    form->show();
    if (!QTest::qWaitForWindowExposed(form))
        std::fprintf(stderr, "the history window was never shown: its figures include the first paint\n");
    for (const auto& [id, size] : ids) {
        QElapsedTimer timer;
        timer.start();
        form->selectId(id);
        form->repaint();
        std::printf("  a test with notes of one line of %lld bytes chosen and shown: %.1f ms\n", qint64(size), ms(timer));
    }
    std::fflush(stdout);
    delete form;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int tests = 10000, curves = 100;
    bool sqliteOnly = false;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--tests") && i + 1 < args.size())
            tests = args[++i].toInt();
        else if (args[i] == QLatin1String("--curves") && i + 1 < args.size())
            curves = args[++i].toInt();
        else if (args[i] == QLatin1String("--sqlite-only"))
            sqliteOnly = true;
    }
    std::printf("%d kept tests, %d of them curves of 99,998 samples\n", tests, curves);

    {
        QTemporaryDir dir;
        const StoreLocation location = StoreLocation::fromSetting(dir.filePath(QStringLiteral("history.sqlite")));
        const bool ok = measureStore("SQLite file", location, tests, curves, [&](HistoryStore& store) {
            QSqlQuery(store.database()).exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
            return double(QFileInfo(location.file).size());
        });
        if (!ok)
            return 1;
        measureLongNotes(dir.path());
    }
    if (sqliteOnly)
        return 0;

    QString why;
    PgTestServer* pg = sharedPgServer(&why);
    if (!pg) {
        std::printf("PostgreSQL: skipped (%s)\n", qPrintable(why));
        return 0;
    }
    const bool ok = measureStore("PostgreSQL over loopback", pg->newDatabase(QStringLiteral("bench")), tests, curves,
                                 [](HistoryStore& store) {
                                     QSqlQuery q(store.database());
                                     q.exec(QStringLiteral("VACUUM ANALYZE"));
                                     q.exec(QStringLiteral("SELECT pg_total_relation_size('tests') + "
                                                           "pg_total_relation_size('curves')"));
                                     return q.next() ? q.value(0).toDouble() : 0.0;
                                 });
    return ok ? 0 : 1;
}

