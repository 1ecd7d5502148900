// The chart written back as a script file, by the window's Save and Save As
// and by --export to a .orv name.
//
// The bytes are the script writer's (script/script_writer.h); they go to the
// disk through AtomicFile, so a save that fails half-way (a full disk, a
// folder that takes no new files) leaves the file it was to replace as it
// was, and says why instead of passing for a saved chart.
#pragma once

#include "output/output_result.h"
#include "script/script_writer.h"

// The codes of the writer's own contract: 0 written, -1 not.
constexpr int script_file_written = 0;
constexpr int script_file_not_written = -1;

// Writes the chart and the run's settings, with graph_type_on_screen as the
// type it opens with, replacing any file of that name without asking.
OutputResult write_script_file(const char* file_name, const CGraph& chart, const ScriptRun& run,
                               int graph_type_on_screen, const WriteOptions& options = {});
