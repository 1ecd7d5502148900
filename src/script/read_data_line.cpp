// One [Data] line: a label and one value per series, with the running
// statistics that finishing and the value scale build on.
#include "model/graph.h"
#include "script/error_table.h"
#include "script/number_scan.h"
#include "script/read_script.h"
#include "script/script_words.h"
#include "script/value_cleanup.h"

namespace {

// Reads the pieces into values; returns 0 or an error, and the count read.
int read_values(char* value, double (&values)[max_series], int* count)
{
    *count = 0;
    char* cursor = value;
    while (char* piece = next_comma_piece(&cursor)) {
        // A piece of blanks or quotes only is a value without a number.
        double number = 0;
        if (!scan_number(strip_token(piece), &number))
            return error_series_count;
        if (*count == max_series)
            return error_too_many_series;
        values[(*count)++] = number;
    }
    return *count == 0 ? error_series_count : 0;
}

void add_to_statistics(const double (&values)[max_series])
{
    CGraph& g = graph;
    for (int i = 0; i < g.series_count; ++i) {
        double v = values[i];
        if (v >= g.data_max)
            g.data_max = v;
        if (v <= g.axis_min)
            g.axis_min = v; // the running minimum until the scale is computed
        if (v < g.series_min[i])
            g.series_min[i] = v;
        if (v > g.series_max[i])
            g.series_max[i] = v;
    }
    g.data_min = g.axis_min;
}

} // namespace

int read_data_line(char* label, char* value)
{
    // The table holds max_rows lines; the next one is refused before anything is stored.
    if (graph.row_count >= max_rows)
        return error_too_many_rows;
    DataRow& row = graph.rows[graph.row_count];
    hebrew_visual_fix(label);
    copy_text(row.label, name_size, label);

    int count = 0;
    if (int error = read_values(value, row.values, &count))
        return error;
    if (graph.series_count == 0)
        graph.series_count = count;
    else if (count != graph.series_count)
        return error_series_count;

    add_to_statistics(row.values);
    ++graph.row_count;
    return 0;
}
