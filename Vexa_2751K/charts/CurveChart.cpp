/*
 * Draws a sample curve in a chart view and lets the user zoom in by dragging a frame. setCurve and
 * setReference keep the full sample lists, and refreshSeries reduces them to per-pixel-column
 * summaries of the visible range for the three series; it reruns whenever the bottom axis range or
 * the plot area changes. A drag yields target Ranges, and animateTo steps the axes there from the
 * current ranges with a QTimeLine, each frame going through applyRanges and so through a fresh
 * summary. drawForeground paints the peak marker, the pointer readout and the drag frame over the
 * chart, and moveReadout repaints only the areas the readout covers. picture switches to picture
 * detail and light colours, renders, then restores the screen state.
 */
#include "CurveChart.h"

#include "ChartPicture.h"
#include "ChartStyle.h"
#include "readings/CurveColumns.h"
#include "readings/TestKind.h"

#include <QAreaSeries>
#include <QEvent>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QKeyEvent>
#include <QLegend>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimeLine>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace vexa::measurements {

namespace {

const QColor kReferenceColor(0x90, 0x90, 0x90);
const QColor kPeakColor(0xB0, 0x00, 0x00);
const QColor kReadoutColor(0x00, 0x33, 0x99);
const QColor kCurveColor(0x00, 0x80, 0x00);
// On a dark panel the same hues, lighter, keep their contrast.
const QColor kDarkPeakColor(0xFF, 0x70, 0x70);
const QColor kDarkCurveColor(0x4C, 0xC8, 0x4C);
// moveReadout adds 2 to this radius so the ring's pen is inside the repainted area.
constexpr double kReadoutMarkerRadius = 4;

} // namespace

CurveChart::CurveChart(QWidget* parent) : QChartView(parent)
{
    // Each frame maps to t = frame / kZoomSteps over 400 ms; frame 25 gives t = 0.25, so every
    // bound moves a quarter of the way from m_from to m_to.
    m_zoomTimeLine = new QTimeLine(400, this);
    m_zoomTimeLine->setFrameRange(0, kZoomSteps);
    m_zoomTimeLine->setUpdateInterval(4);
    m_zoomTimeLine->setEasingCurve(QEasingCurve::Linear);
    connect(m_zoomTimeLine, &QTimeLine::frameChanged, this, [this](int frame) {
        const double t = double(frame) / kZoomSteps;
        auto lerp = [t](double a, double b) { return a + (b - a) * t; };
        // A changed bottom range fires rangeChanged, so every animation step also recomputes the
        // column summary for the new range.
        applyRanges({lerp(m_from.xMin, m_to.xMin), lerp(m_from.xMax, m_to.xMax), lerp(m_from.yMin, m_to.yMin),
                     lerp(m_from.yMax, m_to.yMax)});
    });

    auto* c = new QChart();
    // Axis labels use chartLocale, the same locale valueText formats the readout and peak with.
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
    // The view around the rounded panel follows the window palette; followPalette redoes this on
    // every palette change.
    setBackgroundBrush(palette().window());
    setRubberBand(QChartView::NoRubberBand); // our own, with the blue frame and the animation

    bottomAxis = new QValueAxis();
    // X is only the sample index, so the axis is hidden, but its range still drives the mapping
    // and the column summary.
    bottomAxis->setVisible(false);
    leftAxis = new QValueAxis();
    c->addAxis(bottomAxis, Qt::AlignBottom);
    c->addAxis(leftAxis, Qt::AlignLeft);
    // Band first, then the line: series added later are drawn on top.
    m_bandUpper = new QLineSeries(this);
    // The band is an area series whose upper edge is m_bandUpper; refreshSeries only ever replaces
    // that edge's points.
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

    // The reference between band and curve: the reading stays on top.
    Reference = new QLineSeries();
    Reference->setName(QStringLiteral("Reference"));
    Reference->setPen(QPen(kReferenceColor, 2));
    Reference->setPointsVisible(false);
    Reference->setPointLabelsVisible(false);
    c->addSeries(Reference);
    Reference->attachAxis(bottomAxis);
    Reference->attachAxis(leftAxis);

    Series2 = new QLineSeries();
    Series2->setName(QStringLiteral("Series2"));
    Series2->setPen(QPen(kCurveColor, 2)); // green
    Series2->setPointsVisible(false);
    Series2->setPointLabelsVisible(false);
    c->addSeries(Series2);
    Series2->attachAxis(bottomAxis);
    Series2->attachAxis(leftAxis);

    // A new visible range, a new size or new axis labels (which move the plot area's edges)
    // change the columns.
    connect(bottomAxis, &QValueAxis::rangeChanged, this, [this] { refreshSeries(); });
    // plotAreaChanged covers resizes and label width changes; m_refreshing stops a refresh started
    // while one is running.
    connect(c, &QChart::plotAreaChanged, this, [this] { refreshSeries(); });
    // With no data the home X range becomes 0..1, and setLeftAxisRange then applies the designed
    // pressure range and its ticks.
    updateBottomRange();
    setLeftAxisRange(0, 2000);

    // As designed: the common-rail test's values until a reading sets its own.
    setValueFormat(QString::fromLatin1(testInfo(TestKind::HighPressure).unit), 0);
    viewport()->setMouseTracking(true);
    // A policy that already accepts click focus is kept; otherwise StrongFocus lets a click focus
    // the view so keyPressEvent sees Esc.
    if (!(focusPolicy() & Qt::ClickFocus))
        setFocusPolicy(Qt::StrongFocus); // Esc needs the focus
    setToolTip(tr("Drag a frame from top left to bottom right to zoom in.\n"
                  "Double-click, right-click or press Esc to see the whole curve again."));
    // Taken before followPalette runs, so a later switch back to light colours has the designed
    // ones to restore.
    m_designed = chartColoursOf(c);
    followPalette(darkOnScreen());
}

bool CurveChart::darkOnScreen() const { return isDarkPalette(palette()); }

void CurveChart::followPalette(bool dark)
{
    setBackgroundBrush(palette().window());
    applyChartColours(chart(), dark ? darkChartColours() : m_designed);
    // The curve's pen is set on its own, keeping its width and changing only the colour.
    QPen pen = Series2->pen();
    pen.setColor(dark ? kDarkCurveColor : kCurveColor);
    Series2->setPen(pen);
}

void CurveChart::changeEvent(QEvent* event)
{
    QChartView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        followPalette(darkOnScreen());
}

void CurveChart::setCurve(const QList<double>& values, qsizetype bandCount, double bandLevel)
{
    // A running animation would keep moving the axes away from the new curve's home range.
    m_zoomTimeLine->stop();
    m_values = values;
    // A negative band count is treated as no band.
    m_bandCount = std::max<qsizetype>(0, bandCount);
    m_bandLevel = bandLevel;
    // max_element returns the first of equal maxima: values {3, 7, 7} give peak 1.
    m_peak = values.isEmpty() ? -1 : qsizetype(std::max_element(values.begin(), values.end()) - values.begin());
    // The chart gets its final size first, so the columns are those it will be painted with.
    ensureLaidOut();
    m_zoomed = false;
    // If updateBottomRange or applyRanges moved a range, rangeChanged already refreshed and the
    // counter moved; a new curve of the same length at home ranges moves nothing, so the refresh
    // is called here.
    const quint64 refreshes = m_refreshes;
    updateBottomRange();
    applyRanges(m_home);
    if (m_refreshes == refreshes) // the range did not move: nothing has taken the new values yet
        refreshSeries();
    viewport()->update(); // the peak marker
}

void CurveChart::clearSeries()
{
    m_reference.clear();
    // The reference is cleared first, so the curve's refresh also empties the Reference series,
    // which still holds points.
    setCurve({}, 0);
}

void CurveChart::setReference(const QList<double>& values)
{
    // Nothing to do when there was no reference and none is given.
    if (values.isEmpty() && m_reference.isEmpty())
        return;
    m_reference = values;
    ensureLaidOut();
    const quint64 refreshes = m_refreshes;
    // A reference longer than the curve widens the home X range.
    updateBottomRange();
    if (m_refreshes == refreshes)
        refreshSeries();
}

QList<QPointF> CurveChart::referencePoints() const { return samplePoints(m_reference); }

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
    // setCurve and setReference compare this counter to learn whether a refresh already ran.
    ++m_refreshes;
    const QRectF plot = chart()->plotArea();
    // Columns are device pixels: a 500 px wide plot at ratio 2 and detail 1 gives 1000 columns
    // spanning bottomAxis min..max.
    const double ratio = m_detail * devicePixelRatioF();
    PixelColumns columns{bottomAxis->min(), bottomAxis->max(), plot.left() * ratio, plot.width() * ratio};
    // Neighbours of extremes are kept on screen only; the picture keeps at most four points per
    // column.
    columns.extremeNeighbours = !m_forPicture;
    const auto summary = [&](const QList<double>& y) {
        if (!m_drawAll)
            return columnSummary(y, columns);
        // With one column per unit of X, each sample gets its own column: 1000 values give xMin 0,
        // xMax 1000, width 1000.
        PixelColumns every = columns; // one column per point: every point
        every.xMin = 0;
        every.xMax = double(y.size());
        every.width = double(y.size());
        return columnSummary(y, every);
    };
    const QList<QPointF> line = summary(m_values);
    Series2->replace(line);
    // The Reference series is touched only when there is a reference or it still holds points from
    // one.
    if (!m_reference.isEmpty() || Reference->count() > 0)
        Reference->replace(summary(m_reference));

    // The band is straight: its two ends over the same stretch as the line's points.
    QList<QPointF> band;
    if (m_bandCount > 0) {
        if (m_drawAll) {
            band.reserve(m_bandCount);
            for (qsizetype k = 0; k < m_bandCount; ++k)
                band.append(QPointF(double(k), m_bandLevel));
        } else {
            // The band spans the line's first to last X, clamped to its own last index; e.g. band
            // of 100 samples and line from 20 to 40 gives 20..40, no line gives 0..99, and equal
            // ends give one point.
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
    // The sample under a pointer that stayed put changes with the range.
    if (m_pointer)
        moveReadout(m_pointer);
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
    const qsizetype points = std::max({m_values.size(), m_bandCount, m_reference.size()});
    Ranges home = m_home;
    home.xMin = 0;
    // At least 0..1: none, one or two samples give 0..1, 500 samples give 0..499.
    home.xMax = std::max<double>(1, double(points - 1));
    // An unchanged home touches no axis, so no refresh runs; callers rely on that through the
    // counter.
    if (home == m_home)
        return;
    m_home = home;
    // While zoomed, the new home is used only at the next reset.
    if (!m_zoomed)
        applyRanges(m_home);
}

void CurveChart::setLeftAxisRange(double min, double max)
{
    m_zoomTimeLine->stop();
    m_home.yMin = min;
    // A maximum below the minimum is raised to it: (100, 50) gives 100..100.
    m_home.yMax = std::max(min, max);
    // An explicit pressure range ends any zoom and jumps without animation.
    m_zoomed = false;
    applyRanges(m_home);
}

void CurveChart::setTitleText(const QString& text) { chart()->setTitle(text); }

QString CurveChart::titleText() const { return chart()->title(); }

QPicture CurveChart::picture()
{
    ensureLaidOut();
    // m_forPicture also drops the extremes' neighbours and keeps the peak marker in its light
    // colour.
    m_detail = kPictureDetail;
    m_forPicture = true;
    // Reports and files stay light on a dark desktop.
    const bool dark = darkOnScreen();
    // The picture is rendered in the designed light colours even on a dark desktop.
    if (dark)
        followPalette(false);
    refreshSeries();
    QPicture picture = renderChartPicture(this);
    m_detail = 1;
    m_forPicture = false;
    if (dark)
        followPalette(true);
    // Second refresh puts the screen-detail columns back after the picture.
    refreshSeries();
    return picture;
}

bool CurveChart::zoomAnimating() const { return m_zoomTimeLine->state() == QTimeLine::Running; }

void CurveChart::resetZoom()
{
    // Already at home with no zoom and no animation running: nothing to animate.
    if (!m_zoomed && currentRanges() == m_home && !zoomAnimating())
        return;
    m_zoomed = false;
    // The reset animates from wherever the axes are, also from the middle of a zoom animation.
    animateTo(m_home);
}

void CurveChart::setValueFormat(const QString& unit, int decimals)
{
    m_unit = unit;
    // Negative decimals are treated as 0.
    m_decimals = std::max(0, decimals);
    viewport()->update();
}

QString CurveChart::valueText(double value) const
{
    // With unit "bar" and 1 decimal, 1834.5 becomes "1834.5 bar", its decimal separator from
    // chartLocale.
    const QString number = chartLocale().toString(value, 'f', m_decimals);
    return m_unit.isEmpty() ? number : number + QLatin1Char(' ') + m_unit;
}

qsizetype CurveChart::nearestSample(double x) const
{
    const qsizetype n = m_values.size();
    if (n == 0 || std::isnan(x))
        return -1;
    const double last = double(n - 1);
    // Only samples the axis shows, when it shows any: the pointer is over the plot.
    double lo = std::max(0.0, std::ceil(bottomAxis->min()));
    double hi = std::min(last, std::floor(bottomAxis->max()));
    // An axis between two samples, such as 10.2..10.8, gives lo 11 above hi 10, so all samples
    // count.
    if (!(lo <= hi)) {
        lo = 0;
        hi = last;
    }
    return qsizetype(std::clamp(std::round(x), lo, hi));
}

QString CurveChart::readoutText() const
{
    if (m_readout.index < 0)
        return {};
    return tr("Sample %1: %2").arg(m_readout.index + 1).arg(valueText(m_readout.value));
}

QString CurveChart::peakText() const
{
    // A peak index of 0 or more implies m_values is not empty.
    return m_peak < 0 ? QString() : tr("Peak %1").arg(valueText(m_values[m_peak]));
}

QPointF CurveChart::samplePosition(qsizetype k) const
{
    const QRectF plot = chart()->plotArea();
    const QPointF p = chart()->mapToPosition(QPointF(double(k), m_values[k]), Series2);
    // Clamping keeps the markers inside the plot when the sample lies outside the fixed pressure
    // axis or the visible X range.
    return {std::clamp(p.x(), plot.left(), plot.right()), std::clamp(p.y(), plot.top(), plot.bottom())};
}

QRectF CurveChart::readoutRect(const QPointF& pointer, const QString& text) const
{
    const QFontMetricsF metrics(chartFont(12, false));
    // 10 px of horizontal and 6 px of vertical padding around the text.
    const QSizeF size(metrics.horizontalAdvance(text) + 10, metrics.height() + 6);
    // Above and right of the pointer, flipped to stay inside the chart.
    const QRectF bounds = chart()->geometry();
    QPointF topLeft(pointer.x() + 12, pointer.y() - 12 - size.height());
    if (topLeft.x() + size.width() > bounds.right())
        topLeft.setX(pointer.x() - 12 - size.width());
    // Pointer at y 20 with a 22 px high box: 20 - 12 - 22 = -14 is above the top, so the box moves
    // to y 36 below the pointer.
    if (topLeft.y() < bounds.top())
        topLeft.setY(pointer.y() + 16);
    return {topLeft, size};
}

void CurveChart::moveReadout(std::optional<QPoint> viewportPos)
{
    m_pointer = viewportPos;
    Readout next;
    QRect dirty;
    // No readout while dragging a frame, without a curve or without a pointer.
    if (viewportPos && !m_dragging && !m_values.isEmpty()) {
        const QPointF scene = mapToScene(*viewportPos);
        if (chart()->plotArea().contains(scene)) {
            // The pointer's X in axis values is rounded to the nearest sample the axis shows.
            const qsizetype k = nearestSample(chart()->mapToValue(scene, Series2).x());
            next = {k, m_values[k]};
        }
    }
    const bool same = next.index == m_readout.index;
    m_readout = next;
    if (next.index >= 0) {
        const QPointF marker = samplePosition(next.index);
        const double r = kReadoutMarkerRadius + 2;
        const QRectF area = readoutRect(mapToScene(*viewportPos), readoutText()) |
                            QRectF(marker - QPointF(r, r), QSizeF(2 * r, 2 * r));
        // The scene area maps to a polygon; its bounding rect, 2 px larger, also covers
        // antialiased edges.
        dirty = mapFromScene(area).boundingRect().adjusted(-2, -2, 2, 2);
    }
    // Only where the readout was and where it is now.
    if (!(same && dirty == m_readoutDirty))
        viewport()->update(QRegion(m_readoutDirty) | QRegion(dirty));
    m_readoutDirty = dirty;
}

bool CurveChart::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Leave)
        moveReadout(std::nullopt);
    return QChartView::viewportEvent(event);
}

void CurveChart::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // A double-click also ends a frame drag that was started.
        m_dragging = false;
        resetZoom();
        event->accept();
        return;
    }
    QChartView::mouseDoubleClickEvent(event);
}

void CurveChart::keyPressEvent(QKeyEvent* event)
{
    // Esc is taken only while there is a zoom to undo; otherwise the base class gets it.
    if (event->key() == Qt::Key_Escape && (m_zoomed || zoomAnimating())) {
        resetZoom();
        event->accept();
        return;
    }
    QChartView::keyPressEvent(event);
}

CurveChart::Ranges CurveChart::currentRanges() const
{
    return {bottomAxis->min(), bottomAxis->max(), leftAxis->min(), leftAxis->max()};
}

void CurveChart::applyRanges(const Ranges& r)
{
    // Equal ranges set nothing, so rangeChanged and its refresh do not fire.
    if (currentRanges() == r)
        return;
    bottomAxis->setRange(r.xMin, r.xMax);
    leftAxis->setMin(r.yMin);
    leftAxis->setMax(r.yMax);
    // The left range changes in zooms too, so its tick step is recomputed each time.
    updateLeftTicks();
}

void CurveChart::updateLeftTicks()
{
    const double step = niceStep(leftAxis->max() - leftAxis->min(), 8);
    leftAxis->setTickType(QValueAxis::TicksDynamic);
    // Anchored at 0, ticks fall on multiples of the step, and the label decimals follow the step.
    leftAxis->setTickAnchor(0);
    leftAxis->setTickInterval(step);
    leftAxis->setLabelFormat(QStringLiteral("%.%1f").arg(decimalsFor(step)));
}

void CurveChart::animateTo(const Ranges& target)
{
    m_zoomTimeLine->stop();
    // Starting from the current ranges keeps the motion continuous when an animation is
    // interrupted.
    m_from = currentRanges();
    m_to = target;
    m_zoomTimeLine->start();
}

void CurveChart::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        m_dragging = false;
        resetZoom();
        event->accept();
        return;
    }
    // A left press outside the plot area starts no frame and goes to the base class.
    if (event->button() == Qt::LeftButton && chart()->plotArea().contains(mapToScene(event->position().toPoint()))) {
        m_dragging = true;
        m_dragStart = m_dragEnd = event->position().toPoint();
        // With m_dragging set this clears the readout and repaints where it was.
        moveReadout(m_dragStart); // no readout over the frame
        event->accept();
        return;
    }
    QChartView::mousePressEvent(event);
}

void CurveChart::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging) {
        m_dragEnd = event->position().toPoint();
        m_pointer = m_dragEnd;
        // The frame can span anywhere, so the whole viewport is repainted.
        viewport()->update();
        event->accept();
        return;
    }
    moveReadout(event->position().toPoint());
    QChartView::mouseMoveEvent(event);
}

void CurveChart::mouseReleaseEvent(QMouseEvent* event)
{
    // Only the release of a left-button frame drag is handled here.
    if (!m_dragging || event->button() != Qt::LeftButton) {
        QChartView::mouseReleaseEvent(event);
        return;
    }
    m_dragging = false;
    m_dragEnd = event->position().toPoint();
    viewport()->update();
    // The readout comes back for the sample under the release point.
    moveReadout(m_dragEnd);
    event->accept();

    const QPoint delta = m_dragEnd - m_dragStart;
    // Both deltas negative means the frame was dragged up and left.
    if (delta.x() < 0 && delta.y() < 0) {
        // Dragging back towards the top left undoes the zoom.
        if (m_zoomed) {
            m_zoomed = false;
            animateTo(m_home);
        }
        return;
    }
    // Too thin in either direction: a 100 x 10 px frame is ignored.
    if (std::abs(delta.x()) < kZoomMinimumPixels || std::abs(delta.y()) < kZoomMinimumPixels)
        return;
    const QRectF plot = chart()->plotArea();
    // The frame is clipped to the plot so the zoom stays within the range shown.
    const QRectF band = QRectF(mapToScene(m_dragStart), mapToScene(m_dragEnd)).normalized().intersected(plot);
    if (band.isEmpty())
        return;
    const QPointF topLeft = chart()->mapToValue(band.topLeft(), Series2);
    const QPointF bottomRight = chart()->mapToValue(band.bottomRight(), Series2);
    // Screen Y grows downwards, so the frame's bottom edge gives yMin and its top edge yMax.
    Ranges target{topLeft.x(), bottomRight.x(), bottomRight.y(), topLeft.y()};
    // Frames that map to an empty or inverted range do not zoom.
    if (!(target.xMax > target.xMin) || !(target.yMax > target.yMin))
        return;
    m_zoomed = true;
    animateTo(target);
}

void CurveChart::drawForeground(QPainter* painter, const QRectF& rect)
{
    QChartView::drawForeground(painter, rect);
    const QRectF plot = chart()->plotArea();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setFont(chartFont(12, false));
    const QFontMetricsF metrics(painter->font());

    // The peak: a small triangle pointing at it, its value beside; while the axis shows it.
    if (m_peak >= 0 && double(m_peak) >= bottomAxis->min() && double(m_peak) <= bottomAxis->max()) {
        const QPointF tip = samplePosition(m_peak);
        QPainterPath triangle;
        triangle.moveTo(tip);
        triangle.lineTo(tip + QPointF(-5, -8));
        triangle.lineTo(tip + QPointF(5, -8));
        triangle.closeSubpath();
        painter->setPen(Qt::NoPen);
        // The picture keeps the light-panel colour even on a dark desktop.
        const QColor peakColor = darkOnScreen() && !m_forPicture ? kDarkPeakColor : kPeakColor;
        painter->setBrush(peakColor);
        painter->drawPath(triangle);
        const QString text = peakText();
        const QSizeF size(metrics.horizontalAdvance(text), metrics.height());
        // The label sits above and right of the triangle, flips left at the plot's right edge and
        // never rises above the plot's top.
        QPointF at(tip.x() + 8, tip.y() - 8 - size.height());
        if (at.x() + size.width() > plot.right())
            at.setX(tip.x() - 8 - size.width());
        at.setY(std::max(at.y(), plot.top() + 1));
        painter->setPen(peakColor);
        painter->drawText(QRectF(at, size), Qt::AlignLeft | Qt::AlignVCenter, text);
    }

    // The readout: a ring on the nearest sample, its number and value next to the pointer.
    if (m_readout.index >= 0 && m_pointer) {
        const QPointF marker = samplePosition(m_readout.index);
        painter->setPen(QPen(kReadoutColor, 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(marker, kReadoutMarkerRadius, kReadoutMarkerRadius);
        const QString text = readoutText();
        const QRectF box = readoutRect(mapToScene(*m_pointer), text);
        painter->setPen(QPen(kReadoutColor, 1));
        // An almost opaque white box keeps the text readable over the curve.
        painter->setBrush(QColor(255, 255, 255, 235));
        painter->drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        painter->setPen(Qt::black);
        painter->drawText(box, Qt::AlignCenter, text);
    }
    painter->restore();

    // The blue frame is drawn only while a drag is in progress.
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
