// Whether two charts are the same chart. The window draws its picture from a
// copy and draws it again only when the chart differs from that copy, so
// every field counts, and a number by its bits: 0 and -0 are written
// differently on a chart, and a value that is not a number is still the
// same value as itself.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "model/chart_types.h"
#include "model/graph.h"

namespace {

bool same(std::int32_t a, std::int32_t b)
{
    return a == b;
}

bool same(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Texts and byte tables whole, past their terminator too, as a copy holds them.
template <std::size_t N> bool same(const char (&a)[N], const char (&b)[N])
{
    return std::memcmp(a, b, N) == 0;
}

template <std::size_t N> bool same(const std::uint8_t (&a)[N], const std::uint8_t (&b)[N])
{
    return std::memcmp(a, b, N) == 0;
}

bool same(const DataRow& a, const DataRow& b);

template <typename T, std::size_t N> bool same(const T (&a)[N], const T (&b)[N])
{
    for (std::size_t i = 0; i < N; ++i) {
        if (!same(a[i], b[i]))
            return false;
    }
    return true;
}

bool same(const DataRow& a, const DataRow& b)
{
    return same(a.label, b.label) && same(a.values, b.values);
}

bool same_texts(const CGraph& a, const CGraph& b)
{
    return same(a.main_title, b.main_title) && same(a.sub_title, b.sub_title) && same(a.x_title, b.x_title) &&
           same(a.y_title, b.y_title) && same(a.series_names, b.series_names) &&
           same(a.main_title_font, b.main_title_font) && same(a.sub_title_font, b.sub_title_font) &&
           same(a.legend_font, b.legend_font) && same(a.graph_font, b.graph_font) &&
           same(a.error_message, b.error_message) && same(a.client, b.client) &&
           same(a.default_series, b.default_series);
}

bool same_data(const CGraph& a, const CGraph& b)
{
    return same(a.name_width, b.name_width) && same(a.row_count, b.row_count) &&
           same(a.series_count, b.series_count) && same(a.series_min, b.series_min) &&
           same(a.series_max, b.series_max) && same(a.data_max, b.data_max) && same(a.axis_min, b.axis_min) &&
           same(a.data_min, b.data_min) && same(a.axis_step, b.axis_step) && same(a.rows, b.rows) &&
           same(a.ystep, b.ystep) && same(a.min_value_given, b.min_value_given) &&
           same(a.min_value, b.min_value);
}

// Each chart type's count and value switch, from the chart-type table.
bool same_chart_type_fields(const CGraph& a, const CGraph& b)
{
    for (const ChartTypeRow& row : chart_types) {
        if (row.values_in_view != nullptr && !same(a.*row.values_in_view, b.*row.values_in_view))
            return false;
        if (!same(a.*row.show_values, b.*row.show_values))
            return false;
    }
    return true;
}

bool same_switches(const CGraph& a, const CGraph& b)
{
    return same(a.current_series, b.current_series) && same(a.pie_series_count, b.pie_series_count) &&
           same(a.pie_ok, b.pie_ok) && same_chart_type_fields(a, b) &&
           same(a.series_names_count, b.series_names_count) && same(a.pie_legend, b.pie_legend) &&
           same(a.series_names_given, b.series_names_given) && same(a.no_pie_series, b.no_pie_series) &&
           same(a.default_series_given, b.default_series_given) && same(a.first_row, b.first_row);
}

bool same_batch(const CGraph& a, const CGraph& b)
{
    return same(a.batch_count, b.batch_count) && same(a.batch_length, b.batch_length) &&
           same(a.batch_program, b.batch_program);
}

} // namespace

bool operator==(const CGraph& a, const CGraph& b)
{
    return same_texts(a, b) && same_data(a, b) && same_switches(a, b) && same_batch(a, b);
}
