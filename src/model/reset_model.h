// Bringing the chart to its empty state, and the program-wide defaults.
#pragma once

// Empties the chart model. Leaves alone what the reader always rewrites
// before use: the row contents, data_min, axis_step, min_value, pie_ok,
// default_series, graph_type and the program-wide settings.
void reset_model();

// The six program-wide values a script starts from: at program start and
// before each script is read.
void set_program_defaults();

// What Close puts back: the default chart type and the three restrictions;
// the language and the window's show state stay as the closed script left them.
void set_close_defaults();
