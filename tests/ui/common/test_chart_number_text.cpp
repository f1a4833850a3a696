#include "ChartNumberText.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using zem::chart::numberText;

// A Y (no step) to a double's 15 significant digits, in its shortest text; an X to its step's
// decimals, so that a time made by adding 0.04 reads as the step count says.
TEST(ChartNumberText, WritesAValueInItsShortestTextAtItsPrecision)
{
    double time = 0;
    for (int i = 0; i < 100; ++i)
        time += 0.04;
    ASSERT_NE(time, 4.0) << "the sum drifts off the decimal";
    const struct {
        double value;
        double step;
        const char *text;
    } cases[] = {
        {0.1 + 0.2, 0, "0.3"},
        {36.5, 0, "36.5"},
        {1500, 0, "1500"},
        {-12, 0, "-12"},
        {-0.0, 0, "0"},
        {123456789, 0, "123456789"},
        {-2147483648.0, 0, "-2147483648"},
        {1.0 / 3, 0, "0.333333333333333"},
        {1e21, 0, "1e+21"},
        {1e-7, 0, "1e-7"},
        {std::nan(""), 0, "NaN"},
        {std::numeric_limits<double>::infinity(), 0, "Infinity"},
        {time, 0.04, "4"},
        {time + 0.04, 0.04, "4.04"},
        {3 * 0.04, 0.04, "0.12"},
        {12.000000000000002, 1, "12"},
        {-0.0000000001, 0.5, "0"},
        {2.345, 0.001, "2.345"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(numberText(c.value, c.step), QString::fromUtf8(c.text)) << c.text;
}
