#include "ChartStyle.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vexa::measurements {

QFont chartFont(int pixelHeight, bool bold)
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(pixelHeight);
    f.setBold(bold);
    return f;
}

double niceStep(double span, int maxIntervals)
{
    if (!(span > 0) || maxIntervals < 1)
        return 1;
    const double raw = span / maxIntervals;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0}) {
        if (m * power >= raw * (1 - 1e-9))
            return m * power;
    }
    return 10 * power;
}

AxisSteps niceAxis(double lo, double hi, int maxIntervals, double minStep)
{
    AxisSteps s;
    if (hi < lo)
        std::swap(lo, hi);
    const double span = hi - lo > 0 ? hi - lo : 1;
    s.step = std::max(niceStep(span, maxIntervals), minStep);
    s.min = std::floor(lo / s.step) * s.step;
    s.max = std::ceil(hi / s.step) * s.step;
    if (s.max <= s.min)
        s.max = s.min + s.step;
    return s;
}

int decimalsFor(double step)
{
    if (!(step > 0) || step >= 1)
        return 0;
    return int(std::ceil(-std::log10(step) - 1e-9));
}

} // namespace vexa::measurements
