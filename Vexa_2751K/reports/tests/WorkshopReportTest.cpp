// The workshop report written to PDF and read back with poppler: every detail and value on one A4
// page, the logo drawn; and the output dialog's choice of layout.
#include "ReportFixtures.h"

#include "reports/WorkshopReport.h"
#include "settings/Settings.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace vexa::reports;
using namespace vexa::reports::test;
using namespace vexa::measurements;

namespace {

// Colours no other part of the page uses: finding them in the rendered page shows the logo drawn.
const QColor kPngLogoColour(20, 160, 90);
const QColor kSvgLogoColour(30, 80, 200);

// Writes a 300 x 120 PNG in one solid colour. Tests 353 to 400 expect exactly this pixel size back
// from the embedded image.
QString pngLogo(const QString& folder)
{
    QImage image(300, 120, QImage::Format_RGB32);
    image.fill(kPngLogoColour);
    const QString file = folder + QStringLiteral("/logo.png");
    image.save(file);
    return file;
}

// Writes a one-rectangle SVG whose fill is kSvgLogoColour in #rrggbb form, so the rendered page
// can be searched for that colour.
QString svgLogo(const QString& folder)
{
    const QString file = folder + QStringLiteral("/logo.svg");
    QFile f(file);
    f.open(QIODevice::WriteOnly);
    f.write(QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='200' height='100' viewBox='0 0 200 100'>"
                           "<rect width='200' height='100' fill='%1'/></svg>")
                .arg(kSvgLogoColour.name())
                .toUtf8());
    return file;
}

// Fills every workshop and vehicle field that expectDetails looks for. The mileage 123456 must
// come out as "123.456 km", and the taken-at time in day/month/year hour:minute form. The chart
// comes from the shared fixture.
WorkshopReportDescription description(const QString& logo)
{
    WorkshopReportDescription d;
    d.workshop = {QStringLiteral("Talleres Rueda"), QStringLiteral("Calle Mayor 12\n28013 Madrid"),
                  QStringLiteral("+34 910 000 111"), logo, QStringLiteral("Ana Pérez")};
    d.vehicle = {QStringLiteral("1234 BCD"), QStringLiteral("VSSZZZ6JZ9R000001"), QStringLiteral("Seat Ibiza 1.4"),
                 QStringLiteral("José García"), 123456};
    d.takenAt = QDateTime(QDate(2026, 3, 14), QTime(9, 41), Qt::LocalTime);
    d.notes = QStringLiteral("Misfire reported at idle.");
    d.chart = chartFixture();
    return d;
}

// The page's text with its layout kept: a row's cells stay on one line.
QString pageText(const QString& file)
{
    // With "-" as the output file, pdftotext writes to standard output, which becomes the returned
    // text. "-layout" keeps the cells of a table row on one line, which the row regexes below
    // depend on.
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
}

// Pixels of COLOUR in the page's top left (where the logo belongs), rendered at 50 dpi.
int logoPixels(const QString& file, const QColor& colour, const QString& folder)
{
    // With -singlefile, pdftoppm writes base plus ".png" with no page-number suffix, so the next
    // line can load that exact name.
    const QString base = folder + QStringLiteral("/page");
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"), QStringLiteral("-singlefile"), file, base});
    const QImage page(base + QStringLiteral(".png"));
    int count = 0;
    // Only the top eighth and left third of the page are scanned. At 50 dpi an A4 page is about
    // 413 x 585 pixels, so this is roughly 137 x 73 pixels. A pixel counts when every channel is
    // within 11 of the target, which tolerates antialiased edges. Callers require more than 200
    // such pixels.
    for (int y = 0; y < page.height() / 8; ++y)
        for (int x = 0; x < page.width() / 3; ++x) {
            const QColor c = page.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) < 12 && std::abs(c.green() - colour.green()) < 12 &&
                std::abs(c.blue() - colour.blue()) < 12)
                ++count;
        }
    return count;
}

void expectOnePageA4(const QString& file)
{
    // Page size is checked to within 0.2 mm of A4 (210 x 297) to allow for point-to-millimetre
    // rounding.
    const PdfInfo info = pdfInfo(file);
    EXPECT_EQ(info.pages, 1);
    EXPECT_NEAR(info.pageSizeMm.width(), 210.0, 0.2);
    EXPECT_NEAR(info.pageSizeMm.height(), 297.0, 0.2);
}

void expectDetails(const QString& text)
{
    for (const char* expected :
         {"Talleres Rueda", "Calle Mayor 12", "28013 Madrid", "Phone: +34 910 000 111", "Plate", "1234 BCD", "VIN",
          "VSSZZZ6JZ9R000001", "Seat Ibiza 1.4", "José García", "123.456 km", "14/03/2026 09:41", "Ana Pérez",
          "Misfire reported at idle."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << "missing: " << expected << "\n" << text.toStdString();
}

class WorkshopReportPdf : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    // A save error is an EXPECT, not an ASSERT, so the test goes on. The later checks on the file
    // then show what is missing. The path is returned either way.
    QString save(const WorkshopReportDescription& d)
    {
        const QString file = dir.filePath(QStringLiteral("workshop.pdf"));
        const ReportError error = saveWorkshopReportPdf(d, file);
        EXPECT_FALSE(error) << error.message.toStdString();
        return file;
    }
};

TEST_F(WorkshopReportPdf, CompressionWithVerdictCarriesEveryDetailAndValue)
{
    WorkshopReportDescription d = description(pngLogo(dir.path()));
    d.title = QStringLiteral("COMPRESSION TEST");
    // The highest value is 12,5. The shares round to the nearest percent: 12,3 gives 98.4 → 98,
    // 6,5 gives 52, 12,1 gives 96.8 → 97. The spread is 12,5 − 6,5 = 6,0. Zeros print as "not
    // measured".
    const std::array<double, 6> bar = {12.3, 12.5, 6.5, 12.1, 0, 0};
    d.compression = compressionMeasures(CompressionKind::Petrol, bar);
    d.verdict = evaluate(*d.compression, compressionRules(CompressionKind::Petrol, 75));
    // These asserts make sure the inputs really produce a fault with findings, so the verdict
    // checks below have something to find.
    ASSERT_EQ(d.verdict->level, Level::Fault);
    ASSERT_FALSE(d.verdict->findings.isEmpty());

    const QString file = save(d);
    expectOnePageA4(file);
    const QString text = pageText(file);
    expectDetails(text);
    EXPECT_TRUE(text.contains(QStringLiteral("COMPRESSION TEST")));
    // Each cylinder with its bar and its share of the highest (12,5 bar); 5 and 6 are empty.
    const struct {
        int cylinder;
        const char* bar;
        int percent;
    } rows[] = {{1, "12,3", 98}, {2, "12,5", 100}, {3, "6,5", 52}, {4, "12,1", 97}};
    // Each row must read: cylinder, whitespace, bar with a decimal comma, whitespace, percent and
    // " %". \b stops "1" from matching inside "11".
    for (const auto& r : rows)
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\b%1\\s+%2\\s+%3 %")
                                                         .arg(r.cylinder)
                                                         .arg(QLatin1String(r.bar))
                                                         .arg(r.percent))))
            << "cylinder " << r.cylinder << "\n" << text.toStdString();
    for (int n : {5, 6})
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\b%1\\s+not measured").arg(n)))) << n;
    EXPECT_TRUE(text.contains(QStringLiteral("Spread: 6,0 bar")));
    // The verdict in words, and each finding's rule as the findings give it.
    EXPECT_TRUE(text.contains(QStringLiteral("Verdict: ✖ fault")) || text.contains(QStringLiteral("Verdict: fault")))
        << text.toStdString();
    // simplified() merges line breaks and runs of spaces, so a rule wrapped over two lines still
    // matches. Hints compare only their first 30 simplified characters.
    const QString flat = text.simplified();
    for (const Finding& f : d.verdict->findings)
        EXPECT_TRUE(flat.contains(findingRule(f))) << findingRule(f).toStdString();
    for (const Hint& h : d.verdict->hints)
        EXPECT_TRUE(flat.contains(hintText(h).simplified().left(30))) << hintText(h).toStdString();

    // The logo: one picture besides none other, drawn at the top left in its own colour.
    const auto images = pdfImages(file);
    // The logo is the only raster image, at its own pixel size, so the chart adds no embedded
    // picture.
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].width, 300);
    EXPECT_EQ(images[0].height, 120);
    EXPECT_GT(logoPixels(file, kPngLogoColour, dir.path()), 200);
    // The chart's marks are on the page.
    EXPECT_TRUE(text.contains(QStringLiteral("TOPMARK")));
    EXPECT_TRUE(text.contains(QStringLiteral("BOTTOMMARK")));
}

TEST_F(WorkshopReportPdf, CurveCarriesItsMeasuresAndAnSvgLogo)
{
    WorkshopReportDescription d = description(svgLogo(dir.path()));
    d.title = QStringLiteral("HIGH PRESSURE COMMON RAIL");
    // A plateau with one spike: peak 1.900 at sample 3, lowest 0, mean 800.
    const QList<double> samples = {0, 900, 1000, 1900, 1000, 1000, 0, 600, 800, 800};
    d.curve = curveMeasures(samples);
    d.curveUnit = QStringLiteral("bar");

    const QString file = save(d);
    expectOnePageA4(file);
    const QString text = pageText(file);
    expectDetails(text);
    EXPECT_TRUE(text.contains(QStringLiteral("HIGH PRESSURE COMMON RAIL")));
    for (const char* expected : {"Peak\\s+1\\.900,0 bar \\(sample 3\\)", "Lowest\\s+0,0 bar", "Mean\\s+800,0 bar",
                                 "Samples\\s+10\\b"})
        EXPECT_TRUE(text.contains(QRegularExpression(QLatin1String(expected)))) << expected << "\n" << text.toStdString();
    // No verdict was made: no verdict section.
    EXPECT_FALSE(text.contains(QStringLiteral("Verdict")));
    EXPECT_GT(logoPixels(file, kSvgLogoColour, dir.path()), 200);
}

TEST_F(WorkshopReportPdf, WithoutLogoOrDetailsThePageStillHoldsTheReading)
{
    WorkshopReportDescription d;
    d.title = QStringLiteral("COMPRESSION TEST");
    // The logo file is never created. The save must still succeed, with no image and no details.
    d.workshop.logoFile = dir.filePath(QStringLiteral("gone.png")); // moved away since it was chosen
    // Six equal values make each cylinder 100 % of the highest. Row 6 stands for them all.
    const std::array<double, 6> bar = {11, 11, 11, 11, 11, 11};
    d.compression = compressionMeasures(CompressionKind::Diesel, bar);
    const QString file = save(d);
    expectOnePageA4(file);
    EXPECT_TRUE(pdfImages(file).empty());
    const QString text = pageText(file);
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\b6\\s+11,0\\s+100 %"))));
}

TEST(WorkshopReportChoice, OutputDialogOffersItAndTheChoiceIsHandedBack)
{
    Engine engine;
    std::optional<ReportLayoutChoice> chosen;
    int pages = 0;
    // The factory counts its calls. It runs only when the workshop layout is produced: once for
    // the preview and once for generateChosen in the workshop case, never in the standard case.
    // That gives the 2 expected at the end.
    engine.system.offerWorkshopLayout(
        [&] {
            ++pages;
            WorkshopReportDescription d;
            d.title = QStringLiteral("COMPRESSION TEST");
            return workshopReportDocument(d);
        },
        [&](ReportLayoutChoice layout) { chosen = layout; });
    ASSERT_FALSE(engine.compression->Open());

    struct Case {
        ReportLayoutChoice pick;
        QString previewed;
    };
    for (const Case& c : {Case{ReportLayoutChoice::Workshop, QStringLiteral("WorkshopReport")},
                          Case{ReportLayoutChoice::Standard, QStringLiteral("ProjectCompression")}}) {
        QString previewed;
        chosen.reset();
        // Picks the case's layout in the combo by its item data. A dialog without the combo fails
        // the expectation and is rejected rather than dereferenced.
        setReportDialogHook([&](QDialog& dialog) {
            if (auto* options = qobject_cast<OutputOptionsDialog*>(&dialog)) {
                EXPECT_TRUE(options->layoutChoice);
                if (!options->layoutChoice)
                    return int(QDialog::Rejected);
                options->layoutChoice->setCurrentIndex(options->layoutChoice->findData(int(c.pick)));
                return int(QDialog::Accepted);
            }
            if (auto* preview = qobject_cast<ReportPreviewDialog*>(&dialog))
                previewed = preview->document().layout.name;
            return int(QDialog::Accepted);
        });
        EXPECT_EQ(engine.system.execute(*engine.compression, nullptr), ReportSystem::Outcome::Previewed);
        EXPECT_EQ(previewed, c.previewed);
        EXPECT_EQ(chosen, std::optional(c.pick));
        // The next report proposes what was chosen, and a PDF made without the dialog follows it.
        EXPECT_EQ(engine.system.settings.defaults.layout, c.pick);
        EXPECT_EQ(engine.system.generateChosen(*engine.compression)->layout.name, c.previewed);
    }
    EXPECT_EQ(pages, 2);
    setReportDialogHook({});
    engine.compression->Close();
}

TEST(WorkshopReportChoice, SettingsNameTheLayout)
{
    vexa::settings::Settings s;
    // Default settings give Standard, and "workshop" selects Workshop. Name and named must
    // round-trip, and an unknown name yields no layout.
    EXPECT_EQ(reportLayoutOf(s), ReportLayoutChoice::Standard);
    s.reportLayout = QStringLiteral("workshop");
    EXPECT_EQ(reportLayoutOf(s), ReportLayoutChoice::Workshop);
    for (auto layout : {ReportLayoutChoice::Standard, ReportLayoutChoice::Workshop})
        EXPECT_EQ(reportLayoutNamed(reportLayoutName(layout)), layout);
    EXPECT_FALSE(reportLayoutNamed(u"fancy"));
}

} // namespace
