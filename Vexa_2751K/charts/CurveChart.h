#pragma once

// Chart2: a pressure curve as a green line over an optional translucent band, with a fixed
// pressure axis and rubber-band zoom. Optionally a reference curve (a known-good reading) in grey
// under the line. On screen only: a marker at the peak and, under the pointer, the nearest
// sample's number and value; double-click, right-click or Esc show the whole curve again.

#include "ChartStyle.h"

#include <QChartView>
#include <QList>
#include <QPicture>
#include <QPointF>

#include <optional>

class QAreaSeries;
class QLineSeries;
class QTimeLine;
class QValueAxis;

namespace vexa::measurements {

class CurveChart : public QChartView {
    Q_OBJECT
public:
    explicit CurveChart(QWidget* parent = nullptr);

    // The curve: point k at X = k with Y = values[k]; the band, at bandLevel, under the points
    // X = 0 .. bandCount - 1 (none for 0). The values are shared, not copied. Qt Charts redoes the
    // outline of every point it holds whenever the range or the size changes, so the series get
    // only what the plot area can show: per device pixel column of the visible range, the first,
    // lowest, highest and last point and the neighbours of the extremes (see CurveColumns.h).
    // That is recomputed on every zoom step, reset and resize, and for the picture at the
    // picture's own detail. A new curve ends a zoom.
    void setCurve(const QList<double>& values, qsizetype bandCount = 0, double bandLevel = 1050);
    // Curve and reference gone.
    void clearSeries();

    // The reference: a grey line under the curve, point k at X = k (empty: none). Kept when the
    // curve changes; summarised per pixel column like the curve.
    void setReference(const QList<double>& values);
    const QList<double>& referenceValues() const { return m_reference; }
    QList<QPointF> referencePoints() const;

    // Every point of the curve and the band, one per sample, whatever the series hold.
    QList<QPointF> curvePoints() const;
    QList<QPointF> bandPoints() const;
    qsizetype curvePointCount() const { return m_values.size(); }
    qsizetype bandPointCount() const { return m_bandCount; }

    // The series get every point instead of the column summary. Only the benchmarks and the
    // comparison test use it, to measure and look at the difference.
    void setDrawAllPoints(bool all);

    // Columns of the report picture per pixel column of the chart, at most 4 points each: the
    // picture is played about 1.2 times the chart's size in the preview and larger on paper, where
    // a column's stroke a fraction of a column askew cannot be told apart, while every further
    // point makes the preview and the PDF slower and larger.
    static constexpr double kPictureDetail = 1;

    // The pressure axis: fixed, minimum set before maximum; values outside do not widen it.
    void setLeftAxisRange(double min, double max);
    void setTitleText(const QString& text);
    QString titleText() const;

    // The whole chart as a vector picture, also while hidden.
    QPicture picture();

    bool zoomed() const { return m_zoomed; }
    bool zoomAnimating() const;
    // Back to the whole curve (animated), as double-click, right-click and Esc do.
    void resetZoom();

    // How the readout and the peak write values: the unit after the number and its decimals.
    void setValueFormat(const QString& unit, int decimals);

    // The sample nearest to X (in axis values) among those the bottom axis shows, or the nearest
    // one at all when none is shown; -1 without samples. Constant time: sample k sits at X = k.
    qsizetype nearestSample(double x) const;

    // What the readout under the pointer shows; index -1 when it shows nothing (no pointer over
    // the plot, no curve, a zoom frame being dragged).
    struct Readout {
        qsizetype index = -1; // position in the curve, 0 for the first sample
        double value = 0;
    };
    Readout readout() const { return m_readout; }
    // Its text, with the sample's number as the tester counts (1 for the first): "Sample 12: 1.834 bar".
    QString readoutText() const;
    // The first sample with the highest value (-1 without samples) and its marker's text.
    qsizetype peakIndex() const { return m_peak; }
    QString peakText() const;

    static constexpr int kZoomSteps = 100;
    static constexpr int kZoomMinimumPixels = 16;

    QLineSeries* Series2 = nullptr; // the curve
    QAreaSeries* Series3 = nullptr; // the band
    QLineSeries* Reference = nullptr; // the reference, under the curve
    QValueAxis* bottomAxis = nullptr;
    QValueAxis* leftAxis = nullptr;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;
    void changeEvent(QEvent* event) override;

private:
    struct Ranges {
        double xMin = 0, xMax = 1, yMin = 0, yMax = 2000;
        bool operator==(const Ranges&) const = default;
    };
    // The designed colours, or the dark ones while the palette is dark (never in a picture).
    void followPalette(bool dark);
    bool darkOnScreen() const;
    Ranges currentRanges() const;
    void applyRanges(const Ranges& r);
    void animateTo(const Ranges& target);
    void updateLeftTicks();
    void updateBottomRange();
    void ensureLaidOut();
    // Hands the series what the plot area shows of the curve at `detail` times its pixel columns.
    void refreshSeries();
    // The readout for the pointer at `viewportPos` (none: hidden), with the viewport's repaint
    // limited to where the old and the new readout are drawn.
    void moveReadout(std::optional<QPoint> viewportPos);
    QString valueText(double value) const;
    QRectF readoutRect(const QPointF& pointer, const QString& text) const; // scene coordinates
    QPointF samplePosition(qsizetype k) const; // scene, clamped into the plot area

    QLineSeries* m_bandUpper = nullptr; // upper edge of the band
    QList<double> m_values;
    QList<double> m_reference;
    qsizetype m_peak = -1;
    QString m_unit;
    int m_decimals = 0;
    Readout m_readout;
    std::optional<QPoint> m_pointer; // viewport coordinates, while over the view
    QRect m_readoutDirty;            // viewport area the readout covers as last drawn
    qsizetype m_bandCount = 0;
    double m_bandLevel = 1050;
    bool m_drawAll = false;
    double m_detail = 1;
    bool m_forPicture = false;
    ChartColours m_designed;
    bool m_refreshing = false;
    quint64 m_refreshes = 0;

    Ranges m_home;       // the ranges before any zoom
    Ranges m_from, m_to; // of the running zoom animation
    bool m_zoomed = false;
    bool m_dragging = false;
    QPoint m_dragStart, m_dragEnd; // viewport coordinates
    QTimeLine* m_zoomTimeLine = nullptr;
};

} // namespace vexa::measurements
