/*
 * Turns a ReportDocument into painter calls. renderPage reads the device's DPI into a Page, which
 * converts template inches into device pixels, then walks the layout's elements in order. Each
 * element is paired with the content at the same index, or with empty content when the content
 * list is shorter. Text kinds go through drawText using fonts from reportFont, which picks an
 * installed family through reportFontFamily. Data-bound pictures are scaled by drawPicture into
 * the box given by pictureRect.
 */
#include "ReportRenderer.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

namespace vexa::reports {

// Pairs elements and content by index and returns the first name match. It stops at the shorter of
// the two lists, so a matching element with no content gives null.
const ElementContent* ReportDocument::contentOf(const QString& elementName) const {
    for (size_t i = 0; i < layout.elements.size() && i < content.size(); ++i)
        if (layout.elements[i].name == elementName)
            return &content[i];
    return nullptr;
}

QString reportFontFamily(const QString& requested) {
    // The font list is read once on the first call; fonts installed later are not seen.
    static const QStringList families = QFontDatabase::families();
    if (families.contains(requested, Qt::CaseInsensitive))
        return requested;
    // Metric-compatible stand-ins for the usual Windows faces.
    static const QHash<QString, QString> standIns = {
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
    };
    // The lookup is lowercased, so "Arial" and "ARIAL" both map; a replacement face is used only
    // when it is installed.
    const QString standIn = standIns.value(requested.toLower());
    if (!standIn.isEmpty() && families.contains(standIn, Qt::CaseInsensitive))
        return standIn;
    // Warns once per process, naming only the first family that could not be resolved.
    static bool warned = false;
    if (!warned) {
        warned = true;
        qWarning("report font %s is not installed (nor a stand-in): texts may not fit their places",
                 qPrintable(requested));
    }
    return requested;
}

QFont reportFont(const ElementFont& font) {
    QFont f(reportFontFamily(font.family));
    f.setPointSizeF(font.pointSize);
    f.setBold(font.bold);
    // Unhinted outlines: the same widths on screen, paper and PDF.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferOutline);
    f.setKerning(false);
    return f;
}

QSizeF pictureSize(const QPicture& picture) {
    const QRect r = picture.boundingRect();
    // An empty picture gives 1 x 1, so the divisions in pictureRect and drawPicture never divide
    // by zero.
    return {std::max(1.0, double(r.width())), std::max(1.0, double(r.height()))};
}

QRectF pictureRect(const TemplateElement& element, QSizeF size) {
    // For example, a box 2 in wide and a picture of 400 x 100 units give a height of 0.5 in.
    return {element.left, element.top, element.width, element.width * size.height() / size.width()};
}

int reportResolution() {
    return QPicture().logicalDpiX();
}

namespace {

struct Page {
    double dpiX, dpiY;
    QPointF at(double x, double y) const { return {x * dpiX, y * dpiY}; }
    QRectF rect(const QRectF& inches) const {
        return {at(inches.left(), inches.top()), at(inches.right(), inches.bottom())};
    }
    // Line widths are given in 1/96 inch: 2 at 1200 dpi gives a pen 25 device pixels wide.
    QPen pen(double px96) const {
        return QPen(QBrush(Qt::black), px96 / 96.0 * dpiX, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    }
};

void drawText(QPainter& p, const Page& page, const TemplateElement& e, const QString& text, bool multiLine) {
    if (text.isEmpty())
        return;
    const QFont font = reportFont(e.font);
    p.setFont(font);
    p.setPen(Qt::black);
    const QFontMetricsF metrics(font, p.device());
    // A memo with a height uses that height; every other text gets one line's height in inches.
    // TextDontClip lets text run past the box.
    const double heightInches = multiLine && e.height ? *e.height : metrics.height() / page.dpiY;
    const QRectF box = page.rect({e.left, e.top, e.width, heightInches});
    int flags = int(e.alignment) | Qt::AlignTop | Qt::TextDontClip;
    flags |= multiLine ? Qt::TextWordWrap : Qt::TextSingleLine;
    p.drawText(box, flags, text);
}

void drawPicture(QPainter& p, const Page& page, const TemplateElement& e, const QPicture& picture) {
    const QRect bounds = picture.boundingRect();
    if (picture.isNull() || bounds.isEmpty())
        return; // nothing to show; the page prints normally
    const QSizeF size = pictureSize(picture);
    const QRectF target = page.rect(pictureRect(e, size));
    p.save();
    // Moves the picture's bounding corner onto the target's corner and scales picture units to
    // device pixels: 400 units drawn 2 in wide at 600 dpi is 1200 pixels, a scale of 3.
    p.translate(target.topLeft());
    p.scale(target.width() / size.width(), target.height() / size.height());
    p.translate(-bounds.topLeft());
    p.drawPicture(0, 0, picture);
    p.restore();
}

} // namespace

void renderPage(QPainter& p, const ReportDocument& document) {
    // Save and restore leave the caller's painter state unchanged after drawing.
    const Page page{double(p.device()->logicalDpiX()), double(p.device()->logicalDpiY())};
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const auto& elements = document.layout.elements;
    for (size_t i = 0; i < elements.size(); ++i) {
        const TemplateElement& e = elements[i];
        const ElementContent content = i < document.content.size() ? document.content[i] : ElementContent();
        switch (e.kind) {
        case ElementKind::Rectangle:
            p.setPen(page.pen(e.lineWidth));
            p.setBrush(e.fill);
            // A rectangle or vertical line without a height is drawn with height 0.
            p.drawRect(page.rect({e.left, e.top, e.width, e.height.value_or(0)}));
            break;
        case ElementKind::HLine:
            p.setPen(page.pen(e.lineWidth));
            p.drawLine(page.at(e.left, e.top), page.at(e.left + e.width, e.top));
            break;
        case ElementKind::VLine:
            p.setPen(page.pen(e.lineWidth));
            p.drawLine(page.at(e.left, e.top), page.at(e.left, e.top + e.height.value_or(0)));
            break;
        case ElementKind::Bitmap:
            if (!e.picture.isNull())
                p.drawImage(page.rect(pictureRect(e, e.picture.size())), e.picture);
            break;
        case ElementKind::Text:
            // Content text, meaning the translated fixed text or a bound value, wins when it is
            // not empty; otherwise the layout's own text is drawn.
            drawText(p, page, e, content.text.isEmpty() ? e.text : content.text, false);
            break;
        case ElementKind::DataText:
            drawText(p, page, e, content.text, false);
            break;
        case ElementKind::Memo:
            drawText(p, page, e, content.text, true);
            break;
        case ElementKind::MetaFile:
            drawPicture(p, page, e, content.picture);
            break;
        }
    }
    p.restore();
}

} // namespace vexa::reports
