#pragma once

// Chart2: a pressure curve as a green line over an optional translucent band, with a fixed
// pressure axis and rubber-band zoom.

#include <QChartView>
#include <QList>
#include <QPicture>
#include <QPointF>

class QAreaSeries;
class QLineSeries;
class QTimeLine;
class QValueAxis;

namespace vexa::measurements {

class CurveChart : public QChartView {
    Q_OBJECT
public:
    explicit CurveChart(QWidget* parent = nullptr);

    // Points per drawing piece. Qt Charts redoes the whole geometry of a series (an outline of
    // every segment) whenever its points change; the curve is therefore drawn as consecutive
    // pieces, each joined to the previous one by repeating its last point, so that handing
    // over new samples costs only the pieces they fall in.
    static constexpr qsizetype kPiece = 8192;

    // A download of `count` samples is starting: the hidden bottom axis spans them from the
    // start, so handing over finished pieces never moves it (which would redo every piece).
    void expectPoints(qsizetype count);
    // The download is over: the bottom axis spans the points there are.
    void finishPoints();

    // Hands the curve and band to the series in bulk, never point by point. The lists only grow
    // between clears (a shorter list starts again), so only the pieces with new points change.
    void setPoints(const QList<QPointF>& curve, const QList<QPointF>& band);
    void clearSeries();

    // The points shown, one per sample (the repeated joining points left out).
    QList<QPointF> curvePoints() const;
    QList<QPointF> bandPoints() const;
    qsizetype curvePointCount() const { return m_curveShown; }
    qsizetype bandPointCount() const { return m_bandShown; }
    const QList<QLineSeries*>& curvePieces() const { return m_linePieces; }
    const QList<QLineSeries*>& bandPieces() const { return m_bandLines; }

    // The pressure axis: fixed, minimum set before maximum; values outside do not widen it.
    void setLeftAxisRange(double min, double max);
    void setTitleText(const QString& text);
    QString titleText() const;

    // The whole chart as a vector picture, also while hidden.
    QPicture picture();

    bool zoomed() const { return m_zoomed; }
    bool zoomAnimating() const;

    static constexpr int kZoomSteps = 100;
    static constexpr int kZoomMinimumPixels = 16;

    QLineSeries* Series2 = nullptr; // the curve (its first piece)
    QAreaSeries* Series3 = nullptr; // the band (its first piece)
    QValueAxis* bottomAxis = nullptr;
    QValueAxis* leftAxis = nullptr;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;

private:
    struct Ranges {
        double xMin = 0, xMax = 1, yMin = 0, yMax = 2000;
        bool operator==(const Ranges&) const = default;
    };
    Ranges currentRanges() const;
    void applyRanges(const Ranges& r);
    void animateTo(const Ranges& target);
    void updateLeftTicks();
    void updateBottomRange();
    void ensureLaidOut();
    void ensurePieces(qsizetype points);
    static void handOver(const QList<QPointF>& points, const QList<QLineSeries*>& pieces, qsizetype& shown);
    static QList<QPointF> collect(const QList<QLineSeries*>& pieces, qsizetype count);

    QList<QLineSeries*> m_linePieces;
    QList<QAreaSeries*> m_bandPieces;
    QList<QLineSeries*> m_bandLines; // upper edges of the band pieces
    qsizetype m_curveShown = 0, m_bandShown = 0;
    qsizetype m_expected = 0;

    Ranges m_home;       // the ranges before any zoom
    Ranges m_from, m_to; // of the running zoom animation
    bool m_zoomed = false;
    bool m_dragging = false;
    QPoint m_dragStart, m_dragEnd; // viewport coordinates
    QTimeLine* m_zoomTimeLine = nullptr;
};

} // namespace vexa::measurements
