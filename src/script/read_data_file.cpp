#include "script/read_data_file.h"

#include <string_view>
#include <vector>

#include "model/graph.h"
#include "script/delimited_rows.h"
#include "script/error_table.h"
#include "script/number_separators.h"
#include "script/script_words.h"
#include "script/value_cleanup.h"

namespace {

using Cells = std::vector<std::string>;

// The label, a value for every series, and one more that tells a row of too
// many values, which is refused whatever follows it.
constexpr std::size_t most_cells_read = 1 + max_series + 1;

bool is_blank_row(const Cells& cells)
{
    for (const std::string& cell : cells) {
        if (cell.find_first_not_of(" \t") != std::string::npos)
            return false;
    }
    return true;
}

// The header's series names; the row sets how many values every data row holds.
int read_header(ScriptReading& reading, Cells& cells)
{
    CGraph& chart = reading.chart;
    const int names = static_cast<int>(cells.size()) - 1;
    if (names == 0)
        return error_no_series_in_header;
    if (names > max_series)
        return error_too_many_series;
    for (int i = 0; i < names; ++i) {
        char* name = strip_token(cells[i + 1].data());
        if (name[0] == '\0')
            return error_bad_series_names;
        // A script's own Series_Names win; the header still sets the series count.
        if (!chart.series_names_given) {
            hebrew_visual_fix(name, reading.reads_dos_hebrew());
            copy_text(chart.series_names[i], name_size, name);
        }
    }
    if (!chart.series_names_given) {
        chart.series_names_count = names;
        chart.series_names_given = 1;
    }
    chart.series_count = names;
    return 0;
}

// The row as the [Data] line "label = v1, v2, ..." would be read. The
// values are joined with blanks after the commas, so an empty cell stays a
// value without a number (an error) instead of vanishing between two commas.
int read_row(ScriptReading& reading, Cells& cells)
{
    std::string values;
    for (std::size_t i = 1; i < cells.size(); ++i) {
        if (has_number_separator(cells[i]))
            return error_number_separator;
        values += (i > 1 ? ", " : "") + cells[i];
    }
    return read_data_line(reading, strip_token(cells[0].data()), values.data());
}

// A row that is not blank: the header first, then the data.
int read_cells(ScriptReading& reading, Cells& cells, bool* header_read)
{
    if (is_blank_row(cells))
        return 0;
    if (*header_read)
        return read_row(reading, cells);
    *header_read = true;
    return read_header(reading, cells);
}

} // namespace

DataFileRun read_data_file(ScriptReading& reading, std::string bytes, DataFormat format)
{
    DataFileRun run;
    if (opens_as_utf16(bytes)) {
        run.line = 1;
        run.error = error_utf16_script;
        return run;
    }
    const PreparedScript prepared = prepare_data_text(std::move(bytes), reading.settings.hebrew == 1);
    run.encoding = prepared.encoding;
    ScriptReading data_reading{reading.chart, reading.settings, prepared.encoding.utf8};
    DelimitedRows rows(prepared.bytes, data_delimiter(format), most_cells_read,
                       prepared.stop_error ? DelimitedRows::TextEnd::cut_short
                                           : DelimitedRows::TextEnd::whole);
    bool header_read = false;
    Cells cells;
    int cells_error = 0;
    while (run.error == 0 && rows.next(&cells, &cells_error)) {
        run.line = rows.line();
        if (rows.stopped())
            run.error = prepared.stop_error;
        else if (cells_error != 0)
            run.error = cells_error;
        else
            run.error = read_cells(data_reading, cells, &header_read);
    }
    return run;
}
