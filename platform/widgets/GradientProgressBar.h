#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace vexa::ui {

// A gradient progress bar with an outlined caption that carries the percentage
// ("Progress...[%d%%]" gives "Progress...[37%]"). Percentages outside 0..100 are ignored.
class GradientProgressBar : public QWidget {
    Q_OBJECT
public:
    explicit GradientProgressBar(QWidget* parent = nullptr);

    int percent() const { return m_percent; }
    // Sets the percentage and repaints at once when it changed; values outside 0..100 leave it unchanged.
    void setPercent(int percent);
    void setCaptionFormat(const QString& format);
    QString captionFormat() const { return m_captionFormat; }
    QString captionText() const; // the caption with the percentage filled in

    void setFillGradient(const QColor& from, const QColor& to);       // vertical
    void setBackgroundGradient(const QColor& from, const QColor& to); // vertical
    void setBackgroundColor(const QColor& c) { m_background = c; }
    void setOutlineColor(const QColor& c) { m_outline = c; }
    void setShadowColor(const QColor& c) { m_shadow = c; }
    void setCaptionColor(const QColor& c) { m_captionColor = c; }

    int paintCount() const { return m_paintCount; } // repaints done, for tests and benchmarks

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_percent = 0;
    int m_paintCount = 0;
    QString m_captionFormat = QStringLiteral("%d%%");
    QColor m_fillFrom = Qt::green, m_fillTo = Qt::yellow;
    QColor m_backFrom = Qt::black, m_backTo = Qt::green;
    QColor m_background = Qt::black;
    QColor m_outline = QColor(0xFF, 0xFB, 0xF0); // cream
    QColor m_shadow = QColor(0xC0, 0xC0, 0xC0);  // silver
    QColor m_captionColor = Qt::blue;
};

} // namespace vexa::ui
