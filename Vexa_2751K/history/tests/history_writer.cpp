// Test helper: saves readings into a history file in a separate process, so that the tests can
// kill it mid-save, run it as another user, or cap the size of the files it may write.
//   history_writer loop FILE             keeps curves and compression tests until killed;
//                                        prints "kept N" after each
//   history_writer once FILE             keeps one long curve; prints "kept" or the fault and
//                                        its detail, then the file's integrity check
//   history_writer show FILE             opens as the history window does; prints
//                                        "open <fault or None> readonly <reason> listed N keep <fault>"
#include "TestReadings.h"
#include "history/HistoryStore.h"

#include <QCoreApplication>

#include <QSqlQuery>
#include <QVariant>

#include <cstdio>

using namespace vexa::history;

static const char* faultName(StoreFault f)
{
    switch (f) {
    case StoreFault::None: return "None";
    case StoreFault::Locked: return "Locked";
    case StoreFault::ReadOnly: return "ReadOnly";
    case StoreFault::Full: return "Full";
    case StoreFault::Corrupt: return "Corrupt";
    case StoreFault::NewerSchema: return "NewerSchema";
    case StoreFault::Unreachable: return "Unreachable";
    case StoreFault::Other: return "Other";
    }
    return "?";
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    HistoryStore store(StoreLocation::fromSetting(args[2]));
    StoreError error = store.open();
    const QDateTime start = QDateTime::currentDateTimeUtc();
    if (args[1] == QLatin1String("loop")) {
        if (error) {
            std::printf("%s %s\n", faultName(error.fault), qPrintable(error.detail));
            return 1;
        }
        for (int n = 1;; ++n) {
            const KeptTest t = n % 3 ? test::curveTest(TestKind::HighPressure, test::curveSamples(99998, 1800, n),
                                                       start.addSecs(n), test::plateOnly(QStringLiteral("KILL-%1").arg(n)))
                                     : test::compressionTest(TestKind::Petrol, {120, 121, 122, 123, 124, n % 1000},
                                                             start.addSecs(n));
            if (!store.keep(t, &error)) {
                std::printf("%s %s\n", faultName(error.fault), qPrintable(error.detail));
                return 1;
            }
            std::printf("kept %d\n", n);
            std::fflush(stdout);
        }
    }
    if (args[1] == QLatin1String("show")) {
        StoreError listError, keepError;
        const qsizetype listed = store.isOpen() ? store.list({}, 100, std::nullopt, &listError).size() : -1;
        store.keep(test::compressionTest(TestKind::Petrol, {120, 121, 122, 123, 124, 125}, start), &keepError);
        std::printf("open %s readonly %s listed %lld keep %s\n", faultName(error.fault),
                    store.readOnly() ? faultName(store.readOnlyReason().fault) : "no", qint64(listed), faultName(keepError.fault));
        std::printf("%s\n", qPrintable(error.detail + store.readOnlyReason().detail + listError.detail));
        return 0;
    }
    if (!error)
        store.keep(test::curveTest(TestKind::HighPressure, test::curveSamples(99998), start), &error);
    if (error)
        std::printf("%s %s\n", faultName(error.fault), qPrintable(error.detail));
    else
        std::printf("kept\n");
    if (store.isOpen()) {
        QSqlQuery q(store.database());
        if (q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next())
            std::printf("integrity %s tests %lld\n", qPrintable(q.value(0).toString()), store.count());
    }
    return error ? 1 : 0;
}
