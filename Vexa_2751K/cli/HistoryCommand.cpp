// vexa2751k history: the kept tests, one of them in full, and the copy of the history onto a
// shared PostgreSQL server.
#include "Cli.h"
#include "Help.h"
#include "History.h"
#include "Pdf.h"
#include "TesterRun.h"

#include "history/HistoryDiagnosis.h"
#include "history/HistoryExport.h"
#include "history/HistoryStore.h"
#include "readings/Compression.h"
#include "readings/TestKind.h"
#include "settings/Settings.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace vexa::cli {

using namespace vexa::history;
using vexa::measurements::testInfo;

namespace {

QString historyHelp()
{
    return helpText({
        synopsis("vexa2751k history [--plate PLATE] [--kind TEST] [--json | --csv]"),
        synopsis("vexa2751k history show ID [--json | --csv | --pdf FILE [--layout standard|workshop]]"),
        synopsis("vexa2751k history copy --to postgresql://USER:PASSWORD@HOST:PORT/DATABASE [--merge]"),
        blank(),
        text(QT_TRANSLATE_NOOP("vexa2751k help",
                               "The test history the Vexa_2751K window keeps (the setting HistoryDatabase, or the default\n"
                               "file when it exists).")),
        blank(),
        text(QT_TRANSLATE_NOOP("vexa2751k help",
                               "history lists the kept tests, newest first, one line each: id, date and time, test,\n"
                               "plate, customer, summary and verdict.")),
        row("  --plate PLATE    ", QT_TRANSLATE_NOOP("vexa2751k help",
                                                     "only the tests of this vehicle; case, spaces, dashes and accents do\n"
                                                     "not matter (\"1234bcd\" finds \"1234 BCD\")")),
        row("  --kind TEST      ", QT_TRANSLATE_NOOP("vexa2751k help", "only this test: petrol, diesel, hp, turbo, fsi or tdi")),
        row("  --json           ", QT_TRANSLATE_NOOP("vexa2751k help", "the list as JSON on standard output")),
        row("  --csv            ",
            QT_TRANSLATE_NOOP("vexa2751k help",
                              "the listed tests with every value as CSV, as the window's \"Export\" writes them\n"
                              "(comma separated, point decimals)")),
        blank(),
        text(QT_TRANSLATE_NOOP("vexa2751k help",
                               "history show ID gives one kept test: its details, values, measures and verdict (the one\n"
                               "made when it was kept).")),
        row("  --json           ", QT_TRANSLATE_NOOP("vexa2751k help", "as JSON on standard output")),
        row("  --csv            ", QT_TRANSLATE_NOOP("vexa2751k help", "as CSV on standard output")),
        row("  --pdf FILE       ", QT_TRANSLATE_NOOP("vexa2751k help", "the one-page report, as the window's \"Report\" prints it")),
        row("  --layout NAME    ",
            QT_TRANSLATE_NOOP("vexa2751k help",
                              "the report's layout: standard (the test's own page) or workshop (the\n"
                              "workshop's details, the vehicle, the values, the verdict and the chart);\n"
                              "the setting ReportLayout when not given")),
        blank(),
        text(QT_TRANSLATE_NOOP("vexa2751k help",
                               "history copy copies every vehicle record and kept test (curves, verdicts, engine limits and\n"
                               "reference curves) into a PostgreSQL history, for a workshop whose PCs share one server.\n"
                               "It refuses a database that already holds tests, unless --merge is given: then the tests\n"
                               "there stay, the ones already copied are not copied again, and their engine limits and\n"
                               "references win. Afterwards the counts and every curve, byte for byte, are checked, and it\n"
                               "says the line to write in the settings file. The password is never shown.")),
        row("  --to ADDRESS     ", QT_TRANSLATE_NOOP("vexa2751k help", "the PostgreSQL history (as the setting HistoryDatabase takes it)")),
        row("  --merge          ", QT_TRANSLATE_NOOP("vexa2751k help", "add to a database that already holds tests")),
        blank(),
        text(QT_TRANSLATE_NOOP("vexa2751k help",
                               "Exit status: 0 done, 1 no history, no such test, a refused target or a failed copy or\n"
                               "output, 2 wrong usage.")),
    });
}

Reading readingOf(const KeptTest& t)
{
    Reading r;
    r.kind = t.kind;
    r.firmware = t.firmwareVersion;
    if (isCompression(t.kind)) {
        for (int n = 1; n <= 6; ++n)
            r.values.push_back(t.cylinderBar(n));
    } else {
        r.values.reserve(size_t(t.samples.size()));
        for (qsizetype i = 0; i < t.samples.size(); ++i)
            r.values.push_back(t.sampleValue(i));
    }
    return r;
}

QString takenText(const QDateTime& utc)
{
    return utc.isValid() ? utc.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QStringLiteral("?");
}

QJsonValue textOrNull(const QString& text) { return text.isEmpty() ? QJsonValue() : QJsonValue(text); }

QJsonObject vehicleJson(const Vehicle& v)
{
    QJsonObject o;
    o.insert(QStringLiteral("plate"), textOrNull(v.plate));
    o.insert(QStringLiteral("vin"), textOrNull(v.vin));
    o.insert(QStringLiteral("make_model"), textOrNull(v.makeModel));
    o.insert(QStringLiteral("mileage"), v.mileage ? QJsonValue(*v.mileage) : QJsonValue());
    o.insert(QStringLiteral("customer"), textOrNull(v.customer));
    o.insert(QStringLiteral("engine_code"), textOrNull(v.engineCode));
    o.insert(QStringLiteral("notes"), textOrNull(v.notes));
    return o;
}

QString isoUtc(const QDateTime& utc) { return utc.isValid() ? utc.toUTC().toString(Qt::ISODateWithMs) : QString(); }

// The history in use, opened; null after one error line.
vexa::history::HistoryStore* openHistory(CliHistory& history, const QString& command)
{
    if (!history.wanted()) {
        error(QCoreApplication::translate("vexa2751k", "%1: there is no test history here: HistoryDatabase is not set "
                                                       "and %2 does not exist")
                  .arg(command, history.location().file));
        return nullptr;
    }
    if (!history.store()) {
        error(QCoreApplication::translate("vexa2751k", "%1: the test history (%2) cannot be opened: %3 (%4)")
                  .arg(command, history.location().describe(), history.failure().message,
                       history.failure().detail.simplified()));
        return nullptr;
    }
    return history.store();
}

// --- the list ---------------------------------------------------------------------------------

// Every test FILTER takes, newest first.
std::optional<QList<TestSummary>> listed(HistoryStore& store, const ListFilter& filter, StoreError* failure)
{
    constexpr int kPage = 1000;
    QList<TestSummary> out;
    std::optional<ListCursor> after;
    for (;;) {
        const QList<TestSummary> page = store.list(filter, kPage, after, failure);
        if (*failure)
            return std::nullopt;
        out += page;
        if (page.size() < kPage)
            return out;
        after = ListCursor{page.last().takenMs, page.last().id};
    }
}

// The tests of the vehicle with the plate PLATE (any spelling), newest first, of FILTER's kind.
std::optional<QList<TestSummary>> vehicleListed(HistoryStore& store, const ListFilter& filter, const QString& plate,
                                                StoreError* failure)
{
    const std::optional<VehicleRecord> vehicle = store.vehicleByPlate(plate, failure);
    if (*failure)
        return std::nullopt;
    if (!vehicle)
        return QList<TestSummary>();
    QList<TestSummary> out;
    for (const TestSummary& s : store.vehicleTests(vehicle->id, failure))
        if (!filter.kind || (s.knownKind && s.kind == *filter.kind))
            out.append(s);
    if (*failure)
        return std::nullopt;
    return out;
}

QString dash(const QString& text) { return text.isEmpty() ? QStringLiteral("-") : text; }

// The options are checked already.
int listTests(HistoryStore& store, const Args& args)
{
    ListFilter filter;
    if (args.values.contains(QStringLiteral("--kind")))
        filter.kind = vexa::measurements::testKindNamed(args.values.value(QStringLiteral("--kind")));
    StoreError failure;
    const auto tests = args.values.contains(QStringLiteral("--plate"))
                           ? vehicleListed(store, filter, args.values.value(QStringLiteral("--plate")), &failure)
                           : listed(store, filter, &failure);
    if (!tests) {
        error(QCoreApplication::translate("vexa2751k", "history: the tests cannot be listed: %1 (%2)")
                  .arg(failure.message, failure.detail.simplified()));
        return Failed;
    }
    if (args.has(QStringLiteral("--json"))) {
        QJsonArray array;
        for (const TestSummary& s : *tests) {
            QJsonObject o;
            o.insert(QStringLiteral("id"), s.id);
            o.insert(QStringLiteral("taken"), textOrNull(isoUtc(s.takenUtc)));
            o.insert(QStringLiteral("test"), s.knownKind ? QJsonValue(QString::fromLatin1(testInfo(s.kind).name)) : QJsonValue());
            o.insert(QStringLiteral("vehicle"), vehicleJson(s.vehicle));
            o.insert(QStringLiteral("summary"), s.summary);
            if (s.knownKind && !isCompression(s.kind))
                o.insert(QStringLiteral("sample_count"), s.sampleCount);
            o.insert(QStringLiteral("verdict"), s.verdictLevel == vexa::measurements::Level::None
                                                    ? QJsonValue()
                                                    : QJsonValue(vexa::measurements::levelName(s.verdictLevel)));
            o.insert(QStringLiteral("damaged"), s.damaged);
            array.append(o);
        }
        return writeStdout(QJsonDocument(array).toJson(QJsonDocument::Indented)) ? Ok : Failed;
    }
    if (args.has(QStringLiteral("--csv"))) {
        QList<KeptTest> kept;
        for (const TestSummary& s : *tests) {
            StoreError e;
            const std::optional<KeptTest> t = store.load(s.id, &e);
            if (!t || !t->knownKind) {
                status(QCoreApplication::translate("vexa2751k", "test %1 is left out: %2").arg(s.id).arg(e.message));
                continue;
            }
            kept.append(*t);
        }
        return writeStdout(exportCsv(kept, QLocale::c())) ? Ok : Failed;
    }
    for (const TestSummary& s : *tests) {
        const QString test = s.knownKind ? QString::fromLatin1(testInfo(s.kind).name) : QStringLiteral("?");
        const QString line = QStringLiteral("%1  %2  %3  %4  %5  %6  %7")
                                 .arg(s.id, 6)
                                 .arg(takenText(s.takenUtc), test.leftJustified(6), dash(s.vehicle.plate),
                                      dash(s.vehicle.customer), s.summary, vexa::measurements::levelText(s.verdictLevel));
        if (!writeStdout(line.toLocal8Bit() + '\n'))
            return Failed;
    }
    return Ok;
}

// --- one test ------------------------------------------------------------------------------

int showTest(HistoryStore& store, int warnPercent, qint64 id, bool workshopLayout, const Args& args)
{
    StoreError failure;
    const std::optional<KeptTest> test = store.load(id, &failure);
    if (!test || !test->knownKind) {
        if (!failure)
            error(QCoreApplication::translate("vexa2751k", "history show: there is no test %1 in the history").arg(id));
        else
            error(QCoreApplication::translate("vexa2751k", "history show: test %1 cannot be read: %2 (%3)")
                      .arg(id)
                      .arg(failure.message, failure.detail.simplified()));
        return Failed;
    }
    const Reading reading = readingOf(*test);
    TestDiagnosis diagnosis = diagnose(&store, *test, warnPercent);
    // The verdict as it was made when the test was kept; only older tests are judged now.
    if (test->verdict)
        diagnosis.verdict = *test->verdict;

    if (args.has(QStringLiteral("--pdf"))) {
        const QString pdf = args.values.value(QStringLiteral("--pdf"));
        const Vehicle& v = test->vehicle;
        const PdfDetails details{v.plate, v.vin, v.makeModel, v.customer, v.mileage, v.notes,
                                 test->takenUtc, diagnosis.compression, diagnosis.curve, diagnosis.verdict};
        return (workshopLayout ? writeWorkshopPdf(reading, details, pdf) : writeReadingPdf(reading, pdf)) ? Ok : Failed;
    }
    if (args.has(QStringLiteral("--csv")))
        return writeStdout(exportCsv({*test}, QLocale::c())) ? Ok : Failed;
    if (args.has(QStringLiteral("--json"))) {
        QJsonObject o = readingJson(reading, diagnosis);
        o.insert(QStringLiteral("id"), test->id);
        o.insert(QStringLiteral("taken"), textOrNull(isoUtc(test->takenUtc)));
        o.insert(QStringLiteral("vehicle"), vehicleJson(test->vehicle));
        o.insert(QStringLiteral("program"), test->programVersion);
        return writeStdout(QJsonDocument(o).toJson(QJsonDocument::Indented)) ? Ok : Failed;
    }
    QStringList lines;
    lines << QCoreApplication::translate("vexa2751k", "test %1: %2").arg(id).arg(kindName(test->kind));
    lines << QCoreApplication::translate("vexa2751k", "taken: %1").arg(takenText(test->takenUtc));
    const Vehicle& v = test->vehicle;
    const std::pair<QString, QString> details[] = {
        {QCoreApplication::translate("vexa2751k", "plate: %1"), v.plate},
        {QCoreApplication::translate("vexa2751k", "VIN: %1"), v.vin},
        {QCoreApplication::translate("vexa2751k", "make and model: %1"), v.makeModel},
        {QCoreApplication::translate("vexa2751k", "mileage: %1 km"), v.mileage ? QString::number(*v.mileage) : QString()},
        {QCoreApplication::translate("vexa2751k", "customer: %1"), v.customer},
        {QCoreApplication::translate("vexa2751k", "engine code: %1"), v.engineCode},
    };
    for (const auto& [label, value] : details)
        if (!value.isEmpty())
            lines << label.arg(value);
    lines << QCoreApplication::translate("vexa2751k", "firmware: %1").arg(test->firmwareVersion);
    if (isCompression(test->kind)) {
        for (int n = 1; n <= 6; ++n)
            lines << QCoreApplication::translate("vexa2751k", "cylinder %1: %2 bar")
                         .arg(n)
                         .arg(vexa::measurements::formatDecimal1(test->cylinderBar(n), 0));
    } else {
        lines << QCoreApplication::translate("vexa2751k", "%1 samples, peak %2 %3")
                     .arg(reading.values.size())
                     .arg(QString::number(peakOf(reading), 'g', 10), unitOf(reading));
    }
    lines << judgementLines(reading, diagnosis);
    if (!v.notes.isEmpty())
        lines << QCoreApplication::translate("vexa2751k", "notes: %1").arg(v.notes);
    return writeStdout((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toLocal8Bit()) ? Ok : Failed;
}

// --- the copy onto a server ------------------------------------------------------------------

// TEXT with the address's password (as given and as sent) replaced: it is never shown.
QString masked(QString text, const StoreLocation& target)
{
    if (!target.password.isEmpty())
        text.replace(target.password, QStringLiteral("****"));
    return text;
}

// The setting as the user gave it, with the password replaced.
QString maskedSetting(const QString& setting)
{
    const QUrl url(setting.trimmed());
    const QString raw = url.password(QUrl::FullyEncoded);
    QString text = setting.trimmed();
    if (!raw.isEmpty())
        text.replace(QLatin1Char(':') + raw + QLatin1Char('@'), QStringLiteral(":****@"));
    return text;
}

// The same test twice, in two histories: the ids and the vehicles' own keys may differ, the
// rest may not.
bool sameTest(const KeptTest& a, const KeptTest& b)
{
    const Vehicle& v = a.vehicle;
    const Vehicle& w = b.vehicle;
    return a.takenUtc.toMSecsSinceEpoch() == b.takenUtc.toMSecsSinceEpoch() && a.kind == b.kind &&
           a.cylinderTenths == b.cylinderTenths && a.samples == b.samples && a.firmwareVersion == b.firmwareVersion &&
           a.programVersion == b.programVersion && a.verdict == b.verdict && v.plate == w.plate && v.vin == w.vin &&
           v.makeModel == w.makeModel && v.mileage == w.mileage && v.customer == w.customer && v.notes == w.notes &&
           v.engineCode == w.engineCode && v.contact == w.contact;
}

// The same vehicle record in two histories: all but the id and the revision.
bool sameVehicle(const VehicleRecord& a, const VehicleRecord& b)
{
    return a.plate == b.plate && a.vin == b.vin && a.makeModel == b.makeModel && a.engineCode == b.engineCode &&
           a.customer == b.customer && a.contact == b.contact && a.notes == b.notes;
}

// What makes a kept test the same reading in another history (a merge copies it once).
QString readingKey(const TestSummary& s)
{
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(s.takenMs)
        .arg(QString::fromLatin1(testInfo(s.kind).name), matchKey(s.vehicle.plate))
        .arg(s.sampleCount)
        .arg(s.summary);
}

int copyHistory(CliHistory& history, const Args& args)
{
    const QString setting = args.values.value(QStringLiteral("--to"));
    const StoreLocation target = StoreLocation::fromSetting(setting);
    if (target.kind != StoreLocation::Kind::PostgreSQL || target.database.isEmpty()) {
        error(QCoreApplication::translate("vexa2751k", "history copy: --to takes a PostgreSQL address, "
                                                       "postgresql://USER:PASSWORD@HOST:PORT/DATABASE "
                                                       "(try 'vexa2751k history --help')"));
        return Usage;
    }
    HistoryStore* source = openHistory(history, QStringLiteral("history copy"));
    if (!source)
        return Failed;
    const StoreLocation& from = history.location();
    if (from.kind == StoreLocation::Kind::PostgreSQL && from.host == target.host && from.port == target.port &&
        from.database == target.database) {
        error(QCoreApplication::translate("vexa2751k", "history copy: %1 is the history in use already")
                  .arg(target.describe()));
        return Failed;
    }
    const auto failed = [&](const QString& what, const StoreError& why) {
        error(masked(QCoreApplication::translate("vexa2751k", "history copy: %1: %2 (%3)")
                         .arg(what, why.message, why.detail.simplified()),
                     target));
        return int(Failed);
    };

    HistoryStore to(target);
    StoreError e = to.open();
    if (!e && to.readOnly())
        e = to.readOnlyReason();
    if (e)
        return failed(QCoreApplication::translate("vexa2751k", "%1 cannot be opened for writing").arg(target.describe()), e);
    const qint64 before = to.count(&e);
    if (e)
        return failed(target.describe(), e);
    const bool merge = args.has(QStringLiteral("--merge"));
    if (before > 0 && !merge) {
        error(QCoreApplication::translate("vexa2751k", "history copy: %1 already holds %2 tests: nothing was copied "
                                                       "(give --merge to add these to them)")
                  .arg(target.describe())
                  .arg(before));
        return Failed;
    }

    StoreError listFailure;
    const auto tests = listed(*source, {}, &listFailure);
    if (!tests)
        return failed(QCoreApplication::translate("vexa2751k", "the tests of %1 cannot be listed").arg(from.describe()),
                      listFailure);
    QSet<QString> there;
    if (before > 0) {
        const auto present = listed(to, {}, &listFailure);
        if (!present)
            return failed(QCoreApplication::translate("vexa2751k", "the tests of %1 cannot be listed").arg(target.describe()),
                          listFailure);
        for (const TestSummary& s : *present)
            there.insert(readingKey(s));
    }

    // The limits first: tests kept meanwhile by another PC are judged with them.
    int limitsCopied = 0;
    const QList<vexa::measurements::EngineLimits> limits = source->allEngineLimits(&e);
    if (e)
        return failed(QCoreApplication::translate("vexa2751k", "the engine limits cannot be read"), e);
    for (const vexa::measurements::EngineLimits& l : limits) {
        if (merge && to.engineLimits(l.engineCode, &e))
            continue; // the shared history's own limits stay
        if (e || (e = to.setEngineLimits(l)))
            return failed(QCoreApplication::translate("vexa2751k", "the limits of engine %1 cannot be copied").arg(l.engineCode), e);
        ++limitsCopied;
    }

    // The vehicles first, those without a test included; a merge finds the server's record of a
    // plate it knows already.
    const QList<VehicleRecord> vehicles = source->allVehicles(&e);
    if (e)
        return failed(QCoreApplication::translate("vexa2751k", "the vehicles cannot be read"), e);
    QHash<qint64, qint64> vehicleCopyOf;
    for (VehicleRecord v : vehicles) {
        // A record needs a plate or a VIN on the server too; its tests keep their own details.
        if (matchKey(v.plate).isEmpty() && matchKey(v.vin).isEmpty())
            continue;
        const qint64 sourceId = v.id;
        v.id = 0;
        v.revision = 0;
        const std::optional<qint64> id = to.addVehicle(v, &e);
        if (!id)
            return failed(QCoreApplication::translate("vexa2751k", "the vehicle %1 cannot be copied").arg(v.plate.isEmpty() ? v.vin : v.plate), e);
        vehicleCopyOf.insert(sourceId, *id);
    }

    // Oldest first, so that the copy's ids keep the order of the readings.
    QList<std::pair<qint64, qint64>> copied; // source id, copy's id
    int skipped = 0;
    int left = 0;
    {
        Progress progress(QCoreApplication::translate("vexa2751k", "copying"));
        qsizetype done = 0;
        for (auto it = tests->crbegin(); it != tests->crend(); ++it) {
            progress.set(int(100 * done++ / std::max<qsizetype>(1, tests->size())),
                         QCoreApplication::translate("vexa2751k", "test %1").arg(it->id));
            if (there.contains(readingKey(*it))) {
                ++skipped;
                continue;
            }
            std::optional<KeptTest> test = source->load(it->id, &e);
            if (!test || !test->knownKind) {
                // A damaged test or one of a kind this program does not know cannot be copied as it is.
                status(QCoreApplication::translate("vexa2751k", "test %1 is not copied: %2").arg(it->id).arg(e.message));
                ++left;
                continue;
            }
            test->vehicleId = vehicleCopyOf.value(test->vehicleId, 0);
            const std::optional<qint64> id = keepWithRetries(to, *test, &e);
            if (!id) {
                progress.finish();
                return failed(QCoreApplication::translate("vexa2751k", "test %1 cannot be copied (%2 of %3 are; run the "
                                                                       "same command with --merge to copy the rest)")
                                  .arg(it->id)
                                  .arg(copied.size())
                                  .arg(tests->size()),
                              e);
            }
            copied.append({it->id, *id});
        }
        progress.set(100);
    }

    // Keeping the tests gave each record its newest test's details; the record's own (edited
    // since, or a contact) are the source's. A merge leaves the server's records as they are.
    for (const VehicleRecord& v : vehicles) {
        if (!vehicleCopyOf.contains(v.id))
            continue;
        const qint64 id = vehicleCopyOf.value(v.id);
        std::optional<VehicleRecord> stored = to.vehicle(id, &e);
        if (!stored)
            return failed(QCoreApplication::translate("vexa2751k", "the vehicle %1 cannot be copied").arg(v.plate.isEmpty() ? v.vin : v.plate), e);
        if (merge)
            continue;
        if (!sameVehicle(*stored, v)) {
            VehicleRecord record = v;
            record.id = id;
            const VehicleUpdate update = to.updateVehicle(record, stored->revision);
            if (update.error || update.conflict || !update.stored)
                return failed(QCoreApplication::translate("vexa2751k", "the vehicle %1 cannot be copied").arg(v.plate.isEmpty() ? v.vin : v.plate),
                              update.error);
            stored = update.stored;
        }
        if (!sameVehicle(*stored, v)) {
            error(QCoreApplication::translate("vexa2751k", "history copy: the vehicle %1 and its copy in %2 differ")
                      .arg(v.plate.isEmpty() ? v.vin : v.plate, target.describe()));
            return Failed;
        }
    }

    QHash<qint64, qint64> copyOf;
    for (const auto& [old, made] : copied)
        copyOf.insert(old, made);
    int referencesCopied = 0;
    const QList<ReferenceMark> marks = source->references(&e);
    if (e)
        return failed(QCoreApplication::translate("vexa2751k", "the reference curves cannot be read"), e);
    for (const ReferenceMark& m : marks) {
        if (!copyOf.contains(m.testId))
            continue;
        if (merge && to.reference(m.kind, m.engineCode, &e))
            continue; // the shared history's own reference stays
        if (e || (e = to.markReference(copyOf.value(m.testId))))
            return failed(QCoreApplication::translate("vexa2751k", "the reference of engine %1 cannot be copied").arg(m.engineCode), e);
        ++referencesCopied;
    }

    // Checked as read back from the server: the count, every test, every curve's stored bytes.
    const qint64 after = to.count(&e);
    if (e)
        return failed(target.describe(), e);
    if (after != before + copied.size()) {
        error(QCoreApplication::translate("vexa2751k", "history copy: %1 holds %2 tests after the copy, not %3")
                  .arg(target.describe())
                  .arg(after)
                  .arg(before + copied.size()));
        return Failed;
    }
    int curves = 0;
    for (const auto& [old, made] : copied) {
        StoreError e1, e2;
        const std::optional<KeptTest> a = source->load(old, &e1);
        const std::optional<KeptTest> b = to.load(made, &e2);
        bool same = a && b && sameTest(*a, *b) && b->vehicleId == vehicleCopyOf.value(a->vehicleId, 0);
        if (same && !isCompression(a->kind)) {
            const std::optional<QByteArray> stored = source->storedCurve(old, &e1);
            const std::optional<QByteArray> copy = to.storedCurve(made, &e2);
            same = stored && copy && *stored == *copy;
            ++curves;
        }
        if (!same) {
            error(masked(QCoreApplication::translate("vexa2751k", "history copy: test %1 and its copy %2 in %3 differ%4")
                             .arg(old)
                             .arg(made)
                             .arg(target.describe(), e2 ? QStringLiteral(": ") + e2.message : QString()),
                         target));
            return Failed;
        }
    }

    out(masked(QCoreApplication::translate("vexa2751k", "Copied %1 vehicles and %2 tests (%3 curves checked byte for "
                                                        "byte), the limits of %4 engine codes and %5 reference curves to %6.")
                   .arg(vehicleCopyOf.size())
                   .arg(copied.size())
                   .arg(curves)
                   .arg(limitsCopied)
                   .arg(referencesCopied)
                   .arg(target.describe()),
               target));
    if (skipped > 0)
        out(QCoreApplication::translate("vexa2751k", "%1 tests were there already and were not copied again.").arg(skipped));
    out(QCoreApplication::translate("vexa2751k", "To use it on this PC, write this line in the [Vexa_2751K] section of %1:")
            .arg(vexa::settings::defaultSettingsPath()));
    out(QStringLiteral("HistoryDatabase=%1").arg(maskedSetting(setting)));
    if (!target.password.isEmpty())
        out(QCoreApplication::translate("vexa2751k", "(with the password in place of ****)"));
    if (left > 0) {
        error(QCoreApplication::translate("vexa2751k", "history copy: %1 damaged tests were not copied").arg(left));
        return Failed;
    }
    return Ok;
}

} // namespace

int runHistory(const QStringList& arguments)
{
    if (arguments.contains(QLatin1String("--help"))) {
        printHelp(historyHelp());
        return Ok;
    }
    const QString sub = arguments.value(0);
    const QString command = sub == QLatin1String("show") || sub == QLatin1String("copy")
                                ? QStringLiteral("history %1").arg(sub)
                                : QStringLiteral("history");
    const auto usage = [&](const QString& text) {
        error(QCoreApplication::translate("vexa2751k", "%1: %2 (try 'vexa2751k history --help')").arg(command, text));
        return int(Usage);
    };
    QStringList valued;
    QStringList flags;
    if (sub == QLatin1String("copy")) {
        valued = {QStringLiteral("--to")};
        flags = {QStringLiteral("--merge")};
    } else if (sub == QLatin1String("show")) {
        valued = {QStringLiteral("--pdf"), QStringLiteral("--layout")};
        flags = {QStringLiteral("--json"), QStringLiteral("--csv")};
    } else {
        valued = {QStringLiteral("--plate"), QStringLiteral("--kind")};
        flags = {QStringLiteral("--json"), QStringLiteral("--csv")};
    }
    const auto args = parseArgs(arguments, valued, flags, command);
    if (!args)
        return Usage;
    int outputs = 0;
    for (const char* o : {"--json", "--csv", "--pdf"})
        outputs += args->has(QLatin1String(o)) ? 1 : 0;
    if (outputs > 1)
        return usage(QCoreApplication::translate("vexa2751k", "one output only: --json, --csv or --pdf"));

    if (sub == QLatin1String("copy")) {
        // The address is not repeated: it may hold a password.
        if (args->plain.size() != 1)
            return usage(QCoreApplication::translate("vexa2751k", "unexpected argument (the address goes after --to)"));
        if (!args->has(QStringLiteral("--to")))
            return usage(QCoreApplication::translate("vexa2751k", "--to is needed"));
        CliHistory history;
        return copyHistory(history, *args);
    }
    if (sub == QLatin1String("show")) {
        if (args->plain.size() != 2)
            return usage(args->plain.size() < 2 ? QCoreApplication::translate("vexa2751k", "which test? (its id)")
                                                 : QCoreApplication::translate("vexa2751k", "one test only"));
        const std::optional<bool> workshopLayout = workshopLayoutWanted(*args, command);
        if (!workshopLayout)
            return Usage;
        bool ok = false;
        const qint64 id = args->plain.value(1).toLongLong(&ok);
        if (!ok || id <= 0)
            return usage(QCoreApplication::translate("vexa2751k", "'%1' is not a test id").arg(args->plain.value(1)));
        // The report draws the window's chart widgets: the PDF module and its GUI first.
        std::unique_ptr<QCoreApplication> guiApp;
        if (args->has(QStringLiteral("--pdf")) && !QCoreApplication::instance())
            guiApp = makePdfApplication();
        CliHistory history;
        HistoryStore* store = openHistory(history, command);
        return store ? showTest(*store, history.warnPercent(), id, *workshopLayout, *args) : int(Failed);
    }
    if (!args->plain.isEmpty())
        return usage(QCoreApplication::translate("vexa2751k", "unexpected argument '%1'").arg(args->plain.first()));
    if (args->values.contains(QStringLiteral("--plate")) && matchKey(args->values.value(QStringLiteral("--plate"))).isEmpty())
        return usage(QCoreApplication::translate("vexa2751k", "--plate is empty"));
    const QString kind = args->values.value(QStringLiteral("--kind"));
    if (args->values.contains(QStringLiteral("--kind")) && !vexa::measurements::testKindNamed(kind))
        return usage(QCoreApplication::translate("vexa2751k", "unknown test '%1': %2").arg(kind, vexa::measurements::testNamesText()));
    CliHistory history;
    HistoryStore* store = openHistory(history, command);
    return store ? listTests(*store, *args) : int(Failed);
}

} // namespace vexa::cli
