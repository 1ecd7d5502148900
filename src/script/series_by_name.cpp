/*
 * Passes the script's case-blind comparison to choose_named_series and turns the outcome into 0 or
 * the batch error code that callers report.
 */
#include "script/series_by_name.h"

#include "model/named_series.h"
#include "script/error_table.h"
#include "script/script_words.h"

int select_named_series(CGraph& chart, const char* name)
{
    switch (choose_named_series(chart, name, equals_ignoring_case)) {
    case SeriesChoice::chosen:
        return 0;
    case SeriesChoice::no_such_series:
        return error_batch_no_such_series;
    case SeriesChoice::not_a_pie:
        return error_batch_series_not_pie;
    }
    return error_batch_no_such_series;
}
