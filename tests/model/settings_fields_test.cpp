// The Layout page's field texts: shown so they read back equal, read by the
// rules of a decimal number and of an integer.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <optional>

#include "model/settings_fields.h"

TEST(settings_real_field, shows_six_digits_when_they_read_back_and_more_when_needed)
{
    struct Case {
        float value;
        const char* text;
    };
    // Six digits turn 1234567 into 1.23457e+06, which reads back as 1234570, so a seventh is
    // needed. For 1234567.125 eight digits are enough: floats lie 0.125 apart there, and 1234567.1
    // is nearest to the right one.
    const Case cases[] = {
        {0, "0"},
        {15, "15"},
        {-6, "-6"},
        {0.0001f, "0.0001"},
        {2.5f, "2.5"},
        {123456, "123456"},
        {1234567, "1234567"},
        {0.1f, "0.1"},
        {1.5e-7f, "1.5e-07"},
        {16777215, "16777215"},
        {1234567.125f, "1234567.1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(real_field_text(c.value), c.text) << c.value;
}

TEST(settings_real_field, every_shown_value_reads_back_equal)
{
    // Hard cases for a round trip: both ends of the range, the smallest denormal (1e-45), the next
    // float above 7, and 33554436, where neighbouring floats are 4 apart. Nine significant digits
    // are enough to tell any two floats apart.
    const float values[] = {1234567.125f, 3.14159274f, -0.000123456791f, 9.87654336e20f, FLT_MAX,
                            -FLT_MAX,     FLT_MIN,     1e-45f,           7.00000048f,    33554436.f};
    for (float v : values) {
        const std::optional<float> back = read_real_field(real_field_text(v));
        // An ASSERT, because the next line reads the optional and must not do so when it is empty.
        ASSERT_TRUE(back.has_value()) << real_field_text(v);
        EXPECT_EQ(*back, v) << real_field_text(v);
    }
}

TEST(settings_real_field, reads_decimal_numbers_and_refuses_the_rest)
{
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    // The whole text has to be a decimal number, with blanks allowed only around it. The words inf
    // and nan and hexadecimal are refused, though strtod would take them. Too small a number
    // becomes 0, as 1e-400 does, but one beyond the largest float, about 3.4e38, is refused, not
    // clamped.
    const Case cases[] = {
        {"10", 10.0f},
        {"  -2.5  ", -2.5f},
        {"+3", 3.0f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"1e3", 1000.0f},
        {"1E+2", 100.0f},
        {"2.5e-1", 0.25f},
        {"1e-400", 0.0f},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"abc", std::nullopt},
        {"1,5", std::nullopt},
        {"1e", std::nullopt},
        {".", std::nullopt},
        {"--1", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x10", std::nullopt},
        {"1 2", std::nullopt},
        {"1e39", std::nullopt},
        {"1e400", std::nullopt},
        {"-4e38", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(read_real_field(c.text), c.value) << '"' << c.text << '"';
}

TEST(settings_integer_field, reads_integers_and_clamps_those_beyond_int)
{
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // Unlike the real field, a number out of range is accepted and clamped to the nearest int. A
    // fraction or an exponent is refused even when the value is whole, as in 2.0 and 1e1.
    const Case cases[] = {
        {"8", 8},
        {" 20 ", 20},
        {"-3", -3},
        {"+4", 4},
        {"0", 0},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"2.0", std::nullopt},
        {"1e1", std::nullopt},
        {"x", std::nullopt},
        {"1 2", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(read_integer_field(c.text), c.value) << '"' << c.text << '"';
}
