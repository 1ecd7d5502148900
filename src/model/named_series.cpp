/*
 * Looks a pie series up by name; the first match decides, even when it cannot be drawn.
 */
#include "model/named_series.h"

#include "model/graph.h"

SeriesChoice choose_named_series(CGraph& chart, const char* name, SeriesNameEquals equals)
{
    // Reset first, so both failing returns leave index 0.
    chart.current_series = 0;
    for (int i = 0; i < chart.series_count; ++i) {
        if (!equals(name, chart.series_names[i]))
            continue;
        if (!chart.pie_ok[i])
            return SeriesChoice::not_a_pie;
        chart.current_series = i;
        return SeriesChoice::chosen;
    }
    return SeriesChoice::no_such_series;
}
