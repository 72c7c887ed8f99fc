/*
 * Finds the separately built PDF module, loads it, checks that it matches this build, and passes
 * report requests on to it. The search runs inside module(), whose function-local static runs the
 * search only once. A missing module is therefore also remembered, and its error line is printed
 * once. makePdfApplication ends the process when the module is missing, while the two writers only
 * return false. Every public function here calls module() first, so whichever runs first triggers
 * the load.
 */
#include "Pdf.h"

#include "Cli.h"
#include "TesterRun.h"
#include "pdf/PdfModule.h"
#include "settings/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <cstdlib>

namespace vexa::cli {

namespace {

// The module lies beside the program in a build folder, and in the package's folder under the
// library folder of the installation (VEXA_PDF_MODULE_FROM_BIN: that folder seen from the
// program's folder).
QStringList moduleCandidates()
{
    // /proc/self/exe resolves to the running program itself, and canonicalFilePath follows
    // symlinks. A program started through a link is therefore looked up beside its real file.
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QString folder = QFileInfo(program).absolutePath();
    const QString name = QStringLiteral(VEXA_PDF_MODULE_NAME);
    // The build folder comes first and the installed location second, so a module in the build
    // folder takes precedence.
    return {folder + u'/' + name, folder + QStringLiteral("/" VEXA_PDF_MODULE_FROM_BIN "/") + name};
}

// Loaded once, never unloaded: the application object and the report code live in it.
const PdfModule* module()
{
    // A function-local static is initialised once, even when null. A failed search is not retried,
    // and its error is reported a single time.
    static const PdfModule* loaded = [] () -> const PdfModule* {
        QString reason;
        for (const QString& path : moduleCandidates()) {
            if (!QFileInfo::exists(path))
                continue;
            // The QLibrary goes out of scope at the end of each turn, but destroying it does not
            // unload the library, so the returned module pointer stays valid.
            QLibrary library(path);
            // All symbols are resolved at load time, so a module with unresolved references fails
            // here with an error string instead of later during a report.
            library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
            // resolve() loads the library on demand. A null result covers both a failed load and a
            // missing entry symbol, and errorString() explains which.
            const auto entry = reinterpret_cast<const PdfModule* (*)()>(library.resolve(kPdfModuleEntry));
            if (!entry) {
                reason = library.errorString();
                continue;
            }
            const PdfModule* m = entry();
            // A module with a different interface number is skipped and the next candidate is
            // tried. The reason kept is the one from the last candidate that failed.
            if (m && m->interface == PdfModule::kInterface)
                return m;
            reason = QCoreApplication::translate("vexa2751k", "%1 belongs to another build").arg(path);
        }
        // The reason stays empty only when neither candidate file exists. Then the message names
        // both folders, cleaned of any ".." parts.
        if (reason.isEmpty()) {
            const QStringList places = moduleCandidates();
            reason = QCoreApplication::translate("vexa2751k", "%1 is neither in %2 nor in %3")
                         .arg(QStringLiteral(VEXA_PDF_MODULE_NAME), QDir::cleanPath(QFileInfo(places[0]).absolutePath()),
                              QDir::cleanPath(QFileInfo(places[1]).absolutePath()));
        }
        error(QCoreApplication::translate("vexa2751k", "read: PDF reports cannot be made: %1").arg(reason));
        return nullptr;
    }();
    return loaded;
}

} // namespace

std::optional<bool> workshopLayoutWanted(const Args& args, const QString& command)
{
    // Without --layout the ReportLayout setting decides, even when no --pdf is given. Only the
    // exact text "workshop" selects the workshop layout.
    if (!args.values.contains(QStringLiteral("--layout")))
        return vexa::settings::loadStartupSettings({}, nullptr, false).reportLayout == QLatin1String("workshop");
    const QString layout = args.values.value(QStringLiteral("--layout"));
    QString wrong;
    // The --pdf check comes before the value check. "--layout foo" without --pdf therefore reports
    // the missing --pdf.
    if (!args.has(QStringLiteral("--pdf")))
        wrong = QCoreApplication::translate("vexa2751k", "--layout goes with --pdf");
    else if (layout != QLatin1String("standard") && layout != QLatin1String("workshop"))
        wrong = QCoreApplication::translate("vexa2751k", "unknown layout '%1': standard or workshop").arg(layout);
    // Values are compared case-sensitively. "--pdf r.pdf --layout workshop" gives true, "--layout
    // standard" gives false, and "--layout Workshop" is an unknown layout.
    if (wrong.isEmpty())
        return layout == QLatin1String("workshop");
    error(QCoreApplication::translate("vexa2751k", "%1: %2 (try 'vexa2751k %1 --help')").arg(command, wrong));
    return std::nullopt;
}

std::unique_ptr<QCoreApplication> makePdfApplication()
{
    const PdfModule* m = module();
    // Refused before the tester is touched.
    if (!m)
        std::exit(Failed);
    // The unique_ptr takes ownership of the application object the module creates.
    return std::unique_ptr<QCoreApplication>(m->makeApplication());
}

bool writeReadingPdf(const Reading& reading, const QString& path)
{
    const PdfModule* m = module();
    if (!m)
        return false;
    QString failure;
    // The module fills the failure text when it returns false. An empty text prints nothing, but
    // the caller still sees false.
    if (m->writeReadingPdf(reading.kind, reading.values, path, failure))
        return true;
    // Only a non-empty failure is printed, so each failed report adds at most one error line.
    if (!failure.isEmpty())
        error(failure);
    return false;
}

bool writeWorkshopPdf(const Reading& reading, const PdfDetails& details, const QString& path)
{
    const PdfModule* m = module();
    if (!m)
        return false;
    QString failure;
    if (m->writeWorkshopPdf(reading.kind, reading.values, details, path, failure))
        return true;
    if (!failure.isEmpty())
        error(failure);
    return false;
}

} // namespace vexa::cli
