#include "model/named_series.h"

#include "model/graph.h"

SeriesChoice choose_named_series(const char* name, SeriesNameEquals equals)
{
    graph.current_series = 0;
    for (int i = 0; i < graph.series_count; ++i) {
        if (!equals(name, graph.series_names[i]))
            continue;
        if (!graph.pie_ok[i])
            return SeriesChoice::not_a_pie;
        graph.current_series = i;
        return SeriesChoice::chosen;
    }
    return SeriesChoice::no_such_series;
}
