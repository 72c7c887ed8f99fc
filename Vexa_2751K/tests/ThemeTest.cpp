// Theme=dark: the windows on screen turn dark and readable; the report and its PDF stay light.
#include "Form1Fixture.h"

#include "reports/ReportDialogs.h"
#include "reports/ReportRenderer.h"
#include "reports/ReportSystem.h"
#include "ui/Theme.h"

#include <QFile>
#include <QPainter>
#include <QPicture>
#include <QProcess>
#include <QStyle>
#include <QStyleFactory>

using namespace vexa;
using namespace vexa::test;

namespace {

struct DarkWindow : Form1Fixture {
    QString style;
    std::vector<reports::ReportDocument> documents;
    void SetUp() override
    {
        Form1Fixture::SetUp();
        style = QApplication::style()->name();
        reports::setReportDialogHook([this](QDialog& d) {
            if (auto* preview = qobject_cast<reports::ReportPreviewDialog*>(&d))
                documents.push_back(preview->document());
            return int(QDialog::Accepted);
        });
    }
    void TearDown() override
    {
        reports::setReportDialogHook({});
        Form1Fixture::TearDown();
        QApplication::setStyle(QStyleFactory::create(style));
        qApp->setPalette(QApplication::style()->standardPalette());
    }
};

// Contrast as the sum of the lightness difference; readable text needs a wide one.
int contrast(const QColor& a, const QColor& b) { return std::abs(a.lightness() - b.lightness()); }

TEST_F(DarkWindow, WindowsTurnDarkAndTheReportStaysLight)
{
    const struct {
        const char* setting;
        ui::Theme theme;
    } settings[] = {{"dark", ui::Theme::Dark}, {" Dark ", ui::Theme::Dark}, {"LIGHT", ui::Theme::Light},
                    {"system", ui::Theme::System}, {"", ui::Theme::System}, {"purple", ui::Theme::System}};
    for (const auto& s : settings)
        EXPECT_EQ(ui::themeFromSetting(QString::fromLatin1(s.setting)), s.theme) << s.setting;

    ui::applyTheme(*qApp, ui::Theme::Dark);
    plugTester();
    startForm();
    form->show();
    const Form1Controls c = controlsOf(*form);
    ASSERT_TRUE(waitConnected());
    // On screen: a dark background, light readable text on the window and its buttons.
    const QPalette p = form->palette();
    EXPECT_LT(p.color(QPalette::Window).lightness(), 80);
    EXPECT_GT(contrast(p.color(QPalette::WindowText), p.color(QPalette::Window)), 150);
    EXPECT_GT(contrast(c.btnReaddata->palette().color(QPalette::ButtonText),
                       c.btnReaddata->palette().color(QPalette::Button)), 150);
    const QImage shot = form->grab().toImage();
    EXPECT_LT(QColor(shot.pixel(770, 420)).lightness(), 80); // the window's own background

    // The report of a reading: its page and its PDF are white with dark text.
    form->setRadioGroup1ItemIndex(0);
    c.btnReaddata->click();
    ASSERT_TRUE(waitUntil([&] { return c.chart1->isVisible(); }));
    // The chart on screen follows the window: a dark panel with light writing.
    const QImage onScreen = c.chart1->grab().toImage();
    EXPECT_LT(QColor(onScreen.pixel(onScreen.width() / 2, 12)).lightness(), 80);
    EXPECT_GT(contrast(c.chart1->chart()->titleBrush().color(), c.chart1->chart()->backgroundBrush().color()), 150);
    // Its picture, for reports and files, is the light one, and the screen stays dark after it.
    const auto pictureImage = [](QPicture picture) {
        QImage image(picture.boundingRect().size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        picture.play(&painter);
        return image;
    };
    const QImage darkPicture = pictureImage(c.chart1->picture());
    EXPECT_LT(c.chart1->chart()->backgroundBrush().color().lightness(), 80);
    c.btnReport->click();
    ASSERT_EQ(documents.size(), 1u);
    // The same report as a picture of its PDF, under the dark palette and under the light one.
    const auto raster = [this](const reports::ReportDocument& doc, const QString& name) {
        const QString pdf = dir.filePath(name + QStringLiteral(".pdf"));
        EXPECT_FALSE(reports::ReportSystem::savePdf(doc, pdf));
        QProcess p;
        p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"),
                                              QStringLiteral("-singlefile"), pdf, dir.filePath(name)});
        EXPECT_TRUE(p.waitForFinished(30000));
        return QImage(dir.filePath(name + QStringLiteral(".png"))).convertToFormat(QImage::Format_RGB32);
    };
    const QImage darkPage = raster(documents[0], QStringLiteral("dark"));
    qApp->setPalette(QApplication::style()->standardPalette());
    const QImage lightPage = raster(documents[0], QStringLiteral("light"));
    ASSERT_FALSE(darkPage.isNull());
    EXPECT_EQ(darkPage, lightPage);
    // The chart's picture under the light palette is the one drawn under the dark one.
    QCoreApplication::processEvents();
    const QImage lightScreen = c.chart1->grab().toImage();
    EXPECT_GT(QColor(lightScreen.pixel(lightScreen.width() / 2, 12)).lightness(), 200);
    EXPECT_EQ(pictureImage(c.chart1->picture()), darkPicture);
    // White paper: the corners and the middle of the margin.
    for (const QPoint pt : {QPoint(1, 1), QPoint(darkPage.width() - 2, darkPage.height() - 2), QPoint(2, darkPage.height() / 2)})
        EXPECT_EQ(QColor(darkPage.pixel(pt)), QColor(Qt::white)) << pt.x() << "," << pt.y();
}

} // namespace
