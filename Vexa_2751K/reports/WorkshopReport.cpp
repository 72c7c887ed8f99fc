/*
 * Builds the workshop report page in code rather than from a JSON layout. PageBuilder appends each
 * TemplateElement together with its ElementContent, so content[i] always belongs to
 * layout.elements[i]. workshopReportDocument stacks the header, title, vehicle fields, values
 * beside the chart, verdict and notes from top to bottom, carrying the running position y in
 * inches. saveWorkshopReportPdf hands that document to ReportSystem::savePdf. The other helpers
 * map the layout choice to and from its settings name and gather the workshop's details from the
 * settings.
 */
#include "WorkshopReport.h"

#include "ReportSystem.h"
#include "readings/Compression.h"
#include "settings/Settings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QLocale>
#include <QSaveFile>

namespace vexa::reports {

using namespace vexa::measurements;

QString reportLayoutName(ReportLayoutChoice layout)
{
    // Any choice other than Workshop is named "standard".
    return layout == ReportLayoutChoice::Workshop ? QStringLiteral("workshop") : QStringLiteral("standard");
}

std::optional<ReportLayoutChoice> reportLayoutNamed(QStringView name)
{
    // The match ignores case, so "Workshop" and "WORKSHOP" both resolve; any other text gives
    // nullopt, which reportLayoutOf turns into Standard.
    if (name.compare(QLatin1String("standard"), Qt::CaseInsensitive) == 0)
        return ReportLayoutChoice::Standard;
    if (name.compare(QLatin1String("workshop"), Qt::CaseInsensitive) == 0)
        return ReportLayoutChoice::Workshop;
    return std::nullopt;
}

ReportLayoutChoice reportLayoutOf(const vexa::settings::Settings& settings)
{
    return reportLayoutNamed(settings.reportLayout).value_or(ReportLayoutChoice::Standard);
}

WorkshopDetails workshopDetails(const vexa::settings::Settings& settings)
{
    return {settings.workshopName, settings.workshopAddress, settings.workshopPhone, settings.workshopLogo,
            settings.technician};
}

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("WorkshopReport", text);
}

// The page in inches: A4 with half-inch margins.
constexpr double kLeft = 0.55;
// 8.27 inches is the A4 width, so kRight is 7.72 and kWidth is 7.17 inches.
constexpr double kRight = 8.27 - 0.55;
constexpr double kWidth = kRight - kLeft;
constexpr double kLine = 0.2; // one line of 10-point text with its leading

// The logo at most this large on the page; drawn from this many pixels so it stays sharp on paper.
constexpr double kLogoMaxWidth = 1.8;
constexpr double kLogoMaxHeight = 0.95;
// 720 pixels across the 1.8-inch maximum width gives 400 pixels per inch.
constexpr int kLogoPixels = 720;

QImage loadLogo(const QString& file)
{
    if (file.isEmpty())
        return {};
    QImageReader reader(file);
    // An SVG has no size of its own worth keeping: draw it at the resolution the page needs.
    if (reader.format() == "svg" || reader.format() == "svgz") {
        // An SVG without a valid size is taken as 720 by 720. A 200 by 100 one is scaled to 720 by
        // 360, since aspect is kept.
        const QSize natural = reader.size().isValid() ? reader.size() : QSize(kLogoPixels, kLogoPixels);
        reader.setScaledSize(natural.scaled(kLogoPixels, kLogoPixels, Qt::KeepAspectRatio));
    }
    QImage image = reader.read();
    // On failure a warning is logged and the null image is returned, so the caller leaves the logo
    // out.
    if (image.isNull())
        qWarning("workshop logo %s cannot be read: %s", qPrintable(file), qPrintable(reader.errorString()));
    return image;
}

class PageBuilder {
  public:
    ReportDocument document;

    PageBuilder()
    {
        document.layout.name = QStringLiteral("WorkshopReport");
        document.layout.report = QStringLiteral("Report1");
        document.layout.page = QStringLiteral("Page1");
    }

    void text(double left, double top, double width, const QString& text, double points = 10, bool bold = false,
              Qt::Alignment alignment = Qt::AlignLeft)
    {
        // Plain text uses the DataText kind; its words go into the matching content entry, not
        // into e.text.
        TemplateElement e = element(ElementKind::DataText, left, top, width);
        e.font.pointSize = points;
        e.font.bold = bold;
        e.alignment = alignment;
        add(std::move(e), text);
    }
    void memo(double left, double top, double width, double height, const QString& text, double points = 10)
    {
        TemplateElement e = element(ElementKind::Memo, left, top, width);
        e.height = height;
        e.font.pointSize = points;
        add(std::move(e), text);
    }
    void line(double top, double width = 1)
    {
        TemplateElement e = element(ElementKind::HLine, kLeft, top, kWidth);
        e.lineWidth = width;
        add(std::move(e), {});
    }
    void image(double left, double top, double width, QImage picture)
    {
        TemplateElement e = element(ElementKind::Bitmap, left, top, width);
        // The generic ElementN name is replaced, as the chart's is below.
        e.name = QStringLiteral("Logo");
        e.picture = std::move(picture);
        add(std::move(e), {});
    }
    void chart(double left, double top, double width, const QPicture& picture)
    {
        TemplateElement e = element(ElementKind::MetaFile, left, top, width);
        e.name = QStringLiteral("Chart");
        ElementContent content;
        content.picture = picture;
        // The chart pushes its own content because it carries a picture and no text; both vectors
        // still grow together.
        document.layout.elements.push_back(std::move(e));
        document.content.push_back(std::move(content));
    }

  private:
    TemplateElement element(ElementKind kind, double left, double top, double width)
    {
        TemplateElement e;
        // Numbered before the push, so the first element is Element1.
        e.name = QStringLiteral("Element%1").arg(document.layout.elements.size() + 1);
        e.kind = kind;
        e.left = left;
        e.top = top;
        e.width = width;
        return e;
    }
    void add(TemplateElement e, const QString& text)
    {
        document.layout.elements.push_back(std::move(e));
        // Adding the content in the same step keeps the two vectors of equal length.
        document.content.push_back({text, QPicture()});
    }
};

QString decimal(double value)
{
    return formatDecimal1(value, 0);
}

// Label and value on one line, the labels of a column aligned.
void field(PageBuilder& page, double left, double top, double labelWidth, double width, const QString& label,
           const QString& value)
{
    page.text(left, top, labelWidth, label, 9, true);
    // An empty value prints as "-", so a blank field still shows that it was left empty.
    page.text(left + labelWidth, top, width - labelWidth, value.isEmpty() ? QStringLiteral("-") : value, 10);
}

QString mileageText(const std::optional<qint64>& km)
{
    if (!km)
        return {};
    // The German locale groups thousands with a point, so 123456 prints as "123.456 km".
    QLocale grouped(QLocale::German); // a point between thousands, as the tester's figures have
    return tr("%1 km").arg(grouped.toString(*km));
}

QString levelWord(Level level)
{
    // A word and a sign, so the verdict never depends on colour alone (a page may print grey).
    switch (level) {
    case Level::Good:
        return QStringLiteral("✔ ") + levelText(level);
    case Level::Check:
        return QStringLiteral("⚠ ") + levelText(level);
    case Level::Fault:
        return QStringLiteral("✖ ") + levelText(level);
    case Level::None:
        break;
    }
    // Level::None and any value outside the cases get the plain text without a sign.
    return levelText(level);
}

// Returns where the next section may start.
double valuesSection(PageBuilder& page, const WorkshopReportDescription& d, double top, double width)
{
    page.text(kLeft, top, width, tr("Values"), 11, true);
    double y = top + kLine * 1.3;
    if (d.compression) {
        // Three columns within the 2.6-inch width: cylinder from 0, bar right-aligned in 0.9 to
        // 1.7, percent right-aligned in 1.7 to 2.6.
        page.text(kLeft, y, 1.0, tr("Cylinder"), 9, true);
        page.text(kLeft + 0.9, y, 0.8, tr("bar"), 9, true, Qt::AlignRight);
        page.text(kLeft + 1.7, y, 0.9, tr("% of highest"), 9, true, Qt::AlignRight);
        y += kLine;
        for (const CylinderMeasure& c : d.compression->cylinders) {
            page.text(kLeft, y, 0.9, QString::number(c.cylinder), 10);
            if (c.measured) {
                page.text(kLeft + 0.9, y, 0.8, decimal(c.bar), 10, false, Qt::AlignRight);
                page.text(kLeft + 1.7, y, 0.9, tr("%1 %").arg(qRound(c.percentOfHighest)), 10, false, Qt::AlignRight);
            } else {
                // An unmeasured cylinder spans both value columns (0.9 plus 1.7 reaches 2.6) with
                // one note.
                page.text(kLeft + 0.9, y, 1.7, tr("not measured"), 9, false, Qt::AlignRight);
            }
            y += kLine;
        }
        // The spread appears only when at least one cylinder was measured.
        if (d.compression->measuredCount > 0) {
            y += kLine * 0.3;
            page.text(kLeft, y, width, tr("Spread: %1 bar").arg(decimal(d.compression->spread)), 10);
            y += kLine;
        }
    } else if (d.curve) {
        const CurveMeasures& c = *d.curve;
        const QString unit = d.curveUnit;
        const struct {
            QString label;
            QString value;
        } rows[] = {
            {tr("Peak"), c.sampleCount ? tr("%1 %2 (sample %3)").arg(decimal(c.peak), unit).arg(c.peakIndex) : QString()},
            {tr("Lowest"), c.sampleCount ? tr("%1 %2").arg(decimal(c.lowest), unit) : QString()},
            {tr("Mean"), c.sampleCount ? tr("%1 %2").arg(decimal(c.mean), unit) : QString()},
            {tr("Samples"), QString::number(c.sampleCount)},
        };
        for (const auto& row : rows) {
            field(page, kLeft, y, 0.8, width, row.label, row.value);
            y += kLine;
        }
    }
    // With neither compression nor curve data only the heading is drawn, and this returns top plus
    // 0.26.
    return y;
}

} // namespace

ReportDocument workshopReportDocument(const WorkshopReportDescription& d)
{
    PageBuilder page;
    const WorkshopDetails& w = d.workshop;

    // Header: the logo on the left, the workshop's details beside it.
    double detailsLeft = kLeft;
    if (QImage logo = loadLogo(w.logoFile); !logo.isNull()) {
        // The height is capped at 0.95 inch and the width follows the aspect, capped at 1.8. A 400
        // by 200 logo would need 1.9 inches, so it gets 1.8. max(1, …) keeps a zero height from
        // dividing by zero.
        const double width = std::min(kLogoMaxWidth, kLogoMaxHeight * logo.width() / std::max(1, logo.height()));
        page.image(kLeft, 0.45, width, std::move(logo));
        detailsLeft = kLeft + width + 0.25;
    }
    const double detailsWidth = kRight - detailsLeft;
    double y = 0.45;
    if (!w.name.isEmpty()) {
        page.text(detailsLeft, y, detailsWidth, w.name, 15, true);
        y += 0.3;
    }
    const QStringList addressLines = w.address.split(u'\n', Qt::SkipEmptyParts);
    for (const QString& lineText : addressLines) {
        page.text(detailsLeft, y, detailsWidth, lineText.trimmed(), 10);
        y += 0.18;
    }
    if (!w.phone.isEmpty()) {
        page.text(detailsLeft, y, detailsWidth, tr("Phone: %1").arg(w.phone), 10);
        y += 0.18;
    }
    // The rule sits at least 1.5 inches down, so the title keeps its place unless the details run
    // longer.
    const double headerBottom = std::max(1.5, y + 0.1);
    page.line(headerBottom, 1.5);

    // The test's title.
    y = headerBottom + 0.15;
    page.text(kLeft, y, kWidth, d.title, 16, true, Qt::AlignHCenter);
    y += 0.45;

    // Vehicle and reading, in two columns.
    const double column = kWidth / 2;
    // An invalid time gives an empty text, which field prints as "-".
    const QString taken = d.takenAt.isValid()
                              ? QLocale::system().toString(d.takenAt.toLocalTime(), QStringLiteral("dd/MM/yyyy HH:mm"))
                              : QString();
    const std::pair<QString, QString> left[] = {
        {tr("Plate"), d.vehicle.plate},
        {tr("VIN"), d.vehicle.vin},
        {tr("Make and model"), d.vehicle.makeModel},
        {tr("Customer"), d.vehicle.customer},
    };
    const std::pair<QString, QString> right[] = {
        {tr("Mileage"), mileageText(d.vehicle.mileage)},
        {tr("Date and time"), taken},
        {tr("Technician"), w.technician},
    };
    // Both columns start at the same y. The left one has four rows, so it sets the advance below:
    // 4 × 0.2 + 0.1 = 0.9 inch.
    for (size_t i = 0; i < std::size(left); ++i)
        field(page, kLeft, y + i * kLine, 1.25, column - 0.1, left[i].first, left[i].second);
    for (size_t i = 0; i < std::size(right); ++i)
        field(page, kLeft + column, y + i * kLine, 1.15, column, right[i].first, right[i].second);
    y += std::size(left) * kLine + 0.1;
    page.line(y, 0.75);
    y += 0.15;

    // The values on the left, the chart on the right.
    constexpr double kValuesWidth = 2.6;
    const double valuesEnd = valuesSection(page, d, y, kValuesWidth);
    const double chartLeft = kLeft + kValuesWidth + 0.15;
    const double chartWidth = kRight - chartLeft;
    page.chart(chartLeft, y, chartWidth, d.chart);
    const QSizeF chartSize = pictureSize(d.chart);
    // The chart's height follows its aspect at chartWidth; a null chart takes no height, and y
    // resumes below whichever of values or chart ends lower.
    const double chartEnd = d.chart.isNull() ? y : y + chartWidth * chartSize.height() / chartSize.width();
    y = std::max(valuesEnd, chartEnd) + 0.2;

    // The verdict with its reasons.
    if (d.verdict) {
        page.line(y, 0.75);
        y += 0.12;
        page.text(kLeft, y, kWidth, tr("Verdict: %1").arg(levelWord(d.verdict->level)), 12, true);
        y += 0.3;
        QStringList lines;
        for (const Finding& f : d.verdict->findings)
            lines << QStringLiteral("• ") + findingText(f);
        for (const Hint& h : d.verdict->hints)
            lines << QStringLiteral("→ ") + hintText(h);
        // A Good verdict with no findings or hints still gets a sentence, so the memo is not
        // blank.
        if (lines.isEmpty() && d.verdict->level == Level::Good)
            lines << tr("Every rule applied was met.");
        // 0.36 inch per line, with room for at least one line even when there are none.
        const double height = std::max(1, int(lines.size())) * 0.36;
        page.memo(kLeft, y, kWidth, height, lines.join(u'\n'), 9);
        y += height + 0.1;
    }

    // The notes.
    page.line(y, 0.75);
    y += 0.12;
    page.text(kLeft, y, kWidth, tr("Notes"), 11, true);
    y += 0.28;
    // The notes box runs down to 11 inches from the top, but is never shorter than 0.6 inch;
    // starting at y = 10.7, it gets 0.6.
    page.memo(kLeft, y, kWidth, std::max(0.6, 11.0 - y), d.notes, 10);
    return std::move(page.document);
}

ReportError saveWorkshopReportPdf(const WorkshopReportDescription& description, const QString& fileName)
{
    // The page is rebuilt from the description on each call, and the PDF rules of savePdf apply.
    return ReportSystem::savePdf(workshopReportDocument(description), fileName);
}

} // namespace vexa::reports
