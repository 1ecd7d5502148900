// The value window of the bar, 3-D bar and line charts: the data lines
// graph.first_row onwards, as many as the chart type shows at once.
#pragma once

// Before an axis chart is drawn: n is row_count less the values that chart
// type shows at once. max_first_row then belongs to the chart type drawn
// last, and first_row is pulled back inside 0..max_first_row.
void clamp_value_window(int n);
