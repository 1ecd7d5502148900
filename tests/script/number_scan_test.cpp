// The number forms of the script: what is a number and what is not.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "script/number_scan.h"

// A number only has to stand at the start of the text, after optional blanks; what follows it is
// ignored. The same text fails when no digit comes first, as with "- 5" or "e5".
TEST(scan_number, reads_the_decimal_form_only)
{
    struct Case {
        const char* text;
        bool is_number;
        double value;
    };
    // Too small and too large are treated differently: 1e-400 is the number 0, but 1e309 is no
    // number. Hexadecimal is refused whole and not read as its leading 0, while "0.x" does give 0.
    const Case cases[] = {
        {"42", true, 42},
        {"  -3.5", true, -3.5},
        {"+7", true, 7},
        {"1.5e2", true, 150},
        {"2E-3x", true, 0.002},
        {"12abc", true, 12},
        {".25", true, 0.25},
        {"4.", true, 4},
        {"6e", true, 6},
        {"6e+", true, 6},
        {"0.x", true, 0},
        {"1e-400", true, 0},
        {"1.7e308", true, 1.7e308},
        {"0e99999", true, 0},
        {"-0", true, 0},
        {"", false, 0},
        {"abc", false, 0},
        {".", false, 0},
        {"-", false, 0},
        {"- 5", false, 0},
        {"nan", false, 0},
        {"inf", false, 0},
        {"-INFINITY", false, 0},
        {"0x1A", false, 0},
        {"0X10", false, 0},
        {"1e309", false, 0},
        {"1e99999999999999999999", false, 0},
        {"e5", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // No case expects -99, so a scan that reports success without storing a value is caught.
        double value = -99;
        EXPECT_EQ(scan_number(c.text, &value), c.is_number);
        if (c.is_number) {
            EXPECT_DOUBLE_EQ(value, c.value);
            EXPECT_TRUE(std::isfinite(value));
        }
    }
}

TEST(scan_number, a_long_run_of_digits_too_large_for_a_double_is_no_number)
{
    // 400 nines are close to 1e400, beyond the largest double of about 1.8e308. Behind "0." the
    // same digits round to 1.
    std::string digits(400, '9');
    double value = 0;
    EXPECT_FALSE(scan_number(digits, &value));
    EXPECT_TRUE(scan_number("0." + digits, &value));
    EXPECT_DOUBLE_EQ(value, 1.0);
}

TEST(scan_integer, reads_sign_and_digits_and_holds_the_32_bit_range)
{
    struct Case {
        const char* text;
        bool is_number;
        std::int32_t value;
    };
    // Integers out of range are held at the nearest limit and still count as numbers, unlike the
    // doubles above. "+3.9" stops at the point and gives 3. The lowest value is written as a
    // subtraction because 2147483648 does not fit a 32-bit int.
    const Case cases[] = {
        {"7", true, 7},
        {" -12x", true, -12},
        {"+3.9", true, 3},
        {"99999999999", true, 2147483647},
        {"-99999999999", true, -2147483647 - 1},
        {"x", false, 0},
        {"", false, 0},
        {"-", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::int32_t value = -99;
        EXPECT_EQ(scan_integer(c.text, &value), c.is_number);
        // What the scan leaves in the value after a failure is not checked, so callers should look
        // at the result first.
        if (c.is_number) {
            EXPECT_EQ(value, c.value);
        }
    }
}
