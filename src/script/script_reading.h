// The readers of the script's sections, and what each is handed: the chart
// being filled and the run settings the script has set so far. Used by
// read_script alone.
#pragma once

#include "model/graph.h"
#include "model/run_settings.h"

struct ScriptReading {
    CGraph& chart;
    RunSettings& settings;
    bool text_from_utf8 = false; // the script came as UTF-8: its texts are in logical order

    // DOS Hebrew is read from the Language = Hebrew line on, and only in a
    // script written in a code page.
    bool reads_dos_hebrew() const
    {
        return language_profile(settings.language()).dos_visual_text && !text_from_utf8;
    }
};

// One [Declarations] line, key and value trimmed (declaration_table.h).
int read_declaration(ScriptReading& reading, char* key, char* value);

// One [Data] line: the label and its comma-separated values; error_too_many_rows once the
// table holds max_rows lines.
int read_data_line(ScriptReading& reading, char* label, char* value);

// One trimmed [Batch] line, appended to the chart's compiled program;
// error_batch_too_long when the command would not fit its 500 bytes.
int compile_batch_line(CGraph& chart, char* line);

// The checks and defaults after the last line, the value scale among them.
int finish_model(CGraph& chart, RunSettings& settings);
