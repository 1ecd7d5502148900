/*
 * Checks the text that format_value makes of a double: thousands separators, cut or rounded
 * decimals, the switch to exponent notation, and a length that stays within format_buffer_size.
 * Exact strings are compared for ordinary and large values, while extreme ones are checked for
 * length alone. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/format_value.h"

TEST(format_value, writes_each_value_as_the_charts_show_it)
{
    // Close pairs mark where the treatment changes: 99999.5 keeps its decimal but 150000.5 loses
    // it, and 0.0001 becomes 0 while 0.00012 is written out. Below 1 the last digit is rounded
    // (0.123456 gives 0.12346), but 2.123456 is cut to 2.12345.
    const struct {
        double v;
        const char* text;
    } cases[] = {
        {1234, "1,234"},
        {-5000000, "-5,000,000"},
        {1234.56789, "1,234.568"},
        {2.5, "2.5"},
        {99999.5, "99,999.5"},
        {150000.5, "150,000"},
        {0.00005, "0"},
        {0.00012, "0.00012"},
        {99999.99999, "100,000"},
        {0, "0"},
        {-0.0, "0"},
        {-0.00005, "0"},
        {0.0001, "0"},
        {0.123456, "0.12346"},
        {-0.75, "-0.75"},
        {1, "1"},
        {-1, "-1"},
        {999, "999"},
        {1000, "1,000"},
        {-999.5, "-999.5"},
        {-1234.5, "-1,234.5"},
        {-2.123456, "-2.12346"}, // cut toward minus infinity
        {16.4, "16.4"},          // held a hair below 16.4
        {-4.4, "-4.4"},
        {-20 + 3 * 4.1, "-7.7"}, // an axis label computed from its step
        {1.999999, "1.99999"},
        {2.123456, "2.12345"},
        {-150000.5, "-150,000"},
        {123456789, "123,456,789"},
        {2147483647, "2,147,483,647"},
        {-2147483647.5, "-2,147,483,647"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(format_value(c.v), c.text) << c.v;
}

TEST(format_value, uses_exponent_notation_beyond_a_32_bit_integer_part)
{
    // The switch is symmetrical: -2147483648 would fit a signed 32-bit integer, yet it takes the
    // exponent form just as 2147483648 does.
    EXPECT_EQ(format_value(2147483648.0), "2.1475e+09");
    EXPECT_EQ(format_value(-2147483648.0), "-2.1475e+09");
    EXPECT_EQ(format_value(5e12), "5e+12");
    EXPECT_EQ(format_value(-DBL_MAX), "-1.7977e+308");
}

TEST(format_value, stays_inside_its_buffer_for_any_value)
{
    const double values[] = {DBL_MAX,   -DBL_MAX, DBL_MIN,           -DBL_TRUE_MIN,   INFINITY,
                             -INFINITY, NAN,      -2147483647.99999, 99999.123456789, -0.999999999};
    for (double v : values) {
        const std::string text = format_value(v);
        // Strictly less, so that a terminating null fits as well.
        EXPECT_LT(text.size(), static_cast<std::size_t>(format_buffer_size)) << v;
        EXPECT_GT(text.size(), 0u) << v;
    }
}
