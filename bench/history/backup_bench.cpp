// Backup of a large SQLite history while the program runs: 100,000 kept tests of which 1,000
// are curves of 30,000 samples, generated here (or reused from the folder given). The copy runs
// on its own thread as the program runs it, while the main thread's event loop ticks every
// millisecond (its longest gap is the longest the window would wait) and another thread keeps
// saving readings (their longest save is the longest a reading would wait).
//   backup_bench [--tests N] [--curves N] [--dir FOLDER] [--no-check]
#include "TestReadings.h"
#include "history/HistoryBackup.h"
#include "history/HistoryStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

using namespace vexa::history;
using namespace vexa::history::test;

namespace {

double ms(qint64 ns) { return double(ns) / 1e6; }

// Sorts a copy and picks index floor(p × size), kept below size: 1,000 values at p 0.99 give index
// 990, three values at p 0.5 give index 1, and an empty list gives 0.
double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

bool generate(const QString& file, int tests, int curves)
{
    // open() returns an error that tests true on failure.
    HistoryStore s(StoreLocation::fromSetting(file));
    if (s.open())
        return false;
    // An existing file is reused: generation resumes after the tests already kept, or is skipped
    // when there are enough.
    const qint64 have = s.count();
    if (have >= tests)
        return true;
    // Only the generation goes without waiting for the disk.
    QSqlQuery(s.database()).exec(QStringLiteral("PRAGMA synchronous = OFF"));
    const QDateTime start(QDate(2024, 1, 1), QTime(8, 0), Qt::UTC);
    // Every curveEvery-th test is a curve: 100,000 tests and 1,000 curves give 100, so tests 0,
    // 100, 200 and so on are curves.
    const int curveEvery = curves > 0 ? tests / curves : tests + 1;
    QElapsedTimer t;
    t.start();
    for (qint64 i = have; i < tests; ++i) {
        // Plates cycle from P-00000 to P-09999, so 10,000 vehicles share the tests.
        const Vehicle v = plateOnly(QStringLiteral("P-%1").arg(i % 10000, 5, 10, QLatin1Char('0')));
        // Test i is dated i minutes after the start, and each curve carries 30,000 samples.
        const KeptTest k = i % curveEvery == 0
            ? curveTest(TestKind::HighPressure, curveSamples(30000, 1800, int(i)), start.addSecs(i * 60), v)
            : compressionTest(TestKind::Petrol, {120, 121, 122, 123, 124, qint32(i % 150)}, start.addSecs(i * 60), v);
        if (!s.keep(k))
            return false;
        if (i % 10000 == 0)
            std::fprintf(stderr, "generating: %lld of %d (%.0f s)\n", i, tests, t.elapsed() / 1000.0);
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int tests = 100000, curves = 1000;
    QString folder;
    const QStringList args = app.arguments();
    // Each flag takes the next argument as its value; --no-check is looked for later in the whole
    // list.
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--tests"))
            tests = args[++i].toInt();
        else if (args[i] == QLatin1String("--curves"))
            curves = args[++i].toInt();
        else if (args[i] == QLatin1String("--dir"))
            folder = args[++i];
    }
    QTemporaryDir temp;
    // Without --dir the history goes to a temporary folder removed at exit; a given folder keeps
    // it, so a later run reuses it through generate().
    if (folder.isEmpty())
        folder = temp.path();
    const QString file = folder + QStringLiteral("/history.sqlite");
    const QString copy = folder + QStringLiteral("/copy.sqlite");
    if (!generate(file, tests, curves)) {
        std::fprintf(stderr, "could not make the history in %s\n", qPrintable(file));
        return 1;
    }

    // Saves beside the backup, as the saver thread of a working window makes them.
    std::atomic<bool> stop{false};
    std::vector<double> saveMs;
    std::mutex saveMutex;
    // The saver opens its own store on the same file, a second connection beside the backup, and
    // saves until stop is set.
    std::thread saver([&] {
        HistoryStore s(StoreLocation::fromSetting(file));
        if (s.open())
            return;
        for (int n = 0; !stop; ++n) {
            QElapsedTimer t;
            t.start();
            // Three saves in four are compression tests and every fourth a 30,000-sample curve,
            // with 20 ms between saves.
            s.keep(n % 4 ? compressionTest(TestKind::Petrol, {120, 121, 122, 123, 124, 125}, QDateTime::currentDateTimeUtc())
                         : curveTest(TestKind::HighPressure, curveSamples(30000, 1800, n), QDateTime::currentDateTimeUtc()));
            // The time is taken before locking, so waiting for the mutex is not counted in a save.
            const double took = ms(t.nsecsElapsed());
            std::lock_guard lock(saveMutex);
            saveMs.push_back(took);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });

    std::vector<double> gaps;
    QElapsedTimer sinceTick;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    // Each tick records the time since the previous one; with a precise 1 ms timer, any gap well
    // above 1 ms is time the event loop was held up.
    QObject::connect(&tick, &QTimer::timeout, [&] {
        gaps.push_back(ms(sinceTick.nsecsElapsed()));
        sinceTick.restart();
    });
    // First as long without a backup: what the machine itself costs the main thread.
    sinceTick.start();
    // This first phase runs the loop for 1 s with the saver working but no backup.
    tick.start(1);
    QTimer::singleShot(1000, &app, &QCoreApplication::quit);
    app.exec();
    // Moves the baseline gaps out and leaves gaps empty for the backup phase.
    const std::vector<double> baseline = std::exchange(gaps, {});
    // The number of saves so far splits saveMs into the baseline and backup phases further down.
    const size_t baselineSaves = [&] {
        std::lock_guard lock(saveMutex);
        return saveMs.size();
    }();

    QElapsedTimer total;
    BackupOutcome outcome;
    total.start();
    sinceTick.restart();
    // The first callable makes the copy; the second receives its outcome and quits the event loop,
    // which ends the backup phase.
    BackupJob job([&] { return HistoryBackup::backup(file, copy); },
                  [&](const BackupOutcome& o) {
                      outcome = o;
                      app.quit();
                  });
    app.exec();
    const double backupMs = ms(total.nsecsElapsed());
    tick.stop();
    stop = true;
    // The saver is joined before any return, because a std::thread destroyed while still joinable
    // ends the program.
    saver.join();
    if (outcome.error) {
        std::fprintf(stderr, "backup failed: %s\n", qPrintable(outcome.error.detail));
        return 1;
    }
    QElapsedTimer checkTime;
    checkTime.start();
    // With --no-check a default outcome takes the place of the check.
    const BackupOutcome checked = args.contains(QLatin1String("--no-check")) ? BackupOutcome{} : HistoryBackup::check(copy);
    const double checkMs = ms(checkTime.nsecsElapsed());

    std::printf("history: %d tests (%d curves of 30,000 samples), %.1f MB\n", tests, curves,
                QFileInfo(file).size() / 1e6);
    std::printf("backup: %.0f ms for %lld tests, %.1f MB copy (%d pages a step)\n", backupMs, outcome.tests,
                QFileInfo(copy).size() / 1e6, HistoryBackup::kPagesPerStep);
    std::printf("main thread during the backup: longest wait %.2f ms (target 16 ms), 99th percentile %.2f ms, %zu ticks\n",
                gaps.empty() ? 0 : *std::max_element(gaps.begin(), gaps.end()), percentile(gaps, 0.99), gaps.size());
    std::printf("main thread for 1 s without a backup: longest wait %.2f ms, 99th percentile %.2f ms, %zu ticks\n",
                baseline.empty() ? 0 : *std::max_element(baseline.begin(), baseline.end()), percentile(baseline, 0.99),
                baseline.size());
    // Saves counted after the baseline were made during the backup, up to the join; the earlier
    // ones form the baseline.
    const std::vector<double> during(saveMs.begin() + qsizetype(baselineSaves), saveMs.end());
    const std::vector<double> before(saveMs.begin(), saveMs.begin() + qsizetype(baselineSaves));
    std::printf("saves during the backup: %zu, median %.1f ms, longest %.1f ms (without: median %.1f ms, longest %.1f ms)\n",
                during.size(), percentile(during, 0.5), during.empty() ? 0 : *std::max_element(during.begin(), during.end()),
                percentile(before, 0.5), before.empty() ? 0 : *std::max_element(before.begin(), before.end()));
    std::printf("check of the copy (integrity, schema, every test loaded): %.0f ms, %s\n", checkMs,
                checked.error ? qPrintable(checked.error.detail) : "ok");
    return 0;
}
