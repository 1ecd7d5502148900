// How the prints that the batch runner posts turn out.
//
// The batch command Print only posts the direct-print command to the main
// window; the job runs later, when that command is handled. The runner learns
// each job's result here, to turn a failed print into the run's exit status
// as it does a file that could not be written. It installs a listener for as
// long as it wants to hear; the window's print procedure reports every direct
// print to it.
#pragma once

#include <functional>

#include "output/output_result.h"

using DirectPrintListener = std::function<void(const OutputResult&)>;

// Returns the listener it replaces; an empty one stops the reports.
DirectPrintListener set_direct_print_listener(DirectPrintListener listener);
void report_direct_print(const OutputResult& result);
