// Pictures of the vehicle being tested, against the in-process tester emulator and a history made
// for them: the main window with a current vehicle and the plate's offered list, the "Vehicle..."
// dialog, the history's vehicle view with the compression and the curve trend, and the engine
// limits dialog:
// vehicle_shots OUTDIR (QT_SCALE_FACTOR=1.5 for the pictures at 150 %, LANGUAGE=de in German).
#include "EngineLimitsDialog.h"
#include "HistoryForm.h"
#include "Main_2751K.h"
#include "VehicleStrip.h"
#include "VehicleView.h"
#include "history/HistoryKeeper.h"
#include "history/HistoryStore.h"
#include "i18n/Language.h"
#include "tests/Form1Controls.h"
#include "TesterPersonality.h"
#include "VirtualDevice.h"
#include "testsupport/TestSupport.h"
#include "ui/Dialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QProgressDialog>
#include <QProcessEnvironment>
#include <QScreen>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QWindow>

#include <cmath>
#include <QTemporaryDir>
#include <QKeyEvent>

#include <cstdio>

using namespace vexa::history;

namespace {

QString g_out;

KeptTest compressionTest(TestKind kind, std::array<qint32, 6> tenths, QDateTime when, Vehicle v)
{
    KeptTest t;
    t.kind = kind;
    t.takenUtc = when;
    t.cylinderTenths = tenths;
    t.firmwareVersion = 12;
    t.programVersion = 102;
    t.vehicle = std::move(v);
    return t;
}

// A rail pressure curve rising to about TOP, held, and let down, with a little ripple.
KeptTest curveTest(qsizetype count, qint32 top, QDateTime when, Vehicle v)
{
    KeptTest t;
    t.kind = TestKind::HighPressure;
    t.takenUtc = when;
    t.firmwareVersion = 12;
    t.programVersion = 102;
    for (qsizetype i = 0; i < count; ++i) {
        const double x = double(i) / double(count);
        const double level = x < 0.2 ? x / 0.2 : x > 0.85 ? (1 - x) / 0.15 : 1.0;
        t.samples.append(qint32(top * level + 12 * std::sin(double(i) * 0.7)));
    }
    t.vehicle = std::move(v);
    return t;
}

void typeInto(QWidget* w, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

void save(const QPixmap& picture, const QString& name)
{
    const QString file = g_out + QLatin1Char('/') + name;
    picture.save(file);
    std::printf("%s\n", qPrintable(file));
}

void shot(QWidget* w, const QString& name)
{
    w->show();
    vexa::test::waitUntil([w] { return w->windowHandle() && w->windowHandle()->isExposed(); });
    vexa::test::spin(300);
    save(w->grab(), name);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    g_out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(g_out);
    // In the desktop's language, as the program starts (LANGUAGE=de vehicle_shots OUT).
    vexa::i18n::installTranslations(app, vexa::i18n::desktopLanguageIndex(QProcessEnvironment::systemEnvironment()));
    vexa::ui::setBoxHook([](const vexa::ui::BoxRequest& r) {
        std::printf("box: %s\n", qPrintable(r.text));
        return true;
    });
    vexa::ui::setBeepHook([] {});

    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("history.sqlite"));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    Vehicle ibiza;
    ibiza.plate = QStringLiteral("1234 BCD");
    ibiza.vin = QStringLiteral("VSSZZZ6JZ9R012345");
    ibiza.makeModel = QStringLiteral("Seat Ibiza 1.4 16V");
    ibiza.engineCode = QStringLiteral("BXW");
    ibiza.customer = QStringLiteral("José García");
    ibiza.contact = QStringLiteral("600 123 456");
    ibiza.notes = QStringLiteral("rough idle when cold");
    Vehicle ibiza2 = ibiza;
    ibiza2.plate = QStringLiteral("1234 BCF");
    ibiza2.makeModel = QStringLiteral("Seat Ibiza 1.9 TDI");
    ibiza2.customer = QStringLiteral("Talleres Ruiz");
    {
        HistoryStore store(StoreLocation::fromSetting(db));
        if (store.open())
            return 1;
        const std::array<std::array<qint32, 6>, 5> visits{{{124, 119, 122, 118, 125, 121},
                                                           {123, 118, 121, 112, 125, 120},
                                                           {123, 118, 120, 104, 124, 120},
                                                           {122, 117, 120, 96, 124, 119},
                                                           {123, 118, 121, 119, 124, 120}}};
        for (int i = 0; i < 5; ++i) {
            Vehicle v = ibiza;
            v.mileage = 84000 + i * 11000;
            store.keep(compressionTest(TestKind::Petrol, visits[size_t(i)], now.addDays(-400 + i * 90), v));
            store.keep(curveTest(2000, 1380 + i * 60, now.addDays(-399 + i * 90), v));
        }
        ibiza2.mileage = 201000;
        store.keep(compressionTest(TestKind::Diesel, {285, 291, 279, 288, 262, 284}, now.addDays(-30), ibiza2));
    }

    vexa::emulator::TesterPersonality tester;
    vexa::emulator::VirtualDevice device(dir.path().toStdString(), "tester", tester);
    device.plug();
    {
        QFile f(dir.filePath(QStringLiteral("settings.ini")));
        f.open(QIODevice::WriteOnly);
        f.write(QStringLiteral("[Vexa_2751K]\nHistoryDatabase=%1\n").arg(db).toUtf8());
    }
    Form1Options o;
    o.backend = vexa::hid::makeSocketBackend(dir.path().toStdString());
    o.settingsFile = dir.filePath(QStringLiteral("settings.ini"));
    TForm1 form(std::move(o));
    form.show();
    vexa::test::waitUntil([&] { return form.windowHandle() && form.windowHandle()->isExposed(); });
    form.activateWindow();
    const Form1Controls c = controlsOf(form);
    vexa::test::waitUntil([&] { return c.btnReaddata->isEnabled(); }, 5000);
    auto* strip = form.findChild<VehicleStrip*>(QStringLiteral("pnlVehicle"));

    // The plate typed: the known vehicles offered.
    strip->edPlate->setFocus();
    typeInto(strip->edPlate, QStringLiteral("1234b"));
    vexa::test::waitUntil([&] { return strip->matchList()->rowCount() == 2; }, 5000);
    vexa::test::spin(300);
    {
        // The list is a window of its own: drawn over the window's picture where it stands.
        QPixmap picture = form.grab();
        QWidget* popup = strip->completer->popup();
        if (popup->isVisible()) {
            QPainter p(&picture);
            p.drawPixmap(popup->mapToGlobal(QPoint(0, 0)) - form.mapToGlobal(QPoint(0, 0)), popup->grab());
        }
        save(picture, QStringLiteral("vehicle-plate-offered.png"));
    }
    for (int row = 0; row < strip->matchList()->rowCount(); ++row)
        if (strip->matchList()->item(row)->text().startsWith(ibiza.plate))
            strip->chooseMatch(row);

    // The dialog, with this visit's mileage entered.
    strip->execDialog = [](VehicleDialog& d) {
        d.edMileage->setText(QStringLiteral("131250"));
        shot(&d, QStringLiteral("vehicle-dialog.png"));
        return true;
    };
    strip->btnVehicle->click();

    // A reading with the vehicle current.
    c.btnReaddata->click();
    vexa::test::waitUntil([&] { return c.chart1->isVisible(); }, 10000);
    form.model().historyKeeper()->waitIdle(10000);
    vexa::test::spin(300);
    shot(&form, QStringLiteral("vehicle-main-window.png"));
    // On a screen too small for the panel (200 %), the same window scrolled to its far corner.
    if (auto* scroll = form.findChild<QScrollArea*>(QStringLiteral("PanelScroll"));
        scroll && (scroll->verticalScrollBar()->maximum() > 0 || scroll->horizontalScrollBar()->maximum() > 0)) {
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
        shot(&form, QStringLiteral("vehicle-main-window-scrolled.png"));
        scroll->verticalScrollBar()->setValue(0);
        scroll->horizontalScrollBar()->setValue(0);
    }

    // The history's vehicle view of it.
    form.btnHistoryClick();
    auto* history = form.findChild<HistoryForm*>();
    vexa::test::spin(300);
    history->selectId(1);
    history->btnVehicleClick();
    auto* view = history->findChild<VehicleView*>();
    vexa::test::waitUntil([&] { return view && !view->loading(); }, 10000);
    view->showTrend(TestKind::Petrol);
    view->lvVisits->selectRow(0);
    shot(view, QStringLiteral("vehicle-view-compression-trend.png"));
    view->showTrend(TestKind::HighPressure);
    shot(view, QStringLiteral("vehicle-view-curve-trend.png"));
    shot(history, QStringLiteral("vehicle-history-window.png"));
    {
        // The history's "Limits..." for the vehicle's engine code, none kept for it yet.
        EngineLimitsDialog limits(
            ibiza.engineCode, [](const QString&, EngineLimitsDialog::LoadDone done) { done(std::nullopt, {}); },
            [](const EngineLimitsDialog::Limits&, EngineLimitsDialog::SaveDone done) { done({}); }, history);
        shot(&limits, QStringLiteral("engine-limits-dialog.png"));
    }

    // "Restore history..." while the copy (5,000 tests) is checked: the count of tests read.
    const QString copy = dir.filePath(QStringLiteral("copy.sqlite"));
    {
        HistoryStore store(StoreLocation::fromSetting(copy));
        if (store.open())
            return 1;
        for (int i = 0; i < 5000; ++i) {
            Vehicle v = ibiza;
            v.plate = QStringLiteral("%1 BCD").arg(i % 2000, 4, 10, QLatin1Char('0'));
            store.keep(compressionTest(TestKind::Petrol, {120, 121, 122, 123, 124, 125}, now.addSecs(-i * 600), v));
        }
    }
    history->close();
    form.restoreHistory(copy);
    auto* progress = form.findChild<QProgressDialog*>();
    if (progress)
        progress->setMinimumDuration(0); // shown from its first count, as a longer check shows it
    vexa::test::waitUntil([&] { return progress && progress->isVisible() && progress->value() > 0; }, 30000);
    if (progress && progress->isVisible()) {
        // The dialog is a window of its own: drawn over the main window where it stands.
        QPixmap picture = form.grab();
        QPainter p(&picture);
        p.drawPixmap(progress->mapToGlobal(QPoint(0, 0)) - form.mapToGlobal(QPoint(0, 0)), progress->grab());
        p.end();
        save(picture, QStringLiteral("restore-progress.png"));
        save(progress->grab(), QStringLiteral("restore-progress-dialog.png"));
    }
    vexa::test::waitUntil([&] { return !form.backupBusy(); }, 60000);
    return 0;
}
