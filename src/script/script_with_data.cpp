/*
 * Reads the script, then the data file into the same chart, and runs the closing checks last; each
 * stage starts only when the one before it succeeded.
 */
#include "script/script_with_data.h"

#include "script/error_table.h"
#include "script/read_script.h"
#include "script/script_reading.h"
#include "script/source_bytes.h"

namespace {

DataFileRun read_data_source(ScriptReading& reading, std::FILE* data, DataFormat format)
{
    DataFileRun run;
    if (data == nullptr) {
        run.error = error_file;
        return run;
    }
    SourceBytes source = read_source_bytes(data);
    if (source.failed) {
        run.error = error_file;
        return run;
    }
    run = read_data_file(reading, std::move(source.bytes), format);
    // An error from parsing wins over the size error, which is reported only when the bytes up to
    // the limit parsed without one.
    if (run.error == 0 && source.over_limit)
        run.error = error_script_too_long;
    return run;
}

} // namespace

ScriptWithDataRun read_script_with_data(CGraph& chart, std::FILE* script, std::FILE* data, DataFormat format,
                                        EncodingChoice choice)
{
    ScriptWithDataRun run;
    if (script == nullptr) {
        run.script.error = error_file;
        return run;
    }
    run.script = read_script_unfinished(chart, script, choice);
    if (run.script.error != 0)
        return run;
    if (chart.row_count > 0) {
        run.script_has_data = true;
        return run;
    }
    // The reading refers to the script's settings rather than copying them, so the data is read
    // under what the script declared.
    ScriptReading reading{chart, run.script.settings};
    run.data = read_data_source(reading, data, format);
    // finish_model sets only the error, so the line stays the one read_data_file left.
    if (run.data.error == 0)
        run.data.error = finish_model(chart, run.script.settings);
    return run;
}
