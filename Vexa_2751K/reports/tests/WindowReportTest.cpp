// "Report" and "Save to PDF" on the main window: the radio group at the moment of the click
// chooses the report, the compression values stay until replaced.
#include "PdfProbe.h"

#include "Main_2751K.h"
#include "tests/Form1Controls.h"
#include "hid/HidBackend.h"
#include "readings/CurveDownload.h"
#include "reports/ReportDialogs.h"
#include "reports/ReportProject.h"
#include "ui/Dialogs.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vexa::reports;

namespace {

// What one preview showed.
struct Seen {
    QString layout;
    QString title;
    QStringList cylinders;
    QString maker;
};

class ReportWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        Form1Options options;
        options.backend = vexa::hid::makeSocketBackend(dir.path().toStdString());
        options.settingsFile = dir.filePath(QStringLiteral("settings.ini"));
        form = std::make_unique<TForm1>(std::move(options));
        vexa::ui::setBoxHook([this](const vexa::ui::BoxRequest& r) {
            boxes.push_back(r.text);
            return true;
        });
        setReportDialogHook([this](QDialog& d) {
            if (qobject_cast<OutputOptionsDialog*>(&d))
                return int(cancelOptions ? QDialog::Rejected : QDialog::Accepted);
            if (auto* preview = qobject_cast<ReportPreviewDialog*>(&d)) {
                const ReportDocument& doc = preview->document();
                Seen s{doc.layout.name, doc.contentOf(QStringLiteral("Text1"))->text, {}, {}};
                for (const char* name :
                     {"Texto", "DataText1", "DataText2", "DataText3", "DataText4", "DataText5"})
                    if (const ElementContent* c = doc.contentOf(QLatin1String(name)))
                        s.cylinders << c->text;
                s.maker = doc.contentOf(QStringLiteral("Memo1"))->text;
                seen.push_back(s);
            }
            return int(QDialog::Accepted);
        });
    }
    void TearDown() override {
        setReportDialogHook({});
        vexa::ui::setBoxHook({});
    }

    // What the compression reply handlers leave behind.
    void compressionRead(const QStringList& lines) {
        for (int n = 0; n < lines.size(); ++n)
            reportProjectOf(*form, 0)->SetParam(QStringLiteral("Cilindro_%1").arg(n + 1), lines[n]);
    }

    // A short curve of a test downloaded through the window's reply handler, as the tester sends it.
    void curveRead(const char* countTag, const char* sampleTag) {
        inject(QStringLiteral("%1|    4|").arg(QLatin1String(countTag)));
        for (int i = 1; i <= 3; ++i)
            inject(QStringLiteral("%1|%2|0%3").arg(QLatin1String(sampleTag)).arg(i, 5).arg(100 * i));
    }
    void inject(const QString& message) {
        QByteArray data = message.toLatin1();
        data.resize(64, '\0');
        form->HidContDeviceData(nullptr, 0, data);
    }

    void clickReport(int item) {
        form->setRadioGroup1ItemIndex(item);
        controlsOf(*form).btnReport->setEnabled(true);
        controlsOf(*form).btnReport->click();
    }

    QTemporaryDir dir;
    std::unique_ptr<TForm1> form;
    std::vector<Seen> seen;
    std::vector<QString> boxes;
    bool cancelOptions = false;
};

const QStringList kCompression = {
    QStringLiteral("Cylinder # 1: 12,3 Bar"),  QStringLiteral("Cylinder # 2:  9,8 Bar"),
    QStringLiteral("Cylinder # 3: 10,0 Bar"),  QStringLiteral("Cylinder # 4:  0,0 Bar"),
    QStringLiteral("Cylinder # 5: 100,0 Bar"), QStringLiteral("Cylinder # 6: 99,9 Bar")};

TEST_F(ReportWindow, EachItemRunsItsReport) {
    compressionRead(kCompression);
    struct Case {
        int item;
        const char* countTag; // the curve read before, if any
        const char* sampleTag;
        std::pair<const char*, const char*> expected;
    };
    const Case cases[] = {
        {0, nullptr, nullptr, {"ProjectCompression", "COMPRESSION TEST"}},
        {1, nullptr, nullptr, {"ProjectCompression", "COMPRESSION TEST"}},
        {2, nullptr, nullptr, {"ProjectHighPressure", "HIGH PRESSURE COMMON RAIL"}},
        {3, "2751K_GTMX", "2751K_GTVA", {"ProjectHighPressure", "TURBO PRESSURE"}},
        {4, "2751K_GFMX", "2751K_GFVA", {"ProjectHighPressure", "FSI PRESSURE"}},
        {5, "2751K_GDMX", "2751K_GDVA", {"ProjectHighPressure", "TDI PRESSURE"}},
    };
    for (const auto& [item, countTag, sampleTag, expected] : cases) {
        if (countTag)
            curveRead(countTag, sampleTag);
        seen.clear();
        clickReport(item);
        ASSERT_EQ(seen.size(), 1u) << "item " << item;
        EXPECT_EQ(seen[0].layout, QLatin1String(expected.first)) << "item " << item;
        EXPECT_EQ(seen[0].title, QLatin1String(expected.second)) << "item " << item;
        EXPECT_EQ(seen[0].maker, form->makerAddressText().join(QLatin1Char('\n')));
        EXPECT_FALSE(reportProjectOf(*form, 0)->isOpen());
        EXPECT_FALSE(reportProjectOf(*form, 2)->isOpen());
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ReportWindow, FollowsTheRadioGroupNotTheLastTestRead) {
    compressionRead(kCompression);
    // A common-rail test was read and reported ...
    clickReport(2);
    // ... then "Petrol Compression" is selected: the last compression values print.
    clickReport(0);
    // Pressing again prints the same; nothing is used up.
    clickReport(0);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].layout, QStringLiteral("ProjectHighPressure"));
    EXPECT_TRUE(seen[0].cylinders.isEmpty());
    for (int i : {1, 2}) {
        EXPECT_EQ(seen[i].layout, QStringLiteral("ProjectCompression"));
        EXPECT_EQ(seen[i].cylinders, kCompression);
    }
}

TEST_F(ReportWindow, CurveItemsTakeTheirTitleFromTheCurveOnTheChart) {
    struct Step {
        const char* countTag; // read first, or nothing new
        const char* sampleTag;
        int item;
        const char* title; // nullptr: no report at all
    };
    const Step steps[] = {
        // Nothing read: the curve items have no curve to print.
        {nullptr, nullptr, 3, nullptr},
        {nullptr, nullptr, 5, nullptr},
        // A turbo curve prints as turbo whichever curve item is selected.
        {"2751K_GTMX", "2751K_GTVA", 3, "TURBO PRESSURE"},
        {nullptr, nullptr, 4, "TURBO PRESSURE"},
        {nullptr, nullptr, 5, "TURBO PRESSURE"},
        // The item still decides for items 0 to 2.
        {nullptr, nullptr, 2, "HIGH PRESSURE COMMON RAIL"},
        {nullptr, nullptr, 0, "COMPRESSION TEST"},
        // A common-rail curve under a curve item prints under its own title.
        {"2751K_GAMX", "2751K_GAVA", 4, "HIGH PRESSURE COMMON RAIL"},
        {"2751K_GDMX", "2751K_GDVA", 3, "TDI PRESSURE"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.item);
        if (step.countTag) {
            form->setRadioGroup1ItemIndex(step.item);
            form->btnReaddataClick(); // clears the old curve; the injected replies answer it
            curveRead(step.countTag, step.sampleTag);
        }
        seen.clear();
        clickReport(step.item);
        if (!step.title) {
            EXPECT_TRUE(seen.empty());
            continue;
        }
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].title, QLatin1String(step.title));
    }
    // A new reading clears the curve: no curve report until its samples arrive.
    form->setRadioGroup1ItemIndex(3);
    form->btnReaddataClick();
    seen.clear();
    clickReport(3);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ReportWindow, NoCompressionReadGivesEmptyLines) {
    clickReport(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].cylinders, QStringList(6, QString()));
}

TEST_F(ReportWindow, CancelledOptionsShowNothing) {
    cancelOptions = true;
    clickReport(0);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(reportProjectOf(*form, 0)->isOpen());
}

TEST_F(ReportWindow, SaveToPdfWritesTheSelectedReport) {
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    compressionRead(kCompression);
    curveRead("2751K_GDMX", "2751K_GDVA");
    const std::pair<int, std::vector<const char*>> cases[] = {
        {0, {"COMPRESSION TEST", "Cylinder # 1: 12,3 Bar", "Cylinder # 6: 99,9 Bar"}},
        {2, {"HIGH PRESSURE COMMON RAIL"}},
        {5, {"TDI PRESSURE"}},
    };
    for (const auto& [item, texts] : cases) {
        QFile::remove(QStringLiteral("test.pdf"));
        form->setRadioGroup1ItemIndex(item);
        form->btn3Click();
        const QString file = dir.filePath(QStringLiteral("test.pdf"));
        EXPECT_EQ(test::pdfInfo(file).pages, 1) << "item " << item;
        const auto lines = test::pdfLines(file);
        for (const char* text : texts) {
            const bool found = std::any_of(lines.begin(), lines.end(), [&](const test::PdfLine& l) {
                return l.text == QLatin1String(text);
            });
            EXPECT_TRUE(found) << "item " << item << ": " << text;
        }
    }
    QDir::setCurrent(previous);
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(seen.empty()); // no dialog on this path
}

} // namespace
