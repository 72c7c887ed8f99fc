#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <unordered_map>

namespace vexa::ui {

// A gradient progress bar with an outlined caption that carries the percentage
// ("Progress...[%d%%]" gives "Progress...[37%]"). Percentages outside 0..100 are ignored.
//
// A repaint comes with every new percentage, so it only copies cached pictures: the two
// gradients at the bar's size and, per character, the caption's shadow, outline and face,
// drawn as outlines once and kept until a font or colour changes.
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
    void setBackgroundColor(const QColor& c);
    void setOutlineColor(const QColor& c);
    void setShadowColor(const QColor& c);
    void setCaptionColor(const QColor& c);

    int paintCount() const { return m_paintCount; } // repaints done, for tests and benchmarks

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // One character of the caption in its three layers, each drawn at the glyph's origin.
    struct Glyph {
        QImage shadow, outline, face;
        QPoint offset;  // of the images' top left from the glyph's origin
        double advance; // to the next character's origin
    };
    const Glyph& glyph(QChar c);
    void dropGlyphs() { m_glyphs.clear(); }
    void dropGradients() { m_gradients = {}; }

    std::unordered_map<char16_t, Glyph> m_glyphs; // node-based: a new entry moves no other
    QPixmap m_gradients; // background above, fill below, each the bar's size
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
