// The vehicle being tested, with the emulated tester on the socket backend and a real SQLite
// history: readings kept with the current vehicle (and without one as before), known vehicles
// offered as the plate is typed, the engine's limits used for the verdict, and the history's
// vehicle view (visits newest first, the trend's values, a visit's report, a stale edit refused).
#include "DiagnosisPanel.h"
#include "Form1Fixture.h"
#include "HistoryForm.h"
#include "VehicleStrip.h"
#include "VehicleView.h"

#include "history/ChangeListener.h"
#include "history/HistoryKeeper.h"
#include "history/HistoryStore.h"
#include "model/CurrentVehicle.h"
#include "model/StoreWorker.h"
#include "reports/ReportDialogs.h"
#include "PgTestServer.h"
#include "TestReadings.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTest>

using namespace vexa::history;
using namespace vexa::history::test;
using vexa::measurements::Level;

namespace vexa::test {
namespace {

// Builds on HistoryFixture, whose start(), read(), db(), form, answerYes and questions the tests
// below use; every test here runs against a real SQLite file named by db().
struct VehicleWindow : HistoryFixture {
    // Questions the window asks are answered "no" unless a test sets answerYes itself, as
    // StaleEdit does per case.
    VehicleWindow() { answerYes = false; }
    // Looked up by object name, so it returns null if the strip is missing; the layout test
    // asserts on that before using it.
    VehicleStrip* strip() const { return form->findChild<VehicleStrip*>(QStringLiteral("pnlVehicle")); }
    // Every kept test, newest first, once the keeper has saved what it was given.
    QList<KeptTest> kept()
    {
        // Waits up to ten seconds for the keeper's pending saves, then lets queued signals run, so
        // a reading just taken is in the file before a second store reads it.
        form->model().historyKeeper()->waitIdle(10000);
        QCoreApplication::processEvents();
        // A separate store on the same location, so the result is what reached the database and
        // not what the window holds in memory.
        HistoryStore s(StoreLocation::fromSetting(db()));
        QList<KeptTest> out;
        // open() returns an error value that is empty on success; on failure the list stays empty
        // and size checks in the caller fail.
        if (s.open())
            return out;
        // An empty filter and a cap of 100 summaries; each one is loaded in full, and any that
        // fails to load is left out of the result.
        for (const TestSummary& t : s.list({}, 100))
            if (auto k = s.load(t.id))
                out << *k;
        return out;
    }
    // Types TEXT into the plate field as a user would and leaves it.
    void typePlate(const QString& text)
    {
        // The window must be active, or the key clicks do not reach the plate field and the
        // completer popup cannot be checked.
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        strip()->edPlate->setFocus();
        // Selecting first makes the typing replace the field's text: typing "garcia" after "1234b"
        // leaves "garcia", not "1234bgarcia".
        strip()->edPlate->selectAll();
        QTest::keyClicks(strip()->edPlate, text);
    }
    // Fills the "Vehicle..." dialog with V and accepts it.
    void enterInDialog(const Vehicle& v)
    {
        // execDialog stands in for the dialog's modal run; returning true counts as the user
        // accepting it. V is captured by value because the lambda outlives this call.
        strip()->execDialog = [v](VehicleDialog& d) {
            d.edPlate->setText(v.plate);
            d.edVin->setText(v.vin);
            d.edMakeModel->setText(v.makeModel);
            d.edEngineCode->setText(v.engineCode);
            // An absent mileage leaves the field empty; 123456 is entered as the text "123456".
            d.edMileage->setText(v.mileage ? QString::number(*v.mileage) : QString());
            d.edCustomer->setText(v.customer);
            d.edContact->setText(v.contact);
            d.edNotes->setPlainText(v.notes);
            return true;
        };
        // The click runs execDialog with the real dialog, so the strip applies its fields just as
        // after a user's OK.
        strip()->btnVehicle->click();
    }
    // A history made before the window starts.
    void keepBefore(std::initializer_list<KeptTest> tests)
    {
        HistoryStore s(StoreLocation::fromSetting(db()));
        // Written before start(), so the window finds these tests already in the history when it
        // opens.
        ASSERT_FALSE(s.open());
        for (const KeptTest& t : tests)
            ASSERT_TRUE(s.keep(t));
    }
};

// A vehicle with every field filled; its mileage 123456 is what later shows as "123.456 km", and
// its accented customer tests accent-free search.
Vehicle seatIbiza()
{
    Vehicle v;
    v.plate = QStringLiteral("1234 BCD");
    v.vin = QStringLiteral("VSSZZZ6JZ9R012345");
    v.makeModel = QStringLiteral("Seat Ibiza 1.4");
    v.engineCode = QStringLiteral("BXW");
    v.mileage = 123456;
    v.customer = QStringLiteral("José García");
    v.contact = QStringLiteral("600 123 456");
    v.notes = QStringLiteral("rough idle when cold");
    return v;
}

// --- the main window's strip ---

TEST_F(VehicleWindow, StripSitsRightOfTheUsbLogoClearOfEveryOtherControl)
{
    start();
    form->show();
    // Geometry is only final once the window is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    VehicleStrip* s = strip();
    ASSERT_TRUE(s);
    // The strip must lie inside the band from x 130 to 770 and y 4 to 30, right of the USB logo,
    // which ends at x 107.
    EXPECT_TRUE(QRect(130, 4, 641, 27).contains(s->geometry())) << s->geometry().x() << "," << s->geometry().width();
    // Nothing of the strip is squeezed under its own size or out of it.
    for (QWidget* w : std::initializer_list<QWidget*>{s->lblPlate, s->edPlate, s->btnVehicle, s->btnNewVehicle}) {
        EXPECT_TRUE(s->rect().contains(w->geometry())) << w->objectName().toStdString();
        // Each control is at least as wide as its size hint, unless its maximum width is smaller.
        EXPECT_GE(w->width(), std::min(w->sizeHint().width(), w->maximumWidth())) << w->objectName().toStdString();
    }
    // The controls of the window keep their places and do not meet the strip.
    const Form1Controls c = controlsOf(*form);
    // Only direct, visible children of the panel are checked; the strip itself and the USB logo
    // are skipped here, the logo being pinned by its exact geometry below.
    for (QWidget* w : form->panel()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w != s && w->isVisibleTo(form.get()) && w != c.imgUsb) {
            EXPECT_FALSE(w->geometry().intersects(s->geometry())) << w->objectName().toStdString();
        }
    }
    EXPECT_EQ(c.imgUsb->geometry(), QRect(8, 8, 100, 34));
    EXPECT_EQ(c.btnReaddata->geometry(), QRect(347, 448, 121, 25));
}

struct KeepCase {
    const char* name;
    // The index chosen in the reading-kind radio group before each read.
    int item; // 0 petrol compression, 2 high pressure curve
};

// Runs the same test once for each KeepCase given to INSTANTIATE_TEST_SUITE_P below.
class KeptWithVehicle : public VehicleWindow, public ::testing::WithParamInterface<KeepCase> {};

TEST_P(KeptWithVehicle, EveryReadingWhileAVehicleIsCurrentIsKeptWithItAndNoneAfterNew)
{
    start();
    typePlate(QStringLiteral("1234 BCD"));
    // Return commits the typed plate as the current vehicle before the dialog fills in the rest.
    QTest::keyClick(strip()->edPlate, Qt::Key_Return);
    Vehicle v = seatIbiza();
    enterInDialog(v);
    // The dialog's details replace the plate-only vehicle, so the current vehicle must equal every
    // field of v.
    EXPECT_EQ(form->model().currentVehicle().vehicle(), v);
    EXPECT_TRUE(strip()->lblVehicle->text().contains(QStringLiteral("Seat Ibiza 1.4")));
    EXPECT_TRUE(strip()->lblVehicle->text().contains(QStringLiteral("José García")));

    // Two readings while the Ibiza is current, so both should be kept with it.
    ASSERT_TRUE(read(GetParam().item));
    ASSERT_TRUE(read(GetParam().item));
    // "New": the next reading is kept as before, without a vehicle.
    strip()->btnNewVehicle->click();
    EXPECT_TRUE(strip()->edPlate->text().isEmpty());
    EXPECT_FALSE(form->model().currentVehicle().isSet());
    ASSERT_TRUE(read(GetParam().item));

    const QList<KeptTest> tests = kept();
    // Newest first: index 0 is the reading after New, indexes 1 and 2 the two taken with the
    // Ibiza.
    ASSERT_EQ(tests.size(), 3);
    EXPECT_EQ(tests[0].vehicle, Vehicle{}) << "kept after New";
    // A vehicleId of 0 marks a test kept without a vehicle record.
    EXPECT_EQ(tests[0].vehicleId, 0);
    for (int i : {1, 2}) {
        EXPECT_EQ(tests[i].vehicle.plate, v.plate);
        EXPECT_EQ(tests[i].vehicle.vin, v.vin);
        EXPECT_EQ(tests[i].vehicle.customer, v.customer);
        EXPECT_EQ(tests[i].vehicle.contact, v.contact);
        EXPECT_EQ(tests[i].vehicle.engineCode, v.engineCode);
        EXPECT_EQ(tests[i].vehicle.mileage, v.mileage);
        EXPECT_NE(tests[i].vehicleId, 0);
    }
    // Equal ids show both readings were attached to one stored vehicle, not a new vehicle created
    // per reading.
    EXPECT_EQ(tests[1].vehicleId, tests[2].vehicleId) << "one vehicle, not one a reading";
}

// The case name becomes the test's suffix, giving
// Readings/KeptWithVehicle.EveryReading….../compression and …/curve.
INSTANTIATE_TEST_SUITE_P(Readings, KeptWithVehicle,
                         ::testing::Values(KeepCase{"compression", 0}, KeepCase{"curve", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VehicleWindow, AnotherPlateTypedIsAnotherVehicleWithoutTheDetailsOfTheOneBefore)
{
    start();
    enterInDialog(seatIbiza());
    typePlate(QStringLiteral("9876 XYZ"));
    // Tab leaves the field, which commits the new plate; the Ibiza's VIN, customer and other
    // details must not carry over to it.
    QTest::keyClick(strip()->edPlate, Qt::Key_Tab);
    Vehicle only;
    only.plate = QStringLiteral("9876 XYZ");
    EXPECT_EQ(form->model().currentVehicle().vehicle(), only);
    ASSERT_TRUE(read(0));
    const QList<KeptTest> tests = kept();
    ASSERT_EQ(tests.size(), 1);
    EXPECT_EQ(tests[0].vehicle.plate, only.plate);
    // The kept test has the new plate and none of the previous vehicle's details.
    EXPECT_TRUE(tests[0].vehicle.customer.isEmpty());
}

TEST_F(VehicleWindow, TypingOffersKnownVehiclesAndChoosingOneFillsTheRestFromItsLastVisit)
{
    // Dates relative to now, so the newest-first order holds on any day the test runs.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    Vehicle older = seatIbiza();
    // The older visit differs in customer spelling and mileage, so the checks below show which
    // visit the details come from.
    older.customer = QStringLiteral("Jose Garcia");
    older.mileage = 98000;
    Vehicle newer = seatIbiza();
    Vehicle other;
    other.plate = QStringLiteral("5555 KLM");
    other.customer = QStringLiteral("Ana López");
    // The third car shares no plate prefix and no "garcia", so each query below matches only the
    // Ibiza: one row.
    keepBefore({compressionTest(TestKind::Petrol, {120, 121, 119, 118, 122, 120}, now.addDays(-60), older),
                compressionTest(TestKind::Petrol, {120, 121, 119, 118, 122, 120}, now.addDays(-7), newer),
                compressionTest(TestKind::Diesel, {280, 281, 279, 278, 282, 280}, now.addDays(-3), other)});
    start();

    // Neither case, spaces nor accents need typing.
    typePlate(QStringLiteral("1234b"));
    // Matching runs asynchronously; the list is polled until it holds the one match.
    ASSERT_TRUE(waitUntil([&] { return strip()->matchList()->rowCount() == 1; }));
    EXPECT_TRUE(strip()->matchList()->item(0)->text().startsWith(QStringLiteral("1234 BCD")));
    EXPECT_TRUE(strip()->completer->popup()->isVisible());
    typePlate(QStringLiteral("garcia"));
    // The second condition waits for the list to belong to this query and not still to "1234b",
    // whose result also had one row.
    ASSERT_TRUE(waitUntil([&] {
        return strip()->matchList()->rowCount() == 1 &&
               form->model().currentVehicle().matchesFor() == QStringLiteral("garcia");
    }));
    // Chosen from the list with the keyboard.
    QTest::keyClick(strip()->completer->popup(), Qt::Key_Down);
    QTest::keyClick(strip()->completer->popup(), Qt::Key_Return);

    const model::CurrentVehicle& current = form->model().currentVehicle();
    ASSERT_TRUE(waitUntil([&] { return current.vehicle().plate == newer.plate; }));
    Vehicle expected = newer;
    // Mileage is per visit, so choosing a known vehicle leaves it unset; the last one is kept
    // apart as lastMileage.
    expected.mileage.reset(); // this visit's is still to be entered
    EXPECT_EQ(current.vehicle().vin, expected.vin);
    EXPECT_EQ(current.vehicle().makeModel, expected.makeModel);
    // Taken from the -7 day visit, not the -60 day one whose customer lacks the accents.
    EXPECT_EQ(current.vehicle().customer, QStringLiteral("José García")) << "as of the last visit";
    EXPECT_EQ(current.vehicle().contact, expected.contact);
    EXPECT_EQ(current.vehicle().engineCode, expected.engineCode);
    EXPECT_FALSE(current.vehicle().mileage);
    EXPECT_TRUE(current.vehicle().notes.isEmpty()) << "the notes are the new visit's own";
    // 123456 from the newer visit, not 98000 from the older one.
    EXPECT_EQ(current.lastMileage(), std::optional<qint64>(123456));
    EXPECT_EQ(strip()->edPlate->text(), QStringLiteral("1234 BCD"));
    EXPECT_TRUE(strip()->lblVehicle->text().contains(QStringLiteral("123.456 km"))) << strip()->lblVehicle->text().toStdString();

    // The dialog shows the last mileage as a hint; the mileage entered is this visit's.
    strip()->execDialog = [](VehicleDialog& d) {
        // The field starts empty while its placeholder shows the last mileage, so accepting
        // without typing records no mileage for this visit.
        EXPECT_TRUE(d.edMileage->text().isEmpty());
        EXPECT_TRUE(d.edMileage->placeholderText().contains(QStringLiteral("123.456"))) << d.edMileage->placeholderText().toStdString();
        EXPECT_EQ(d.edCustomer->text(), QStringLiteral("José García"));
        d.edMileage->setText(QStringLiteral("131000"));
        return true;
    };
    strip()->btnVehicle->click();
    ASSERT_TRUE(read(0));
    const QList<KeptTest> tests = kept();
    // Three tests kept beforehand plus this reading.
    ASSERT_EQ(tests.size(), 4);
    EXPECT_EQ(tests[0].vehicle.mileage, std::optional<qint64>(131000));
    // Newest first: this reading, the other car's, then the Ibiza's two visits.
    EXPECT_EQ(tests[2].vehicle.plate, newer.plate);
    // The same id as the earlier visit: the new reading joins the known vehicle instead of
    // creating another.
    EXPECT_EQ(tests[0].vehicleId, tests[2].vehicleId) << "kept with the known vehicle";
}

TEST_F(VehicleWindow, AKnownPlateTypedInFullInAnotherSpellingIsThatVehicle)
{
    keepBefore({compressionTest(TestKind::Petrol, {120, 121, 119, 118, 122, 120},
                                QDateTime::currentDateTimeUtc().addDays(-7), seatIbiza())});
    start();
    // Lower case and a hyphen for "1234 BCD"; the search must still find exactly the one known
    // vehicle.
    typePlate(QStringLiteral("1234-bcd"));
    ASSERT_TRUE(waitUntil([&] { return strip()->matchList()->rowCount() == 1; }));
    // Leaving the field with the full plate typed selects the known vehicle, so its stored
    // spelling and VIN replace the typed text.
    QTest::keyClick(strip()->edPlate, Qt::Key_Tab);
    const model::CurrentVehicle& current = form->model().currentVehicle();
    EXPECT_EQ(current.vehicle().plate, QStringLiteral("1234 BCD"));
    EXPECT_EQ(current.vehicle().vin, seatIbiza().vin);
    EXPECT_NE(current.vehicleId(), 0);
}

TEST_F(VehicleWindow, TheVerdictUsesTheLimitsOfTheCurrentVehiclesEngine)
{
    {
        // Written before start() so the engine's limits are in the history when the vehicle is
        // later chosen; setEngineLimits returns an error value, empty on success.
        HistoryStore s(StoreLocation::fromSetting(db()));
        ASSERT_FALSE(s.open());
        vexa::measurements::EngineLimits limits;
        limits.engineCode = QStringLiteral("BXW");
        // Stored readings are tenths of a bar (123 shows as 12.3 below), so 11.8 to 12.5 bar are
        // all under 13.0 and the verdict becomes Fault.
        limits.compressionMinimum = 13.0; // every cylinder of the emulator's test is under it
        ASSERT_FALSE(s.setEngineLimits(limits));
    }
    emulator::TesterOptions o;
    o.petrol = {123, 118, 121, 119, 125, 120}; // good by the defaults
    start(o);
    auto* panel = form->findChild<DiagnosisPanel*>(QStringLiteral("DiagnosisPanel"));
    ASSERT_TRUE(read(0));
    // No vehicle is current, so the default limits apply and these pressures pass.
    EXPECT_EQ(panel->level(), Level::Good) << "no vehicle: the defaults";

    enterInDialog(seatIbiza());
    // The limits are fetched after the vehicle is set; reading before they arrive would be judged
    // by the defaults.
    ASSERT_TRUE(waitUntil([&] { return form->model().currentVehicle().engineLoaded(); }));
    ASSERT_TRUE(read(0));
    EXPECT_EQ(panel->level(), Level::Fault) << "engine BXW's minimum";
    const QList<KeptTest> tests = kept();
    // Newest first: the reading with the vehicle (Fault) then the one without (Good); each keeps
    // the verdict it was given.
    ASSERT_EQ(tests.size(), 2);
    ASSERT_TRUE(tests[0].verdict);
    EXPECT_EQ(tests[0].verdict->level, Level::Fault);
    ASSERT_TRUE(tests[1].verdict);
    EXPECT_EQ(tests[1].verdict->level, Level::Good);
}

// --- the history's vehicle view ---

struct VehicleViewTest : VehicleWindow {
    // Set by openView once the history window exists.
    HistoryForm* history = nullptr;
    QDateTime now = QDateTime::currentDateTimeUtc();
    // Two curves built with different arguments; the trend test checks their peaks differ so the
    // two values can be told apart.
    QList<qint32> firstCurve = curveSamples(500, 1450, 1), secondCurve = curveSamples(500, 1620, 2);

    // Four tests of the Ibiza (two compression tests, two curves) and one of another car.
    void makeHistory()
    {
        Vehicle v = seatIbiza();
        Vehicle other;
        other.plate = QStringLiteral("5555 KLM");
        // Kept in this order, so the tests expect ids 1 to 5 in it, with 4 being the other car's
        // test.
        keepBefore({compressionTest(TestKind::Petrol, {123, 118, 121, 110, 125, 120}, now.addDays(-200), v),
                    compressionTest(TestKind::Petrol, {122, 117, 120, 95, 124, 119}, now.addDays(-100), v),
                    curveTest(TestKind::HighPressure, firstCurve, now.addDays(-50), v),
                    compressionTest(TestKind::Petrol, {100, 100, 100, 100, 100, 100}, now.addDays(-40), other),
                    curveTest(TestKind::HighPressure, secondCurve, now.addDays(-20), v)});
    }
    VehicleView* openView()
    {
        startForm();
        form->btnHistoryClick();
        history = form->findChild<HistoryForm*>();
        if (!history)
            return nullptr;
        // Test 1 is the Ibiza's oldest, so the vehicle view opens on the Ibiza.
        history->selectId(1);
        history->btnVehicleClick();
        auto* view = history->findChild<VehicleView*>();
        // The view loads asynchronously; null after a timeout of ten seconds lets the caller fail
        // with ASSERT_TRUE.
        if (!view || !waitUntil([view] { return !view->loading(); }, 10000))
            return nullptr;
        return view;
    }
};

TEST_F(VehicleViewTest, ListsTheVehiclesTestsNewestFirstWithTheirTrends)
{
    makeHistory();
    VehicleView* view = openView();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->edPlate->text(), QStringLiteral("1234 BCD"));
    EXPECT_EQ(view->edCustomer->text(), QStringLiteral("José García"));
    EXPECT_EQ(view->edContact->text(), QStringLiteral("600 123 456"));
    ASSERT_EQ(view->lvVisits->rowCount(), 4) << "the other car's test is not its";
    QList<qint64> ids;
    for (int r = 0; r < 4; ++r)
        ids << view->lvVisits->item(r, 0)->data(Qt::UserRole).toLongLong();
    // Ids newest first: 5 (curve, -20 days), 3 (curve, -50), 2 and 1 (compression); 4 belongs to
    // the other car.
    EXPECT_EQ(ids, (QList<qint64>{5, 3, 2, 1}));
    EXPECT_EQ(view->lvVisits->item(0, 1)->text(), QStringLiteral("High pressure common rail"));

    // The newest test's kind first: the curve's peak, oldest visit first.
    EXPECT_EQ(view->trendNames(), QStringList{QStringLiteral("Peak")});
    // One series, the peak of each curve visit, oldest first: firstCurve's, then secondCurve's.
    EXPECT_EQ(view->trendValues(),
              (QList<QList<double>>{{double(peakSample(firstCurve)), double(peakSample(secondCurve))}}));
    EXPECT_NE(peakSample(firstCurve), peakSample(secondCurve));

    // Compression: a line a cylinder, in bar.
    view->showTrend(TestKind::Petrol);
    EXPECT_EQ(view->trendNames().size(), 6);
    const QList<QList<double>> cylinders = view->trendValues();
    ASSERT_EQ(cylinders.size(), 6);
    // Cylinder 0 of the two compression visits: 123 and 122 tenths give 12.3 and 12.2 bar.
    EXPECT_EQ(cylinders[0], (QList<double>{12.3, 12.2}));
    // Cylinder 3 went from 110 to 95, that is 11.0 to 9.5 bar.
    EXPECT_EQ(cylinders[3], (QList<double>{11.0, 9.5})) << "the weak cylinder falling";
    EXPECT_EQ(cylinders[5], (QList<double>{12.0, 11.9}));
}

TEST_F(VehicleViewTest, AVisitsReportIsOneClickAway)
{
    makeHistory();
    std::vector<QString> titles;
    // Every preview dialog is answered at once as Accepted instead of running modally, and its
    // title is recorded to count the reports opened.
    reports::setReportDialogHook([&](QDialog& d) {
        if (auto* preview = qobject_cast<reports::ReportPreviewDialog*>(&d))
            titles.push_back(preview->windowTitle());
        return int(QDialog::Accepted);
    });
    VehicleView* view = openView();
    ASSERT_TRUE(view);
    // No visit is selected yet, so there is nothing to report.
    EXPECT_FALSE(view->btnReport->isEnabled());
    // Row 2 in newest-first order is test 2.
    view->lvVisits->selectRow(2); // test 2, the second compression visit
    ASSERT_TRUE(view->btnReport->isEnabled());
    view->btnReport->click();
    // Reset to an empty hook so later dialogs in this process run normally.
    reports::setReportDialogHook({});
    // Opening the report makes the history window select that visit's test.
    ASSERT_TRUE(history->currentTest());
    EXPECT_EQ(history->currentTest()->id, 2);
    EXPECT_EQ(titles.size(), 1u);
}

struct StaleCase {
    const char* name;
    bool overwrite; // the user's answer to "save over them?"
    // What the database holds for the customer after the save.
    const char* storedCustomer;
    // What the view's customer field shows after the save.
    const char* shownCustomer;
};

class StaleEdit : public VehicleViewTest, public ::testing::WithParamInterface<StaleCase> {};

TEST_P(StaleEdit, IsRefusedTheNewerValuesShownAndTheUserAsked)
{
    makeHistory();
    VehicleView* view = openView();
    ASSERT_TRUE(view);
    // Another PC edits the vehicle after the view read it.
    {
        // A second store plays the other PC; its update moves the vehicle to a newer revision than
        // the one the view read.
        HistoryStore other(StoreLocation::fromSetting(db()));
        ASSERT_FALSE(other.open());
        std::optional<VehicleRecord> r = other.vehicle(view->vehicleId());
        ASSERT_TRUE(r);
        r->customer = QStringLiteral("García e hijos");
        r->vin = QStringLiteral("VSSZZZ6JZ9R099999");
        // Updating at the revision just read is expected to succeed without a conflict.
        const VehicleUpdate u = other.updateVehicle(*r, r->revision);
        ASSERT_FALSE(u.error) << u.error.detail.toStdString();
        ASSERT_FALSE(u.conflict);
    }
    // The answer the window gets when it asks whether to save over the other PC's changes.
    answerYes = GetParam().overwrite;
    view->edCustomer->setText(QStringLiteral("Talleres Mine"));
    QSignalSpy ended(view, &VehicleView::saveEnded);
    // The save runs asynchronously; the test waits for saveEnded and then for the reload that
    // follows.
    view->btnSaveVehicle->click();
    ASSERT_TRUE(waitUntil([&] { return !ended.isEmpty(); }, 10000));
    ASSERT_TRUE(waitUntil([&] { return !view->loading(); }, 10000));
    // The stale save is refused and the user asked exactly once, with the other PC's customer
    // named in the question.
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(questions[0].text.contains(QStringLiteral("García e hijos"))) << questions[0].text.toStdString();
    EXPECT_EQ(view->edCustomer->text(), QString::fromUtf8(GetParam().shownCustomer));
    // Only the customer was edited here, so in both cases the other PC's VIN stays in the view and
    // in the database.
    EXPECT_EQ(view->edVin->text(), QStringLiteral("VSSZZZ6JZ9R099999")) << "the other PC's VIN is not lost";

    HistoryStore s(StoreLocation::fromSetting(db()));
    ASSERT_FALSE(s.open());
    const std::optional<VehicleRecord> stored = s.vehicle(view->vehicleId());
    ASSERT_TRUE(stored);
    // "Talleres Mine" when the user chose to overwrite, the other PC's "García e hijos" when not.
    EXPECT_EQ(stored->customer, QString::fromUtf8(GetParam().storedCustomer));
    EXPECT_EQ(stored->vin, QStringLiteral("VSSZZZ6JZ9R099999"));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, StaleEdit,
    ::testing::Values(StaleCase{"kept_theirs", false, "García e hijos", "García e hijos"},
                      StaleCase{"saved_mine_over_theirs", true, "Talleres Mine", "Talleres Mine"}),
    [](const auto& info) { return std::string(info.param.name); });

// On a shared history the open vehicle view follows the other PCs: a test kept for its vehicle
// and an edit of its details are shown within a second, without asking; details being edited
// here stay as typed.
TEST(SharedVehicleView, TestsAndEditsMadeOnAnotherPcAreShownWithoutAsking)
{
    QString whyNot;
    PgTestServer* server = sharedPgServer(&whyNot);
    // Without a PostgreSQL test server the test is skipped with the reason, not failed.
    if (!server)
        GTEST_SKIP() << qPrintable(whyNot);
    // A fresh database, so no earlier run's vehicles affect the counts.
    const StoreLocation loc = server->newDatabase(QStringLiteral("live_vehicle"));
    HistoryStore other(loc); // another PC
    ASSERT_FALSE(other.open());
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Later tests use "live 7" and "LIVE7"; the visit count reaching 3 shows all three spellings
    // go to this one vehicle.
    const auto first = other.keep(compressionTest(TestKind::Petrol, {120, 121, 122, 123, 124, 125}, now.addDays(-9),
                                                  plateOnly(QStringLiteral("LIVE-7"))));
    ASSERT_TRUE(first);
    const qint64 vehicleId = other.load(*first)->vehicleId;

    VehicleView view(loc, vehicleId, nullptr);
    // The other PC writes only after the follower is listening; a change made before that could be
    // missed and the one-second waits would fail.
    QSignalSpy listening(view.follower(), &ChangeFollower::listening);
    ASSERT_TRUE(waitUntil([&] { return !view.loading() && !listening.isEmpty(); }, 30000)) << qPrintable(view.lblState->text());
    ASSERT_EQ(view.lvVisits->rowCount(), 1);

    QSignalSpy loaded(&view, &VehicleView::loaded);
    ASSERT_TRUE(other.keep(compressionTest(TestKind::Petrol, {130, 131, 132, 133, 134, 135}, now.addDays(-1),
                                           plateOnly(QStringLiteral("live 7")))));
    // The view must reload within a second of the other PC's keep.
    ASSERT_TRUE(loaded.wait(1000));
    EXPECT_EQ(view.lvVisits->rowCount(), 2);
    // First cylinder over the two visits: 120 and 130 tenths, 12.0 and 13.0 bar.
    EXPECT_EQ(view.trendValues().value(0), (QList<double>{12.0, 13.0}));

    VehicleRecord record = *other.vehicle(vehicleId);
    record.customer = QStringLiteral("Talleres Norte");
    ASSERT_FALSE(other.updateVehicle(record, record.revision).error);
    // Cleared so the wait needs a new loaded signal, the one caused by the edit.
    loaded.clear();
    ASSERT_TRUE(loaded.wait(1000));
    EXPECT_EQ(view.edCustomer->text(), QStringLiteral("Talleres Norte"));

    // The user is typing notes when another PC keeps a test and edits the vehicle: the visit is
    // listed, the typing stays, and the view still holds the revision the typing started from.
    view.edNotes->setPlainText(QStringLiteral("brakes next time"));
    // Reads the current revision again, since the previous update raised it.
    record = *other.vehicle(vehicleId);
    record.customer = QStringLiteral("Someone Else");
    ASSERT_FALSE(other.updateVehicle(record, record.revision).error);
    ASSERT_TRUE(other.keep(compressionTest(TestKind::Petrol, {140, 141, 142, 143, 144, 145}, now,
                                           plateOnly(QStringLiteral("LIVE7")))));
    loaded.clear();
    // The keep adds a third visit while notes are being typed; both the row count and the end of
    // loading are awaited.
    ASSERT_TRUE(waitUntil([&] { return view.lvVisits->rowCount() == 3 && !view.loading(); }, 1000));
    EXPECT_EQ(view.edNotes->toPlainText(), QStringLiteral("brakes next time"));
    // The other PC's "Someone Else" is not shown while the user is editing; the field keeps the
    // value from before the typing.
    EXPECT_EQ(view.edCustomer->text(), QStringLiteral("Talleres Norte"));
    // The held revision stays older than the stored one, so a later save from this view meets the
    // stale-edit check.
    EXPECT_LT(view.data().vehicle.revision, other.vehicle(vehicleId)->revision);
}

} // namespace
} // namespace vexa::test
