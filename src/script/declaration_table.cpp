#include "script/declaration_table.h"

#include "script/error_table.h"
#include "script/script_words.h"

namespace {

using enum DeclarationKind;

constexpr ValueWord chart_type_words[] = {
    {"Bar", chart_bar},     {"Pie", chart_pie},   {"Bar3D", chart_bar3d},
    {"Pie3D", chart_pie3d}, {"Line", chart_line},
};
constexpr ValueWord pie_legend_words[] = {
    {"Values", pie_legend_values}, {"Percentage", pie_legend_percentage}, {"Both", pie_legend_both}};
constexpr ValueWord on_off_words[] = {{"On", 1}, {"Off", 0}};
constexpr ValueWord yes_no_words[] = {{"Yes", 1}, {"No", 0}};
constexpr ValueWord language_words[] = {{"Hebrew", 1}, {"English", 0}};
constexpr ValueWord window_size_words[] = {
    {"Normal", SW_SHOWNORMAL}, {"Maximized", SW_SHOWMAXIMIZED}, {"Minimized", SW_SHOWMINIMIZED}};

constexpr DeclarationRule text_rule(const char* key, TextField field, int empty_error)
{
    return {
        .key = key, .kind = chart_text, .text = field, .text_size = title_size, .empty_error = empty_error};
}

constexpr DeclarationRule face_rule(const char* key, TextField field, int empty_error)
{
    return {.key = key, .kind = face_name, .text = field, .text_size = face_size, .empty_error = empty_error};
}

constexpr DeclarationRule word_rule(const char* key, SettingField setting, std::span<const ValueWord> words,
                                    int empty_error, int other_error)
{
    return {.key = key,
            .kind = value_word,
            .setting = setting,
            .words = words,
            .empty_error = empty_error,
            .other_error = other_error};
}

// Most keys give one code for an empty value and an unknown word alike.
constexpr DeclarationRule word_rule(const char* key, SettingField setting, std::span<const ValueWord> words,
                                    int error)
{
    return word_rule(key, setting, words, error, error);
}

constexpr DeclarationRule number_rule(const char* key, NumberField number, SettingField given, int error)
{
    return {.key = key,
            .kind = DeclarationKind::number,
            .setting = given,
            .number = number,
            .empty_error = error};
}

constexpr DeclarationRule values_in_rule(const char* key, SettingField setting)
{
    return {.key = key,
            .kind = values_in_view,
            .setting = setting,
            .empty_error = error_values_in_view_expected,
            .other_error = error_values_in_view_out_of_range};
}

constexpr DeclarationRule plain_rule(const char* key, DeclarationKind kind, int empty_error)
{
    return {.key = key, .kind = kind, .empty_error = empty_error};
}

const DeclarationRule rules[] = {
    text_rule(
        "Main_Title", [](CGraph& c) { return c.main_title; }, error_main_title_expected),
    text_rule(
        "Sub_Title", [](CGraph& c) { return c.sub_title; }, error_sub_title_expected),
    text_rule(
        "X_Title", [](CGraph& c) { return c.x_title; }, error_x_title_expected),
    text_rule(
        "Y_Title", [](CGraph& c) { return c.y_title; }, error_y_title_expected),
    text_rule(
        "client", [](CGraph& c) { return c.client; }, error_client_expected),
    word_rule(
        "Default_Graph", [](CGraph&, RunSettings& s) { return &s.default_graph; }, chart_type_words,
        error_default_graph_expected, error_bad_default_graph),
    word_rule(
        "Pie_Legend", [](CGraph& c, RunSettings&) { return &c.pie_legend; }, pie_legend_words,
        error_bad_pie_legend),
    face_rule(
        "Main_Title_Font", [](CGraph& c) { return c.main_title_font; }, error_main_title_font_expected),
    face_rule(
        "Sub_Title_Font", [](CGraph& c) { return c.sub_title_font; }, error_sub_title_font_expected),
    face_rule(
        "Legend_Font", [](CGraph& c) { return c.legend_font; }, error_font_expected),
    face_rule(
        "Graph_Font", [](CGraph& c) { return c.graph_font; }, error_font_expected),
    number_rule(
        "Min_Value", [](CGraph& c) { return &c.min_value; },
        [](CGraph& c, RunSettings&) { return &c.min_value_given; }, error_min_value_expected),
    number_rule(
        "YStep", [](CGraph& c) { return &c.ystep; }, nullptr, error_step_expected),
    plain_rule("Default_Series", default_series, 0),
    plain_rule("default_pie", default_series, 0),
    values_in_rule("Values_In_Bar", [](CGraph& c, RunSettings&) { return &c.values_in_bar; }),
    values_in_rule("Values_In_Bar3D", [](CGraph& c, RunSettings&) { return &c.values_in_bar3d; }),
    values_in_rule("Values_In_Line", [](CGraph& c, RunSettings&) { return &c.values_in_line; }),
    word_rule(
        "Bar_Values", [](CGraph& c, RunSettings&) { return &c.bar_values; }, on_off_words,
        error_bad_show_values),
    word_rule(
        "Bar3D_Values", [](CGraph& c, RunSettings&) { return &c.bar3d_values; }, on_off_words,
        error_bad_show_values),
    word_rule(
        "Line_Values", [](CGraph& c, RunSettings&) { return &c.line_values; }, on_off_words,
        error_bad_show_values),
    word_rule(
        "Pie_Values", [](CGraph& c, RunSettings&) { return &c.pie_values; }, on_off_words,
        error_bad_show_values),
    word_rule(
        "Pie3D_Values", [](CGraph& c, RunSettings&) { return &c.pie3d_values; }, on_off_words,
        error_bad_show_values),
    word_rule(
        "Language", [](CGraph&, RunSettings& s) { return &s.hebrew; }, language_words, error_bad_language),
    word_rule(
        "Allow_Open_File", [](CGraph&, RunSettings& s) { return &s.allow_open_file; }, yes_no_words,
        error_bad_allow_open_file),
    word_rule(
        "Allow_Save_File", [](CGraph&, RunSettings& s) { return &s.allow_save_file; }, yes_no_words,
        error_bad_allow_save_file),
    word_rule(
        "Allow_Settings", [](CGraph&, RunSettings& s) { return &s.allow_settings; }, yes_no_words,
        error_bad_allow_settings),
    word_rule(
        "Window_Size", [](CGraph&, RunSettings& s) { return &s.window_size; }, window_size_words,
        error_bad_window_size),
    plain_rule("Error_Message", error_message, error_error_message_expected),
    plain_rule("Series_Names", series_names, error_bad_series_names),
    plain_rule("sets_names", series_names, error_bad_series_names),
};

} // namespace

const DeclarationRule* find_declaration_rule(std::string_view key)
{
    for (const DeclarationRule& rule : rules)
        if (equals_ignoring_case(key, rule.key))
            return &rule;
    return nullptr;
}
