/*
 * Turns the declaration keys into rules that a caller looks up with find_declaration_rule. No
 * value is stored here: a rule carries function pointers that, given a chart or the run settings,
 * return the address to write to, along with the accepted words and the error codes. The fixed
 * keys are listed in rules through small helper functions, while each chart type's own keys are
 * generated from chart_types at compile time.
 */
#include "script/declaration_table.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <utility>

#include "model/chart_types.h"
#include "script/error_table.h"
#include "script/script_words.h"

namespace {

using enum DeclarationKind;

// Rules keep spans over these word lists, not copies, so the lists must live as long as the rules
// do.
constexpr auto chart_type_words = [] {
    std::array<ValueWord, chart_type_count> words{};
    for (std::size_t i = 0; i < chart_type_count; ++i)
        words[i] = {chart_types[i].script_word, chart_types[i].number};
    return words;
}();
constexpr ValueWord pie_legend_words[] = {
    {"Values", pie_legend_values}, {"Percentage", pie_legend_percentage}, {"Both", pie_legend_both}};
constexpr ValueWord on_off_words[] = {{"On", 1}, {"Off", 0}};
constexpr ValueWord yes_no_words[] = {{"Yes", 1}, {"No", 0}};
// The Language line's words, one for each language (model/language.h).
constexpr auto language_words = [] {
    // Sized by language_profiles, so a language added there gets its word here; script_switch is
    // the number meant for RunSettings::hebrew.
    std::array<ValueWord, std::size(language_profiles)> words{};
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] = {language_profiles[i].script_word, language_profiles[i].script_switch};
    return words;
}();
constexpr ValueWord window_size_words[] = {
    {"Normal", SW_SHOWNORMAL}, {"Maximized", SW_SHOWMAXIMIZED}, {"Minimized", SW_SHOWMINIMIZED}};

// Where a value goes, for the table below: a field of the chart being read,
// or one of the run settings.
template <auto field> char* chart_text_field(CGraph& chart)
{
    // Only an address comes back, so the rule carries the length separately in text_size.
    return chart.*field;
}

template <auto field> double* chart_number_field(CGraph& chart)
{
    return &(chart.*field);
}

// The unnamed settings parameter gives this the same signature as run_setting_field, so either can
// serve as a SettingField.
template <auto field> std::int32_t* chart_int_field(CGraph& chart, RunSettings&)
{
    return &(chart.*field);
}

template <auto field> std::int32_t* run_setting_field(CGraph&, RunSettings& settings)
{
    return &(settings.*field);
}

// Announces title_size for any field given here, so a text field of another length needs a helper
// with its own text_size, as face_rule is.
constexpr DeclarationRule text_rule(std::string_view key, TextField field, int empty_error)
{
    return {
        .key = key, .kind = chart_text, .text = field, .text_size = title_size, .empty_error = empty_error};
}

constexpr DeclarationRule face_rule(std::string_view key, TextField field, int empty_error)
{
    return {.key = key, .kind = face_name, .text = field, .text_size = face_size, .empty_error = empty_error};
}

constexpr DeclarationRule word_rule(std::string_view key, SettingField setting,
                                    std::span<const ValueWord> words, int empty_error, int other_error)
{
    return {.key = key,
            .kind = value_word,
            .setting = setting,
            .words = words,
            .empty_error = empty_error,
            .other_error = other_error};
}

// Most keys give one code for an empty value and an unknown word alike.
constexpr DeclarationRule word_rule(std::string_view key, SettingField setting,
                                    std::span<const ValueWord> words, int error)
{
    return word_rule(key, setting, words, error, error);
}

// given may be nullptr, as for YStep, when no flag records that the number was set; Min_Value
// passes min_value_given.
constexpr DeclarationRule number_rule(std::string_view key, NumberField number, SettingField given, int error)
{
    // The parameter number hides the enumerator of the same name, so the kind is spelled in full
    // here.
    return {.key = key,
            .kind = DeclarationKind::number,
            .setting = given,
            .number = number,
            .empty_error = error};
}

constexpr DeclarationRule values_in_rule(std::string_view key, SettingField setting)
{
    return {.key = key,
            .kind = values_in_view,
            .setting = setting,
            .empty_error = error_values_in_view_expected,
            .other_error = error_values_in_view_out_of_range};
}

// Leaves text, setting and number null, so whoever applies such a rule must go by its kind before
// calling any of them.
constexpr DeclarationRule plain_rule(std::string_view key, DeclarationKind kind, int empty_error)
{
    return {.key = key, .kind = kind, .empty_error = empty_error};
}

// default_pie and sets_names are second spellings, with the same kind and error as Default_Series
// and Series_Names.
const DeclarationRule rules[] = {
    text_rule("Main_Title", chart_text_field<&CGraph::main_title>, error_main_title_expected),
    text_rule("Sub_Title", chart_text_field<&CGraph::sub_title>, error_sub_title_expected),
    text_rule("X_Title", chart_text_field<&CGraph::x_title>, error_x_title_expected),
    text_rule("Y_Title", chart_text_field<&CGraph::y_title>, error_y_title_expected),
    text_rule("client", chart_text_field<&CGraph::client>, error_client_expected),
    word_rule("Default_Graph", run_setting_field<&RunSettings::default_graph>, chart_type_words,
              error_default_graph_expected, error_bad_default_graph),
    word_rule("Pie_Legend", chart_int_field<&CGraph::pie_legend>, pie_legend_words, error_bad_pie_legend),
    face_rule("Main_Title_Font", chart_text_field<&CGraph::main_title_font>, error_main_title_font_expected),
    face_rule("Sub_Title_Font", chart_text_field<&CGraph::sub_title_font>, error_sub_title_font_expected),
    face_rule("Legend_Font", chart_text_field<&CGraph::legend_font>, error_font_expected),
    face_rule("Graph_Font", chart_text_field<&CGraph::graph_font>, error_font_expected),
    number_rule("Min_Value", chart_number_field<&CGraph::min_value>,
                chart_int_field<&CGraph::min_value_given>, error_min_value_expected),
    number_rule("YStep", chart_number_field<&CGraph::ystep>, nullptr, error_step_expected),
    plain_rule("Default_Series", default_series, 0),
    plain_rule("default_pie", default_series, 0),
    word_rule("Language", run_setting_field<&RunSettings::hebrew>, language_words, error_bad_language),
    word_rule("Allow_Open_File", run_setting_field<&RunSettings::allow_open_file>, yes_no_words,
              error_bad_allow_open_file),
    word_rule("Allow_Save_File", run_setting_field<&RunSettings::allow_save_file>, yes_no_words,
              error_bad_allow_save_file),
    word_rule("Allow_Settings", run_setting_field<&RunSettings::allow_settings>, yes_no_words,
              error_bad_allow_settings),
    word_rule("Window_Size", run_setting_field<&RunSettings::window_size>, window_size_words,
              error_bad_window_size),
    plain_rule("Error_Message", error_message, error_error_message_expected),
    plain_rule("Series_Names", series_names, error_bad_series_names),
    plain_rule("sets_names", series_names, error_bad_series_names),
};

// Each chart type's own keys, from its row of the chart-type table: how many
// lines it shows at once (the axis charts) and whether it writes its values.
template <std::size_t type> std::int32_t* values_in_view_field(CGraph& chart, RunSettings&)
{
    // For a type without values_in_view the member pointer is null. The function is still
    // instantiated but must not be called, so chart_type_rules leaves its address out.
    return &(chart.*chart_types[type].values_in_view);
}

template <std::size_t type> std::int32_t* show_values_field(CGraph& chart, RunSettings&)
{
    return &(chart.*chart_types[type].show_values);
}

struct ChartTypeFields {
    SettingField values_in_view;
    SettingField show_values;
};

// A template argument must be a constant, which a loop index is not, so the index sequence is
// unpacked into one pair of functions for each chart type, in table order.
template <std::size_t... type>
constexpr std::array<ChartTypeFields, chart_type_count> chart_type_fields(std::index_sequence<type...>)
{
    return {{{values_in_view_field<type>, show_values_field<type>}...}};
}

// The size of the rule array must be a constant, so the axis rows are counted first; 3 of them
// among 5 types would make 3 + 5 = 8 rules.
constexpr std::size_t axis_chart_count = [] {
    std::size_t count = 0;
    for (const ChartTypeRow& row : chart_types)
        count += row.values_in_view != nullptr ? 1 : 0;
    return count;
}();

constexpr auto chart_type_rules = [] {
    constexpr auto fields = chart_type_fields(std::make_index_sequence<chart_type_count>());
    std::array<DeclarationRule, axis_chart_count + chart_type_count> type_rules{};
    // Advances once for each type and once more for an axis type, which adds up to the array's
    // size; a slot left over would be a rule with an empty key.
    std::size_t at = 0;
    for (std::size_t type = 0; type < chart_type_count; ++type) {
        if (chart_types[type].values_in_view != nullptr)
            type_rules[at++] =
                values_in_rule(chart_types[type].values_in_view_key, fields[type].values_in_view);
        type_rules[at++] = word_rule(chart_types[type].show_values_key, fields[type].show_values,
                                     on_off_words, error_bad_show_values);
    }
    return type_rules;
}();

} // namespace

// Searches the fixed keys before the generated ones, so a key in both would get the fixed rule.
// The result points into a static table, so the caller must not free it.
const DeclarationRule* find_declaration_rule(std::string_view key)
{
    for (const DeclarationRule& rule : rules)
        if (equals_ignoring_case(key, rule.key))
            return &rule;
    for (const DeclarationRule& rule : chart_type_rules)
        if (equals_ignoring_case(key, rule.key))
            return &rule;
    return nullptr;
}
