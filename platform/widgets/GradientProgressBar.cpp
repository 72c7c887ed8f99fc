#include "GradientProgressBar.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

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
    out.replace(QStringLiteral("%d"), QString::number(m_percent));
    out.replace(QStringLiteral("%%"), QStringLiteral("%"));
    return out;
}

void GradientProgressBar::setFillGradient(const QColor& from, const QColor& to)
{
    m_fillFrom = from;
    m_fillTo = to;
}

void GradientProgressBar::setBackgroundGradient(const QColor& from, const QColor& to)
{
    m_backFrom = from;
    m_backTo = to;
}

void GradientProgressBar::paintEvent(QPaintEvent*)
{
    ++m_paintCount;
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, m_background);
    QLinearGradient back(r.topLeft(), r.bottomLeft());
    back.setColorAt(0, m_backFrom);
    back.setColorAt(1, m_backTo);
    p.fillRect(r.adjusted(1, 1, -1, -1), back);
    QRect filled = r.adjusted(1, 1, -1, -1);
    filled.setWidth(filled.width() * m_percent / 100);
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0, m_fillFrom);
    fill.setColorAt(1, m_fillTo);
    p.fillRect(filled, fill);

    // Centred caption, outlined, with a one-pixel shadow.
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    const QString text = captionText();
    const QFontMetrics fm(font());
    const QPointF origin((r.width() - fm.horizontalAdvance(text)) / 2.0,
                         (r.height() + fm.ascent() - fm.descent()) / 2.0);
    path.addText(origin, font(), text);
    p.setPen(Qt::NoPen);
    p.setBrush(m_shadow);
    p.drawPath(path.translated(1, 1));
    p.setPen(QPen(m_outline, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(m_captionColor);
    p.drawPath(path);
}

} // namespace vexa::ui
