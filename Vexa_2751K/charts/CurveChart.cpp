#include "CurveChart.h"

#include "ChartPicture.h"
#include "ChartStyle.h"
#include "readings/CurveColumns.h"
#include "readings/TestKind.h"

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
    // As designed: the common-rail test's caption, until a reading sets its own.
    c->setTitle(catalogueText(testInfo(TestKind::HighPressure).caption));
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
    // Band first, then the line: series added later are drawn on top.
    m_bandUpper = new QLineSeries(this);
    Series3 = new QAreaSeries(m_bandUpper);
    Series3->setName(QStringLiteral("Series3"));
    QColor silver(0xC0, 0xC0, 0xC0);
    silver.setAlphaF(0.4); // 60 % transparent
    Series3->setBrush(silver);
    Series3->setPen(Qt::NoPen);
    Series3->setPointsVisible(false);
    Series3->setPointLabelsVisible(false);
    c->addSeries(Series3);
    Series3->attachAxis(bottomAxis);
    Series3->attachAxis(leftAxis);

    Series2 = new QLineSeries();
    Series2->setName(QStringLiteral("Series2"));
    Series2->setPen(QPen(QColor(0x00, 0x80, 0x00), 2)); // green
    Series2->setPointsVisible(false);
    Series2->setPointLabelsVisible(false);
    c->addSeries(Series2);
    Series2->attachAxis(bottomAxis);
    Series2->attachAxis(leftAxis);

    // A new visible range, a new size or new axis labels (which move the plot area's edges)
    // change the columns.
    connect(bottomAxis, &QValueAxis::rangeChanged, this, [this] { refreshSeries(); });
    connect(c, &QChart::plotAreaChanged, this, [this] { refreshSeries(); });
    updateBottomRange();
    setLeftAxisRange(0, 2000);
}

void CurveChart::setCurve(const QList<double>& values, qsizetype bandCount, double bandLevel)
{
    m_zoomTimeLine->stop();
    m_values = values;
    m_bandCount = std::max<qsizetype>(0, bandCount);
    m_bandLevel = bandLevel;
    // The chart gets its final size first, so the columns are those it will be painted with.
    ensureLaidOut();
    m_zoomed = false;
    const quint64 refreshes = m_refreshes;
    updateBottomRange();
    applyRanges(m_home);
    if (m_refreshes == refreshes) // the range did not move: nothing has taken the new values yet
        refreshSeries();
}

void CurveChart::clearSeries() { setCurve({}, 0); }

void CurveChart::setDrawAllPoints(bool all)
{
    m_drawAll = all;
    refreshSeries();
}

QList<QPointF> CurveChart::curvePoints() const { return samplePoints(m_values); }

QList<QPointF> CurveChart::bandPoints() const { return levelPoints(m_bandCount, m_bandLevel); }

void CurveChart::refreshSeries()
{
    if (m_refreshing)
        return;
    m_refreshing = true;
    ++m_refreshes;
    const QRectF plot = chart()->plotArea();
    const double ratio = m_detail * devicePixelRatioF();
    PixelColumns columns{bottomAxis->min(), bottomAxis->max(), plot.left() * ratio, plot.width() * ratio};
    columns.extremeNeighbours = !m_forPicture;
    QList<QPointF> line;
    if (m_drawAll) {
        columns.xMin = 0;
        columns.xMax = double(m_values.size());
        columns.width = double(m_values.size()); // one column per point: every point
    }
    line = columnSummary(m_values, columns);
    Series2->replace(line);

    // The band is straight: its two ends over the same stretch as the line's points.
    QList<QPointF> band;
    if (m_bandCount > 0) {
        if (m_drawAll) {
            band.reserve(m_bandCount);
            for (qsizetype k = 0; k < m_bandCount; ++k)
                band.append(QPointF(double(k), m_bandLevel));
        } else {
            const double last = double(m_bandCount - 1);
            const double from = line.isEmpty() ? 0 : std::min(line.first().x(), last);
            const double to = line.isEmpty() ? last : std::min(std::max(line.last().x(), from), last);
            band.append(QPointF(from, m_bandLevel));
            if (to > from)
                band.append(QPointF(to, m_bandLevel));
        }
    }
    m_bandUpper->replace(band);
    m_refreshing = false;
}

void CurveChart::ensureLaidOut()
{
    // A hidden view passes its size on to the chart only when it is shown.
    if (chart()->size() != QSizeF(size())) {
        chart()->resize(size());
        setSceneRect(chart()->geometry());
    }
    if (chart()->layout())
        chart()->layout()->activate();
}

void CurveChart::updateBottomRange()
{
    // Automatic range over the sample positions.
    const qsizetype points = std::max(m_values.size(), m_bandCount);
    Ranges home = m_home;
    home.xMin = 0;
    home.xMax = std::max<double>(1, double(points - 1));
    if (home == m_home)
        return;
    m_home = home;
    if (!m_zoomed)
        applyRanges(m_home);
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

QPicture CurveChart::picture()
{
    ensureLaidOut();
    m_detail = kPictureDetail;
    m_forPicture = true;
    refreshSeries();
    QPicture picture = renderChartPicture(this);
    m_detail = 1;
    m_forPicture = false;
    refreshSeries();
    return picture;
}

bool CurveChart::zoomAnimating() const { return m_zoomTimeLine->state() == QTimeLine::Running; }

CurveChart::Ranges CurveChart::currentRanges() const
{
    return {bottomAxis->min(), bottomAxis->max(), leftAxis->min(), leftAxis->max()};
}

void CurveChart::applyRanges(const Ranges& r)
{
    if (currentRanges() == r)
        return;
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
