/*
 * Draws a curve and a translucent band under it on shared value axes, with a rubber-band zoom that
 * animates between ranges. Each of the two point lists is split across several line series of
 * kPiece points each: ensurePieces creates them, handOver updates only the pieces at and after the
 * first changed one, and collect joins them back into one list. m_home holds the automatic ranges
 * and m_zoomed marks a user zoom; every range change goes through applyRanges, which also resets
 * the left tick step. setPoints lays the chart out before it hands over any points, so that the
 * points' geometry is computed only once.
 */
#include "CurveChart.h"

#include "ChartPicture.h"
#include "ChartStyle.h"

#include <QAreaSeries>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLineSeries>
#include <QMouseEvent>
#include <QTimeLine>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace vexa::measurements {

CurveChart::CurveChart(QWidget* parent) : QChartView(parent)
{
    // Over 400 ms the frames run from 0 to kZoomSteps; each frame sets ranges interpolated between
    // m_from and m_to.
    m_zoomTimeLine = new QTimeLine(400, this);
    m_zoomTimeLine->setFrameRange(0, kZoomSteps);
    m_zoomTimeLine->setUpdateInterval(4);
    m_zoomTimeLine->setEasingCurve(QEasingCurve::Linear);
    connect(m_zoomTimeLine, &QTimeLine::frameChanged, this, [this](int frame) {
        // Example: the middle frame gives t = 0.5, so each bound lies halfway between its start
        // and target values.
        const double t = double(frame) / kZoomSteps;
        auto lerp = [t](double a, double b) { return a + (b - a) * t; };
        applyRanges({lerp(m_from.xMin, m_to.xMin), lerp(m_from.xMax, m_to.xMax), lerp(m_from.yMin, m_to.yMin),
                     lerp(m_from.yMax, m_to.yMax)});
    });

    auto* c = new QChart();
    c->setLocalizeNumbers(true);
    c->setLocale(chartLocale());
    c->legend()->hide();
    // The zoom is animated by hand below; series animations would replay every point.
    c->setAnimationOptions(QChart::NoAnimation);
    c->setTitle(QStringLiteral("High pressure common rail"));
    c->setTitleFont(chartFont(17, true));
    // White panel, silver border with rounded corners, small top margin.
    c->setBackgroundBrush(Qt::white);
    c->setBackgroundPen(QPen(QColor(0xC0, 0xC0, 0xC0), 1));
    c->setBackgroundRoundness(28);
    c->setDropShadowEnabled(false);
    QMargins margins = c->margins();
    margins.setTop(5);
    c->setMargins(margins);
    setChart(c);
    setBackgroundBrush(palette().window());
    setRubberBand(QChartView::NoRubberBand); // our own, with the blue frame and the animation

    bottomAxis = new QValueAxis();
    bottomAxis->setVisible(false);
    leftAxis = new QValueAxis();
    c->addAxis(bottomAxis, Qt::AlignBottom);
    c->addAxis(leftAxis, Qt::AlignLeft);
    // One piece of each kind exists from the start, so Series2 and Series3 always name the first
    // pieces; the zoom maps pixels to values through Series2.
    ensurePieces(1);
    Series2 = m_linePieces.first();
    Series3 = m_bandPieces.first();
    // With no points the bottom range is 0..1, since updateBottomRange never lets xMax fall below
    // 1.
    updateBottomRange();
    setLeftAxisRange(0, 2000);

}

void CurveChart::ensurePieces(qsizetype points)
{
    // wanted is the number of kPiece-sized pieces, rounded up and at least 1: for 2*kPiece + 1
    // points it is 3. Pieces are only ever added, never removed.
    const qsizetype wanted = std::max<qsizetype>(1, (points + kPiece - 1) / kPiece);
    // Bands first, then lines: series added later are drawn on top.
    for (qsizetype k = m_bandPieces.size(); k < wanted; ++k) {
        auto* upper = new QLineSeries(this);
        auto* area = new QAreaSeries(upper);
        area->setName(QStringLiteral("Series3"));
        QColor silver(0xC0, 0xC0, 0xC0);
        silver.setAlphaF(0.4); // 60 % transparent
        area->setBrush(silver);
        area->setPen(Qt::NoPen);
        area->setPointsVisible(false);
        area->setPointLabelsVisible(false);
        chart()->addSeries(area);
        area->attachAxis(bottomAxis);
        area->attachAxis(leftAxis);
        m_bandPieces.append(area);
        m_bandLines.append(upper);
    }
    for (qsizetype k = m_linePieces.size(); k < wanted; ++k) {
        auto* line = new QLineSeries();
        line->setName(QStringLiteral("Series2"));
        line->setPen(QPen(QColor(0x00, 0x80, 0x00), 2)); // green
        line->setPointsVisible(false);
        line->setPointLabelsVisible(false);
        chart()->addSeries(line);
        line->attachAxis(bottomAxis);
        line->attachAxis(leftAxis);
        m_linePieces.append(line);
    }
}

// shown counts the points already held by the pieces. Only the piece holding point shown and the
// ones after it are rewritten, because that piece may be only partly filled.
void CurveChart::handOver(const QList<QPointF>& points, const QList<QLineSeries*>& pieces, qsizetype& shown)
{
    if (points.size() == shown)
        return;
    if (points.size() < shown) { // cleared since
        // A shorter list means the data was replaced, so every piece that held points is emptied
        // and the hand-over starts again from piece 0.
        for (qsizetype k = 0; k <= (shown - 1) / kPiece && k < pieces.size(); ++k)
            pieces[k]->clear();
        shown = 0;
    }
    // Piece k holds points k*kPiece .. (k+1)*kPiece - 1, after the previous piece's last point.
    const qsizetype n = points.size();
    for (qsizetype k = shown / kPiece; n > 0 && k <= (n - 1) / kPiece; ++k) {
        // Each piece after the first also begins with the previous piece's last point, so the
        // drawn line has no gap between pieces; for k = 1 it takes points kPiece - 1 up to
        // 2*kPiece - 1.
        const qsizetype from = std::max<qsizetype>(0, k * kPiece - 1);
        const qsizetype to = std::min(n, (k + 1) * kPiece);
        pieces[k]->replace(points.mid(from, to - from));
    }
    shown = n;
}

QList<QPointF> CurveChart::collect(const QList<QLineSeries*>& pieces, qsizetype count)
{
    QList<QPointF> out;
    out.reserve(count);
    for (qsizetype k = 0; k < pieces.size() && out.size() < count; ++k) {
        const QList<QPointF> part = pieces[k]->points();
        // Skips that repeated first point of every piece after the first, so the joined list
        // matches the one handed over.
        out.append(part.mid(k == 0 ? 0 : 1));
    }
    return out;
}

void CurveChart::setPoints(const QList<QPointF>& curve, const QList<QPointF>& band)
{
    m_zoomTimeLine->stop();
    // Every change of size or range redoes the geometry of all points, so the chart gets its
    // final size and ranges first and the points last.
    ensureLaidOut();
    const qsizetype points = std::max(curve.size(), band.size());
    // Fewer points than shown, or an active zoom, snaps straight back to the home ranges without
    // animation.
    if (points < std::max(m_curveShown, m_bandShown) || m_zoomed) {
        m_zoomed = false;
        applyRanges(m_home);
    }
    // Pieces are made for the larger of the given points and the count announced by expectPoints.
    ensurePieces(std::max(points, m_expected));
    handOver(curve, m_linePieces, m_curveShown);
    handOver(band, m_bandLines, m_bandShown);
    updateBottomRange();
}

// Announces a download's full length, so that the pieces and the bottom range cover every expected
// sample before the points arrive; finishPoints drops this count again.
void CurveChart::expectPoints(qsizetype count)
{
    m_expected = count;
    ensureLaidOut();
    ensurePieces(count);
    updateBottomRange();
}

void CurveChart::finishPoints()
{
    m_expected = 0;
    updateBottomRange();
}

QList<QPointF> CurveChart::curvePoints() const { return collect(m_linePieces, m_curveShown); }

QList<QPointF> CurveChart::bandPoints() const { return collect(m_bandLines, m_bandShown); }

void CurveChart::ensureLaidOut()
{
    // A hidden view passes its size on to the chart only when it is shown.
    if (chart()->size() != QSizeF(size())) {
        // The scene rect follows the chart so that mapToScene and plotArea agree with what is
        // drawn.
        chart()->resize(size());
        setSceneRect(chart()->geometry());
    }
    if (chart()->layout())
        chart()->layout()->activate();
}

void CurveChart::clearSeries() { setPoints({}, {}); }

void CurveChart::updateBottomRange()
{
    // Automatic range over the sample positions (all those expected while a download runs).
    const qsizetype points = std::max({m_curveShown, m_bandShown, m_expected});
    Ranges home = m_home;
    home.xMin = 0;
    // The range covers the sample positions 0..points-1: 1800 points give 0..1799, while 0 or 1
    // point give 0..1.
    home.xMax = std::max<double>(1, double(points - 1));
    // Returning when nothing changed avoids redoing the geometry of every point.
    if (home == m_home)
        return;
    m_home = home;
    // While zoomed, the home ranges still follow the data, but the view keeps the zoom until it is
    // undone.
    if (!m_zoomed)
        applyRanges(m_home);
}

void CurveChart::setLeftAxisRange(double min, double max)
{
    m_zoomTimeLine->stop();
    m_home.yMin = min;
    // A max below min is raised to min, leaving an empty range rather than an inverted one.
    m_home.yMax = std::max(min, max);
    m_zoomed = false;
    applyRanges(m_home);
}

void CurveChart::setTitleText(const QString& text) { chart()->setTitle(text); }

QString CurveChart::titleText() const { return chart()->title(); }

QPicture CurveChart::picture() { return renderChartPicture(this); }

bool CurveChart::zoomAnimating() const { return m_zoomTimeLine->state() == QTimeLine::Running; }

CurveChart::Ranges CurveChart::currentRanges() const
{
    return {bottomAxis->min(), bottomAxis->max(), leftAxis->min(), leftAxis->max()};
}

void CurveChart::applyRanges(const Ranges& r)
{
    // Each animation frame calls this; skipping equal ranges spares a relayout.
    if (currentRanges() == r)
        return;
    bottomAxis->setRange(r.xMin, r.xMax);
    leftAxis->setMin(r.yMin);
    leftAxis->setMax(r.yMax);
    updateLeftTicks();
}

void CurveChart::updateLeftTicks()
{
    // The step aims at about 8 intervals over the visible span, ticks are anchored at 0, and the
    // label decimals follow the step.
    const double step = niceStep(leftAxis->max() - leftAxis->min(), 8);
    leftAxis->setTickType(QValueAxis::TicksDynamic);
    leftAxis->setTickAnchor(0);
    leftAxis->setTickInterval(step);
    leftAxis->setLabelFormat(QStringLiteral("%.%1f").arg(decimalsFor(step)));
}

void CurveChart::animateTo(const Ranges& target)
{
    m_zoomTimeLine->stop();
    m_from = currentRanges();
    m_to = target;
    m_zoomTimeLine->start();
}

void CurveChart::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && chart()->plotArea().contains(mapToScene(event->position().toPoint()))) {
        m_dragging = true;
        m_dragStart = m_dragEnd = event->position().toPoint();
        event->accept();
        return;
    }
    QChartView::mousePressEvent(event);
}

void CurveChart::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging) {
        m_dragEnd = event->position().toPoint();
        viewport()->update();
        event->accept();
        return;
    }
    QChartView::mouseMoveEvent(event);
}

void CurveChart::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_dragging || event->button() != Qt::LeftButton) {
        QChartView::mouseReleaseEvent(event);
        return;
    }
    m_dragging = false;
    m_dragEnd = event->position().toPoint();
    viewport()->update();
    event->accept();

    const QPoint delta = m_dragEnd - m_dragStart;
    // A drag up and to the left undoes a zoom and, when not zoomed, does nothing.
    if (delta.x() < 0 && delta.y() < 0) {
        // Dragging back towards the top left undoes the zoom.
        if (m_zoomed) {
            m_zoomed = false;
            animateTo(m_home);
        }
        return;
    }
    // A drag shorter than kZoomMinimumPixels in either direction counts as a click and does not
    // zoom.
    if (std::abs(delta.x()) < kZoomMinimumPixels || std::abs(delta.y()) < kZoomMinimumPixels)
        return;
    const QRectF plot = chart()->plotArea();
    // The frame is clipped to the plot area, so a zoom never reaches outside the data area.
    const QRectF band = QRectF(mapToScene(m_dragStart), mapToScene(m_dragEnd)).normalized().intersected(plot);
    if (band.isEmpty())
        return;
    const QPointF topLeft = chart()->mapToValue(band.topLeft(), Series2);
    const QPointF bottomRight = chart()->mapToValue(band.bottomRight(), Series2);
    // Scene y grows downwards, so the top left gives xMin and yMax and the bottom right gives xMax
    // and yMin.
    Ranges target{topLeft.x(), bottomRight.x(), bottomRight.y(), topLeft.y()};
    // The negated comparisons also reject NaN bounds.
    if (!(target.xMax > target.xMin) || !(target.yMax > target.yMin))
        return;
    m_zoomed = true;
    animateTo(target);
}

void CurveChart::drawForeground(QPainter* painter, const QRectF& rect)
{
    QChartView::drawForeground(painter, rect);
    if (!m_dragging)
        return;
    // The blue frame follows the mouse unclipped; the zoom itself uses only its part inside the
    // plot.
    const QRectF frame = QRectF(mapToScene(m_dragStart), mapToScene(m_dragEnd)).normalized();
    painter->save();
    painter->setPen(QPen(Qt::blue, 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(frame);
    painter->restore();
}

} // namespace vexa::measurements
