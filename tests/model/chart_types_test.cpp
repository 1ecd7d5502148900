// The chart-type table holds what scripts, compiled batch programs, the
// command line and the resources have always carried for each type; every
// list the program shows or reads is made from it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/chart_types.h"
#include "model/reset_model.h"

TEST(chart_types, each_type_keeps_its_words_opcode_and_command_ids)
{
    struct Expected {
        int number;
        const char* script_word;
        const char* command_line_word;
        int batch_opcode;
        int english_command, hebrew_command;
        bool pie;
        const char* values_in_view_key;
        const char* show_values_key;
    };
    const Expected expected[] = {
        {1, "Bar", "bar", 0x65, 32771, 32822, false, "Values_In_Bar", "Bar_Values"},
        {2, "Pie", "pie", 0x67, 32772, 32823, true, "", "Pie_Values"},
        {3, "Bar3D", "bar3d", 0x66, 32773, 32824, false, "Values_In_Bar3D", "Bar3D_Values"},
        {4, "Pie3D", "pie3d", 0x68, 32774, 32825, true, "", "Pie3D_Values"},
        {5, "Line", "line", 0x69, 32775, 32826, false, "Values_In_Line", "Line_Values"},
    };
    ASSERT_EQ(chart_type_count, std::size(expected));
    for (const Expected& e : expected) {
        const ChartTypeRow* row = find_chart_type(e.number);
        ASSERT_NE(row, nullptr) << e.number;
        EXPECT_EQ(row->script_word, e.script_word);
        EXPECT_EQ(row->command_line_word, e.command_line_word);
        EXPECT_EQ(row->batch_opcode, e.batch_opcode);
        EXPECT_EQ(row->english_command, e.english_command);
        EXPECT_EQ(row->hebrew_command, e.hebrew_command);
        EXPECT_EQ(row->pie, e.pie);
        EXPECT_EQ(is_pie_chart(e.number), e.pie);
        EXPECT_EQ(row->values_in_view_key, e.values_in_view_key);
        EXPECT_EQ(row->show_values_key, e.show_values_key);
        EXPECT_EQ(chart_type_of_batch_opcode(static_cast<std::uint8_t>(e.batch_opcode)), row);
        EXPECT_EQ(chart_type_of_command(e.english_command), row);
        EXPECT_EQ(chart_type_of_command(e.hebrew_command), row);
    }
}

TEST(chart_types, the_fields_of_a_type_are_its_own)
{
    ASSERT_TRUE(chart_type_row(chart_bar3d).values_in_view != nullptr);
    const auto chart = std::make_unique<CGraph>(); // zeroed, and about 50 KB: not on the stack
    chart.get()->*chart_type_row(chart_bar3d).values_in_view = 7;
    chart.get()->*chart_type_row(chart_pie3d).show_values = 1;
    EXPECT_EQ(chart->values_in_bar3d, 7);
    EXPECT_EQ(chart->values_in_bar, 0);
    EXPECT_EQ(chart->pie3d_values, 1);
    EXPECT_EQ(chart->pie_values, 0);
    EXPECT_TRUE(chart_type_row(chart_pie).values_in_view == nullptr);
}

TEST(chart_types, numbers_opcodes_and_ids_of_no_type_find_nothing)
{
    for (int number : {0, 6, -1})
        EXPECT_EQ(find_chart_type(number), nullptr) << number;
    EXPECT_FALSE(is_pie_chart(0));
    for (int opcode : {0x64, 0x6A, 0x70, 0xC7})
        EXPECT_EQ(chart_type_of_batch_opcode(static_cast<std::uint8_t>(opcode)), nullptr) << opcode;
    for (int id : {0, 32770, 32776, 32821, 32827})
        EXPECT_EQ(chart_type_of_command(id), nullptr) << id;
}

// The writer's lines and the manual page's batch commands stand in this
// order; a script written before keeps its bytes.
TEST(chart_types, a_script_lists_them_bar_bar3d_pie_pie3d_line)
{
    std::vector<std::string> words;
    for (const ChartTypeRow* row : chart_types_in_script_order())
        words.emplace_back(row->script_word);
    EXPECT_EQ(words, (std::vector<std::string>{"Bar", "Bar3D", "Pie", "Pie3D", "Line"}));
}

// The window redraws when a chart differs from its copy: each type's own
// count and switch count as much as any other field.
TEST(chart_types, a_chart_differs_by_any_types_count_or_switch)
{
    const auto chart = std::make_unique<CGraph>();
    reset_model(*chart);
    for (const ChartTypeRow& row : chart_types) {
        auto changed = std::make_unique<CGraph>(*chart);
        changed.get()->*row.show_values = 0;
        EXPECT_FALSE(*changed == *chart) << row.script_word;
        if (row.values_in_view != nullptr) {
            changed = std::make_unique<CGraph>(*chart);
            changed.get()->*row.values_in_view = 9;
            EXPECT_FALSE(*changed == *chart) << row.values_in_view_key;
        }
    }
}
