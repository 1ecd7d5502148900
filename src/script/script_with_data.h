// A chart from two sources: a script that gives the declarations (and its
// batch), and a data file, a spreadsheet's CSV or TSV (read_data_file.h),
// that gives the data in place of the script's [Data] section. So one script
// of titles, faces and switches serves any number of data files.
//
// The script is read first, for its language decides how the data file's
// texts are read; a script with data lines of its own is not read further,
// since one of the two sets of data would be dropped without a word. The
// checks after the last line (finish_model) come once the data file is read
// and count as its own: a Default_Series that names none of the header's
// series is reported at the data file's last line.
#pragma once

#include <cstdio>

#include "model/graph.h"
#include "script/data_format.h"
#include "script/read_data_file.h"
#include "script/script_run.h"

struct ScriptWithDataRun {
    ScriptRun script;             // the settings and encoding; the error and line when the script failed
    bool script_has_data = false; // the script held data lines of its own: the data file was not read
    DataFileRun data;             // the error and line when the data file failed, or its checks after it

    bool ok() const { return script.error == 0 && !script_has_data && data.error == 0; }
};

// Fills chart from the two streams, either of which may be null when it
// could not be opened (error_file). Precondition: reset_model has run on
// chart. The streams are read to their ends, each within the size limit of
// a script (script_line_reader.h), and left open.
ScriptWithDataRun read_script_with_data(CGraph& chart, std::FILE* script, std::FILE* data, DataFormat format,
                                        EncodingChoice choice = EncodingChoice::by_contents);
