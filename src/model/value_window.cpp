/*
 * Reads how many data lines a chart type shows through the chart-type table's member pointer, and
 * bounds first_row by that count and row_count.
 */
#include "model/value_window.h"

#include "model/chart_types.h"
#include "model/graph.h"

int values_shown_at_once(const CGraph& chart, int chart_type)
{
    const ChartTypeRow* row = find_chart_type(chart_type);
    if (row == nullptr || row->values_in_view == nullptr)
        return 0;
    return chart.*row->values_in_view;
}

namespace {

bool has_value_window(const CGraph& chart, int chart_type)
{
    return chart.row_count != 0 && values_shown_at_once(chart, chart_type) != 0;
}

} // namespace

int largest_first_row(const CGraph& chart, int chart_type)
{
    if (!has_value_window(chart, chart_type))
        return 0;
    const int hidden = chart.row_count - values_shown_at_once(chart, chart_type);
    // With 12 lines and 8 shown this gives 4; with 5 lines the difference is -3, so 0.
    return hidden > 0 ? hidden : 0;
}

void clamp_value_window(CGraph& chart, int chart_type)
{
    // Needed because largest_first_row returns 0 here too, which would reset first_row instead of
    // keeping it.
    if (!has_value_window(chart, chart_type))
        return;
    const int largest = largest_first_row(chart, chart_type);
    if (chart.first_row > largest)
        chart.first_row = largest;
    if (chart.first_row < 0)
        chart.first_row = 0;
}
