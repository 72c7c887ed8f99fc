#pragma once

// chart1: a compression result as six horizontal bars, cylinder 1 at the top.

#include "ChartStyle.h"

#include <QChartView>
#include <QPicture>
#include <QStringList>

class QBarCategoryAxis;
class QGraphicsTextItem;
class QBarSet;
class QHorizontalBarSeries;
class QValueAxis;

namespace vexa::measurements {

class CompressionChart : public QChartView {
    Q_OBJECT
public:
    explicit CompressionChart(QWidget* parent = nullptr);

    // Series1: removes every bar.
    void clearBars();
    // Appends one bar above the ones already there, labelled on the left axis.
    void addBar(double value, const QString& label);
    // Replaces all title lines with one.
    void setTitleText(const QString& text);
    QString titleText() const;

    // Bars from the bottom slot up.
    QStringList barLabels() const;
    QList<double> barValues() const;

    // The whole chart as a vector picture, also while hidden.
    QPicture picture();
    // Where the value mark of bar `index` (from the bottom) starts, in the view's coordinates.
    QPointF valueMarkPosition(int index) const;

    QHorizontalBarSeries* Series1 = nullptr;
    QBarSet* bars = nullptr; // the value list "Bar"
    QBarCategoryAxis* leftAxis = nullptr;
    QValueAxis* bottomAxis = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The designed colours, or the dark ones while the palette is dark.
    void followPalette();

    void updateBottomAxis();
    // Qt Charts writes no value on a bar of length 0; such a cylinder gets its mark at the axis
    // from here, in the bars' own label font and colour.
    void updateZeroMarks();

    QList<QGraphicsTextItem*> m_zeroMarks;
    ChartColours m_designed;
};

} // namespace vexa::measurements
