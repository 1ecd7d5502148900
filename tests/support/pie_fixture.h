// The pies' test model: one series of values with the legend shown as
// values, and a render that must hand the surface back as it found it.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/surface.h"
#include "support/chart_fixture.h"

// Data lines R1, R2, ... with these values in series 0, the current one.
inline void set_pie_values(const std::vector<double>& values)
{
    reset_chart();
    graph.row_count = 0;
    for (double v : values) {
        DataRow& row = graph.rows[graph.row_count++];
        std::snprintf(row.label, name_size, "R%d", graph.row_count);
        row.values[0] = v;
    }
    graph.series_count = 1;
    graph.current_series = 0;
    graph.pie_legend = pie_legend_values;
}

inline void set_pie_values(std::initializer_list<double> values)
{
    set_pie_values(std::vector<double>(values));
}

// Renders on a fresh recording surface and checks that the render put back
// the pen and font it found and released everything it made.
inline RecordingSurface render_checked(Renderer draw, int width = 1150, int height = 600)
{
    RecordingSurface s;
    const HGDIOBJ pen = s.current_pen(), font = s.current_font(), brush = s.current_brush();
    draw(s, graph, language_of_switch(hebrew), width, height);
    expect_surface_left_clean(s, pen, font);
    EXPECT_EQ(s.current_brush(), brush);
    return s;
}

// The percentage labels on the pie, in drawing order.
inline std::vector<RecordedOp> slice_labels(const RecordingSurface& s)
{
    std::vector<RecordedOp> found;
    for (const RecordedOp& op : ops_of(s, OpKind::draw_text))
        if (op.flags == DT_CENTERED_LINE && !op.text.empty() && op.text.back() == '%')
            found.push_back(op);
    return found;
}
