#pragma once

#include <QString>

namespace zem::chart {

// A chart number in the shortest text that reads back to it at the precision it was made with:
// with a `step` > 0 (an X that is a whole number of steps) to the step's decimals ("4", not the
// "4.000000000000003" that adding 0.04 a hundred times gives), otherwise to the 15 significant
// digits a double holds ("0.3", not "0.30000000000000004"). Written as the script writes numbers
// ("1500", "-12", "1e+21", "NaN"); a negative zero is "0".
QString numberText(double value, double step = 0);

} // namespace zem::chart
