// The two declarations about series, which the writer leaves out when the
// reader would refuse them or read them as another chart.
#pragma once

#include <optional>
#include <string>

struct CGraph;

// "Series_Names = A, B" for the names the script gave. Without such names
// (series_names_count 0) there is no line: listing the default names would
// give a one-series chart a legend it did not have. Names long enough to push
// the line past what the reader takes in one piece are written closer
// together, as the script that gave them must have been.
std::optional<std::string> series_names_line(const CGraph& chart);

// "Default_Series = NAME" for the series the pies show, or nothing when no
// line can bring it back: no series can be a pie (the reader would refuse
// the line), the series cannot be one, its name does not survive the reader's
// trimming, or an earlier series has the same name ignoring case. Without the
// line the reader shows the first pie series.
std::optional<std::string> default_series_line(const CGraph& chart, int current_series);
