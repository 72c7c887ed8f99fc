#pragma once

#include <QImage>
#include <QPainter>
#include <QWidget>

// What a chart paints, on white, at its size on screen.
inline QImage chartImage(QWidget& chart)
{
    QImage image(chart.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    chart.render(&p);
    return image;
}
