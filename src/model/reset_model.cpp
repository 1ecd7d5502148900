#include "model/reset_model.h"

#include <cstdio>
#include <initializer_list>

#include "model/graph.h"

void reset_model(CGraph& g)
{
    for (char* text : {g.main_title, g.sub_title, g.x_title, g.y_title, g.error_message, g.client})
        text[0] = '\0';
    for (char* face : {g.main_title_font, g.sub_title_font, g.legend_font, g.graph_font})
        face[0] = '\0';

    g.data_max = -float_max;
    g.axis_min = float_max;

    g.ystep = 0;
    g.bar_values = g.bar3d_values = g.line_values = g.pie_values = g.pie3d_values = 1;
    g.pie_legend = pie_legend_values;

    g.row_count = g.series_count = g.current_series = g.pie_series_count = 0;
    g.series_names_count = g.series_names_given = g.default_series_given = g.min_value_given = 0;
    g.first_row = g.batch_count = g.batch_length = 0;

    for (int i = 0; i < max_series; ++i) {
        g.series_min[i] = float_max;
        g.series_max[i] = -float_max;
        std::snprintf(g.series_names[i], name_size, "#%d", i + 1);
    }

    g.values_in_bar = g.values_in_bar3d = g.values_in_line = 0;
}
