// The workstation in each of its languages, rendered offscreen: the main window after a reading,
// a message box, the report options and both report layouts show the .ts translations and no
// English text that has one.
#include "Form1Fixture.h"
#include "TsCatalogue.h"

#include "i18n/Language.h"
#include "reports/ReportDialogs.h"
#include "reports/ReportRenderer.h"

#include <QAbstractButton>
#include <QBarCategoryAxis>
#include <QChartView>
#include <QGroupBox>
#include <QLabel>

using namespace vexa;
using namespace vexa::test;

namespace {

// Every text the user can see in ROOT and its visible children (tool tips included).
QStringList shownTexts(QWidget& root)
{
    // The window title comes first, so a dialog's or the form's caption is checked with the rest;
    // the add lambda drops blank and whitespace-only texts.
    QStringList texts{root.windowTitle()};
    const auto add = [&texts](const QString& t) {
        if (!t.trimmed().isEmpty())
            texts << t;
    };
    for (QWidget* w : root.findChildren<QWidget*>()) {
        // Widgets hidden under ROOT and the log memo are left out, so none of their texts is ever
        // checked for English.
        if (!w->isVisibleTo(&root) || qobject_cast<ui::LogMemo*>(w))
            continue;
        add(w->toolTip());
        // Besides its tool tip, each widget gives one kind of text: a button's or label's text, a
        // group box title, or a chart's title with its axis titles and bar categories.
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            add(b->text());
        else if (auto* l = qobject_cast<QLabel*>(w))
            add(l->text());
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            add(g->title());
        else if (auto* v = qobject_cast<QChartView*>(w)) {
            add(v->chart()->title());
            for (QAbstractAxis* axis : v->chart()->axes()) {
                add(axis->titleText());
                if (auto* categories = qobject_cast<QBarCategoryAxis*>(axis))
                    for (const QString& c : categories->categories())
                        add(c);
            }
        }
    }
    return texts;
}

// The parameter is a language number; i18n turns it into the .ts file's code and the test's name,
// and the dialog hook fills documents and optionTexts.
struct LanguageWindow : Form1Fixture, ::testing::WithParamInterface<int> {
    TsCatalogue cat;
    std::vector<reports::ReportDocument> documents;
    QStringList optionTexts;

    void SetUp() override
    {
        Form1Fixture::SetUp();
        const QString code = i18n::languageCode(GetParam());
        cat = TsCatalogue::read(QStringLiteral(VEXA_SOURCE_DIR "/translations/vexa_%1.ts").arg(code));
        // More than 100 entries are required, so a missing or empty catalogue cannot let every
        // untranslated-English check pass.
        ASSERT_GT(cat.translation.size(), 100) << "no translations for " << code.toStdString();
        // Installed on the application before the form is started, so the form built in the test
        // already uses the language.
        ASSERT_TRUE(i18n::installTranslations(*QCoreApplication::instance(), GetParam()));
        // The hook never shows a dialog: it keeps the options dialog's texts and each preview's
        // document and answers Accepted, so reports run without key presses.
        reports::setReportDialogHook([this](QDialog& d) {
            if (qobject_cast<reports::OutputOptionsDialog*>(&d))
                optionTexts = shownTexts(d);
            if (auto* preview = qobject_cast<reports::ReportPreviewDialog*>(&d))
                documents.push_back(preview->document());
            return int(QDialog::Accepted);
        });
    }
    void TearDown() override
    {
        reports::setReportDialogHook({});
        Form1Fixture::TearDown();
        // Removed after the fixture has torn the form down, so the next language starts with no
        // translations installed.
        i18n::removeTranslations(*QCoreApplication::instance());
    }
    void expectNoEnglish(const QStringList& texts, const char* where)
    {
        // WHERE names the window or report in each failure message.
        for (const QString& t : texts)
            EXPECT_FALSE(cat.isUntranslatedEnglish(t)) << where << ": English text \"" << t.toStdString() << '"';
    }
};

TEST_P(LanguageWindow, WindowBoxAndReportsSpeakTheLanguage)
{
    plugTester();
    startForm();
    form->show();
    const Form1Controls c = controlsOf(*form);
    // Waiting for the translated state text also shows that the translations reached the form
    // before the reading.
    ASSERT_TRUE(waitUntil([&] { return c.StatusPanels[0]->text() == cat.tr(QStringLiteral("2751K connected")); }))
        << c.StatusPanels[0]->text().toStdString();

    // A petrol compression reading, as the user makes it.
    form->setRadioGroup1ItemIndex(0);
    c.btnReaddata->click();
    ASSERT_TRUE(waitUntil([&] { return c.chart1->isVisible(); }));
    const QStringList texts = shownTexts(*form);
    expectNoEnglish(texts, "main window");
    // The texts of the window that every language translates are there, translated.
    for (const char* source : {"Vexa 2751K pressure tester", "Select function", "&Read data", "Re&port", "H&ome",
                               "&History", "Petrol Compression", "Cyl # %1"}) {
        QString expected = cat.tr(QLatin1String(source));
        // Placeholder texts such as "Cyl # %1" are filled with 1, the first cylinder's label on
        // the chart.
        if (expected.contains(QLatin1String("%1")))
            expected = expected.arg(1);
        EXPECT_TRUE(texts.contains(expected)) << source << " -> " << expected.toStdString();
    }

    // The compression report, then the common-rail one.
    c.btnReport->click();
    // Choosing item 2 and enabling Report by hand gives a second report with the common-rail
    // layout without a second reading.
    form->setRadioGroup1ItemIndex(2);
    c.btnReport->setEnabled(true);
    c.btnReport->click();
    // One document per report, in click order: compression first, then common rail.
    ASSERT_EQ(documents.size(), 2u);
    expectNoEnglish(optionTexts, "report options");
    EXPECT_TRUE(optionTexts.contains(cat.tr(QStringLiteral("Pre&view"))));
    const std::pair<const char*, const char*> titles[] = {{"ProjectCompression", "COMPRESSION TEST"},
                                                          {"ProjectHighPressure", "HIGH PRESSURE COMMON RAIL"}};
    for (size_t i = 0; i < 2; ++i) {
        const reports::ReportDocument& doc = documents[i];
        EXPECT_EQ(doc.layout.name, QLatin1String(titles[i].first));
        EXPECT_EQ(doc.contentOf(QStringLiteral("Text1"))->text, cat.tr(QLatin1String(titles[i].second)));
        QStringList docTexts;
        for (const reports::ElementContent& content : doc.content)
            docTexts << content.text;
        expectNoEnglish(docTexts, titles[i].first);
    }
    // The cylinder lines: the language's words, the comma as decimal separator.
    const QString line = documents[0].contentOf(QStringLiteral("Texto"))->text;
    const QString pattern = cat.tr(QStringLiteral("Cylinder # %1: %2 Bar"));
    // Only the pattern's part before %1 is compared, since the number and value follow it:
    // "Cylinder # %1: %2 Bar" gives "Cylinder # ".
    EXPECT_TRUE(line.startsWith(pattern.left(pattern.indexOf(QLatin1String("%1"))))) << line.toStdString();
    // Everything after the last colon, so "Cylinder # 1: 7,5 Bar" gives " 7,5 Bar".
    const QString value = line.mid(line.lastIndexOf(QLatin1Char(':')) + 1);
    EXPECT_TRUE(value.contains(QLatin1Char(','))) << line.toStdString();
    EXPECT_FALSE(value.contains(QLatin1Char('.'))) << line.toStdString();

}

TEST_P(LanguageWindow, AMessageBoxSpeaksTheLanguage)
{
    // A tester that answers its version but not the reading: the no-reply box.
    emulator::TesterOptions o;
    o.fault = emulator::Fault::NoReply;
    // The version is still answered, as the wait for firmware 12 below confirms; the reading
    // request then gets no reply.
    o.faultAt = 1;
    plugTester(o);
    startForm();
    const Form1Controls c = controlsOf(*form);
    ASSERT_TRUE(waitUntil([&] { return form->model().session().deviceFirmwareVersion() == 12; }));
    form->setRadioGroup1ItemIndex(0);
    c.btnReaddata->click();
    // The timer slot is called directly, so the test does not wait for the reply's time to run
    // out.
    form->Timer1Timer(); // the reply's time is up
    // The fixture's boxes holds the text of each message box shown; exactly one is expected.
    ASSERT_EQ(boxes.size(), 1);
    const QString english = QStringLiteral("No data has been received!\r\nSelect USB>PC function in 2751K");
    EXPECT_EQ(boxes[0], cat.tr(english));
    // Fails when the catalogue leaves this message in English.
    EXPECT_NE(boxes[0], english);
}

// Range(1, 9) runs language numbers 1 to 8, each instance named by its language's word.
INSTANTIATE_TEST_SUITE_P(EachLanguage, LanguageWindow, ::testing::Range(1, 9),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return i18n::languageWord(info.param).toStdString();
                         });

} // namespace
