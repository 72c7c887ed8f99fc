#pragma once

// chart1: a compression result as six horizontal bars, cylinder 1 at the top.

#include <QChartView>
#include <QPicture>
#include <QStringList>

class QBarCategoryAxis;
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

    QHorizontalBarSeries* Series1 = nullptr;
    QBarSet* bars = nullptr; // the value list "Bar"
    QBarCategoryAxis* leftAxis = nullptr;
    QValueAxis* bottomAxis = nullptr;

private:
    void updateBottomAxis();
};

} // namespace vexa::measurements
