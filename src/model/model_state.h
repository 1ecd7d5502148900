// The chart, its type on screen and the language, kept aside while the next
// script is read into them: a script that fails part-way has already
// overwritten them, and what it left must never be drawn, offered by the
// enable rules or written to an output. The run settings the script set
// come back in the reader's result, so the ones in use are never touched.
#pragma once

#include <cstdint>

#include "model/graph.h"

struct ModelState {
    CGraph chart;
    std::int32_t graph_type;
    std::int32_t hebrew;
};

// About 50 KB: keep it on the heap.
void save_model_state(ModelState& state);

// Puts back what was saved before a script failed to read. The failed
// script's error_message stays: the input-error report shows the author's
// text of the script that failed, and nothing draws it.
void restore_model_state_after_failed_read(const ModelState& before);
