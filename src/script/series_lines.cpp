#include "script/series_lines.h"

#include <string_view>

#include "model/graph.h"
#include "script/script_line_reader.h"
#include "script/script_words.h"
#include "script/written_text.h"

namespace {

struct NamesForm {
    const char* key;
    const char* separator;
};

// In the order tried: the usual layout first, the tightest last. The
// tightest is never longer than the line the names were read from.
constexpr NamesForm names_forms[] = {
    {"Series_Names = ", ", "},
    {"Series_Names=", ","},
    {"sets_names=", ","},
};

constexpr std::size_t longest_line = line_piece_length - 1;

std::string names_line(const CGraph& chart, const NamesForm& form)
{
    std::string line = form.key;
    for (int i = 0; i < chart.series_names_count && i < max_series; ++i) {
        if (i > 0)
            line += form.separator;
        line += field_text(chart.series_names[i], name_size);
    }
    return line;
}

// The series the reader's search for a name ends at: the first equal name.
int series_found_by(const CGraph& chart, std::string_view name)
{
    for (int i = 0; i < chart.series_count; ++i)
        if (equals_ignoring_case(chart.series_names[i], name))
            return i;
    return -1;
}

} // namespace

std::optional<std::string> series_names_line(const CGraph& chart)
{
    if (chart.series_names_count == 0)
        return std::nullopt;
    std::string line;
    for (const NamesForm& form : names_forms) {
        line = names_line(chart, form);
        if (line.size() <= longest_line)
            break;
    }
    return line;
}

std::optional<std::string> default_series_line(const CGraph& chart, int current_series)
{
    if (chart.pie_series_count == 0 || current_series < 0 || current_series >= chart.series_count)
        return std::nullopt;
    const std::string_view name = chart.series_names[current_series];
    if (!chart.pie_ok[current_series] || !survives_trimming(name) ||
        series_found_by(chart, name) != current_series)
        return std::nullopt;
    return "Default_Series = " + std::string(name);
}
