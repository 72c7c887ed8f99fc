// Screen readers: every control has a name, the charts describe their values, changes of state are
// spoken.
// A whole reading and its report with the keyboard alone: arrows choose the test, F5 reads,
// Ctrl+P reports (Return takes the options, Escape closes the preview), Alt+Home goes home; the
// mnemonics and Tab follow the work's order.
#include "Form1Fixture.h"

#include "reports/ReportDialogs.h"
#include "reports/ReportRenderer.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QChartView>
#include <QLabel>
#include <QScrollArea>
#include <QTest>

using namespace vexa;
using namespace vexa::test;

namespace {

struct KeyboardWindow : Form1Fixture {
    QStringList titles; // the report titles previewed
    int optionsResult = -1;

    void SetUp() override
    {
        Form1Fixture::SetUp();
        reports::setReportDialogHook([this](QDialog& d) {
            d.show();
            if (qobject_cast<reports::OutputOptionsDialog*>(&d)) {
                QTest::keyClick(&d, Qt::Key_Return);
                optionsResult = d.result();
            } else if (auto* preview = qobject_cast<reports::ReportPreviewDialog*>(&d)) {
                titles << preview->document().contentOf(QStringLiteral("Text1"))->text;
                QTest::keyClick(&d, Qt::Key_Escape);
            }
            EXPECT_FALSE(d.isVisible()) << d.metaObject()->className() << " stayed open";
            return d.result();
        });
    }
    void TearDown() override
    {
        reports::setReportDialogHook({});
        Form1Fixture::TearDown();
    }
    void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form.get(), Qt::Key(k), modifiers);
    }
    void open()
    {
        plugTester();
        startForm();
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        ASSERT_TRUE(waitConnected());
    }
};

TEST_F(KeyboardWindow, AReadingAndItsReportWithKeysOnly)
{
    open();
    const Form1Controls c = controlsOf(*form);
    // The selected test has the focus; Down selects the next one.
    ASSERT_EQ(QApplication::focusWidget(), c.RadioGroup1Items->button(0));
    key(Qt::Key_Down);
    EXPECT_EQ(form->RadioGroup1ItemIndex(), 1);
    key(Qt::Key_Up);
    ASSERT_EQ(form->RadioGroup1ItemIndex(), 0);

    key(Qt::Key_F5);
    ASSERT_TRUE(waitUntil([&] { return c.chart1->isVisible(); }));
    ASSERT_TRUE(c.btnReport->isEnabled());
    EXPECT_FALSE(c.btnReaddata->isEnabled());

    key(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(optionsResult, int(QDialog::Accepted));
    EXPECT_EQ(titles, QStringList{QStringLiteral("COMPRESSION TEST")});

    // The closed preview hands the activation back to the window, as a window manager does.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    key(Qt::Key_Home, Qt::AltModifier);
    EXPECT_FALSE(c.chart1->isVisible());
    EXPECT_FALSE(c.btnReport->isEnabled());
    EXPECT_TRUE(c.btnReaddata->isEnabled());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
}

TEST_F(KeyboardWindow, ShortcutsOfButtonsThatCannotBePressedDoNothing)
{
    open();
    const Form1Controls c = controlsOf(*form);
    // Nothing read yet: no report.
    key(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(optionsResult, -1);
    // A reading under way (Read data is off): F5 asks nothing more of the tester.
    key(Qt::Key_F5);
    ASSERT_TRUE(waitUntil([&] { return c.chart1->isVisible(); }));
    const auto requests = device->received().size();
    key(Qt::Key_F5);
    QTest::qWait(50);
    EXPECT_EQ(device->received().size(), requests);
}

TEST_F(KeyboardWindow, MnemonicsAndTabFollowTheWork)
{
    open();
    const Form1Controls c = controlsOf(*form);
    // Every visible button has a mnemonic, each a different letter.
    QSet<QChar> letters;
    for (QPushButton* b : form->findChildren<QPushButton*>()) {
        if (!b->isVisibleTo(form.get()))
            continue;
        const qsizetype amp = b->text().indexOf(QLatin1Char('&'));
        ASSERT_GE(amp, 0) << b->objectName().toStdString();
        const QChar letter = b->text().at(amp + 1).toLower();
        EXPECT_FALSE(letters.contains(letter)) << b->objectName().toStdString();
        letters.insert(letter);
    }
    // Alt+R is "Read data".
    key(Qt::Key_R, Qt::AltModifier);
    ASSERT_TRUE(waitUntil([&] { return c.chart1->isVisible(); }));
    key(Qt::Key_Home, Qt::AltModifier);
    // Tab: the test, Read data, (Report is off), Home; History is off in a window without a history.
    c.RadioGroup1Items->button(0)->setFocus();
    QList<QWidget*> visited;
    for (int i = 0; i < 2; ++i) {
        key(Qt::Key_Tab);
        visited << QApplication::focusWidget();
    }
    EXPECT_EQ(visited, (QList<QWidget*>{c.btnReaddata, c.btnHome}));
}

// A 1,280 by 800 laptop at 200 % offers 640 by 368 (its panel taken off). The window takes no more;
// the panel keeps its size and places and scrolls in it; Tab goes the way it goes at full size and
// brings each control it reaches into view; every corner of every control can be scrolled to.
TEST_F(KeyboardWindow, OnALaptopAt200PercentThePanelScrollsAndTabKeepsItsWay)
{
    open();
    const Form1Controls c = controlsOf(*form);
    key(Qt::Key_F5); // a reading on show: the chart and the diagnosis panel are there too
    ASSERT_TRUE(waitUntil([&] { return c.chart1->isVisible(); }));
    auto* scroll = form->findChild<QScrollArea*>(QStringLiteral("PanelScroll"));
    ASSERT_TRUE(scroll);
    QWidget* viewport = scroll->viewport();
    // Whole, or as much as the view holds of a control larger than the view (the chart).
    const auto inView = [&](QWidget* w) {
        const QRect r(w->mapTo(viewport, QPoint(0, 0)), w->size());
        return (r & viewport->rect()).size() == r.size().boundedTo(viewport->size());
    };
    // Tab from the chosen test until it comes round again.
    const auto tabRound = [&](bool checkInView) {
        c.RadioGroup1Items->checkedButton()->setFocus();
        QList<QWidget*> visited;
        for (int i = 0; i < 40; ++i) {
            key(Qt::Key_Tab);
            QCoreApplication::processEvents();
            QWidget* w = QApplication::focusWidget();
            if (!w || w == c.RadioGroup1Items->checkedButton() || visited.contains(w))
                break;
            visited << w;
            if (checkInView) {
                EXPECT_TRUE(inView(w)) << w->objectName().toStdString();
            }
        }
        return visited;
    };
    EXPECT_EQ(form->size(), TForm1::kPanelSize);
    const QList<QWidget*> fullSize = tabRound(true);
    ASSERT_GE(fullSize.size(), 4);

    const QSize available(1280 / 2, 800 / 2 - 32);
    form->fitToScreen(available);
    QCoreApplication::processEvents();
    EXPECT_LE(form->width(), available.width());
    EXPECT_LE(form->height() + 30, available.height());
    EXPECT_EQ(form->panel()->size(), TForm1::kPanelSize);
    EXPECT_EQ(c.btnReaddata->geometry(), QRect(347, 448, 121, 25));
    EXPECT_EQ(c.RadioGroup1->geometry(), QRect(8, 48, 185, 153));

    // The last control first, so that the way round has to scroll back as well.
    c.btnHome->setFocus();
    scroll->ensureWidgetVisible(c.btnHome);
    EXPECT_EQ(tabRound(true), fullSize);

    int checked = 0;
    for (QWidget* w : form->panel()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->isVisibleTo(form.get()))
            continue;
        EXPECT_TRUE(form->panel()->rect().contains(w->geometry())) << w->objectName().toStdString();
        for (const QPoint corner : {w->geometry().topLeft(), w->geometry().bottomRight()}) {
            scroll->ensureVisible(corner.x(), corner.y(), 1, 1);
            EXPECT_TRUE(viewport->rect().contains(form->panel()->mapTo(viewport, corner)))
                << w->objectName().toStdString() << " " << corner.x() << "," << corner.y();
        }
        ++checked;
    }
    EXPECT_GE(checked, 8);
}

TEST_F(KeyboardWindow, ScreenReadersGetANameForEveryControlAndTheChartsValues)
{
    open();
    const Form1Controls c = controlsOf(*form);
    key(Qt::Key_F5);
    ASSERT_TRUE(waitUntil([&] { return c.chart1->isVisible(); }));
    int controls = 0;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(form.get()) ||
            !(qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w) || qobject_cast<QChartView*>(w)))
            continue;
        ++controls;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(a, nullptr) << w->objectName().toStdString();
        EXPECT_FALSE(a->text(QAccessible::Name).trimmed().isEmpty()) << w->objectName().toStdString();
    }
    EXPECT_GE(controls, 15);
    // The compression chart: the test and the six values, with the comma.
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(c.chart1);
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->text(QAccessible::Name), QStringLiteral("Petrol Compression"));
    const QString description = chart->text(QAccessible::Description);
    EXPECT_TRUE(description.startsWith(QStringLiteral("Petrol Compression, cylinders in bar: 1: "))) << description.toStdString();
    EXPECT_EQ(description.count(QStringLiteral("; ")), 5) << description.toStdString();
    EXPECT_EQ(description.count(QLatin1Char(',')), 1 + 6) << description.toStdString();
    // A button is named by its words, without the mnemonic's mark.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(c.btnReaddata)->text(QAccessible::Name), QStringLiteral("Read data"));
}

// What a sighted user sees in passing is given to screen readers too (and raised as an alert when
// one listens): the tester's state and the finished reading.
TEST_F(KeyboardWindow, ScreenReadersAreToldTheTesterStateAndTheFinishedReading)
{
    open();
    const Form1Controls c = controlsOf(*form);
    QLabel* state = form->findChild<QLabel*>(QStringLiteral("StatusPanel0"));
    ASSERT_NE(state, nullptr);
    const auto description = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description); };
    EXPECT_EQ(description(state), QStringLiteral("2751K connected"));
    EXPECT_EQ(description(c.chart1), QString());
    key(Qt::Key_F5);
    ASSERT_TRUE(waitUntil([&] { return c.chart1->isVisible(); }));
    EXPECT_TRUE(description(c.chart1).startsWith(QStringLiteral("Petrol Compression, cylinders in bar: 1: ")));
}

} // namespace
