// The chart kept aside while the next script is read into it: a script that
// fails part-way has already overwritten it, and what it left must never be
// drawn, offered by the enable rules or written to an output. The chart type
// on screen and the language change only once a script has been read, and
// the run settings the script set come back in the reader's result, so the
// ones in use are never touched.
#pragma once

#include "model/graph.h"

struct ModelState {
    CGraph chart;
};

// About 50 KB: keep it on the heap.
void save_model_state(ModelState& state, const CGraph& chart);

// Puts back into chart what was saved before a script failed to read into
// it. The failed script's error_message stays: the input-error report shows
// the author's text of the script that failed, and nothing draws it.
void restore_model_state_after_failed_read(const ModelState& before, CGraph& chart);
