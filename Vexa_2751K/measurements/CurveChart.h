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

    // Hands the whole curve and band to the series at once. Per-point appends would make
    // the chart redo its geometry for every sample.
    void setPoints(const QList<QPointF>& curve, const QList<QPointF>& band);
    void clearSeries();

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

    QLineSeries* Series2 = nullptr; // the curve
    QAreaSeries* Series3 = nullptr; // the band
    QLineSeries* bandLine = nullptr; // upper edge of Series3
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
    };
    Ranges currentRanges() const;
    void applyRanges(const Ranges& r);
    void animateTo(const Ranges& target);
    void updateLeftTicks();
    void resetBottomRange();

    Ranges m_home;       // the ranges before any zoom
    Ranges m_from, m_to; // of the running zoom animation
    bool m_zoomed = false;
    bool m_dragging = false;
    QPoint m_dragStart, m_dragEnd; // viewport coordinates
    QTimeLine* m_zoomTimeLine = nullptr;
    qsizetype m_pointCount = 0;
};

} // namespace vexa::measurements
