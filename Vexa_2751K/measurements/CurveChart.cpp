#include "CurveChart.h"

#include "ChartPicture.h"
#include "ChartStyle.h"

#include <QAreaSeries>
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
    m_zoomTimeLine = new QTimeLine(400, this);
    m_zoomTimeLine->setFrameRange(0, kZoomSteps);
    m_zoomTimeLine->setUpdateInterval(4);
    m_zoomTimeLine->setEasingCurve(QEasingCurve::Linear);
    connect(m_zoomTimeLine, &QTimeLine::frameChanged, this, [this](int frame) {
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

    // The band first, so the line is drawn over it.
    bandLine = new QLineSeries();
    Series3 = new QAreaSeries(bandLine);
    Series3->setName(QStringLiteral("Series3"));
    QColor silver(0xC0, 0xC0, 0xC0);
    silver.setAlphaF(0.4); // 60 % transparent
    Series3->setBrush(silver);
    Series3->setPen(Qt::NoPen);
    Series3->setPointsVisible(false);
    Series3->setPointLabelsVisible(false);
    c->addSeries(Series3);

    Series2 = new QLineSeries();
    Series2->setName(QStringLiteral("Series2"));
    Series2->setPen(QPen(Qt::green, 2));
    Series2->setPointsVisible(false);
    Series2->setPointLabelsVisible(false);
    c->addSeries(Series2);

    bottomAxis = new QValueAxis();
    bottomAxis->setVisible(false);
    leftAxis = new QValueAxis();
    c->addAxis(bottomAxis, Qt::AlignBottom);
    c->addAxis(leftAxis, Qt::AlignLeft);
    for (QAbstractSeries* s : {static_cast<QAbstractSeries*>(Series3), static_cast<QAbstractSeries*>(Series2)}) {
        s->attachAxis(bottomAxis);
        s->attachAxis(leftAxis);
    }
    resetBottomRange();
    setLeftAxisRange(0, 2000);

}

void CurveChart::setPoints(const QList<QPointF>& curve, const QList<QPointF>& band)
{
    m_zoomTimeLine->stop();
    Series2->replace(curve);
    bandLine->replace(band);
    m_pointCount = std::max(curve.size(), band.size());
    m_zoomed = false;
    resetBottomRange();
    applyRanges(m_home);
}

void CurveChart::clearSeries() { setPoints({}, {}); }

void CurveChart::resetBottomRange()
{
    // Automatic range over the sample positions.
    m_home.xMin = 0;
    m_home.xMax = std::max<double>(1, double(m_pointCount - 1));
}

void CurveChart::setLeftAxisRange(double min, double max)
{
    m_zoomTimeLine->stop();
    m_home.yMin = min;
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
    bottomAxis->setRange(r.xMin, r.xMax);
    leftAxis->setMin(r.yMin);
    leftAxis->setMax(r.yMax);
    updateLeftTicks();
}

void CurveChart::updateLeftTicks()
{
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
    if (delta.x() < 0 && delta.y() < 0) {
        // Dragging back towards the top left undoes the zoom.
        if (m_zoomed) {
            m_zoomed = false;
            animateTo(m_home);
        }
        return;
    }
    if (std::abs(delta.x()) < kZoomMinimumPixels || std::abs(delta.y()) < kZoomMinimumPixels)
        return;
    const QRectF plot = chart()->plotArea();
    const QRectF band = QRectF(mapToScene(m_dragStart), mapToScene(m_dragEnd)).normalized().intersected(plot);
    if (band.isEmpty())
        return;
    const QPointF topLeft = chart()->mapToValue(band.topLeft(), Series2);
    const QPointF bottomRight = chart()->mapToValue(band.bottomRight(), Series2);
    Ranges target{topLeft.x(), bottomRight.x(), bottomRight.y(), topLeft.y()};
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
    const QRectF frame = QRectF(mapToScene(m_dragStart), mapToScene(m_dragEnd)).normalized();
    painter->save();
    painter->setPen(QPen(Qt::blue, 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(frame);
    painter->restore();
}

} // namespace vexa::measurements
