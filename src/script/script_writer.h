// Writing the chart back as a script that the reader turns into the same
// chart.
//
// The lines come in the order scripts have always been saved in: the
// declarations from the titles to the series names, the data lines, then the
// batch commands written back from the compiled program. What is written is
// the chart's current state, not the script it came from: comments, [colors]
// lines and the client name are not kept. The writer reads the model and the
// run settings the script set (script_run.h) and changes neither; saving to a file safely (a
// temporary file renamed over the target) is left to the caller.
//
// Each value is written so that the reader gives it back as stored: numbers
// in a form that reads back as the same double (script_number_text.h), texts
// with their line breaks as vertical bars and a last character the reader
// would trim kept (written_text.h). A line the reader would refuse or read as
// another chart is left out: the series lines of series_lines.h, and a YStep
// that the reader would find a rounding too small, a step it computes again
// itself from Min_Value.
//
// A Hebrew text holding a byte 0x80 to 0x9A cannot be read back after
// Language = Hebrew, which takes such bytes for DOS Hebrew letters; when one
// of the texts after the language line holds one, the line moves to the end
// of the file, so no text is read as DOS Hebrew at all. A script saved as
// UTF-8 needs none of that: the reader takes UTF-8 text as written.
#pragma once

#include <string>

struct CGraph;
struct ScriptRun;

struct WriteOptions {
    // The series the pies show, written as Default_Series; -1: the model's
    // current_series.
    int current_series = -1;
};

// The whole file's bytes, every line ending in CR LF, in the encoding the
// run's script was read in (script_encoding.h): the chart's code page, or
// UTF-8 with the byte-order mark if the script had one; the restrictions and
// the window's show state and the language are the run's settings. graph_type_on_screen is
// written as the Default_Graph, the type the file opens with (a pie type for
// a chart none of whose series can be a pie opens as the 3-D bar chart, as
// the reader makes any such script).
std::string script_text(const CGraph& chart, const ScriptRun& run, int graph_type_on_screen,
                        const WriteOptions& options = {});

// The first data line, from 0, whose label no script line can hold
// (label_reads_back, written_text.h), or -1 when every label reads back: a
// chart whose data came from a data file may have one, and its script would
// read back as another chart.
int first_label_not_read_back(const CGraph& chart);
