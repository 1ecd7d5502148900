// The exports of a list drawn by a number of jobs, each a thread with a
// chart of its own: a job takes the next line of the list, takes it apart
// with the very parser of --export (export_arguments.h), waits for the
// lines before it that name the same output (output_turns.h), and exports
// it as --export would (chart_export.h). Lines are taken in the list's
// order, one at a time, so the list is read as fast as it is drawn and no
// more of it is held than the lines being drawn.
//
// The first chart drawn is drawn before the other jobs start, on the
// calling thread: it makes the application object (and with it the run's
// font configuration) on the program's own thread, as --export does.
#pragma once

#include "cli/export_list_progress.h"
#include "cli/export_list_reader.h"

struct ListOutcome {
    bool wrong_line = false;     // a line that could not be taken, or whose script could not be used
    bool output_missing = false; // an output that could not be made or written
};

// jobs 1 draws the lines in order on the calling thread, its JPEG files
// compressed as --export compresses them; more jobs compress each JPEG on
// its own job's thread, since every processor has a chart of its own.
ListOutcome run_export_list(ExportListReader& reader, int jobs, ListProgress& progress);
