// The test history in the window, with the emulated tester on the socket backend: every reading
// kept when it completes, the history window's list, filter, details, report, comparison,
// exports and delete, and what a broken database does to a reading (nothing but one message).
#include "EngineLimitsDialog.h"
#include "Form1Fixture.h"
#include "HistoryForm.h"
#include "../history/tests/CraftedHistory.h"
#include "../reports/tests/PdfProbe.h"

#include "charts/CompressionChart.h"
#include "charts/CurveChart.h"
#include "history/HistoryKeeper.h"
#include "history/HistoryStore.h"
#include "PgTestServer.h"
#include "TestReadings.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QLineEdit>
#include <QMenu>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QProcess>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QSvgRenderer>
#include <QTableView>
#include <QTest>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <QTimer>

using namespace vexa::history;

namespace vexa::test {
namespace {

struct HistoryWindow : HistoryFixture {
    int keptCount()
    {
        form->model().historyKeeper()->waitIdle(10000);
        QCoreApplication::processEvents();
        HistoryStore s(StoreLocation::fromSetting(db()));
        return s.open() ? -1 : int(s.count());
    }
    HistoryForm* openHistory()
    {
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QTest::keyClick(form.get(), Qt::Key_H, Qt::ControlModifier);
        return form->findChild<HistoryForm*>();
    }
    // Selects these rows as a click and shift-clicks would (the view's own selectRow follows
    // the keyboard's modifiers, which the Ctrl+H of a test may leave behind).
    static void select(HistoryForm* h, std::initializer_list<int> rows)
    {
        h->lvTests->selectionModel()->clearSelection();
        for (int r : rows)
            h->lvTests->selectionModel()->select(h->model()->index(r, 0),
                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Reads back what the main window's "Save to PDF" writes (test.pdf in the current folder).
    QString mainWindowPdf(const QString& name)
    {
        const QString old = QDir::currentPath();
        QDir::setCurrent(dir.path());
        form->btn3Click();
        QDir::setCurrent(old);
        const QString target = dir.filePath(name);
        QFile::remove(target);
        QFile::rename(dir.filePath(QStringLiteral("test.pdf")), target);
        return target;
    }
    static QImage pdfPage(const QString& pdf)
    {
        const QString prefix = pdf + QStringLiteral("-page");
        vexa::test::ChildProgram p(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"),
                                                              QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                                              pdf, prefix});
        p.waitForFinished(30000);
        return QImage(prefix + QStringLiteral(".png"));
    }
    static void expectSameReport(const QString& a, const QString& b)
    {
        const auto la = reports::test::pdfLines(a);
        const auto lb = reports::test::pdfLines(b);
        ASSERT_GT(la.size(), 5u);
        ASSERT_EQ(la.size(), lb.size());
        for (size_t i = 0; i < la.size(); ++i) {
            EXPECT_EQ(la[i].text, lb[i].text);
            EXPECT_NEAR(la[i].box.left(), lb[i].box.left(), 0.05) << qPrintable(la[i].text);
            EXPECT_NEAR(la[i].box.top(), lb[i].box.top(), 0.05) << qPrintable(la[i].text);
            EXPECT_NEAR(la[i].box.right(), lb[i].box.right(), 0.05) << qPrintable(la[i].text);
        }
        // The chart and every line drawn: the pages look the same to the pixel.
        const QImage pa = pdfPage(a), pb = pdfPage(b);
        ASSERT_FALSE(pa.isNull());
        EXPECT_EQ(pa, pb);
    }
};

TEST_F(HistoryWindow, EveryCompletedReadingIsKeptAsRead)
{
    emulator::TesterOptions o;
    o.hpSamples = 600;
    o.fsiSamples = 40;
    start(o);
    ASSERT_TRUE(read(0));
    ASSERT_TRUE(read(2));
    ASSERT_TRUE(read(4));
    ASSERT_EQ(keptCount(), 3);
    HistoryStore s(StoreLocation::fromSetting(db()));
    ASSERT_FALSE(s.open());
    const QList<TestSummary> rows = s.list({}, 10);
    ASSERT_EQ(rows.size(), 3);
    const KeptTest petrol = *s.load(rows[2].id);
    EXPECT_EQ(petrol.kind, TestKind::Petrol);
    EXPECT_EQ(petrol.cylinderTenths, (std::array<qint32, 6>{123, 118, 121, 98, 125, 120}));
    EXPECT_EQ(petrol.firmwareVersion, 12);
    EXPECT_EQ(petrol.programVersion, TForm1::ProgramVersion);
    EXPECT_LE(qAbs(petrol.takenUtc.secsTo(QDateTime::currentDateTimeUtc())), 60);
    const KeptTest hp = *s.load(rows[1].id);
    EXPECT_EQ(hp.kind, TestKind::HighPressure);
    ASSERT_EQ(hp.samples.size(), 599);
    const KeptTest fsi = *s.load(rows[0].id);
    EXPECT_EQ(fsi.kind, TestKind::FSI);
    // The last curve read is still on Chart2: the kept one is every point of it.
    const QList<QPointF> shown = controlsOf(*form).Chart2->curvePoints();
    ASSERT_EQ(fsi.samples.size(), shown.size());
    for (qsizetype i = 0; i < shown.size(); ++i)
        ASSERT_EQ(fsi.sampleValue(i), shown[i].y()) << i;
    EXPECT_TRUE(boxes.isEmpty()) << qPrintable(boxes.join(u'|'));
}

TEST_F(HistoryWindow, ListFilterAndDetails)
{
    start();
    ASSERT_TRUE(read(0));
    ASSERT_TRUE(read(1));
    ASSERT_TRUE(read(3));
    ASSERT_EQ(keptCount(), 3);
    HistoryForm* h = openHistory();
    ASSERT_TRUE(h);
    EXPECT_TRUE(h->isVisible());
    EXPECT_EQ(h->windowModality(), Qt::NonModal);
    EXPECT_TRUE(form->isEnabled());
    // "History" stands where no control of the window is.
    for (QWidget* w : form->panel()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w != controlsOf(*form).btnHistory && w->isVisible() && !w->isWindow()) {
            EXPECT_FALSE(w->geometry().intersects(controlsOf(*form).btnHistory->geometry())) << qPrintable(w->objectName());
        }
    }
    auto* model = h->model();
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->data(model->index(0, HistoryModel::KindColumn)).toString(), QStringLiteral("Turbo pressure"));
    EXPECT_EQ(model->data(model->index(2, HistoryModel::KindColumn)).toString(), QStringLiteral("Petrol Compression"));
    EXPECT_EQ(model->data(model->index(1, HistoryModel::SummaryColumn)).toString(),
              QStringLiteral("lowest 26,2 bar (cyl 5), highest 29,1 bar (cyl 2)"));

    // Every label with a shortcut letter leads to its field: none shows its "&".
    for (const QLabel* label : h->findChildren<QLabel*>()) {
        const QString text = label->text();
        if (label->textFormat() != Qt::RichText && text.contains(QRegularExpression(QStringLiteral("(^|[^&])&[^&\\s]"))))
            EXPECT_TRUE(label->buddy()) << qPrintable(text);
    }

    // Details of the diesel test, typed in place.
    select(h, {1});
    ASSERT_TRUE(h->currentTest());
    EXPECT_EQ(h->currentTest()->kind, TestKind::Diesel);
    EXPECT_TRUE(h->chart1->isVisible());
    EXPECT_EQ(h->chart1->titleText(), QStringLiteral("Diesel Compression"));
    h->edPlate->setFocus();
    QTest::keyClicks(h->edPlate, QStringLiteral("M-AB 1234"));
    QTest::keyClick(h->edPlate, Qt::Key_Return);
    h->edCustomer->setText(QStringLiteral("Autohaus Weber"));
    h->edMileage->setText(QStringLiteral("154000"));
    h->edNotes->setPlainText(QStringLiteral("before new injectors"));
    h->btnSaveDetails->click();
    {
        HistoryStore s(StoreLocation::fromSetting(db()));
        ASSERT_FALSE(s.open());
        const KeptTest t = *s.load(h->currentTest()->id);
        EXPECT_EQ(t.vehicle.plate, QStringLiteral("M-AB 1234"));
        EXPECT_EQ(t.vehicle.customer, QStringLiteral("Autohaus Weber"));
        EXPECT_EQ(t.vehicle.mileage, 154000);
        EXPECT_EQ(t.vehicle.notes, QStringLiteral("before new injectors"));
    }
    EXPECT_EQ(model->data(model->index(1, HistoryModel::VehicleColumn)).toString(), QStringLiteral("M-AB 1234"));

    // Filter as typed, by kind, by date.
    h->edFilter->setFocus();
    QTest::keyClicks(h->edFilter, QStringLiteral("weber"));
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_EQ(model->summary(0).kind, TestKind::Diesel);
    QTest::keyClicks(h->edFilter, QStringLiteral("x"));
    EXPECT_EQ(model->rowCount(), 0);
    h->edFilter->clear();
    EXPECT_EQ(model->rowCount(), 3);
    h->cbKind->setCurrentIndex(1 + int(TestKind::Turbo));
    ASSERT_EQ(model->rowCount(), 1);
    h->cbKind->setCurrentIndex(0);
    h->chkFrom->setChecked(true);
    h->edFrom->setDate(QDate::currentDate().addDays(1));
    EXPECT_EQ(model->rowCount(), 0);
    h->edFrom->setDate(QDate::currentDate());
    EXPECT_EQ(model->rowCount(), 3);

    // A new reading shows up in the open window.
    ASSERT_TRUE(read(0));
    ASSERT_TRUE(waitUntil([&] { return model->rowCount() == 4; }, 10000));
}

// A 1,280 by 800 laptop at 100, 150 and 200 % scaling: the history window opens within the screen,
// never needs more than it has, and keeps its size whatever test is chosen.
TEST_F(HistoryWindow, FitsASmallScreenAtAnyScalingAndKeepsItsSizeOnASelection)
{
    start();
    ASSERT_TRUE(read(0));
    ASSERT_TRUE(read(2));
    ASSERT_EQ(keptCount(), 2);
    HistoryForm* h = openHistory();
    ASSERT_TRUE(h);
    const QSize opened = h->size();
    QSize needed = h->minimumSizeHint();
    for (int row : {0, 1, 0}) {
        select(h, {row});
        ASSERT_TRUE(h->currentTest());
        QCoreApplication::processEvents();
        EXPECT_EQ(h->size(), opened) << "row " << row;
        needed = needed.expandedTo(h->minimumSizeHint());
    }
    for (const double scale : {1.0, 1.5, 2.0}) {
        // What the screen offers in the window's own (logical) pixels, less a panel.
        const QSize available(int(1280 / scale), int(800 / scale) - 32);
        const QSize first = HistoryForm::initialSize(available);
        EXPECT_LE(first.width(), available.width()) << scale;
        EXPECT_LE(first.height(), available.height()) << scale;
        EXPECT_LE(needed.width(), first.width()) << scale;
        EXPECT_LE(needed.height(), first.height()) << scale;
    }
    // The main window, a fixed panel, fits the same screen at 150 %.
    EXPECT_LE(form->width() * 1.5, 1280);
    EXPECT_LE(form->height() * 1.5, 800);
    // At any scaling the window asks no more than the screen has, title bar included; where the
    // panel is larger it scrolls (see KeyboardTest).
    for (const double scale : {1.0, 1.5, 2.0}) {
        const QSize available(int(1280 / scale), int(800 / scale) - 32);
        const QSize window = form->windowSizeFor(available);
        EXPECT_LE(window.width(), available.width()) << scale;
        EXPECT_LE(window.height() + 30, available.height()) << scale;
    }
    EXPECT_EQ(form->windowSizeFor(QSize(1280, 800 - 32)), TForm1::kPanelSize);
}

TEST_F(HistoryWindow, CompressionAnalysisFlagsWeakCylinders)
{
    emulator::TesterOptions o;
    o.petrol = {120, 118, 89, 90, 121, 60};
    writeSettings(QStringLiteral("HistoryDatabase=%1\nCompressionWarnPercent=74\n").arg(db()));
    start(o);
    ASSERT_TRUE(read(0));
    ASSERT_EQ(keptCount(), 1);
    HistoryForm* h = openHistory();
    select(h, {0});
    const QString text = h->lblAnalysis->text();
    EXPECT_TRUE(text.contains(QLatin1String("below 74 %")));
    // 73,6 % (cylinder 3) and 49,6 % (6) are low against 74 %; 74,4 % (4) is not.
    EXPECT_EQ(text.count(QLatin1String(">low<")), 2) << qPrintable(text);
    EXPECT_TRUE(text.contains(QLatin1String("Cyl # 6</td><td align=right>&nbsp;6,0 bar</td><td align=right>&nbsp;50 %</td><td><font")))
        << qPrintable(text);
}

TEST_F(HistoryWindow, ReportFromHistoryIsTheReportAfterTheReading)
{
    emulator::TesterOptions o;
    o.hpSamples = 3000;
    o.tdiSamples = 50;
    start(o);
    struct Case { int item; const char* name; };
    for (const Case c : {Case{1, "diesel"}, Case{2, "hp"}, Case{5, "tdi"}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(read(c.item));
        const QString direct = mainWindowPdf(QString::fromLatin1(c.name) + QStringLiteral("-direct.pdf"));
        ASSERT_TRUE(QFile::exists(direct));
        ASSERT_GE(keptCount(), 1);
        HistoryForm* h = openHistory();
        select(h, {0});
        ASSERT_TRUE(h->currentTest());
        const QString kept = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral("-history.pdf"));
        h->askSaveFileName = [&](const QString&, const QString&) { return kept; };
        h->btnSavePdf->click();
        ASSERT_TRUE(QFile::exists(kept));
        expectSameReport(direct, kept);
        // Back to the main window's reading: the next one goes on beside the history window.
        form->activateWindow();
    }
}

TEST_F(HistoryWindow, CompareGroupedBarsAndOverlaidCurves)
{
    emulator::TesterOptions o;
    o.hpSamples = 2000;
    start(o);
    ASSERT_TRUE(read(0));
    emulator::TesterOptions after = tester->options();
    after.petrol = {130, 128, 131, 129, 127, 130}; // after the repair
    tester->setOptions(after);
    ASSERT_TRUE(read(0));
    ASSERT_TRUE(read(2));
    ASSERT_TRUE(read(2));
    ASSERT_EQ(keptCount(), 4);
    HistoryForm* h = openHistory();

    // A curve and a compression test do not compare.
    select(h, {1});
    h->lvTests->selectionModel()->select(h->model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    h->btnCompare->click();
    EXPECT_FALSE(h->compareForm);
    ASSERT_EQ(boxes.size(), 1);

    select(h, {2, 3});
    h->btnCompare->click();
    ASSERT_TRUE(h->compareForm);
    auto* bars = qobject_cast<QBarSeries*>(h->compareForm->chartView->chart()->series().value(0));
    ASSERT_TRUE(bars);
    ASSERT_EQ(bars->count(), 2);
    EXPECT_EQ(bars->barSets()[0]->at(0), 13.0); // newest first: after the repair
    EXPECT_EQ(bars->barSets()[1]->at(3), 9.8);
    EXPECT_EQ(h->compareForm->legendText().count(u'\n'), 1);
    h->compareForm->close();

    select(h, {0, 1});
    h->btnCompare->click();
    ASSERT_TRUE(h->compareForm);
    const auto series = h->compareForm->chartView->chart()->series();
    ASSERT_EQ(series.size(), 2);
    auto* a = qobject_cast<QLineSeries*>(series[0]);
    auto* b = qobject_cast<QLineSeries*>(series[1]);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a->pen().color(), b->pen().color());
    EXPECT_GT(a->count(), 100);
    EXPECT_TRUE(h->compareForm->legendText().contains(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
    EXPECT_TRUE(h->compareForm->chartView->chart()->legend()->isVisible());
}

TEST_F(HistoryWindow, ExportsReadBack)
{
    emulator::TesterOptions o;
    o.hpSamples = 500;
    start(o);
    ASSERT_TRUE(read(0));
    ASSERT_TRUE(read(2));
    ASSERT_EQ(keptCount(), 2);
    HistoryForm* h = openHistory();
    h->lvTests->selectAll();
    const QString csv = dir.filePath(QStringLiteral("tests.csv"));
    ASSERT_TRUE(h->saveCsv(csv, QLocale(QLocale::German, QLocale::Germany)));
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Newest first, each test a section: its details once, then its values.
    const QStringList sections = QString::fromUtf8(f.readAll()).remove(QChar(0xFEFF)).split(QStringLiteral("\r\n\r\n"));
    ASSERT_EQ(sections.size(), 4); // details and values of each test
    EXPECT_TRUE(sections[0].split(QStringLiteral("\r\n")).contains(QStringLiteral("Kind;High pressure common rail")));
    const QStringList samples = sections[1].split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(samples.size(), 1 + 499);
    EXPECT_EQ(samples[0], QStringLiteral("Sample;Value"));
    EXPECT_TRUE(sections[2].split(QStringLiteral("\r\n")).contains(QStringLiteral("Kind;Petrol Compression")));
    const QStringList cylinders = sections[3].split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(cylinders.size(), 1 + 6);
    EXPECT_EQ(cylinders[4], QStringLiteral("4;9,8"));

    // Chart of the HP test as PNG and SVG.
    select(h, {0});
    const QString png = dir.filePath(QStringLiteral("chart.png"));
    const QString svg = dir.filePath(QStringLiteral("chart.svg"));
    h->askSaveFileName = [&](const QString&, const QString& filter) { return filter.startsWith(u'P') && filter.contains(u'n') ? png : svg; };
    h->btnSavePng->click();
    h->btnSaveSvg->click();
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    // Twice the chart's size, the curve's green drawn across it.
    EXPECT_GE(image.width(), 2 * 561);
    EXPECT_NEAR(double(image.width()) / image.height(), 561.0 / 369, 0.1);
    int green = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            green += image.pixelColor(x, y) == QColor(0x00, 0x80, 0x00);
    EXPECT_GT(green, 1000);
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox(), QRect(QPoint(0, 0), image.size() / 2));
    // Drawn at the picture's own scale, so the chart fills the view box.
    QImage drawn(image.size() / 2, QImage::Format_RGB32);
    drawn.fill(Qt::black);
    QPainter painter(&drawn);
    renderer.render(&painter);
    painter.end();
    EXPECT_NE(drawn.pixelColor(drawn.width() - 12, drawn.height() / 2), QColor(Qt::black));
    QFile s(svg);
    ASSERT_TRUE(s.open(QIODevice::ReadOnly));
    const QByteArray svgText = s.readAll();
    if (qEnvironmentVariableIsSet("VEXA_KEEP_EXPORTS"))
        QFile::copy(svg, QStringLiteral("/tmp/h12-chart.svg")), QFile::copy(png, QStringLiteral("/tmp/h12-chart.png"));
    EXPECT_TRUE(svgText.contains("Common rail high pressure (Bar)"));
}

TEST_F(HistoryWindow, DeleteAsksAndRemoves)
{
    start();
    ASSERT_TRUE(read(0));
    ASSERT_TRUE(read(1));
    ASSERT_EQ(keptCount(), 2);
    HistoryForm* h = openHistory();
    select(h, {0});
    const qint64 id = h->currentTest()->id;
    answerYes = false;
    h->btnDelete->click();
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(keptCount(), 2);
    answerYes = true;
    h->btnDelete->click();
    EXPECT_EQ(keptCount(), 1);
    EXPECT_EQ(h->model()->rowCount(), 1);
    EXPECT_NE(h->model()->idAt(0), id);
    EXPECT_FALSE(h->currentTest());
}

TEST_F(HistoryWindow, BackUpAndRestoreFromTheToolsMenu)
{
    start();
    ASSERT_TRUE(read(0));
    ASSERT_TRUE(read(1));
    ASSERT_EQ(keptCount(), 2);
    QStringList tools;
    for (QAction* a : form->toolsMenu()->actions())
        tools << a->text();
    EXPECT_TRUE(tools.contains(QStringLiteral("Back up history...")) && tools.contains(QStringLiteral("Restore history...")))
        << qPrintable(tools.join(u'|'));

    const QString copy = dir.filePath(QStringLiteral("copy.sqlite"));
    form->backUpHistory(copy);
    ASSERT_TRUE(waitUntil([&] { return !form->backupBusy(); }, 30000));
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_EQ(boxes.last(), QStringLiteral("The history was backed up: 2 test(s) in %1.").arg(copy)) << qPrintable(boxes.last());

    ASSERT_TRUE(read(0));
    ASSERT_EQ(keptCount(), 3);
    HistoryForm* h = openHistory();
    ASSERT_EQ(h->model()->rowCount(), 3);
    // Not a copy: refused, the history as it was.
    form->restoreHistory(dir.filePath(QStringLiteral("settings.ini")));
    ASSERT_TRUE(waitUntil([&] { return !form->backupBusy(); }, 30000));
    EXPECT_EQ(boxes.last(), QStringLiteral("The history was not restored and is as it was: the file is not a copy of a test history."))
        << qPrintable(boxes.last());
    EXPECT_EQ(keptCount(), 3);
    // Asked first; once restored, the open history window lists the copy's tests and readings go on.
    answerYes = false;
    form->restoreHistory(copy);
    EXPECT_EQ(questions.size(), 2);
    EXPECT_FALSE(form->backupBusy());
    answerYes = true;
    form->restoreHistory(copy);
    ASSERT_TRUE(waitUntil([&] { return !form->backupBusy(); }, 30000));
    EXPECT_EQ(boxes.last(), QStringLiteral("The history was restored: 2 test(s).")) << qPrintable(boxes.last());
    EXPECT_EQ(keptCount(), 2);
    ASSERT_TRUE(waitUntil([&] { return h->model()->rowCount() == 2; }, 5000));
    ASSERT_TRUE(read(1));
    EXPECT_EQ(keptCount(), 3);
}

TEST_F(HistoryWindow, ARestoreCancelledWhileTheCopyIsCheckedLeavesTheHistoryAsItWas)
{
    start();
    ASSERT_TRUE(read(0));
    ASSERT_TRUE(read(1));
    ASSERT_EQ(keptCount(), 2);
    const QString copy = dir.filePath(QStringLiteral("copy.sqlite"));
    form->backUpHistory(copy);
    ASSERT_TRUE(waitUntil([&] { return !form->backupBusy(); }, 30000));
    ASSERT_FALSE(boxes.isEmpty());
    ASSERT_EQ(boxes.last(), QStringLiteral("The history was backed up: 2 test(s) in %1.").arg(copy)) << qPrintable(boxes.last());
    ASSERT_TRUE(read(0));
    ASSERT_EQ(keptCount(), 3);
    answerYes = true;
    form->restoreHistory(copy);
    auto* progress = form->findChild<QProgressDialog*>(QStringLiteral("restoreProgress"));
    ASSERT_TRUE(progress);
    // Cancelled before the check has read its first test.
    auto* cancel = progress->findChild<QPushButton*>();
    ASSERT_TRUE(cancel);
    cancel->click();
    ASSERT_TRUE(waitUntil([&] { return !form->backupBusy(); }, 30000));
    EXPECT_EQ(boxes.last(), QStringLiteral("The history was not restored and is as it was: the check of the copy was cancelled."))
        << qPrintable(boxes.last());
    EXPECT_EQ(keptCount(), 3);
    EXPECT_FALSE(form->findChild<QProgressDialog*>(QStringLiteral("restoreProgress")));
    // Not cancelled, the same copy goes in.
    form->restoreHistory(copy);
    ASSERT_TRUE(waitUntil([&] { return !form->backupBusy(); }, 30000));
    EXPECT_EQ(boxes.last(), QStringLiteral("The history was restored: 2 test(s).")) << qPrintable(boxes.last());
    EXPECT_EQ(keptCount(), 2);
}

TEST_F(HistoryWindow, BackupOfASharedHistoryIsLeftToTheServersTools)
{
    writeSettings(QStringLiteral("HistoryDatabase=postgresql://vexa@db.workshop.example:5432/history\n"));
    startForm();
    for (const char* action : {"actBackUpHistory", "actRestoreHistory"}) {
        boxes.clear();
        QAction* a = form->toolsMenu()->findChild<QAction*>(QString::fromLatin1(action));
        ASSERT_TRUE(a) << action;
        a->trigger();
        ASSERT_EQ(boxes.size(), 1) << action;
        EXPECT_EQ(boxes[0], QStringLiteral("This history is kept on the PostgreSQL server db.workshop.example. Back it up "
                                           "and restore it with the server's own tools (pg_dump and pg_restore)."));
    }
    EXPECT_TRUE(questions.isEmpty());
}

// --- a broken database never stops a reading ---

struct BrokenHistory : HistoryWindow {
    // Reads petrol twice; both readings shown and reportable; one message in all.
    void expectReadingsUnharmed(const char* plainWords)
    {
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(read(0));
            EXPECT_TRUE(controlsOf(*form).btnReport->isEnabled());
            form->model().historyKeeper()->waitIdle(10000);
            waitUntil([this] { return !boxes.isEmpty(); }, 5000);
        }
        spin(100);
        ASSERT_EQ(boxes.size(), 1) << qPrintable(boxes.join(u'|'));
        EXPECT_TRUE(boxes[0].startsWith(QLatin1String("This reading could not be kept in the test history: ")));
        EXPECT_TRUE(boxes[0].contains(QLatin1String(plainWords))) << qPrintable(boxes[0]);
        EXPECT_TRUE(controlsOf(*form).Memo1->lines().join(u'\n').contains(QLatin1String("Historial no guardado")));
        // The report still comes out.
        const QString pdf = mainWindowPdf(QStringLiteral("report.pdf"));
        EXPECT_EQ(reports::test::pdfInfo(pdf).pages, 1);
    }
};

TEST_F(BrokenHistory, CorruptFile)
{
    QFile f(db());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(8192, 'x'));
    f.close();
    start();
    expectReadingsUnharmed("damaged");
}

TEST_F(BrokenHistory, LockedFile)
{
    {
        HistoryStore s(StoreLocation::fromSetting(db()));
        ASSERT_FALSE(s.open());
    }
    HistoryStore other(StoreLocation::fromSetting(db()));
    ASSERT_FALSE(other.open());
    QSqlDatabase odb = other.database();
    ASSERT_TRUE(odb.transaction());
    QSqlQuery q(odb);
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO history_meta (name, value) VALUES ('held', 'by another program')")));
    start();
    expectReadingsUnharmed("in use by another program");
    odb.rollback();
}

TEST_F(BrokenHistory, NewerSchema)
{
    {
        HistoryStore s(StoreLocation::fromSetting(db()));
        ASSERT_FALSE(s.open());
        QSqlQuery(s.database()).exec(QStringLiteral("UPDATE history_meta SET value = '9' WHERE name = 'schema_version'"));
    }
    start();
    expectReadingsUnharmed("newer version");
    HistoryForm* h = openHistory();
    EXPECT_TRUE(h->lblState->text().startsWith(QLatin1String("Shown read-only")));
}

// --- hostile histories: shown as damaged, never drawn, nothing offered that would need them ---

// A folder that takes no writes while this lives: for root, whom permissions do not stop, a
// read-only bind mount of it in a mount namespace of the calling thread's own (nothing outside
// sees it); for others, the folder's permissions. WHY says why neither could be had.
struct ReadOnlyFolder {
    QByteArray path;
    bool mounted = false;
    QString why;
    explicit ReadOnlyFolder(const QString& folder) : path(QFile::encodeName(folder))
    {
        if (::geteuid() != 0) {
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            return;
        }
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) != 0) {
            why = QStringLiteral("no private mount allowed here: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        mounted = true;
        if (::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
            why = QStringLiteral("no read-only remount here: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    ~ReadOnlyFolder()
    {
        if (mounted)
            ::umount2(path.constData(), MNT_DETACH);
        else if (::geteuid() != 0)
            QFile::setPermissions(QFile::decodeName(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
};

struct CraftedHistoryWindow : ::testing::Test {
    QTemporaryDir dir;
    int made = 0;
    QString file;

    std::unique_ptr<HistoryForm> open(const QList<history::test::CraftedRow>& rows)
    {
        file = dir.filePath(QStringLiteral("crafted-%1.sqlite").arg(++made));
        const QString why = history::test::craftHistory(file, rows);
        EXPECT_TRUE(why.isEmpty()) << qPrintable(why);
        auto h = std::make_unique<HistoryForm>(StoreLocation::fromSetting(file), QStringList{}, 75);
        h->show();
        return h;
    }
    static void selectIds(HistoryForm* h, std::initializer_list<qint64> ids)
    {
        h->lvTests->selectionModel()->clearSelection();
        for (qint64 id : ids)
            h->lvTests->selectionModel()->select(h->model()->index(h->model()->rowOfId(id), 0),
                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    static QString cell(HistoryForm* h, qint64 id, int column)
    {
        return h->model()->data(h->model()->index(h->model()->rowOfId(id), column)).toString();
    }
    // What is stored, read past the store's limits.
    QList<qint64> storedLengths(qint64 id)
    {
        HistoryStore s(StoreLocation::fromSetting(file));
        EXPECT_FALSE(s.open());
        QSqlQuery q(s.database());
        q.prepare(QStringLiteral("SELECT length(notes), length(plate) FROM tests WHERE id = ?"));
        q.addBindValue(id);
        if (!q.exec() || !q.next())
            return {};
        return {q.value(0).toLongLong(), q.value(1).toLongLong()};
    }
};

TEST_F(CraftedHistoryWindow, ImpossibleTestsAreShownDamagedWithTheirActionsOff)
{
    history::test::CraftedRow petrol;
    petrol.name = "sound petrol";
    petrol.takenMs = qint64(1'650'000'000'000);
    for (const history::test::CraftedRow& row : history::test::damagedRows()) {
        SCOPED_TRACE(row.name);
        // Ids: 1 a sound curve, 2 the damaged test, 3 a sound compression test.
        const auto h = open({history::test::goodCurve(1'600'000'000'000), row, petrol});
        ASSERT_EQ(h->model()->rowCount(), 3);
        const QString summary = cell(h.get(), 2, HistoryModel::SummaryColumn);
        if (row.seenInList) {
            EXPECT_TRUE(summary.startsWith(QLatin1String("damaged: "))) << qPrintable(summary);
            EXPECT_FALSE(summary.contains(QLatin1String("bar"))) << qPrintable(summary);
        }
        const bool knownKind = measurements::testKindNamed(row.kind.toString()).has_value() && !row.kind.isNull();
        if (!knownKind) {
            EXPECT_EQ(cell(h.get(), 2, HistoryModel::KindColumn), QStringLiteral("unknown test"));
        }
        EXPECT_FALSE(cell(h.get(), 2, HistoryModel::DateColumn).startsWith(QLatin1String("2922")));

        selectIds(h.get(), {2});
        EXPECT_FALSE(h->currentTest());
        EXPECT_TRUE(h->lblTest->text().startsWith(QLatin1String("This test cannot be read: the test is damaged: ")))
            << qPrintable(h->lblTest->text());
        EXPECT_FALSE(h->charts->isVisible());
        for (QPushButton* b : {h->btnReport, h->btnSavePdf, h->btnExportCsv, h->btnSavePng, h->btnSaveSvg,
                               h->btnCompare, h->btnDelete, h->btnSaveDetails})
            EXPECT_FALSE(b->isEnabled()) << qPrintable(b->objectName());

        // A sound test after it: the words go, its chart and its actions are there.
        for (const qint64 good : {qint64(1), qint64(3)}) {
            selectIds(h.get(), {good});
            ASSERT_TRUE(h->currentTest());
            EXPECT_FALSE(h->lblTest->text().contains(QLatin1String("cannot be read"))) << qPrintable(h->lblTest->text());
            EXPECT_TRUE(h->charts->isVisible());
            for (QPushButton* b : {h->btnReport, h->btnSavePdf, h->btnExportCsv, h->btnSavePng, h->btnSaveSvg, h->btnDelete})
                EXPECT_TRUE(b->isEnabled()) << qPrintable(b->objectName());
        }
        // Chosen with sound ones: nothing that would have to read it.
        if (row.seenInList) {
            selectIds(h.get(), {1, 2, 3});
            for (QPushButton* b : {h->btnExportCsv, h->btnCompare, h->btnDelete})
                EXPECT_FALSE(b->isEnabled()) << qPrintable(b->objectName());
        }
    }
}

TEST_F(CraftedHistoryWindow, LongTextsAreShownCutAndEditedWithinTheirLimits)
{
    const QString mark(QChar(0x2026));
    for (const qsizetype size : {qsizetype(100'000), qsizetype(10'000'000)}) {
        SCOPED_TRACE(size);
        history::test::CraftedRow row;
        row.name = "long notes";
        row.notes = QString(size, u'n'); // one line, no blank to wrap at
        row.plate = QString(5000, u'P');
        const auto h = open({row});
        selectIds(h.get(), {1});
        ASSERT_TRUE(h->currentTest());
        EXPECT_EQ(h->edNotes->toPlainText(), QString(9999, u'n') + mark);
        EXPECT_EQ(h->edPlate->text(), QString(199, u'P') + mark);
        EXPECT_EQ(cell(h.get(), 1, HistoryModel::VehicleColumn), QString(199, u'P') + mark);
        // Untouched, nothing is written back: the stored texts stay as they were.
        h->saveDetails();
        EXPECT_EQ(storedLengths(1), (QList<qint64>{size, 5000}));
    }

    // Typed or pasted beyond the limits: cut where it came in, the rest stays.
    const auto h = open({history::test::goodCurve(1'600'000'000'000)});
    selectIds(h.get(), {1});
    ASSERT_TRUE(h->currentTest());
    h->edNotes->setPlainText(QStringLiteral("start end"));
    QTextCursor c(h->edNotes->document());
    c.setPosition(6);
    c.insertText(QString(20000, u'x'));
    const QString notes = h->edNotes->toPlainText();
    EXPECT_EQ(notes.size(), kNotesLimit);
    EXPECT_TRUE(notes.startsWith(QLatin1String("start xxx")));
    EXPECT_TRUE(notes.endsWith(QLatin1String("xxxend"))) << qPrintable(notes.right(20));
    h->edPlate->setText(QString(300, u'q'));
    EXPECT_EQ(h->edPlate->text().size(), kFieldLimit);
    h->saveDetails();
    EXPECT_EQ(storedLengths(1), (QList<qint64>{kNotesLimit, kFieldLimit}));
}

TEST_F(CraftedHistoryWindow, HistoryInAReadOnlyFolderIsListedAndSaysSo)
{
    auto made = open({history::test::goodCurve(1'600'000'000'000)});
    ASSERT_EQ(made->model()->rowCount(), 1);
    made.reset();
    ASSERT_FALSE(QFile::exists(file + QStringLiteral("-shm")));
    // No -shm file and none can be made: a folder of no writes. Root writes anywhere, so for
    // root the folder is a read-only bind mount, in a mount namespace of this thread's own.
    ReadOnlyFolder readOnly(dir.path());
    if (!readOnly.why.isEmpty())
        GTEST_SKIP() << qPrintable(readOnly.why);
    HistoryForm h(StoreLocation::fromSetting(file), QStringList{}, 75);
    h.show();
    EXPECT_TRUE(h.lblState->text().startsWith(QLatin1String("Shown read-only: the history can only be read")))
        << qPrintable(h.lblState->text());
    ASSERT_EQ(h.model()->rowCount(), 1);
    selectIds(&h, {1});
    ASSERT_TRUE(h.currentTest());
    EXPECT_EQ(h.currentTest()->samples.size(), 3);
    EXPECT_FALSE(h.btnDelete->isEnabled());
    EXPECT_FALSE(h.edNotes->isEnabled());
    EXPECT_TRUE(h.btnExportCsv->isEnabled());
}

// --- a shared history on a server that stops answering ---

// One server for the tests that stop it: stopping the shared one would disturb the others.
std::unique_ptr<history::test::PgTestServer> g_pausable;

void stopPausable()
{
    if (g_pausable)
        g_pausable->resume();
    g_pausable.reset();
}

history::test::PgTestServer* pausableServer(QString* whyNot)
{
    static QString reason;
    static bool tried = false;
    if (!tried) {
        tried = true;
        auto s = std::make_unique<history::test::PgTestServer>();
        if (s->start()) {
            g_pausable = std::move(s);
            qAddPostRoutine(stopPausable); // while Qt can still run pg_ctl
        } else {
            reason = s->error();
        }
    }
    if (!g_pausable)
        *whyNot = reason;
    return g_pausable.get();
}

// The server's processes stopped (its host still answers) when the window opens, and again after:
// the window goes on answering, says once what is wrong, and is back by itself when the server is.
TEST(SharedHistoryWindow, SilentServerNeitherFreezesTheWindowNorKeepsItAway)
{
    if (history::test::PgTestServer::binDir().isEmpty())
        GTEST_SKIP() << "PostgreSQL server not installed";
    QString whyNot;
    history::test::PgTestServer* pausable = pausableServer(&whyNot);
    ASSERT_TRUE(pausable) << qPrintable(whyNot);
    history::test::PgTestServer& server = *pausable;
    const StoreLocation loc = server.newDatabase(QStringLiteral("silent_window"));
    {
        HistoryStore s(loc);
        const StoreError e = s.open();
        ASSERT_FALSE(e) << qPrintable(e.detail);
        ASSERT_TRUE(s.keep(history::test::compressionTest(TestKind::Petrol, {120, 121, 122, 123, 124, 125},
                                                          QDateTime::currentDateTimeUtc(),
                                                          history::test::plateOnly(QStringLiteral("SILENT-1")))));
    }
    struct Resume {
        history::test::PgTestServer& server;
        ~Resume() { server.resume(); }
    } resumeAtEnd{server};
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(20);

    ASSERT_TRUE(server.pause());
    HistoryForm h(loc, {}, 80);
    h.setAnswerLimit(2000); // a read waits this long for the silent server, not the window's 10 s
    h.retryTimer()->setInterval(1000); // and the window tries again this soon, not after 5 s
    // Back from the constructor with the server silent: the opening goes on without the window.
    EXPECT_TRUE(h.opening());
    EXPECT_TRUE(h.lblState->text().startsWith(QLatin1String("Opening the shared history"))) << qPrintable(h.lblState->text());
    ticks = 0;
    ASSERT_TRUE(waitUntil([&] { return h.lblState->text().startsWith(QLatin1String("The history cannot be shown")); }, 60000))
        << qPrintable(h.lblState->text());
    EXPECT_GT(ticks, 10) << "the window's event loop ran while the server was silent";
    EXPECT_TRUE(h.retryTimer()->isActive());
    // Tried again while still silent: the fault stays on show, told once, not replaced.
    const QString told = h.lblState->text();
    h.reload();
    EXPECT_EQ(h.lblState->text(), told);
    ASSERT_TRUE(waitUntil([&] { return !h.opening(); }, 60000));
    EXPECT_EQ(h.lblState->text(), told);

    ASSERT_TRUE(server.resume());
    ASSERT_TRUE(waitUntil([&] { return h.model()->rowCount() == 1; }, 60000)) << qPrintable(h.lblState->text());
    EXPECT_TRUE(h.lblState->text().startsWith(QLatin1String("Shared history on"))) << qPrintable(h.lblState->text());

    // Silent once more, after the window has its connection: a read gives up in its time, says
    // so, and the window reconnects once the server is back.
    ASSERT_TRUE(server.pause());
    h.edFilter->setText(QStringLiteral("SILENT"));
    EXPECT_TRUE(waitUntil([&] { return h.lblState->text().startsWith(QLatin1String("The history cannot be read")); }, 30000))
        << qPrintable(h.lblState->text());
    EXPECT_TRUE(h.retryTimer()->isActive());
    ASSERT_TRUE(server.resume());
    ASSERT_TRUE(waitUntil([&] { return h.model()->rowCount() == 1; }, 60000)) << qPrintable(h.lblState->text());
    EXPECT_EQ(h.model()->summary(0).vehicle.plate, QStringLiteral("SILENT-1"));
}

// The server stopped while the window lists, loads and deletes: the window goes on (its event
// loop turns, it says it waits), and each answer lands once the server is back, on the test it
// was for; an answer for a test chosen away from is dropped, and a delete that failed is told.
TEST(SharedHistoryWindow, ListLoadAndDeleteWaitForASilentServerWithoutFreezing)
{
    if (history::test::PgTestServer::binDir().isEmpty())
        GTEST_SKIP() << "PostgreSQL server not installed";
    QString whyNot;
    history::test::PgTestServer* server = pausableServer(&whyNot);
    ASSERT_TRUE(server) << qPrintable(whyNot);
    const StoreLocation loc = server->newDatabase(QStringLiteral("waiting_window"));
    QList<qint64> ids; // A (oldest), B, C
    {
        HistoryStore s(loc);
        ASSERT_FALSE(s.open());
        for (const char* plate : {"WAIT-A", "WAIT-B", "WAIT-C"}) {
            const auto id = s.keep(history::test::compressionTest(TestKind::Petrol, {120, 121, 122, 123, 124, 125},
                                                                  QDateTime::currentDateTimeUtc().addSecs(ids.size() - 60),
                                                                  history::test::plateOnly(QString::fromLatin1(plate))));
            ASSERT_TRUE(id);
            ids << *id;
        }
    }
    struct Resume {
        history::test::PgTestServer& server;
        ~Resume() { server.resume(); }
    } resumeAtEnd{*server};
    QStringList told;
    ui::setBoxHook([&](const ui::BoxRequest& r) {
        if (r.kind != ui::BoxKind::Question)
            told << r.text;
        return true; // yes, delete
    });
    struct Unhook {
        ~Unhook() { ui::setBoxHook({}); }
    } unhook;
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(10);
    // The window's event loop goes on turning while the server is silent.
    const auto turnsWhileSilent = [&] {
        ticks = 0;
        return waitUntil([&] { return ticks >= 20; }, 5000);
    };

    QStringList plates; // every plate the details showed
    HistoryForm h(loc, {}, 80);
    h.setAnswerLimit(60000); // the reads wait for the server to come back, not give up
    ASSERT_TRUE(waitUntil([&] { return !h.opening() && h.model()->rowCount() == 3; }, 30000)) << qPrintable(h.lblState->text());
    const QString shared = h.lblState->text();
    const auto rowOf = [&](qint64 id) { return h.model()->index(h.model()->rowOfId(id), 0); };

    // A list.
    ASSERT_TRUE(server->pause());
    h.edFilter->setText(QStringLiteral("WAIT-B"));
    EXPECT_EQ(h.lblState->text(), QStringLiteral("Reading the history ..."));
    EXPECT_TRUE(turnsWhileSilent());
    EXPECT_EQ(h.model()->rowCount(), 3) << "the rows on show stay while the list is read";
    ASSERT_TRUE(server->resume());
    ASSERT_TRUE(waitUntil([&] { return h.model()->rowCount() == 1; }, 30000)) << qPrintable(h.lblState->text());
    EXPECT_EQ(h.model()->idAt(0), ids[1]);
    EXPECT_EQ(h.lblState->text(), shared);
    h.edFilter->clear();
    ASSERT_TRUE(waitUntil([&] { return h.model()->rowCount() == 3; }, 30000));

    // A load, then another test chosen before the first answer came: only the second is shown.
    QObject::connect(h.edPlate, &QLineEdit::textChanged, [&](const QString& p) {
        if (!p.isEmpty())
            plates << p;
    });
    ASSERT_TRUE(server->pause());
    h.lvTests->selectionModel()->select(rowOf(ids[0]), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    EXPECT_EQ(h.lblTest->text(), QStringLiteral("Reading the test ..."));
    EXPECT_FALSE(h.edPlate->isEnabled());
    EXPECT_EQ(h.currentTest(), nullptr);
    EXPECT_TRUE(turnsWhileSilent());
    h.lvTests->selectionModel()->select(rowOf(ids[1]), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ASSERT_TRUE(server->resume());
    ASSERT_TRUE(waitUntil([&] { return h.currentTest() && h.currentTest()->id == ids[1]; }, 30000)) << qPrintable(h.lblTest->text());
    QTest::qWait(100); // a late answer for A would land about now
    EXPECT_EQ(h.currentTest()->id, ids[1]);
    EXPECT_EQ(h.edPlate->text(), QStringLiteral("WAIT-B"));
    EXPECT_EQ(plates, QStringList{QStringLiteral("WAIT-B")}) << "the answer for A was shown on the way";
    EXPECT_TRUE(h.edPlate->isEnabled());

    // A delete: the window says it waits and the rows stay until the server has them gone.
    ASSERT_TRUE(server->pause());
    h.btnDeleteClick();
    EXPECT_EQ(h.lblState->text(), QStringLiteral("Deleting ..."));
    EXPECT_FALSE(h.btnDelete->isEnabled());
    EXPECT_TRUE(turnsWhileSilent());
    EXPECT_EQ(h.model()->rowCount(), 3);
    ASSERT_TRUE(server->resume());
    ASSERT_TRUE(waitUntil([&] { return h.model()->rowCount() == 2; }, 30000)) << qPrintable(h.lblState->text());
    EXPECT_EQ(h.model()->rowOfId(ids[1]), -1);
    EXPECT_EQ(h.lblState->text(), shared);
    EXPECT_TRUE(told.isEmpty()) << qPrintable(told.join(QLatin1Char('\n')));
    // The server's notice of that delete has the list read once more (with the long limit): it
    // lands before the server stops again.
    QTest::qWait(3 * HistoryForm::kChangeDelayMs);
    ASSERT_TRUE(waitUntil([&] { return !h.model()->reading(); }, 30000));

    // A delete the server never answers in time: told, the test stays, and the window reads on
    // once the server is back.
    h.lvTests->selectionModel()->select(rowOf(ids[0]), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ASSERT_TRUE(waitUntil([&] { return h.currentTest() && h.currentTest()->id == ids[0]; }, 30000));
    h.setAnswerLimit(1000);
    ASSERT_TRUE(server->pause());
    h.btnDeleteClick();
    ASSERT_TRUE(waitUntil([&] { return !told.isEmpty(); }, 30000));
    EXPECT_EQ(told, QStringList{QStringLiteral("The tests could not be deleted: the history's database could not be reached.")});
    EXPECT_EQ(h.lblState->text(), shared);
    EXPECT_TRUE(h.btnDelete->isEnabled());
    ASSERT_TRUE(server->resume());
    h.setAnswerLimit(60000);
    h.testKept(0);
    ASSERT_TRUE(waitUntil([&] { return !h.model()->reading(); }, 30000));
    EXPECT_EQ(h.model()->rowCount(), 2);
    EXPECT_GE(h.model()->rowOfId(ids[0]), 0);
    EXPECT_EQ(h.selectedIds(), QList<qint64>{ids[0]});

    // An export and a comparison read their tests as the rest does: the window goes on, the file
    // and the comparison come once the server is back.
    told.clear();
    h.lvTests->selectAll();
    ASSERT_EQ(h.selectedIds().size(), 2);
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("waiting.csv"));
    ASSERT_TRUE(server->pause());
    EXPECT_TRUE(h.saveCsv(csv));
    h.btnCompareClick();
    EXPECT_TRUE(turnsWhileSilent());
    EXPECT_FALSE(QFileInfo::exists(csv));
    EXPECT_FALSE(h.compareForm);
    ASSERT_TRUE(server->resume());
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(csv) && h.compareForm; }, 30000));
    QFile written(csv);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    EXPECT_TRUE(text.contains("WAIT-A") && text.contains("WAIT-C")) << text.constData();
    EXPECT_EQ(h.compareForm->legendText().count(u'\n'), 1) << "two tests compared";
    h.compareForm->close();
    EXPECT_TRUE(told.isEmpty()) << qPrintable(told.join(QLatin1Char('\n')));
}

// The engine's limits on a silent server: the dialog waits with its event loop turning and its
// controls that need the answer off, the answer lands once the server is back, a save or a read
// given up is told (the typed values kept for another try), and a dialog closed while it waits
// takes no late answer.
TEST(SharedHistoryWindow, EngineLimitsWaitForASilentServerWithoutFreezing)
{
    if (history::test::PgTestServer::binDir().isEmpty())
        GTEST_SKIP() << "PostgreSQL server not installed";
    QString whyNot;
    history::test::PgTestServer* server = pausableServer(&whyNot);
    ASSERT_TRUE(server) << qPrintable(whyNot);
    const StoreLocation loc = server->newDatabase(QStringLiteral("limits_window"));
    const auto kept = [&loc] {
        HistoryStore s(loc);
        EXPECT_FALSE(s.open());
        return s.engineLimits(QStringLiteral("AJM1"));
    };
    {
        HistoryStore s(loc);
        ASSERT_FALSE(s.open());
        vexa::measurements::EngineLimits limits;
        limits.engineCode = QStringLiteral("AJM1");
        limits.compressionMinimum = 9.5;
        ASSERT_FALSE(s.setEngineLimits(limits));
    }
    struct Resume {
        history::test::PgTestServer& server;
        ~Resume() { server.resume(); }
    } resumeAtEnd{*server};
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(10);
    const auto turnsWhileSilent = [&] {
        ticks = 0;
        return waitUntil([&] { return ticks >= 20; }, 5000);
    };

    HistoryForm h(loc, {}, 80);
    h.setAnswerLimit(60000); // the reads wait for the server to come back, not give up
    ASSERT_TRUE(waitUntil([&] { return !h.opening() && !h.model()->reading(); }, 30000)) << qPrintable(h.lblState->text());
    h.edEngineCode->setText(QStringLiteral("ajm 1"));
    int shown = 0;
    h.showEngineLimits = [&](QDialog& d) {
        auto& dialog = static_cast<EngineLimitsDialog&>(d);
        QPushButton* save = dialog.buttons->button(QDialogButtonBox::Save);
        if (++shown == 2) {
            // Closed while it waits: at once, whatever the server does.
            EXPECT_TRUE(dialog.waiting());
            dialog.reject();
            return;
        }
        if (shown == 3) {
            // A read given up is told, and nothing can be saved over limits not known; the code
            // entered again reads them again.
            ASSERT_TRUE(waitUntil([&] { return !dialog.waiting(); }, 30000));
            EXPECT_EQ(dialog.lblProblem->text(),
                      QStringLiteral("The limits could not be read: the history's database could not be reached."));
            EXPECT_FALSE(save->isEnabled());
            EXPECT_FALSE(dialog.edMinimum->isEnabled());
            EXPECT_TRUE(dialog.edCode->isEnabled());
            ASSERT_TRUE(server->resume());
            h.setAnswerLimit(60000);
            dialog.edCode->setFocus();
            QTest::keyClick(dialog.edCode, Qt::Key_Return);
            ASSERT_TRUE(waitUntil([&] { return !dialog.waiting(); }, 30000));
            EXPECT_EQ(dialog.edMinimum->text(), QStringLiteral("10"));
            EXPECT_EQ(dialog.lblProblem->text(), QString());
            EXPECT_TRUE(save->isEnabled());
            dialog.reject();
            return;
        }
        EXPECT_TRUE(dialog.waiting());
        EXPECT_EQ(dialog.lblProblem->text(), QStringLiteral("Reading the limits ..."));
        EXPECT_FALSE(dialog.edMinimum->isEnabled());
        EXPECT_FALSE(dialog.curveFields[0][0]->isEnabled());
        EXPECT_FALSE(save->isEnabled());
        EXPECT_TRUE(dialog.buttons->button(QDialogButtonBox::Cancel)->isEnabled());
        EXPECT_TRUE(turnsWhileSilent());
        ASSERT_TRUE(server->resume());
        ASSERT_TRUE(waitUntil([&] { return !dialog.waiting(); }, 30000));
        EXPECT_EQ(dialog.edMinimum->text(), QStringLiteral("9,5"));
        EXPECT_EQ(dialog.lblProblem->text(), QString());
        EXPECT_TRUE(save->isEnabled());
        EXPECT_TRUE(dialog.edMinimum->isEnabled());

        // A save the server does not answer within the limit.
        h.setAnswerLimit(1000);
        dialog.edMinimum->setText(QStringLiteral("10"));
        dialog.edSpread->setText(QStringLiteral("2"));
        ASSERT_TRUE(server->pause());
        save->click();
        EXPECT_TRUE(dialog.waiting());
        EXPECT_EQ(dialog.lblProblem->text(), QStringLiteral("Saving the limits ..."));
        EXPECT_FALSE(dialog.edMinimum->isEnabled());
        EXPECT_FALSE(dialog.edCode->isEnabled());
        EXPECT_FALSE(save->isEnabled());
        EXPECT_TRUE(turnsWhileSilent());
        ASSERT_TRUE(waitUntil([&] { return !dialog.waiting(); }, 30000));
        EXPECT_EQ(dialog.lblProblem->text(),
                  QStringLiteral("The limits were not kept: the history's database could not be reached."));
        EXPECT_NE(dialog.result(), int(QDialog::Accepted));
        EXPECT_EQ(dialog.edMinimum->text(), QStringLiteral("10"));
        EXPECT_EQ(dialog.edSpread->text(), QStringLiteral("2"));
        EXPECT_TRUE(dialog.edMinimum->isEnabled());
        EXPECT_TRUE(save->isEnabled());

        // Tried again once the server is back: kept.
        ASSERT_TRUE(server->resume());
        h.setAnswerLimit(60000);
        save->click();
        ASSERT_TRUE(waitUntil([&] { return dialog.result() == int(QDialog::Accepted); }, 30000))
            << qPrintable(dialog.lblProblem->text());
    };
    ASSERT_TRUE(server->pause());
    h.btnEngineLimits->click();
    ASSERT_EQ(shown, 1);
    const auto limits = kept();
    ASSERT_TRUE(limits);
    EXPECT_EQ(limits->compressionMinimum, 10);
    EXPECT_EQ(limits->compressionSpread, 2);

    // Opened and closed while the server is silent: the answer coming later is dropped.
    ASSERT_TRUE(server->pause());
    h.btnEngineLimits->click();
    ASSERT_EQ(shown, 2);
    ASSERT_TRUE(server->resume());
    h.testKept(0); // read after the dropped answer, on the same thread
    ASSERT_TRUE(waitUntil([&] { return !h.model()->reading(); }, 30000));
    EXPECT_EQ(h.lblState->text(), QStringLiteral("Shared history on %1").arg(loc.host));

    // Opened while the server stays silent past the limit.
    h.setAnswerLimit(1000);
    ASSERT_TRUE(server->pause());
    h.btnEngineLimits->click();
    ASSERT_EQ(shown, 3);
}

// A history window that goes while its query waits on a silent server goes at once; the query
// is given up within its limit on its own thread, which then ends without the window.
TEST(SharedHistoryWindow, GoesAtOnceWhileAQueryWaitsForASilentServer)
{
    if (history::test::PgTestServer::binDir().isEmpty())
        GTEST_SKIP() << "PostgreSQL server not installed";
    QString whyNot;
    history::test::PgTestServer* server = pausableServer(&whyNot);
    ASSERT_TRUE(server) << qPrintable(whyNot);
    const StoreLocation loc = server->newDatabase(QStringLiteral("closing_window"));
    struct Resume {
        history::test::PgTestServer& server;
        ~Resume() { server.resume(); }
    } resumeAtEnd{*server};
    ASSERT_TRUE(model::StoreWorker::finishAbandoned(30000)) << "a thread of an earlier window is still at work";
    auto h = std::make_unique<HistoryForm>(loc, QStringList{}, 80);
    h->setAnswerLimit(2000);
    h->show();
    ASSERT_TRUE(waitUntil([&] { return !h->opening() && !h->model()->reading(); }, 30000)) << qPrintable(h->lblState->text());
    ASSERT_TRUE(server->pause());
    h->edFilter->setText(QStringLiteral("STUCK"));
    ASSERT_TRUE(h->model()->reading());
    QTest::qWait(100); // the query is at the server now

    QElapsedTimer closing;
    closing.start();
    h->close();
    h.reset();
    EXPECT_LT(closing.elapsed(), 1000) << "the window waited for its query";
    // The server stays silent: the query's limit gives the connection up and the thread ends.
    EXPECT_TRUE(model::StoreWorker::finishAbandoned(30000));
}

TEST(SharedHistoryWindow, ChangesMadeOnAnotherPcAreListedWithoutAsking)
{
    QString whyNot;
    history::test::PgTestServer* server = history::test::sharedPgServer(&whyNot);
    if (!server)
        GTEST_SKIP() << qPrintable(whyNot);
    const StoreLocation loc = server->newDatabase(QStringLiteral("live_window"));
    const QString setting = QStringLiteral("postgresql://%1@%2:%3/%4").arg(loc.user, loc.host).arg(loc.port).arg(loc.database);
    HistoryStore other(loc); // another PC
    ASSERT_FALSE(other.open());
    const auto first = other.keep(history::test::compressionTest(TestKind::Petrol, {120, 121, 122, 123, 124, 125},
                                                                 QDateTime::currentDateTimeUtc().addSecs(-60),
                                                                 history::test::plateOnly(QStringLiteral("LIVE-1"))));
    ASSERT_TRUE(first);
    HistoryForm h(loc, {}, 80);
    ASSERT_TRUE(waitUntil([&] { return !h.opening() && h.model()->rowCount() == 1; }, 30000)) << qPrintable(h.lblState->text());
    h.selectId(*first);

    // A reading kept by another program: listed within a second of its commit, the selection kept.
    QSignalSpy listed(h.model(), &QAbstractItemModel::modelReset);
    QProcess pc;
    pc.start(QStringLiteral(VEXA_HISTORY_WRITER), {QStringLiteral("once"), setting});
    ASSERT_TRUE(pc.waitForFinished(30000));
    ASSERT_EQ(pc.exitCode(), 0) << pc.readAllStandardOutput().constData();
    ASSERT_TRUE(listed.wait(1000));
    EXPECT_EQ(h.model()->rowCount(), 2);
    EXPECT_EQ(h.selectedIds(), QList<qint64>{*first});

    // An edit and a delete on the other PC alike.
    Vehicle v = history::test::plateOnly(QStringLiteral("LIVE-EDITED"));
    listed.clear();
    ASSERT_FALSE(other.updateVehicle(*first, v));
    ASSERT_TRUE(listed.wait(1000));
    EXPECT_EQ(h.model()->summary(h.model()->rowOfId(*first)).vehicle.plate, QStringLiteral("LIVE-EDITED"));
    listed.clear();
    ASSERT_FALSE(other.remove({*first}));
    ASSERT_TRUE(listed.wait(1000));
    EXPECT_EQ(h.model()->rowCount(), 1);
    EXPECT_EQ(h.model()->rowOfId(*first), -1);
}

} // namespace
} // namespace vexa::test
