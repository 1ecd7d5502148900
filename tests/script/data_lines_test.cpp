// Data lines: the value forms, the statistics and the 500-line table.
#include <gtest/gtest.h>

#include <string>

#include "script/error_table.h"
#include "script/script_file.h"
#include "support/test_chart.h"

// Empty places between commas add no value: ",1,2," gives two values, not four. The loop compares
// the first two values of each form, so a new form needs at least two.
TEST(data_lines, value_forms)
{
    struct Form {
        const char* values;
        int count;
        double first, second;
    };
    // An exponent without digits is dropped, so "2e, 3e+" reads as 2 and 3. A number too small for
    // a double, 1e-400, becomes 0 and still counts as a value.
    const Form forms[] = {
        {"1,,2", 2, 1, 2},
        {",1,2,", 2, 1, 2},
        {"1.5e2, 12abc", 2, 150, 12},
        {" -3 , +4.25", 2, -3, 4.25},
        {"\"7\", .5", 2, 7, 0.5},
        {"5., 1E-2", 2, 5, 0.01},
        {"2e, 3e+", 2, 2, 3},
        {"1e-400, 0", 2, 0, 0},
        {"120, 85.5, 40", 3, 120, 85.5},
    };
    for (const Form& f : forms) {
        SCOPED_TRACE(f.values);
        ASSERT_EQ(read_script_text(std::string("[Data]\nx = ") + f.values + "\n").code, 0);
        EXPECT_EQ(graph.series_count, f.count);
        EXPECT_DOUBLE_EQ(graph.rows[0].values[0], f.first);
        EXPECT_DOUBLE_EQ(graph.rows[0].values[1], f.second);
    }
}

TEST(data_lines, labels_and_statistics)
{
    // A series is a column: the first holds 120, 80 and 100, the second -5, 30 and 0. The data
    // range then spans both, from -5 to 120.
    ASSERT_EQ(read_script_text("[Data]\n\"1997\" = 120, -5\n1998 = 80, 30\n1999 = 100, 0\n").code, 0);
    EXPECT_EQ(graph.row_count, 3);
    EXPECT_STREQ(graph.rows[0].label, "1997");
    EXPECT_EQ(graph.series_min[0], 80);
    EXPECT_EQ(graph.series_max[0], 120);
    EXPECT_EQ(graph.series_min[1], -5);
    EXPECT_EQ(graph.series_max[1], 30);
    EXPECT_EQ(graph.data_min, -5);
    EXPECT_EQ(graph.data_max, 120);
}

TEST(data_lines, a_long_label_is_cut_to_its_field)
{
    std::string label(60, 'L');
    ASSERT_EQ(read_script_text("[Data]\n" + label + " = 1\n").code, 0);
    // The field's last place is for the terminating zero, so one character less than name_size
    // survives.
    EXPECT_EQ(std::string(graph.rows[0].label), label.substr(0, name_size - 1));
}

TEST(data_lines, the_500th_line_is_held_and_the_501st_refused)
{
    std::string script = "[Data]\n";
    for (int i = 0; i < 500; ++i)
        script += "r" + std::to_string(i) + " = " + std::to_string(i) + "\n";
    ReadResult full = read_script_text(script);
    EXPECT_EQ(full.code, 0);
    EXPECT_EQ(full.line, 501);
    EXPECT_EQ(graph.row_count, 500);
    EXPECT_EQ(graph.rows[499].values[0], 499);

    ReadResult over = read_script_text(script + "one = 1\n");
    EXPECT_EQ(over.code, error_too_many_rows);
    EXPECT_EQ(over.line, 502);
    EXPECT_EQ(graph.row_count, 500);
}
