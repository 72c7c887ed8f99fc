// Pictures of the history window, two comparisons and the exports, as PNG files:
//   history_shots OUTDIR
#include "HistoryForm.h"
#include "TestReadings.h"
#include "history/HistoryStore.h"

#include <QApplication>
#include <QChartView>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace vexa::history;
using namespace vexa::history::test;

// Events run for 200 ms after exposure so pending paints finish before grab() renders the widget,
// saved in the format of the file's extension.
static void shot(QWidget* w, const QString& file)
{
    w->show();
    if (!QTest::qWaitForWindowExposed(w))
        qWarning("not exposed");
    QTest::qWait(200);
    w->grab().save(file);
    std::printf("%s\n", qPrintable(file));
}

int main(int argc, char** argv)
{
    // Offscreen unless a platform is set, so the pictures are made without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Exit code 2 means no OUTDIR, 1 a store that could not be opened.
    if (argc < 2)
        return 2;
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    QTemporaryDir dir;
    const StoreLocation loc = StoreLocation::fromSetting(dir.filePath(QStringLiteral("history.sqlite")));
    {
        // Six tests are kept in this order, and the ids used below take them as 1 to 6 in that
        // order.
        HistoryStore store(loc);
        if (store.open())
            return 1;
        const QDateTime now = QDateTime::currentDateTimeUtc();
        Vehicle clio{QStringLiteral("AB-123-CD"), QStringLiteral("VF15RBJ0D12345678"), QStringLiteral("Renault Clio"),
                     98000, QStringLiteral("Garage Martin"), QStringLiteral("rough idle, cylinder 4 suspected")};
        Vehicle golf{QStringLiteral("M-VW 2751"), {}, QStringLiteral("VW Golf TDI"), 154000, QStringLiteral("Autohaus Weber"), {}};
        // Cylinder 4 reads 84 against about 120 for the others, the weak cylinder shown in the
        // first picture.
        store.keep(compressionTest(TestKind::Petrol, {123, 118, 121, 84, 125, 120}, now.addDays(-9), clio));
        store.keep(curveTest(TestKind::HighPressure, curveSamples(99998, 1450, 1), now.addDays(-8), golf));
        store.keep(compressionTest(TestKind::Diesel, {285, 291, 279, 288, 262, 284}, now.addDays(-5), golf));
        store.keep(curveTest(TestKind::Turbo, curveSamples(400, 2200), now.addDays(-3)));
        // Test 5, the second 99,998-sample curve of the Golf, shown in the curve picture.
        store.keep(curveTest(TestKind::HighPressure, curveSamples(99998, 1820, 7), now.addDays(-1), golf));
        clio.notes = QStringLiteral("after new valve seals");
        // Test 6 is the same Clio with the new note, paired with test 1 in the compression
        // comparison.
        store.keep(compressionTest(TestKind::Petrol, {124, 119, 122, 117, 125, 121}, now.addSecs(-3600), clio));
    }
    HistoryForm form(loc, {QStringLiteral("VEXA DIAGNOSTIC TOOLS"), QStringLiteral("Automotive pressure testers"),
                           QStringLiteral("Service and calibration"), QStringLiteral("Vexa 2751K")}, 75);
    form.selectId(5 - 4); // the first petrol test, with its weak cylinder
    shot(&form, out + QStringLiteral("/history-window.png"));
    form.selectId(5);
    shot(&form, out + QStringLiteral("/history-window-curve.png"));

    // Clears the selection, selects the row of each id by scanning the model, then presses
    // Compare; a picture is taken only if a comparison window was made.
    auto compare = [&](std::initializer_list<qint64> ids, const QString& name) {
        form.lvTests->selectionModel()->clearSelection();
        for (qint64 id : ids)
            for (int r = 0; r < form.model()->rowCount(); ++r)
                if (form.model()->idAt(r) == id)
                    form.lvTests->selectionModel()->select(form.model()->index(r, 0),
                                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        form.btnCompareClick();
        if (form.compareForm)
            shot(form.compareForm, out + name);
    };
    compare({1, 6}, QStringLiteral("/compare-compression.png"));
    // Tests 2 and 5, the two high-pressure curves of the Golf.
    compare({2, 5}, QStringLiteral("/compare-curves.png"));

    form.selectId(5);
    form.saveChartPng(out + QStringLiteral("/export-chart.png"));
    // The SVG goes to the temporary folder and is drawn onto a white image the size of its view
    // box, so the PNG shows what the SVG export renders.
    form.saveChartSvg(dir.filePath(QStringLiteral("chart.svg")));
    QSvgRenderer svg(dir.filePath(QStringLiteral("chart.svg")));
    QImage drawn(svg.viewBox().size(), QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter p(&drawn);
    svg.render(&p);
    p.end();
    drawn.save(out + QStringLiteral("/export-chart-svg.png"));
    form.selectId(1);
    form.savePdf(out + QStringLiteral("/export-report.pdf"));
    // pdftoppm renders the report at 70 dpi, and -singlefile writes only the first page, to
    // export-report.png without a page number.
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("70"), QStringLiteral("-png"),
                                                   QStringLiteral("-singlefile"), out + QStringLiteral("/export-report.pdf"),
                                                   out + QStringLiteral("/export-report")});
    std::printf("%s/export-chart.png, export-chart-svg.png, export-report.png\n", qPrintable(out));
    return 0;
}
