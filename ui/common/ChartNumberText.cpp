#include "ChartNumberText.h"

#include <QJSPrimitiveValue>
#include <cmath>

namespace zem::chart {

namespace {

// The decimals of `step`: the fewest that write it whole, at most 15.
int decimalsOf(double step)
{
    int decimals = 0;
    double scaled = step;
    while (decimals < 15 && std::abs(scaled - std::round(scaled)) > 1e-9 * scaled) {
        ++decimals;
        scaled *= 10;
    }
    return decimals;
}

} // namespace

QString numberText(double value, double step)
{
    if (!std::isfinite(value))
        return QJSPrimitiveValue(value).toString();
    const QString rounded = step > 0 ? QString::number(value, 'f', decimalsOf(step)) : QString::number(value, 'g', 15);
    // Adding zero turns a negative zero into zero.
    return QJSPrimitiveValue(rounded.toDouble() + 0.0).toString();
}

} // namespace zem::chart
