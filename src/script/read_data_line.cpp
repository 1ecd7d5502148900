// One [Data] line: a label and one value per series, with the running
// statistics that finishing and the value scale build on.
#include "model/graph.h"
#include "script/error_table.h"
#include "script/number_scan.h"
#include "script/script_reading.h"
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

void add_to_statistics(CGraph& g, const double (&values)[max_series])
{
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

int read_data_line(ScriptReading& reading, char* label, char* value)
{
    CGraph& chart = reading.chart;
    // The table holds max_rows lines; the next one is refused before anything is stored.
    if (chart.row_count >= max_rows)
        return error_too_many_rows;
    DataRow& row = chart.rows[chart.row_count];
    hebrew_visual_fix(label, reading.reads_dos_hebrew());
    copy_text(row.label, name_size, label);

    int count = 0;
    if (int error = read_values(value, row.values, &count))
        return error;
    if (chart.series_count == 0)
        chart.series_count = count;
    else if (count != chart.series_count)
        return error_series_count;

    add_to_statistics(chart, row.values);
    ++chart.row_count;
    return 0;
}
