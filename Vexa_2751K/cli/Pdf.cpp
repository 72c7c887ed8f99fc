#include "Pdf.h"

#include "Cli.h"
#include "TesterRun.h"
#include "pdf/PdfModule.h"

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
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QString folder = QFileInfo(program).absolutePath();
    const QString name = QStringLiteral(VEXA_PDF_MODULE_NAME);
    return {folder + u'/' + name, folder + QStringLiteral("/" VEXA_PDF_MODULE_FROM_BIN "/") + name};
}

// Loaded once, never unloaded: the application object and the report code live in it.
const PdfModule* module()
{
    static const PdfModule* loaded = [] () -> const PdfModule* {
        QString reason;
        for (const QString& path : moduleCandidates()) {
            if (!QFileInfo::exists(path))
                continue;
            QLibrary library(path);
            library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
            const auto entry = reinterpret_cast<const PdfModule* (*)()>(library.resolve(kPdfModuleEntry));
            if (!entry) {
                reason = library.errorString();
                continue;
            }
            const PdfModule* m = entry();
            if (m && m->interface == PdfModule::kInterface)
                return m;
            reason = QCoreApplication::translate("vexa2751k", "%1 belongs to another build").arg(path);
        }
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

std::unique_ptr<QCoreApplication> makePdfApplication()
{
    const PdfModule* m = module();
    // Refused before the tester is touched.
    if (!m)
        std::exit(Failed);
    return std::unique_ptr<QCoreApplication>(m->makeApplication());
}

bool writeReadingPdf(const Reading& reading, const QString& path)
{
    const PdfModule* m = module();
    if (!m)
        return false;
    QString failure;
    if (m->writeReadingPdf(reading.kind, reading.values, path, failure))
        return true;
    if (!failure.isEmpty())
        error(failure);
    return false;
}

} // namespace vexa::cli
