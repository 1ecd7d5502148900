// Values written for a locale with thousands separators or a decimal comma
// are told from numbers the script format reads, with text after them or not.
#include <gtest/gtest.h>

#include "script/number_separators.h"

TEST(number_separators, locale_forms_are_told_from_numbers_with_text_after_them)
{
    const struct {
        const char* value;
        bool separated;
    } cases[] = {
        {"1234.5", false},
        {"-3", false},
        {"1.5e3", false},
        {"12 kg", false},
        {"12abc", false},
        {"", false},
        {"abc", false},
        {"100 %", false},
        {" 7 ", false},
        {"1,234.5", true},
        {"1234,5", true},
        {",5", true},
        {"5,", true},
        {"1.234.567", true},
        {"1 234 567", true},
        {"1\xA0"
         "234",
         true},
        {"1'234", true},
        {"1\x92"
         "234",
         true},
        {"-2 500.75", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(has_number_separator(c.value), c.separated) << c.value;
}
