// The value window of the bar, 3-D bar and line charts: the data lines
// first_row onwards, as many as the chart type shows at once.
#pragma once

struct CGraph;

// How many data lines the axis chart of a type shows at once; 0 for the
// pies, and for a chart that has not been told yet.
int values_shown_at_once(const CGraph& chart, int chart_type);

// The largest first_row the chart type allows: row_count less the values it
// shows at once, and 0 where that is no more, for the pies, without data or
// without a count.
int largest_first_row(const CGraph& chart, int chart_type);

// Before an axis chart is drawn: first_row is pulled back inside
// 0..largest_first_row. The pies leave it alone, as does a chart without
// data or without a count.
void clamp_value_window(CGraph& chart, int chart_type);
