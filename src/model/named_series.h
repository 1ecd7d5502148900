// Choosing the pie series by name, as the batch Series command does.
//
// Which names count as equal is the script format's rule, not the model's,
// so the caller passes the comparison; and the model has no error codes, so
// the outcome is a choice that the layer above turns into one
// (script/series_by_name.h).
#pragma once

#include <string_view>

struct CGraph;

enum class SeriesChoice {
    chosen,         // current_series is the named series
    no_such_series, // no name matches; current_series is 0
    not_a_pie,      // the named series cannot be drawn as a pie; current_series is 0
};

using SeriesNameEquals = bool (*)(std::string_view, std::string_view);

// current_series becomes 0, then the first of the series_count names that
// equals name, if that series can be drawn as a pie (whatever the chart type).
SeriesChoice choose_named_series(CGraph& chart, const char* name, SeriesNameEquals equals);
