// Saving and reading back: a chart read from a script, written and read
// again, is the same chart, down to the last bit of every value, and
// writing it again gives the same bytes.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <random>
#include <sstream>
#include <string>

#include "script/script_file.h"
#include "script/script_generator.h"
#include "script/script_writer.h"
#include "support/test_chart.h"

namespace {

void describe_number(std::ostream& out, const char* name, double value)
{
    out << name << " = " << value << " (0x" << std::hex << std::bit_cast<std::uint64_t>(value) << std::dec
        << ")\n";
}

void describe_text(std::ostream& out, const char* name, const char* text)
{
    out << name << " = [";
    for (const char* p = text; *p != '\0'; ++p) {
        auto byte = static_cast<unsigned char>(*p);
        if (byte >= 0x20 && byte < 0x7F)
            out << *p;
        else
            out << "\\x" << std::hex << int(byte) << std::dec;
    }
    out << "]\n";
}

// Everything the writer writes and the drawing reads, one line each, so a
// difference shows as the lines that differ. chart_type is the type the chart
// opens with: the one on screen when it was written, default_graph when read.
std::string chart_description(const RunSettings& settings, int chart_type)
{
    const CGraph& g = graph;
    std::ostringstream out;
    describe_text(out, "main_title", g.main_title);
    describe_text(out, "sub_title", g.sub_title);
    describe_text(out, "x_title", g.x_title);
    describe_text(out, "y_title", g.y_title);
    describe_text(out, "main_title_font", g.main_title_font);
    describe_text(out, "sub_title_font", g.sub_title_font);
    describe_text(out, "legend_font", g.legend_font);
    describe_text(out, "graph_font", g.graph_font);
    describe_text(out, "error_message", g.error_message);
    out << "chart_type " << chart_type << " hebrew " << settings.hebrew << " allow "
        << settings.allow_open_file << settings.allow_save_file << settings.allow_settings << " window_size "
        << settings.window_size << "\n";
    out << "rows " << g.row_count << " series " << g.series_count << " names " << g.series_names_count
        << " given " << g.series_names_given << " name_width " << g.name_width << "\n";
    out << "values_in " << g.values_in_bar << " " << g.values_in_bar3d << " " << g.values_in_line
        << " switches " << g.bar_values << g.bar3d_values << g.line_values << g.pie_values << g.pie3d_values
        << " pie_legend " << g.pie_legend << "\n";
    out << "current_series " << g.current_series << " pie_series " << g.pie_series_count << " no_pie "
        << g.no_pie_series << "\n";
    for (int s = 0; s < g.series_count; ++s) {
        describe_text(out, "series_name", g.series_names[s]);
        out << "pie_ok " << g.pie_ok[s] << "\n";
        describe_number(out, "series_min", g.series_min[s]);
        describe_number(out, "series_max", g.series_max[s]);
    }
    describe_number(out, "data_min", g.data_min);
    describe_number(out, "data_max", g.data_max);
    describe_number(out, "axis_min", g.axis_min);
    describe_number(out, "axis_step", g.axis_step);
    for (int r = 0; r < g.row_count; ++r) {
        describe_text(out, "label", g.rows[r].label);
        for (int s = 0; s < g.series_count; ++s)
            describe_number(out, "  value", g.rows[r].values[s]);
    }
    out << "batch " << g.batch_count << " commands, " << g.batch_length << " bytes:";
    for (int b = 0; b < g.batch_length; ++b)
        out << " " << int(g.batch_program[b]);
    out << "\n";
    return out.str();
}

// What the window may change before saving: the chart type, within what the
// chart can show, and the series the pies show, among those whose name a
// script can carry (series_lines.h).
int chart_type_on_screen(std::mt19937& random)
{
    const int type = 1 + static_cast<int>(random() % 5);
    const bool pie = type == chart_pie || type == chart_pie3d;
    return pie && graph.no_pie_series ? chart_bar3d : type;
}

void choose_shown_series(std::mt19937& random)
{
    const int s = static_cast<int>(random() % static_cast<unsigned>(graph.series_count));
    const std::size_t length = std::strlen(graph.series_names[s]);
    const bool name_trimmed = length > 0 && graph.series_names[s][length - 1] == ' ';
    if (graph.pie_ok[s] && !name_trimmed)
        graph.current_series = s;
}

struct LanguageCase {
    const char* name;
    ScriptLanguage language;
    friend void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.name; }
};

class script_round_trip : public testing::TestWithParam<LanguageCase> {};

constexpr int scripts_per_language = 300;

TEST_P(script_round_trip, reads_back_as_the_same_chart_and_writes_the_same_bytes)
{
    int with_hebrew_line_last = 0;
    for (std::uint32_t seed = 1; seed <= scripts_per_language; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const std::string script = generated_script(seed, GetParam().language);
        const ReadResult read = read_script_text(script);
        ASSERT_EQ(read.code, 0) << script;
        std::mt19937 window(seed);
        const int shown = chart_type_on_screen(window);
        choose_shown_series(window);
        const std::string before = chart_description(read.run.settings, shown);

        const std::string written = script_text(graph, read.run, shown);
        const ReadResult read_back = read_script_text(written);
        ASSERT_EQ(read_back.code, 0) << written;
        const RunSettings& settings = read_back.run.settings;
        EXPECT_EQ(chart_description(settings, settings.default_graph), before) << written;
        EXPECT_EQ(script_text(graph, read_back.run, settings.default_graph), written);
        with_hebrew_line_last += written.ends_with("Language = Hebrew\r\n");
    }
    // The Hebrew texts with dashes and quotes of code page 1255 come back
    // only because the language line moves behind them.
    if (GetParam().language == ScriptLanguage::hebrew_last)
        EXPECT_GT(with_hebrew_line_last, scripts_per_language / 2);
    else
        EXPECT_EQ(with_hebrew_line_last, 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, script_round_trip,
                         testing::Values(LanguageCase{"english", ScriptLanguage::english},
                                         LanguageCase{"hebrew_first", ScriptLanguage::hebrew_first},
                                         LanguageCase{"hebrew_between", ScriptLanguage::hebrew_between},
                                         LanguageCase{"hebrew_last", ScriptLanguage::hebrew_last}),
                         [](const testing::TestParamInfo<LanguageCase>& info) { return info.param.name; });

} // namespace
