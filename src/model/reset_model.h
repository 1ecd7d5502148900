// Bringing the chart to its empty state.
#pragma once

struct CGraph;

// Empties the chart model and resets the drawing state with it (font record
// and palette shades). Leaves alone what the reader always rewrites before use:
// the row contents, data_min, axis_step, min_value, pie_ok, default_series,
// max_first_row, graph_type and the run settings (model/run_settings.h).
// Without a chart, graph's.
void reset_model(CGraph& chart);
void reset_model();
