#pragma once

#include <QLocale>
#include <QPicture>

class QChartView;

namespace vexa::measurements {

// The chart's whole rectangle at the view's current size (at least 1 x 1) as a vector picture.
// Works while the view is hidden: the chart is laid out for the view's size first.
QPicture renderChartPicture(QChartView* view);

// The locale of the charts' numbers: comma decimal separator, point thousands separator.
QLocale chartLocale();

} // namespace vexa::measurements
