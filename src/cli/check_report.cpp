/*
 * Builds the report as one string, a line at a time in a fixed order. Text from the chart takes
 * two steps: chart_text cuts the field at its width and decodes it, and add_line then makes the
 * value printable. The code page is settled once in check_report and handed down, so the series
 * names and the title are decoded alike.
 */
#include "cli/check_report.h"

#include <charconv>
#include <cstring>
#include <string_view>

#include "model/graph.h"
#include "script/codepage.h"
#include "script/printable_text.h"
#include "script/script_run.h"

namespace {

// printf's "%g" without its dependence on the C locale.
std::string g_format(double v)
{
    char digits[32];
    auto result = std::to_chars(digits, digits + sizeof digits, v, std::chars_format::general, 6);
    // to_chars writes no closing null, so the string ends at result.ptr. Six significant digits
    // need little room: -1.23457e-308 takes 13 of the 32 characters.
    return {digits, result.ptr};
}

std::string chart_text(const char* field, std::size_t width, bool hebrew_chart)
{
    // strnlen stops at width, so a field filled to its last byte, with no null, is not read beyond
    // its end.
    return chart_text_to_utf8({field, strnlen(field, width)}, hebrew_chart);
}

std::string shown_series_names(const CGraph& chart, bool hebrew_chart)
{
    std::string names;
    // The second bound keeps the index below max_series even when series_count is larger.
    for (int i = 0; i < chart.series_count && i < max_series; ++i) {
        if (i > 0)
            names += ", ";
        names += chart_text(chart.series_names[i], name_size, hebrew_chart);
    }
    return names;
}

void add_line(std::string& report, std::string_view name, const std::string& value)
{
    // Only the value is escaped; a line feed inside a title therefore cannot start a new report
    // line.
    report.append(name).append(": ").append(printable_text(value)).append("\n");
}

} // namespace

std::string check_report(const CGraph& chart, const ScriptRun& run)
{
    const bool hebrew_chart = uses_windows_1255(run.settings.language());
    std::string report;
    add_line(report, "rows", std::to_string(chart.row_count));
    add_line(report, "series", std::to_string(chart.series_count));
    add_line(report, "series_names", shown_series_names(chart, hebrew_chart));
    add_line(report, "axis_min", g_format(chart.axis_min));
    add_line(report, "axis_step", g_format(chart.axis_step));
    add_line(report, "default_graph", std::to_string(run.settings.default_graph));
    add_line(report, "current_series", std::to_string(chart.current_series));
    add_line(report, "pie_series", std::to_string(chart.pie_series_count));
    add_line(report, "hebrew", std::to_string(run.settings.hebrew));
    add_line(report, "encoding", run.encoding_name());
    add_line(report, "batch_commands", std::to_string(chart.batch_count));
    add_line(report, "main_title", chart_text(chart.main_title, title_size, hebrew_chart));
    return report;
}
