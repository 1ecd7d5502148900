#include "output/named_series.h"

#include "model/graph.h"
#include "script/script_text.h"

namespace {
enum : int { series_does_not_exist = 939, series_not_for_pie = 940 };
}

int select_named_series(const char* name)
{
    graph.current_series = 0;
    for (int i = 0; i < graph.series_count; ++i) {
        if (!equals_ignoring_case(name, graph.series_names[i]))
            continue;
        if (!graph.pie_ok[i])
            return series_not_for_pie;
        graph.current_series = i;
        return 0;
    }
    return series_does_not_exist;
}
