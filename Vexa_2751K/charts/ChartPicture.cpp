/*
 * Draws a chart view into a QPicture and provides the German locale the charts format numbers
 * with. The chart is laid out for the view's size before the scene is rendered, so the picture
 * matches even when the view was never shown.
 */
#include "ChartPicture.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPainter>

namespace vexa::measurements {

QLocale chartLocale() { return QLocale(QLocale::German, QLocale::Germany); }

QPicture renderChartPicture(QChartView* view)
{
    // A view of 0 x 0 still yields a 1 x 1 picture.
    const QSize size = view->size().expandedTo(QSize(1, 1));
    QChart* chart = view->chart();
    // A hidden view has not passed its size on to the chart yet.
    if (chart->size() != QSizeF(size)) {
        chart->resize(size);
        view->setSceneRect(chart->geometry());
    }
    if (chart->layout())
        chart->layout()->activate();

    QPicture picture;
    picture.setBoundingRect(QRect(QPoint(0, 0), size));
    QPainter painter(&picture);
    painter.setRenderHints(view->renderHints());
    const QRectF target(QPointF(0, 0), QSizeF(size));
    view->scene()->render(&painter, target, QRectF(chart->pos(), QSizeF(size)), Qt::IgnoreAspectRatio);
    painter.end();
    return picture;
}

} // namespace vexa::measurements
