/*
 * Paints the bar from two cached layers. One is a pixmap twice the widget's height, with the
 * background gradient above and the fill gradient below. The other is a set of per-character
 * images of the caption's shadow, outline and face. Colour setters and font changes clear the
 * matching cache; paintEvent rebuilds the pixmap when its size differs, and glyph builds a
 * character's images on first use. Each paint copies the background row, then a share of the fill
 * row in proportion to the percentage, then draws the caption in three passes.
 */
#include "GradientProgressBar.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVarLengthArray>

namespace vexa::ui {

GradientProgressBar::GradientProgressBar(QWidget* parent) : QWidget(parent)
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(13);
    f.setBold(true);
    setFont(f);
}

void GradientProgressBar::setPercent(int percent)
{
    // Out-of-range and unchanged values return early, so a repeated percentage costs no paint;
    // repaint draws at once instead of waiting for the event loop.
    if (percent < 0 || percent > 100 || percent == m_percent)
        return;
    m_percent = percent;
    if (isVisible())
        repaint();
}

void GradientProgressBar::setCaptionFormat(const QString& format)
{
    m_captionFormat = format;
    update();
}

QString GradientProgressBar::captionText() const
{
    QString out = m_captionFormat;
    // %d is replaced first: "Progress...[%d%%]" at 37 becomes "Progress...[37%%]", then
    // "Progress...[37%]".
    out.replace(QStringLiteral("%d"), QString::number(m_percent));
    out.replace(QStringLiteral("%%"), QStringLiteral("%"));
    return out;
}

void GradientProgressBar::setFillGradient(const QColor& from, const QColor& to)
{
    m_fillFrom = from;
    m_fillTo = to;
    dropGradients();
}

void GradientProgressBar::setBackgroundGradient(const QColor& from, const QColor& to)
{
    m_backFrom = from;
    m_backTo = to;
    dropGradients();
}

void GradientProgressBar::setBackgroundColor(const QColor& c)
{
    m_background = c;
    dropGradients();
}

void GradientProgressBar::setOutlineColor(const QColor& c)
{
    m_outline = c;
    dropGlyphs();
}

void GradientProgressBar::setShadowColor(const QColor& c)
{
    m_shadow = c;
    dropGlyphs();
}

void GradientProgressBar::setCaptionColor(const QColor& c)
{
    m_captionColor = c;
    dropGlyphs();
}

void GradientProgressBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        dropGlyphs();
    QWidget::changeEvent(event);
}

const GradientProgressBar::Glyph& GradientProgressBar::glyph(QChar c)
{
    const auto it = m_glyphs.find(c.unicode());
    if (it != m_glyphs.end())
        return it->second;
    Glyph g;
    const QFontMetricsF fm(font());
    g.advance = fm.horizontalAdvance(c);
    QPainterPath path;
    // The path starts at the baseline origin (0,0), so offset places the images relative to the
    // pen position used in paintEvent.
    path.addText(QPointF(0, 0), font(), QString(c));
    // Room for the 2-pixel outline on every side.
    const QRect box = path.boundingRect().toAlignedRect().adjusted(-2, -2, 2, 2);
    g.offset = box.topLeft();
    const auto layer = [&](const QPen& pen, const QBrush& brush) {
        QImage image(box.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(-box.topLeft());
        p.setPen(pen);
        p.setBrush(brush);
        p.drawPath(path);
        return image;
    };
    g.shadow = layer(Qt::NoPen, m_shadow);
    g.outline = layer(QPen(m_outline, 2), Qt::NoBrush);
    g.face = layer(Qt::NoPen, m_captionColor);
    // The returned reference stays valid through later insertions, since unordered_map never moves
    // its elements, and paintEvent keeps such pointers in placed.
    return m_glyphs.emplace(c.unicode(), std::move(g)).first->second;
}

void GradientProgressBar::paintEvent(QPaintEvent*)
{
    ++m_paintCount;
    QPainter p(this);
    const QRect r = rect();
    // A dropped pixmap is null and has an empty size, so a colour change also forces this rebuild.
    if (m_gradients.size() != QSize(r.width(), 2 * r.height())) {
        m_gradients = QPixmap(r.width(), 2 * r.height());
        QPainter g(&m_gradients);
        g.fillRect(QRect(0, 0, r.width(), 2 * r.height()), m_background);
        const QRect inner = r.adjusted(1, 1, -1, -1);
        QLinearGradient back(r.topLeft(), r.bottomLeft());
        back.setColorAt(0, m_backFrom);
        back.setColorAt(1, m_backTo);
        g.fillRect(inner, back);
        QLinearGradient fill(r.topLeft(), r.bottomLeft());
        fill.setColorAt(0, m_fillFrom);
        fill.setColorAt(1, m_fillTo);
        g.translate(0, r.height());
        g.fillRect(inner, fill);
    }
    p.drawPixmap(r.topLeft(), m_gradients, r);
    QRect filled = r.adjusted(1, 1, -1, -1);
    // Example: an inner width of 198 at 37% fills 198*37/100 = 73 pixels, because integer division
    // rounds down.
    filled.setWidth(filled.width() * m_percent / 100);
    // The source rectangle moves down by the bar's height, onto the fill row of the cached pixmap.
    p.drawPixmap(filled.topLeft(), m_gradients, filled.translated(0, r.height()));

    // Centred caption, outlined, with a one-pixel shadow: every shadow first, then every
    // outline, then every face, so that no outline covers a neighbouring character.
    const QString text = captionText();
    const QFontMetricsF fm(font());
    const QPointF origin((r.width() - fm.horizontalAdvance(text)) / 2.0,
                         (r.height() + fm.ascent() - fm.descent()) / 2.0);
    QVarLengthArray<std::pair<const Glyph*, QPoint>, 32> placed;
    double x = origin.x();
    for (QChar c : text) {
        const Glyph& g = glyph(c);
        placed.append({&g, QPointF(x, origin.y()).toPoint() + g.offset});
        x += g.advance;
    }
    for (const auto& [g, at] : placed)
        p.drawImage(at + QPoint(1, 1), g->shadow);
    for (const auto& [g, at] : placed)
        p.drawImage(at, g->outline);
    for (const auto& [g, at] : placed)
        p.drawImage(at, g->face);
}

} // namespace vexa::ui
