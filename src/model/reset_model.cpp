/*
 * Brings a chart to the state before any data: empty texts, value switches on, counts at zero and
 * numbered series names.
 */
#include "model/reset_model.h"

#include <cstdio>
#include <initializer_list>

#include "model/chart_types.h"
#include "model/graph.h"

void reset_model(CGraph& g)
{
    // Only the first byte is cleared; older bytes stay behind the terminator, and operator== still
    // compares them.
    for (char* text : {g.main_title, g.sub_title, g.x_title, g.y_title, g.error_message, g.client})
        text[0] = '\0';
    for (char* face : {g.main_title_font, g.sub_title_font, g.legend_font, g.graph_font})
        face[0] = '\0';

    g.data_max = -float_max;
    g.axis_min = float_max;

    g.ystep = 0;
    for (const ChartTypeRow& row : chart_types)
        g.*row.show_values = 1;
    g.pie_legend = pie_legend_values;

    g.row_count = g.series_count = g.current_series = g.pie_series_count = 0;
    g.series_names_count = g.series_names_given = g.default_series_given = g.min_value_given = 0;
    g.first_row = g.batch_count = g.batch_length = 0;

    for (int i = 0; i < max_series; ++i) {
        g.series_min[i] = float_max;
        g.series_max[i] = -float_max;
        // Numbered from 1: index 0 becomes "#1" and index 5 "#6".
        std::snprintf(g.series_names[i], name_size, "#%d", i + 1);
    }

    // Pie rows hold a null member pointer here, which must not be dereferenced.
    for (const ChartTypeRow& row : chart_types)
        if (row.values_in_view != nullptr)
            g.*row.values_in_view = 0;
}
