// What each declaration stores, and the value words in any case.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "script/script_file.h"
#include "support/test_chart.h"

namespace {

// Each line passed in must end with its own line feed, or the [Data] header would be joined to the
// last declaration. The single row lets the script read through without an error.
std::string declarations_then_data(const std::string& lines)
{
    return "[Declarations]\n" + lines + "[Data]\nx = 5\n";
}

// Where a case's value lands: in the chart, or in the run settings the
// reader returns.
using SettingRead = std::int32_t (*)(const ReadResult& read);

// The member is a template argument, so each use is a plain function that fits SettingRead. The
// result parameter goes unused because chart values are in the shared graph, which means the value
// must be taken before another script is read.
template <std::int32_t CGraph::*field> std::int32_t chart_field(const ReadResult&)
{
    return graph.*field;
}

// Run settings come from the returned result and not from the graph, so they belong to the very
// read that the case made.
template <std::int32_t RunSettings::*field> std::int32_t run_setting(const ReadResult& read)
{
    return read.run.settings.*field;
}

// The setting is a function and not a member pointer because the cases read from two different
// structures, and one table could not hold both pointer types.
struct WordCase {
    const char* line;
    SettingRead setting;
    std::int32_t expected;
};

// Keys and value words are spelled in mixed case on purpose. The window sizes 3, 2 and 1 are the
// Windows show codes for maximized, minimized and normal. A number stops at the first character
// that does not belong to it, so "7 rows" gives 7.
const WordCase word_cases[] = {
    {"Default_Graph = bar", run_setting<&RunSettings::default_graph>, 1},
    {"Default_Graph = PIE", run_setting<&RunSettings::default_graph>, 2},
    {"Default_Graph = bAr3d", run_setting<&RunSettings::default_graph>, 3},
    {"default_graph = Pie3D", run_setting<&RunSettings::default_graph>, 4},
    {"DEFAULT_GRAPH = line", run_setting<&RunSettings::default_graph>, 5},
    {"Pie_Legend = values", chart_field<&CGraph::pie_legend>, 1},
    {"Pie_Legend = PERCENTAGE", chart_field<&CGraph::pie_legend>, 2},
    {"pie_legend = Both", chart_field<&CGraph::pie_legend>, 3},
    {"Bar_Values = OFF", chart_field<&CGraph::bar_values>, 0},
    {"Bar_Values = \"on\"", chart_field<&CGraph::bar_values>, 1},
    {"Bar3D_Values = off", chart_field<&CGraph::bar3d_values>, 0},
    {"Line_Values = oFF", chart_field<&CGraph::line_values>, 0},
    {"Pie_Values = Off", chart_field<&CGraph::pie_values>, 0},
    {"PIE3D_VALUES = off", chart_field<&CGraph::pie3d_values>, 0},
    {"Language = HEBREW", run_setting<&RunSettings::hebrew>, 1},
    {"Language = english", run_setting<&RunSettings::hebrew>, 0},
    {"Allow_Open_File = NO", run_setting<&RunSettings::allow_open_file>, 0},
    {"Allow_Save_File = no", run_setting<&RunSettings::allow_save_file>, 0},
    {"Allow_Settings = No", run_setting<&RunSettings::allow_settings>, 0},
    {"Allow_Settings = YES", run_setting<&RunSettings::allow_settings>, 1},
    {"Window_Size = maximized", run_setting<&RunSettings::window_size>, 3},
    {"Window_Size = MINIMIZED", run_setting<&RunSettings::window_size>, 2},
    {"Window_Size = Normal", run_setting<&RunSettings::window_size>, 1},
    {"Values_In_Bar = 20", chart_field<&CGraph::values_in_bar>, 20},
    {"Values_In_Bar3D = 1", chart_field<&CGraph::values_in_bar3d>, 1},
    {"values_in_line = 7 rows", chart_field<&CGraph::values_in_line>, 7},
};

} // namespace

TEST(declarations, value_words_in_any_case)
{
    for (const WordCase& c : word_cases) {
        SCOPED_TRACE(c.line);
        // The result is kept because half of the setting functions read from it, and the line feed
        // is added here since the table's lines have none.
        const ReadResult read = read_script_text(declarations_then_data(std::string(c.line) + "\n"));
        ASSERT_EQ(read.code, 0);
        EXPECT_EQ(c.setting(read), c.expected);
    }
}

TEST(declarations, texts_are_trimmed_unquoted_and_keep_equals_signs)
{
    // Only the first equals sign parts the key from the value, so "a=b" stays whole. Blanks
    // outside the quotes go and the quotes themselves go too, while a value without quotes keeps
    // its inner blank, as in Arial Black.
    ASSERT_EQ(read_script_text(declarations_then_data("  Main_Title =   \"Sales 2024\"  \n"
                                                      "Sub_Title = a=b\n"
                                                      "X_Title = Year\nY_Title = \"Units\"\n"
                                                      "CLIENT = Acme\n"
                                                      "Main_Title_Font = Arial Black\n"))
                  .code,
              0);
    EXPECT_STREQ(graph.main_title, "Sales 2024");
    EXPECT_STREQ(graph.sub_title, "a=b");
    EXPECT_STREQ(graph.x_title, "Year");
    EXPECT_STREQ(graph.y_title, "Units");
    EXPECT_STREQ(graph.client, "Acme");
    EXPECT_STREQ(graph.main_title_font, "Arial Black");
}

TEST(declarations, a_key_given_twice_keeps_the_later_value)
{
    ASSERT_EQ(read_script_text(declarations_then_data("Main_Title = First\nMain_Title = Second\n")).code, 0);
    EXPECT_STREQ(graph.main_title, "Second");
}

TEST(declarations, long_texts_are_cut_to_their_field)
{
    // Both texts have to be longer than their fields for the cut to show; the last place of each
    // field is left for the terminating zero.
    std::string title(150, 't');
    std::string face(60, 'f');
    ASSERT_EQ(
        read_script_text(declarations_then_data("Main_Title = " + title + "\nGraph_Font = " + face + "\n"))
            .code,
        0);
    EXPECT_EQ(std::string(graph.main_title), title.substr(0, title_size - 1));
    EXPECT_EQ(std::string(graph.graph_font), face.substr(0, face_size - 1));
}

TEST(declarations, numbers_for_min_value_and_ystep)
{
    // -2.5e1 is -25, and the word after it is ignored. The separate given flag is what tells a
    // minimum the script set from one it left out.
    ASSERT_EQ(read_script_text(declarations_then_data("Min_Value = -2.5e1 units\nYStep = 4\n")).code, 0);
    EXPECT_EQ(graph.min_value_given, 1);
    EXPECT_EQ(graph.min_value, -25.0);
    EXPECT_EQ(graph.ystep, 4.0);
}

TEST(declarations, default_series_accepts_any_name_and_both_keys)
{
    // The name is looked up without regard to case: "b" finds B, the second name, so the current
    // series is index 1. The stored text keeps the script's own spelling.
    ASSERT_EQ(
        read_script_text("[Declarations]\nSeries_Names = A, B\ndefault_pie = b\n[Data]\nx = 1, 2\n").code, 0);
    EXPECT_EQ(graph.default_series_given, 1);
    EXPECT_STREQ(graph.default_series, "b");
    EXPECT_EQ(graph.current_series, 1);
}

TEST(declarations, series_names_skip_adjacent_commas_and_count_all)
{
    // The two commas in a row make no empty name, so South West is second and the count is 3. The
    // slot after the last given name holds the numbered name "#4".
    ASSERT_EQ(
        read_script_text("[Declarations]\nsets_names = \"North\",, South West ,East\n[Data]\nx = 1, 2, 3\n")
            .code,
        0);
    EXPECT_EQ(graph.series_names_given, 1);
    EXPECT_EQ(graph.series_names_count, 3);
    EXPECT_STREQ(graph.series_names[0], "North");
    EXPECT_STREQ(graph.series_names[1], "South West");
    EXPECT_STREQ(graph.series_names[2], "East");
    EXPECT_STREQ(graph.series_names[3], "#4");
}

TEST(declarations, seven_series_names_keep_six_and_count_seven)
{
    // The script ends without a [Data] section, so its return code is left unchecked and only the
    // names are examined. The seventh name raises the count but does not overwrite the sixth slot,
    // so the count can be larger than the number of names held.
    read_script_text("[Declarations]\nSeries_Names = a, b, c, d, e, f, g\n");
    EXPECT_EQ(graph.series_names_count, 7);
    EXPECT_STREQ(graph.series_names[5], "f");
}

TEST(declarations, error_message_bars_become_line_breaks)
{
    ASSERT_EQ(read_script_text(declarations_then_data("Error_Message = Call the office|ext. 12\n")).code, 0);
    // Only the bar is replaced; the text on both sides of it stays as typed.
    EXPECT_STREQ(graph.error_message, "Call the office\next. 12");
}

TEST(declarations, hebrew_applies_to_the_lines_after_the_language_line)
{
    // "shalom" in the DOS Hebrew code page, typed in visual order.
    const std::string dos_shalom = "\x8d\x85\x8c\x99";
    // The order of these lines is the point of the test: the same word stands before and after the
    // Language line, then as a font name and as a row label.
    std::string script = "[Declarations]\nSub_Title = " + dos_shalom +
                         "\nLanguage = Hebrew\nMain_Title = " + dos_shalom +
                         " 1\nMain_Title_Font = " + dos_shalom + "\n[Data]\n" + dos_shalom + " = 1\n";
    ASSERT_EQ(read_script_text(script).code, 0);
    EXPECT_EQ(std::string(graph.sub_title), dos_shalom);
    // Conversion moves each letter up by 0x60 and reverses the visual order, so the last byte 0x99
    // becomes the first, 0xF9. The digit typed after the word ends up in front of it for the same
    // reason.
    EXPECT_EQ(std::string(graph.main_title), "1 \xf9\xec\xe5\xed");
    EXPECT_EQ(std::string(graph.main_title_font), dos_shalom); // face names are never converted
    EXPECT_EQ(std::string(graph.rows[0].label), "\xf9\xec\xe5\xed");
    // The script names no legend font, so this one is the Hebrew default.
    EXPECT_STREQ(graph.legend_font, "Miriam");
}
