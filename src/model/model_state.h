// The chart and the program-wide settings a script sets, kept aside while
// the next script is read: a script that fails part-way has already
// overwritten them, and what it left must never be drawn, offered by the
// enable rules or written to an output.
#pragma once

#include <cstdint>

#include "model/graph.h"

struct ModelState {
    CGraph chart;
    std::int32_t graph_type;
    std::int32_t hebrew;
    std::int32_t allow_open_file;
    std::int32_t allow_save_file;
    std::int32_t allow_settings;
    std::int32_t default_graph;
    std::int32_t window_size;
};

// About 50 KB: keep it on the heap.
void save_model_state(ModelState& state);

// Puts back what was saved before a script failed to read. The failed
// script's error_message stays: the input-error report shows the author's
// text of the script that failed, and nothing draws it.
void restore_model_state_after_failed_read(const ModelState& before);
