#pragma once

// Draws a generated report page onto any paint device whose origin is the paper's top-left
// corner (a full-page printer, a PDF writer, an image). Elements are drawn in list order.

#include "ReportTemplate.h"

#include <QFont>
#include <QPicture>
#include <QRectF>

#include <vector>

class QPainter;
class QPaintDevice;

namespace vexa::reports {

// What one element shows once its data has been fetched.
struct ElementContent {
    QString text;     // texts, data texts, memos
    QPicture picture; // data-bound pictures
};

// A generated page: the layout and, element for element, its content.
struct ReportDocument {
    ReportTemplate layout;
    std::vector<ElementContent> content; // same order as layout.elements

    const ElementContent* contentOf(const QString& elementName) const;
};

// "Arial" where installed, else a face with the same metrics, so positions and line breaks hold.
QString reportFontFamily(const QString& requested);
QFont reportFont(const ElementFont& font);

// A picture's own size in its units, never below 1 x 1 (an empty chart still gives a picture).
QSizeF pictureSize(const QPicture& picture);
// The rectangle, in inches, that a picture element really covers: the box's width, the height
// following from the picture's proportions.
QRectF pictureRect(const TemplateElement& element, QSizeF pictureSize);

// Dots per inch of every device a report is drawn on: that of recorded pictures, because a
// picture played on a device of another resolution scales its text but not its drawing.
int reportResolution();

void renderPage(QPainter& painter, const ReportDocument& document);

} // namespace vexa::reports
