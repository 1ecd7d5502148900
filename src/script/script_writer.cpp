// The writer's line table, in the order of the file.
#include "script/script_writer.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "model/chart_types.h"
#include "model/graph.h"
#include "model/value_scale.h"
#include "script/batch_lines.h"
#include "script/script_encoding.h"
#include "script/script_line_reader.h"
#include "script/script_lines.h"
#include "script/script_number_text.h"
#include "script/script_run.h"
#include "script/series_lines.h"
#include "script/written_text.h"

namespace {

struct ValueWord {
    std::int32_t value;
    const char* word;
};

// The word for a setting's value; the first entry stands for any value the
// table does not know.
template <std::size_t N> const char* word_for(std::int32_t value, const ValueWord (&words)[N])
{
    for (const ValueWord& w : words)
        if (w.value == value)
            return w.word;
    return words[0].word;
}

// The script word of a chart type; the 3-D bar, the chart a script opens
// with when it names none, stands for a number that is no chart type.
std::string_view chart_type_word(int chart_type)
{
    const ChartTypeRow* row = find_chart_type(chart_type);
    return (row != nullptr ? *row : chart_type_row(chart_bar3d)).script_word;
}

constexpr ValueWord on_off_words[] = {{1, "On"}, {0, "Off"}};
constexpr ValueWord yes_no_words[] = {{1, "Yes"}, {0, "No"}};
constexpr ValueWord window_size_words[] = {
    {SW_SHOWNORMAL, "Normal"}, {SW_SHOWMAXIMIZED, "Maximized"}, {SW_SHOWMINIMIZED, "Minimized"}};
constexpr ValueWord pie_legend_words[] = {
    {pie_legend_values, "Values"}, {pie_legend_percentage, "Percentage"}, {pie_legend_both, "Both"}};

std::string key_line(std::string_view key, std::string_view value)
{
    return std::string(key) + " = " + std::string(value);
}

// A flag is on for any value but 0, as the drawing takes it.
std::int32_t as_flag(std::int32_t value)
{
    return value != 0 ? 1 : 0;
}

// A text of the chart after its key. An empty text has no line: an empty
// title is no title, and the reader refuses an empty value. (The reader
// never leaves a face empty; it fills in the defaults, and would again.)
struct FieldLine {
    const char* key;
    const char* text;
    int field_size;
};

void add_field_lines(ScriptLines& lines, std::initializer_list<FieldLine> fields)
{
    for (const FieldLine& field : fields)
        if (field.text[0] != '\0')
            lines.add(key_line(field.key, field_text(field.text, field.field_size)));
}

void add_titles(ScriptLines& lines, const CGraph& chart)
{
    add_field_lines(lines, {
                               {"Main_Title", chart.main_title, title_size},
                               {"Sub_Title", chart.sub_title, title_size},
                               {"X_Title", chart.x_title, title_size},
                               {"Y_Title", chart.y_title, title_size},
                           });
}

void add_font_faces(ScriptLines& lines, const CGraph& chart)
{
    lines.add_blank();
    add_field_lines(lines, {
                               {"Main_Title_Font", chart.main_title_font, face_size},
                               {"Sub_Title_Font", chart.sub_title_font, face_size},
                               {"Graph_Font", chart.graph_font, face_size},
                               {"Legend_Font", chart.legend_font, face_size},
                           });
}

// The axis in use: its bottom always, its step when the reader takes it back.
// A step the value scale computed may fall a rounding short of the largest
// value, which the reader refuses in a YStep line (923); without the line
// the reader computes that very step again from the bottom.
void add_axis_and_series(ScriptLines& lines, const CGraph& chart, int graph_type_on_screen,
                         int current_series)
{
    lines.add(key_line("Default_Graph", chart_type_word(graph_type_on_screen)));
    lines.add(key_line("Min_Value", axis_value_text(chart.axis_min)));
    if (step_fits(chart, chart.axis_step))
        lines.add(key_line("YStep", axis_value_text(chart.axis_step)));
    if (auto line = default_series_line(chart, current_series))
        lines.add(*line);
}

void add_values_in_view(ScriptLines& lines, const CGraph& chart)
{
    lines.add_blank();
    for (const ChartTypeRow* row : chart_types_in_script_order())
        if (row->values_in_view != nullptr)
            lines.add(key_line(row->values_in_view_key, std::to_string(chart.*row->values_in_view)));
    lines.add_blank();
}

void add_show_values(ScriptLines& lines, const CGraph& chart)
{
    for (const ChartTypeRow* row : chart_types_in_script_order())
        lines.add(key_line(row->show_values_key, word_for(as_flag(chart.*row->show_values), on_off_words)));
}

// The restrictions as the chart holds them: a script saved with
// Allow_Save_File = No says No again, so rewriting it never lifts one.
void add_restrictions(ScriptLines& lines, const CGraph& chart, const RunSettings& settings)
{
    lines.add_blank();
    lines.add(key_line("Allow_Open_File", word_for(as_flag(settings.allow_open_file), yes_no_words)));
    lines.add_blank();
    lines.add(key_line("Allow_Save_File", word_for(as_flag(settings.allow_save_file), yes_no_words)));
    lines.add(key_line("Allow_Settings", word_for(as_flag(settings.allow_settings), yes_no_words)));
    lines.add(key_line("Window_Size", word_for(settings.window_size, window_size_words)));
    lines.add(key_line("Pie_Legend", word_for(chart.pie_legend, pie_legend_words)));
}

void add_error_message_and_names(ScriptLines& lines, const CGraph& chart)
{
    if (chart.error_message[0] != '\0')
        lines.add(key_line("Error_Message", field_text(error_message_text(chart.error_message), title_size)));
    if (auto line = series_names_line(chart))
        lines.add(*line);
}

// The longest data line still reaches the reader whole: a label that fills
// its field and its filler, and six numbers in their longest form.
static_assert(name_size + 3 + max_series * longest_number_text + (max_series - 1) * 2 <=
              line_piece_length - 1);

std::string data_line(const CGraph& chart, const DataRow& row)
{
    std::string line = field_text(row.label, name_size) + " = ";
    for (int i = 0; i < chart.series_count; ++i) {
        if (i > 0)
            line += ", ";
        line += data_value_text(row.values[i]);
    }
    return line;
}

void add_data(ScriptLines& lines, const CGraph& chart)
{
    lines.add_blank();
    lines.add("[Data]");
    lines.add_blank();
    for (int r = 0; r < chart.row_count; ++r)
        lines.add(data_line(chart, chart.rows[r]));
}

void add_batch(ScriptLines& lines, const CGraph& chart)
{
    if (chart.batch_count <= 0)
        return;
    lines.add_blank();
    lines.add("[Batch]");
    lines.add_blank();
    for (const BatchCommand& command : decode_chart_batch(chart).commands)
        lines.add(batch_line_text(command));
}

// The texts read after the language line's usual place.
bool later_text_changed_by_hebrew_reading(const CGraph& chart)
{
    if (changed_by_hebrew_reading(chart.error_message))
        return true;
    for (int i = 0; i < chart.series_names_count && i < max_series; ++i)
        if (changed_by_hebrew_reading(chart.series_names[i]))
            return true;
    for (int r = 0; r < chart.row_count; ++r)
        if (changed_by_hebrew_reading(chart.rows[r].label))
            return true;
    return false;
}

std::string language_line(const LanguageProfile& language)
{
    return key_line("Language", language.script_word);
}

void add_language_at_end(ScriptLines& lines, const LanguageProfile& language)
{
    lines.add_blank();
    lines.add("[Declarations]");
    lines.add(language_line(language));
}

} // namespace

std::string script_text(const CGraph& chart, const ScriptRun& run, int graph_type_on_screen,
                        const WriteOptions& options)
{
    const int current_series = options.current_series >= 0 ? options.current_series : chart.current_series;
    const LanguageProfile& language = language_profile(run.settings.language());
    // A script without a Language line is in the language a run starts in.
    const bool language_named = language.language != RunSettings{}.language();
    // A script saved as UTF-8 is read back without the DOS Hebrew step.
    const bool language_last =
        language.dos_visual_text && !run.encoding.utf8 && later_text_changed_by_hebrew_reading(chart);
    ScriptLines lines;
    lines.add("Rem ** Orvilo 3.1");
    lines.add("[Declarations]");
    lines.add_blank();
    add_titles(lines, chart);
    add_font_faces(lines, chart);
    add_axis_and_series(lines, chart, graph_type_on_screen, current_series);
    add_values_in_view(lines, chart);
    add_show_values(lines, chart);
    if (language_named && !language_last)
        lines.add(language_line(language));
    add_restrictions(lines, chart, run.settings);
    add_error_message_and_names(lines, chart);
    add_data(lines, chart);
    add_batch(lines, chart);
    if (language_last)
        add_language_at_end(lines, language);
    return encoded_for_saving(lines.bytes(), run.encoding, uses_windows_1255(language.language));
}

int first_label_not_read_back(const CGraph& chart)
{
    for (int r = 0; r < chart.row_count; ++r)
        if (!label_reads_back(chart.rows[r].label))
            return r;
    return -1;
}
