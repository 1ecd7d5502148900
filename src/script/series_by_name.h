// The batch Series command's choice of the pie series, with its error codes:
// shared by every caller that names a series (the command line's export, the
// batch runner), so that each reports a wrong name the same way.
#pragma once

struct CGraph;

// The chart's current_series becomes 0, then the first of the series_count names equal
// to name ignoring the case of A to Z. Returns 0, error_batch_no_such_series when no name matches,
// or error_batch_series_not_pie when the series cannot be drawn as a pie (whatever the chart type).
int select_named_series(CGraph& chart, const char* name);
