// Bringing the chart to its empty state.
#pragma once

struct CGraph;

// Empties the chart model. Leaves alone what the reader always rewrites
// before use: the row contents, data_min, axis_step, min_value, pie_ok,
// default_series, the chart type on screen and the run settings
// (model/run_settings.h).
void reset_model(CGraph& chart);
