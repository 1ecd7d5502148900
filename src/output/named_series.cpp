/*
 * Makes the first series with the given name current if its pie_ok flag allows.
 */
#include "output/named_series.h"

#include "model/graph.h"
#include "script/error_table.h"
#include "script/script_text.h"

int select_named_series(const char* name)
{
    // Both error returns leave series 0 current, whatever was before.
    graph.current_series = 0;
    for (int i = 0; i < graph.series_count; ++i) {
        if (!equals_ignoring_case(name, graph.series_names[i]))
            continue;
        if (!graph.pie_ok[i])
            return error_batch_series_not_pie;
        graph.current_series = i;
        return 0;
    }
    return error_batch_no_such_series;
}
