/*
 * Builds and fills a side panel that shows one reading's measures and its verdict. The constructor
 * lays out a header row of icon and verdict word, an optional note line, a rich-text table of
 * measures and a list of findings. showCompression or showCurve writes the table and then hands
 * the verdict to showVerdict, which redraws the header, refills the list and sets the panel's
 * tooltip. levelColour and levelIcon are static, so other windows can draw the same marks without
 * a panel. The last verdict's level is kept for level(), and listedLines reads back what the list
 * holds.
 */
#include "DiagnosisPanel.h"

#include "charts/ChartPicture.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>

using namespace vexa::measurements;

namespace {

// Formats a number with a fixed count of decimals in the charts' locale, so the panel writes
// decimals the same way the charts do.
QString number(double value, int decimals) {
    return chartLocale().toString(value, 'f', decimals);
}

// Builds one three-cell table row: the name, then the value and an optional extra, each
// right-aligned after a non-breaking space. Each part is HTML-escaped, so a name containing "<" or
// "&" shows as written instead of being read as markup.
QString row(const QString& name, const QString& value, const QString& extra = {}) {
    return QStringLiteral("<tr><td>%1</td><td align=right>&nbsp;%2</td><td align=right>&nbsp;%3</td></tr>")
        .arg(name.toHtmlEscaped(), value.toHtmlEscaped(), extra.toHtmlEscaped());
}

} // namespace

DiagnosisPanel::DiagnosisPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("DiagnosisPanel"));
    setFrameShape(QFrame::StyledPanel);
    lblVerdictIcon = new QLabel(this);
    lblVerdictIcon->setObjectName(QStringLiteral("lblVerdictIcon"));
    lblVerdictIcon->setFixedSize(18, 18);
    lblVerdict = new QLabel(this);
    lblVerdict->setObjectName(QStringLiteral("lblVerdict"));
    QFont bold = lblVerdict->font();
    bold.setBold(true);
    bold.setPixelSize(13);
    lblVerdict->setFont(bold);
    lblNote = new QLabel(this);
    lblNote->setObjectName(QStringLiteral("lblNote"));
    lblNote->setWordWrap(true);
    // Stays hidden until setNote is given a non-empty text.
    lblNote->hide();
    lblMeasures = new QLabel(this);
    lblMeasures->setObjectName(QStringLiteral("lblMeasures"));
    lblMeasures->setTextFormat(Qt::RichText);
    lblMeasures->setSizePolicy(QSizePolicy::Preferred,
                               QSizePolicy::Fixed); // every row, the list takes the rest
    lstFindings = new QListWidget(this);
    lstFindings->setObjectName(QStringLiteral("lstFindings"));
    lstFindings->setWordWrap(true);
    lstFindings->setTextElideMode(Qt::ElideNone);
    // With Adjust the list lays its items out again on every resize, so wrapped findings rewrap to
    // the panel's width.
    lstFindings->setResizeMode(QListView::Adjust);
    lstFindings->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    lstFindings->setSelectionMode(QAbstractItemView::NoSelection);
    lstFindings->setFocusPolicy(Qt::NoFocus);
    lstFindings->setSpacing(2);
    lstFindings->setAlternatingRowColors(true);

    auto* head = new QHBoxLayout;
    head->setSpacing(6);
    head->addWidget(lblVerdictIcon);
    head->addWidget(lblVerdict, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);
    layout->addLayout(head);
    layout->addWidget(lblNote);
    layout->addWidget(lblMeasures);
    layout->addWidget(lstFindings, 1);
}

// Returns a fixed colour for each of the three judged levels; None falls through to the grey at
// the end.
QColor DiagnosisPanel::levelColour(Level level) {
    switch (level) {
    case Level::Good:
        return QColor(0x1b, 0x7a, 0x2e);
    case Level::Check:
        return QColor(0xb0, 0x60, 0x00);
    case Level::Fault:
        return QColor(0xc0, 0x10, 0x10);
    case Level::None:
        break;
    }
    return QColor(0x60, 0x60, 0x60);
}

QPixmap DiagnosisPanel::levelIcon(Level level, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colour = levelColour(level);
    const double s = size;
    // The white mark drawn over the shape is an eighth of the icon's size thick, and never thinner
    // than 1.5 pixels: at 18 pixels it is 2.25.
    QPen mark(Qt::white, std::max(1.5, s / 8), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // Each level its own shape as well as its own colour.
    switch (level) {
    case Level::Good:
        // The half-pixel inset keeps the antialiased edge inside the pixmap.
        p.drawEllipse(QRectF(0.5, 0.5, s - 1, s - 1));
        p.setPen(mark);
        p.drawPolyline(
            QPolygonF{QPointF(s * 0.27, s * 0.52), QPointF(s * 0.43, s * 0.68), QPointF(s * 0.73, s * 0.33)});
        break;
    case Level::Check: {
        QPainterPath triangle;
        triangle.moveTo(s / 2, 0.5);
        triangle.lineTo(s - 0.5, s - 1);
        triangle.lineTo(0.5, s - 1);
        triangle.closeSubpath();
        p.drawPath(triangle);
        p.setPen(mark);
        p.drawLine(QPointF(s / 2, s * 0.35), QPointF(s / 2, s * 0.62));
        p.drawPoint(QPointF(s / 2, s * 0.8));
        break;
    }
    case Level::Fault: {
        // An octagon, as a stop sign.
        QPolygonF octagon;
        for (int i = 0; i < 8; ++i) {
            // The vertices start at 22.5 degrees and step by 45, so the octagon has flat edges at
            // the top, bottom and sides rather than corners there.
            const double a = (22.5 + 45 * i) * std::numbers::pi / 180;
            octagon << QPointF(s / 2 + (s / 2 - 0.5) * std::cos(a), s / 2 + (s / 2 - 0.5) * std::sin(a));
        }
        p.drawPolygon(octagon);
        p.setPen(mark);
        p.drawLine(QPointF(s * 0.33, s * 0.33), QPointF(s * 0.67, s * 0.67));
        p.drawLine(QPointF(s * 0.67, s * 0.33), QPointF(s * 0.33, s * 0.67));
        break;
    }
    case Level::None:
        p.drawEllipse(QRectF(0.5, 0.5, s - 1, s - 1));
        p.setPen(mark);
        p.drawLine(QPointF(s * 0.3, s / 2), QPointF(s * 0.7, s / 2));
        break;
    }
    return pixmap;
}

// Both show methods call this after they have written the measures table. NORULE is the italic
// line listed when the verdict's level is None; hints are listed even in that case.
void DiagnosisPanel::showVerdict(const Verdict& verdict, const QString& noRule) {
    m_level = verdict.level;
    // The icon is drawn at the label's fixed width, which the constructor sets to 18 pixels.
    lblVerdictIcon->setPixmap(levelIcon(verdict.level, lblVerdictIcon->width()));
    // The icon is only a picture: a screen reader hears the verdict it stands for.
    lblVerdictIcon->setAccessibleName(tr("Verdict: %1").arg(levelText(verdict.level)));
    QString word = levelText(verdict.level);
    // Only the first letter is raised, so "good" shows as "Good"; an empty level text stays empty.
    if (!word.isEmpty())
        word[0] = word[0].toUpper();
    lblVerdict->setText(word);
    QPalette palette = lblVerdict->palette();
    palette.setColor(QPalette::WindowText, levelColour(verdict.level));
    lblVerdict->setPalette(palette);

    lstFindings->clear();
    // The tooltip text starts with the verdict line, which the list itself does not hold; add
    // appends every listed line after it.
    QStringList all{tr("Verdict: %1").arg(levelText(verdict.level))};
    const auto add = [&](const QString& text, bool italic) {
        auto* item = new QListWidgetItem(text, lstFindings);
        item->setToolTip(text);
        if (italic) {
            QFont f = item->font();
            f.setItalic(true);
            item->setFont(f);
        }
        all << text;
    };
    for (const Finding& f : verdict.findings)
        add(findingText(f), false);
    for (const Hint& h : verdict.hints)
        add(tr("Hint: %1").arg(hintText(h)), true);
    if (verdict.level == Level::None)
        add(noRule, true);
    else if (verdict.findings.isEmpty())
        add(tr("Every rule met (%n rule(s) applied).", nullptr, int(verdict.rules.size())), false);
    setToolTip(all.join(QLatin1Char('\n')));
}

void DiagnosisPanel::showCompression(const CompressionMeasures& m, const Verdict& verdict,
                                     bool withCylinders) {
    QString html = QStringLiteral("<table cellspacing=0 cellpadding=0>");
    if (withCylinders) {
        // An unmeasured cylinder keeps its row, with no percent cell, so the table shows every
        // cylinder in order.
        for (const CylinderMeasure& c : m.cylinders) {
            const QString name = tr("Cyl # %1").arg(c.cylinder);
            html += c.measured ? row(name, tr("%1 bar").arg(number(c.bar, 1)),
                                     tr("%1 %").arg(number(c.percentOfHighest, 0)))
                               : row(name, tr("not measured"));
        }
    }
    // The spread row is left out when no cylinder was measured.
    if (m.measuredCount > 0)
        html += row(tr("Spread"), tr("%1 bar").arg(number(m.spread, 1)));
    lblMeasures->setText(html + QStringLiteral("</table>"));
    showVerdict(verdict, tr("No cylinder was measured."));
}

void DiagnosisPanel::showCurve(const CurveMeasures& m, const Verdict& verdict, const QString& unit,
                               int decimals) {
    const auto value = [&](double v) { return number(v, decimals) + QLatin1Char(' ') + unit; };
    QString html = QStringLiteral("<table cellspacing=0 cellpadding=0>");
    if (m.sampleCount > 0) {
        // Indexes are zero-based in the measures and shown counted from 1: a peak at index 0 is
        // written "#1".
        html += row(tr("Peak"), value(m.peak), tr("#%1").arg(m.peakIndex + 1));
        html += row(tr("Lowest"), value(m.lowest), tr("#%1").arg(m.lowestIndex + 1));
        html += row(tr("Mean"), value(m.mean));
        html += row(tr("Stable level"), value(m.stableLevel));
        html += row(tr("Stable for"), tr("%n sample(s)", nullptr, int(m.stableLength)));
    }
    // The sample count is always shown, so an empty curve still reads "0" while the other rows are
    // left out.
    html += row(tr("Samples"), QString::number(m.sampleCount));
    lblMeasures->setText(html + QStringLiteral("</table>"));
    showVerdict(verdict, tr("No rule applies: a curve is judged by the limits or the reference curve of the "
                            "vehicle's engine code (see the history)."));
}

void DiagnosisPanel::setNote(const QString& text) {
    lblNote->setText(text);
    lblNote->setVisible(!text.isEmpty());
}

// Returns the item texts in list order, without the verdict line that only the tooltip carries.
QStringList DiagnosisPanel::listedLines() const {
    QStringList lines;
    for (int i = 0; i < lstFindings->count(); ++i)
        lines << lstFindings->item(i)->text();
    return lines;
}
