#include "CompressionChart.h"

#include "ChartPicture.h"
#include "ChartStyle.h"
#include "readings/TestKind.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QEvent>
#include <QGraphicsLayout>
#include <QGraphicsTextItem>
#include <QHorizontalBarSeries>
#include <QLegend>
#include <QLinearGradient>
#include <QValueAxis>

#include <algorithm>

namespace vexa::measurements {

CompressionChart::CompressionChart(QWidget* parent) : QChartView(parent)
{
    auto* c = new QChart();
    c->setLocalizeNumbers(true);
    c->setLocale(chartLocale());
    c->legend()->hide();
    c->setAnimationOptions(QChart::NoAnimation);
    c->setTitle(QString::fromLatin1(testInfo(TestKind::Petrol).logHeading)); // as designed, lower-case c
    c->setTitleFont(chartFont(15, true));
    setChart(c);
    setRenderHint(QPainter::Antialiasing);
    setRubberBand(QChartView::NoRubberBand); // no mouse zoom
    setBackgroundBrush(palette().window());

    Series1 = new QHorizontalBarSeries();
    Series1->setName(QStringLiteral("Series1"));
    Series1->setBarWidth(0.6);
    bars = new QBarSet(QStringLiteral("Bar"));
    // Bars have no depth here; a shading across each bar gives them some body.
    const QColor base = kAutomaticSeriesColor;
    QLinearGradient shade(0, 0, 0, 1);
    shade.setCoordinateMode(QGradient::ObjectBoundingMode);
    shade.setColorAt(0.0, base.lighter(150));
    shade.setColorAt(0.45, base);
    shade.setColorAt(1.0, base.darker(150));
    bars->setBrush(shade);
    bars->setPen(QPen(base.darker(170), 1));
    bars->setLabelColor(Qt::black);
    bars->setLabelFont(chartFont(11, true));
    Series1->append(bars);
    // The value of each bar written at its end, in the program's number format.
    Series1->setLabelsVisible(true);
    Series1->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    Series1->setLabelsFormat(QStringLiteral("@value"));
    c->addSeries(Series1);

    leftAxis = new QBarCategoryAxis();
    leftAxis->setLabelsFont(chartFont(13, true));
    bottomAxis = new QValueAxis();
    bottomAxis->setLabelsFont(chartFont(12, true));
    bottomAxis->setLabelFormat(QStringLiteral("%.0f"));
    c->addAxis(leftAxis, Qt::AlignLeft);
    c->addAxis(bottomAxis, Qt::AlignBottom);
    Series1->attachAxis(leftAxis);
    Series1->attachAxis(bottomAxis);
    updateBottomAxis();
    m_designed = chartColoursOf(c);
    followPalette();
}

void CompressionChart::followPalette()
{
    setBackgroundBrush(palette().window());
    applyChartColours(chart(), isDarkPalette(palette()) ? darkChartColours() : m_designed);
    updateZeroMarks();
}

void CompressionChart::changeEvent(QEvent* event)
{
    QChartView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        followPalette();
}

void CompressionChart::clearBars()
{
    bars->remove(0, bars->count());
    leftAxis->clear();
    updateBottomAxis();
}

void CompressionChart::addBar(double value, const QString& label)
{
    // The first bar takes the bottom slot, each later one the slot above.
    leftAxis->append(label);
    bars->append(value);
    updateBottomAxis();
}

void CompressionChart::setTitleText(const QString& text) { chart()->setTitle(text); }

QString CompressionChart::titleText() const { return chart()->title(); }

QStringList CompressionChart::barLabels() const { return leftAxis->categories(); }

QList<double> CompressionChart::barValues() const
{
    QList<double> values;
    for (int i = 0; i < bars->count(); ++i)
        values.append(bars->at(i));
    return values;
}

void CompressionChart::updateBottomAxis()
{
    // Automatic range from the bars, with the maximum rounded up to a whole label step.
    double lo = 0, hi = 0;
    for (int i = 0; i < bars->count(); ++i) {
        lo = std::min(lo, bars->at(i));
        hi = std::max(hi, bars->at(i));
    }
    const AxisSteps steps = niceAxis(lo, hi, 8, 1.0);
    bottomAxis->setRange(steps.min, steps.max);
    bottomAxis->setTickType(QValueAxis::TicksDynamic);
    bottomAxis->setTickAnchor(0);
    bottomAxis->setTickInterval(steps.step);
}

QPointF CompressionChart::valueMarkPosition(int index) const
{
    return mapFromScene(chart()->mapToScene(chart()->mapToPosition(QPointF(0, index), Series1)));
}

void CompressionChart::updateZeroMarks()
{
    const int n = bars->count();
    while (m_zeroMarks.size() < n) {
        auto* mark = new QGraphicsTextItem(chart());
        mark->setZValue(1000); // over the bars, as the other marks
        m_zeroMarks.append(mark);
    }
    for (int i = 0; i < m_zeroMarks.size(); ++i) {
        QGraphicsTextItem* mark = m_zeroMarks[i];
        const bool zero = i < n && bars->at(i) == 0;
        mark->setVisible(zero);
        if (!zero)
            continue;
        mark->setFont(bars->labelFont());
        mark->setDefaultTextColor(bars->labelColor());
        mark->setPlainText(chart()->locale().toString(bars->at(i)));
        // Where the bar would end, just outside it, centred on its slot like the other marks.
        const QPointF end = chart()->mapToPosition(QPointF(0, i), Series1);
        const QPointF at(end.x() + 3, end.y() - mark->boundingRect().height() / 2);
        if (mark->pos() != at)
            mark->setPos(at);
    }
}

void CompressionChart::paintEvent(QPaintEvent* event)
{
    updateZeroMarks();
    QChartView::paintEvent(event);
}

QPicture CompressionChart::picture()
{
    // Laid out for its size first (it may be hidden), so the marks sit where the bars are.
    const QSize size = this->size().expandedTo(QSize(1, 1));
    if (chart()->size() != QSizeF(size)) {
        chart()->resize(size);
        setSceneRect(chart()->geometry());
    }
    if (chart()->layout())
        chart()->layout()->activate();
    // Reports and files stay light on a dark desktop.
    const bool dark = isDarkPalette(palette());
    if (dark)
        applyChartColours(chart(), m_designed);
    updateZeroMarks();
    QPicture picture = renderChartPicture(this);
    if (dark)
        followPalette();
    return picture;
}

} // namespace vexa::measurements
