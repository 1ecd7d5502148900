// The numbers of a written script: the forms scripts have always had where
// they read back as the same double, the shortest exact form where not.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "script/script_number_text.h"

namespace {

struct NumberCase {
    double value;
    const char* data_text; // "%g"'s form, or the shortest
    const char* axis_text; // "%f"'s form, or the shortest
};

const NumberCase number_cases[] = {
    {120, "120", "120.000000"},
    {85.5, "85.5", "85.500000"},
    {0, "0", "0.000000"},
    {-0.0, "-0", "-0.000000"},
    {-40.25, "-40.25", "-40.250000"},
    {0.1, "0.1", "0.100000"},
    // More than six significant digits: %g would write 1.23457e+06.
    {1234567, "1234567", "1234567.000000"},
    {1234567.891, "1234567.891", "1234567.891000"},
    {1e6, "1e+06", "1000000.000000"},
    {2.5e-5, "2.5e-05", "0.000025"},
    // An axis step %f would write as 0.000000, a different chart.
    {0.0000005, "5e-07", "5e-07"},
    {1.0 / 3, "0.3333333333333333", "0.3333333333333333"},
    // %f of a large value would run to hundreds of digits on its line.
    {1e300, "1e+300", "1e+300"},
    {-1.7976931348623157e308, "-1.7976931348623157e+308", "-1.7976931348623157e+308"},
    {5e-324, "4.94066e-324", "5e-324"},
};

TEST(script_number_text, keeps_the_usual_forms_and_reads_back_exactly)
{
    for (const NumberCase& c : number_cases) {
        SCOPED_TRACE(c.data_text);
        EXPECT_EQ(data_value_text(c.value), c.data_text);
        EXPECT_EQ(axis_value_text(c.value), c.axis_text);
        EXPECT_TRUE(reads_back_as(data_value_text(c.value), c.value));
        EXPECT_TRUE(reads_back_as(axis_value_text(c.value), c.value));
    }
}

TEST(script_number_text, never_longer_than_the_longest_shortest_form)
{
    const double values[] = {-2.2250738585072014e-308, -1.7976931348623157e308, -123456789.12345678,
                             std::nextafter(-1e16, 0.0), -4.9406564584124654e-324};
    for (double v : values) {
        EXPECT_LE(data_value_text(v).size(), std::size_t(longest_number_text)) << v;
        EXPECT_LE(axis_value_text(v).size(), std::size_t(longest_number_text)) << v;
    }
}

TEST(script_number_text, reading_back_tells_minus_zero_from_zero)
{
    EXPECT_FALSE(reads_back_as("0", -0.0));
    EXPECT_FALSE(reads_back_as("1.23457e+06", 1234567));
    EXPECT_TRUE(reads_back_as("1234567", 1234567));
}

} // namespace
