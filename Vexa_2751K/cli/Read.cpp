// vexa2751k read and vexa2751k eeprom.
#include "Cli.h"
#include "Help.h"
#include "History.h"
#include "Pdf.h"
#include "TesterRun.h"

#include "readings/Compression.h"
#include "readings/Diagnosis.h"
#include "readings/TestKind.h"

#include <QCoreApplication>

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace vexa::cli {

namespace {

// The help's part before the list of tests.
QString readHelpHead()
{
    // runRead inserts the catalogue's test lines between this head and readHelpTail.
    return helpText({
        synopsis("vexa2751k read TEST [--csv FILE] [--json] [--pdf FILE] [--engine CODE] [--log-file FILE]"),
        synopsis("                    [--plate PLATE] [--vin VIN] [--customer NAME] [--mileage KM]"),
        synopsis("                    [--layout standard|workshop]"),
        blank(),
        text(QT_TRANSLATE_NOOP("vexa2751k help",
                               "Reads the test stored in the tester, exactly as \"Read data\" in the Vexa_2751K window: the\n"
                               "same requests, firmware check, time-outs and messages. TEST is one of")),
    });
}

// After the list of tests.
QString readHelpTail()
{
    return helpText({
        text(QT_TRANSLATE_NOOP("vexa2751k help", "Select USB>PC on the tester first.")),
        blank(),
        text(QT_TRANSLATE_NOOP("vexa2751k help",
                               "A compression test prints the cylinder lines as the window logs them; a curve prints its\n"
                               "sample count and peak, with a progress bar on a terminal during the download (plain lines\n"
                               "on standard error otherwise). Its measures and verdict follow on standard error: one line\n"
                               "per finding (the rule, the measured value, the limit and where the limit comes from) and\n"
                               "the hints. The JSON output carries them as \"measures\" and \"verdict\".")),
        blank(),
        text(QT_TRANSLATE_NOOP("vexa2751k help", "options:")),
        row("  --csv FILE       ",
            QT_TRANSLATE_NOOP("vexa2751k help", "write the values as CSV (cylinder or sample number, value; point decimals)")),
        row("  --json           ", QT_TRANSLATE_NOOP("vexa2751k help", "print the result as JSON on standard output instead of text")),
        row("  --pdf FILE       ", QT_TRANSLATE_NOOP("vexa2751k help", "write the one-page report as the window's \"Report\" prints it")),
        row("  --layout NAME    ",
            QT_TRANSLATE_NOOP("vexa2751k help",
                              "the report's layout: standard (the test's own page) or workshop (the\n"
                              "workshop's details, the vehicle, the values, the verdict and the chart);\n"
                              "the setting ReportLayout when not given")),
        row("  --engine CODE    ",
            QT_TRANSLATE_NOOP("vexa2751k help",
                              "judge with the limits and reference the test history holds for this\n"
                              "engine code (the defaults where it holds none); kept with the reading")),
        row("  --log-file FILE  ",
            QT_TRANSLATE_NOOP("vexa2751k help", "append every log line (the tester's replies included) to FILE")),
        row("  --plate PLATE    ", QT_TRANSLATE_NOOP("vexa2751k help", "keep the reading with this vehicle (its registration plate)")),
        row("  --vin VIN        ", QT_TRANSLATE_NOOP("vexa2751k help", "the vehicle's VIN")),
        row("  --customer NAME  ", QT_TRANSLATE_NOOP("vexa2751k help", "the customer's name")),
        row("  --mileage KM     ",
            QT_TRANSLATE_NOOP("vexa2751k help",
                              "the mileage at this test, whole kilometres\n"
                              "(texts up to 200 characters; see 'vexa2751k history --help')")),
        blank(),
        text(QT_TRANSLATE_NOOP("vexa2751k help",
                               "Ctrl+C during a curve download stops it at the tester's next report.\n"
                               "Exit status (about the reading, never the verdict): 0 read, 1 no tester, no reply, no data, "
                               "refused by the firmware or\n"
                               "interrupted, 2 wrong usage.")),
    });
}

QString eepromHelp()
{
    return helpText({
        synopsis("vexa2751k eeprom [--out FILE] [--log-file FILE]"),
        blank(),
        text(QT_TRANSLATE_NOOP("vexa2751k help",
                               "Service dump of the tester's EEPROM, as \"Read EEPROM\" in the window: addresses 0 to 2200,\n"
                               "one line each (\"17 =   255\"), 2,201 lines on standard output or in FILE.")),
        blank(),
        text(QT_TRANSLATE_NOOP("vexa2751k help", "options:")),
        row("  --out FILE       ", QT_TRANSLATE_NOOP("vexa2751k help", "write the lines to FILE instead of standard output")),
        row("  --log-file FILE  ",
            QT_TRANSLATE_NOOP("vexa2751k help", "append every log line (the tester's replies included) to FILE")),
        blank(),
        text(QT_TRANSLATE_NOOP("vexa2751k help",
                               "Ctrl+C stops the dump at the tester's next report.\n"
                               "Exit status: 0 dumped, 1 no tester, no reply or interrupted, 2 wrong usage.")),
    });
}

using vexa::measurements::TestInfo;
using vexa::measurements::testInfo;

// "  hp       High pressure common rail   pressure curve in bar": name, caption, what it gives.
QString testHelpLine(const TestInfo& test, qsizetype captionWidth)
{
    // The third column is built from the catalogue entry. A compression test gives "six cylinders
    // in " plus its unit, and a curve gives "pressure curve in " plus its unit.
    QString what = test.isCompression() ? QCoreApplication::translate("vexa2751k", "six cylinders in ") : QCoreApplication::translate("vexa2751k", "pressure curve in ");
    what += QLatin1String(test.unit);
    // Only tests that need the curve firmware get the firmware note.
    if (test.needsCurveFirmware)
        what += QCoreApplication::translate("vexa2751k", " (firmware %1 or later)").arg(vexa::measurements::kCurveFirmware);
    // leftJustified pads without truncating. A name like "hp" is padded to 9 characters. With a
    // width of 28, a 20-character caption gets 8 spaces before the description.
    return QStringLiteral("  ") + QString::fromLatin1(test.name).leftJustified(9) +
           vexa::measurements::catalogueText(test.caption).leftJustified(captionWidth) + what + QLatin1Char('\n');
}

} // namespace

QString unitOf(const Reading& r) { return QString::fromLatin1(testInfo(r.kind).unit); }

namespace {

// Up to 10 significant digits in the shortest form, so 3.0 prints as "3" and 12.5 as "12.5". This
// is used for both the CSV and the curve summary line.
QString number(double value) { return QString::number(value, 'g', 10); }

bool isCompression(const Reading& r) { return testInfo(r.kind).isCompression(); }

QByteArray csvOf(const Reading& r)
{
    // The header depends on the test. A compression test in bar gives "cylinder,pressure_bar", and
    // a curve gives "sample,pressure_" plus its unit.
    QByteArray csv = isCompression(r) ? "cylinder," : "sample,";
    csv += "pressure_" + QByteArray(testInfo(r.kind).unit) + "\n";
    // Rows are numbered from 1, so the first value of a curve becomes "1,12.5".
    for (size_t i = 0; i < r.values.size(); ++i)
        csv += QByteArray::number(qulonglong(i + 1)) + ',' + number(r.values[i]).toLatin1() + '\n';
    return csv;
}

} // namespace

// An empty reading reports a peak of 0 instead of dereferencing an empty range.
double peakOf(const Reading& r) { return r.values.empty() ? 0 : *std::max_element(r.values.begin(), r.values.end()); }

// Compression readings carry their six values as "cylinders". Curves carry "sample_count", "peak"
// and "samples". The "measures" object appears only when the diagnosis holds compression or curve
// measures, while "verdict" is always written.
QJsonObject readingJson(const Reading& r, const vexa::history::TestDiagnosis& d)
{
    QJsonObject o;
    o.insert(QStringLiteral("test"), QString::fromLatin1(testInfo(r.kind).name));
    o.insert(QStringLiteral("unit"), unitOf(r));
    o.insert(QStringLiteral("firmware"), r.firmware);
    QJsonArray values;
    for (double v : r.values)
        values.append(v);
    if (isCompression(r)) {
        o.insert(QStringLiteral("cylinders"), values);
    } else {
        o.insert(QStringLiteral("sample_count"), qint64(r.values.size()));
        o.insert(QStringLiteral("peak"), peakOf(r));
        o.insert(QStringLiteral("samples"), values);
    }
    // Compression measures take precedence when a diagnosis holds both.
    if (d.compression)
        o.insert(QStringLiteral("measures"), vexa::measurements::measuresJson(*d.compression));
    else if (d.curve)
        o.insert(QStringLiteral("measures"), vexa::measurements::measuresJson(*d.curve));
    o.insert(QStringLiteral("verdict"), vexa::measurements::verdictJson(d.verdict));
    return o;
}

namespace {
QString decimal(double v) { return vexa::measurements::formatDecimal1(v, 0); }
} // namespace

// For the person at the terminal: the measures, the verdict, one line per finding, the hints.
QStringList judgementLines(const Reading& r, const vexa::history::TestDiagnosis& d)
{
    using namespace vexa::measurements;
    QStringList lines;
    const QString unit = unitOf(r);
    // When no cylinder was measured, the measures lines are left out, but the verdict, findings
    // and hints below still print.
    if (d.compression && d.compression->measuredCount > 0) {
        const CompressionMeasures& m = *d.compression;
        QStringList shares;
        // Each cylinder shows its share of the highest one, or "not measured". The result is
        // joined as, for example, "1: 98 %, 2: not measured".
        for (const CylinderMeasure& c : m.cylinders)
            shares << (c.measured ? QCoreApplication::translate("vexa2751k", "%1: %2 %").arg(c.cylinder).arg(decimal(c.percentOfHighest))
                                  : QCoreApplication::translate("vexa2751k", "%1: not measured").arg(c.cylinder));
        lines << QCoreApplication::translate("vexa2751k", "measures: lowest %1 bar (cylinder %2), highest %3 bar (cylinder %4), spread %5 bar")
                     .arg(decimal(m.lowest))
                     .arg(m.lowestCylinder)
                     .arg(decimal(m.highest))
                     .arg(m.highestCylinder)
                     .arg(decimal(m.spread));
        lines << QCoreApplication::translate("vexa2751k", "share of the highest: %1").arg(shares.join(QStringLiteral(", ")));
    } else if (d.curve && d.curve->sampleCount > 0) {
        const CurveMeasures& m = *d.curve;
        // The two-argument arg() fills %1 and every %2 with the unit. The next arg() takes the
        // lowest remaining marker, %3. The three decimals fill %4 to %6 and the stable length
        // fills %7.
        lines << QCoreApplication::translate("vexa2751k", "measures: peak %1 %2 at sample %3, lowest %4 %2, mean %5 %2, stable level %6 %2 over %7 samples")
                     .arg(decimal(m.peak), unit)
                     .arg(m.peakIndex + 1)
                     .arg(decimal(m.lowest), decimal(m.mean), decimal(m.stableLevel))
                     .arg(m.stableLength);
    }
    // The verdict line always appears, even when there are no measures. Each finding and each hint
    // then gets its own line.
    lines << QCoreApplication::translate("vexa2751k", "verdict: %1").arg(levelText(d.verdict.level));
    for (const Finding& f : d.verdict.findings)
        lines << findingText(f);
    for (const Hint& h : d.verdict.hints)
        lines << QCoreApplication::translate("vexa2751k", "hint: %1").arg(hintText(h));
    return lines;
}

namespace {

// Connects to the tester and runs JOB on it. The --log-file is opened first, so that a failure
// costs the tester nothing, and receives the log lines for as long as the tester is used.
int withTester(const Args& args, const std::function<int(TesterRun&)>& job)
{
    std::unique_ptr<QFile> logFile;
    if (args.values.contains(QStringLiteral("--log-file"))) {
        logFile = std::make_unique<QFile>(args.values.value(QStringLiteral("--log-file")));
        // The file is opened in append mode, so repeated runs add to the same log.
        if (!logFile->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
            error(QCoreApplication::translate("vexa2751k", "cannot open the log file %1: %2").arg(logFile->fileName(), logFile->errorString()));
            return Failed;
        }
        // The run's log lines go through this raw pointer. The QFile itself is owned by logFile in
        // this function.
        setLogFile(logFile.get());
    }
    int code = Ok;
    {
        TesterRun run;
        // The job runs only after a successful connection. A failed connection's code is returned
        // unchanged.
        code = run.connectTester();
        if (code == Ok)
            code = job(run);
    }
    // The pointer is cleared before logFile is destroyed on return, so no later log line can write
    // to a deleted file.
    setLogFile(nullptr);
    return code;
}

} // namespace

int runRead(const QStringList& arguments)
{
    if (arguments.contains(QLatin1String("--help"))) {
        // The captions' column is as wide as the longest translated caption needs.
        qsizetype captionWidth = 28;
        for (const TestInfo& test : vexa::measurements::testCatalogue())
            captionWidth = std::max(captionWidth, vexa::measurements::catalogueText(test.caption).size() + 2);
        QString help = readHelpHead();
        for (const TestInfo& test : vexa::measurements::testCatalogue())
            help += testHelpLine(test, captionWidth);
        printHelp(help + readHelpTail());
        return Ok;
    }
    // The first list holds the options that take a value, the second holds plain flags, and the
    // last argument names the command for messages. An empty result means wrong usage.
    const auto args = parseArgs(arguments,
                                {QStringLiteral("--csv"), QStringLiteral("--pdf"), QStringLiteral("--log-file"),
                                 QStringLiteral("--engine"), QStringLiteral("--plate"), QStringLiteral("--vin"),
                                 QStringLiteral("--customer"), QStringLiteral("--mileage"), QStringLiteral("--layout")},
                                {QStringLiteral("--json")}, QStringLiteral("read"));
    if (!args)
        return Usage;
    // Exactly one test name is accepted. None prints the list of names, and more than one refers
    // the user to the help.
    if (args->plain.size() != 1) {
        error(args->plain.isEmpty() ? QCoreApplication::translate("vexa2751k", "read: which test? ") + vexa::measurements::testNamesText()
                                    : QCoreApplication::translate("vexa2751k", "read: one test only (try 'vexa2751k read --help')"));
        return Usage;
    }
    const auto kind = vexa::measurements::testKindNamed(args->plain.first());
    if (!kind) {
        error(QCoreApplication::translate("vexa2751k", "read: unknown test '%1': %2").arg(args->plain.first(), vexa::measurements::testNamesText()));
        return Usage;
    }
    // Checked before the tester is touched: a reading is not taken to be refused afterwards.
    vexa::history::Vehicle vehicle;
    if (!vehicleFromArgs(*args, QStringLiteral("read"), &vehicle))
        return Usage;
    // This is also validated before the tester is contacted, so a bad --layout costs no reading.
    const std::optional<bool> workshopLayout = workshopLayoutWanted(*args, QStringLiteral("read"));
    if (!workshopLayout)
        return Usage;
    // The report's charts are the window's chart widgets: a PDF needs a (display-less) GUI.
    std::unique_ptr<QCoreApplication> guiApp;
    // When --pdf is given, Run.cpp starts this command without an application object, so the GUI
    // application is created here. It must exist before any chart is drawn and lives until runRead
    // returns.
    if (args->has(QStringLiteral("--pdf")) && !QCoreApplication::instance())
        guiApp = makePdfApplication();
    // Interrupts are caught before connecting, so a Ctrl+C during the connection or the download
    // is seen by the run.
    catchInterrupts();
    Reading reading;
    reading.kind = *kind;
    const int code = withTester(*args, [&](TesterRun& run) { return run.read(reading); });
    if (code != Ok)
        return code;
    // A Ctrl+C that arrives after the reading has completed still discards it. Nothing is printed,
    // written or kept.
    if (interruptRequested()) {
        error(QStringLiteral("interrupted: the reading was complete but is neither written nor kept; the tester "
                             "is unchanged (still in USB>PC)"));
        return Failed;
    }

    const QString engineCode = args->values.value(QStringLiteral("--engine"));
    // The engine code is stored with the vehicle and also selects the limits used to judge the
    // reading.
    vehicle.engineCode = engineCode;
    CliHistory history;
    const vexa::history::TestDiagnosis diagnosis = history.judge(reading, engineCode);
    // With --json, standard output carries only the JSON. Otherwise a compression test prints its
    // log lines and a curve prints a single summary line.
    if (args->has(QStringLiteral("--json"))) {
        writeStdout(QJsonDocument(readingJson(reading, diagnosis)).toJson(QJsonDocument::Indented));
    } else if (isCompression(reading)) {
        for (const QString& line : reading.logLines)
            out(line);
    } else {
        out(QCoreApplication::translate("vexa2751k", "%1 samples, peak %2 %3").arg(reading.values.size()).arg(number(peakOf(reading)), unitOf(reading)));
    }
    // The reading's own lines stay alone on standard output for scripts; the judgement is for
    // the person, beside the progress and the history's word.
    if (!args->has(QStringLiteral("--json")))
        for (const QString& line : judgementLines(reading, diagnosis))
            status(line);
    // Files are written in a fixed order: CSV, then PDF, then the history. A failed file returns
    // at once, so the reading is then not kept.
    if (args->has(QStringLiteral("--csv")) && !writeOutputFile(args->values.value(QStringLiteral("--csv")), csvOf(reading)))
        return Failed;
    if (args->has(QStringLiteral("--pdf"))) {
        const QString pdf = args->values.value(QStringLiteral("--pdf"));
        // The report time is the moment of writing. The measures and verdict come from the same
        // diagnosis that was printed.
        PdfDetails details{vehicle.plate, vehicle.vin, {}, vehicle.customer, vehicle.mileage, {},
                           QDateTime::currentDateTime(), diagnosis.compression, diagnosis.curve, diagnosis.verdict};
        if (!(*workshopLayout ? writeWorkshopPdf(reading, details, pdf) : writeReadingPdf(reading, pdf)))
            return Failed;
    }
    // The exit status also reflects whether the reading could be kept in the history.
    return history.keep(reading, diagnosis, vehicle) ? Ok : Failed;
}

int runEeprom(const QStringList& arguments)
{
    if (arguments.contains(QLatin1String("--help"))) {
        printHelp(eepromHelp());
        return Ok;
    }
    const auto args = parseArgs(arguments, {QStringLiteral("--out"), QStringLiteral("--log-file")}, {},
                                QStringLiteral("eeprom"));
    if (!args)
        return Usage;
    // eeprom takes no test name or any other plain argument.
    if (!args->plain.isEmpty()) {
        error(QCoreApplication::translate("vexa2751k", "eeprom: unexpected argument '%1' (try 'vexa2751k eeprom --help')").arg(args->plain.first()));
        return Usage;
    }
    catchInterrupts();
    QStringList lines;
    // The session fills lines only when the dump completes.
    const int code = withTester(*args, [&](TesterRun& run) { return run.eeprom(lines); });
    if (code != Ok)
        return code;
    if (interruptRequested()) {
        error(QStringLiteral("interrupted: the dump was complete but is not written; nothing was written to the "
                             "tester"));
        return Failed;
    }
    // Each line ends with a newline, the last one included, and the text is converted to the local
    // 8-bit encoding. The 2,201 addresses give 2,201 terminated lines.
    const QByteArray text = (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toLocal8Bit();
    if (args->has(QStringLiteral("--out")))
        return writeOutputFile(args->values.value(QStringLiteral("--out")), text) ? Ok : Failed;
    return writeStdout(text) ? Ok : Failed;
}

} // namespace vexa::cli
