#include "model/model_state.h"

#include <cstring>

void save_model_state(ModelState& state)
{
    state.chart = graph;
    state.graph_type = graph_type;
    state.hebrew = hebrew;
    state.allow_open_file = allow_open_file;
    state.allow_save_file = allow_save_file;
    state.allow_settings = allow_settings;
    state.default_graph = default_graph;
    state.window_size = window_size;
}

void restore_model_state_after_failed_read(const ModelState& before)
{
    char failed_message[title_size];
    std::memcpy(failed_message, graph.error_message, sizeof failed_message);
    graph = before.chart;
    std::memcpy(graph.error_message, failed_message, sizeof failed_message);
    graph_type = before.graph_type;
    hebrew = before.hebrew;
    allow_open_file = before.allow_open_file;
    allow_save_file = before.allow_save_file;
    allow_settings = before.allow_settings;
    default_graph = before.default_graph;
    window_size = before.window_size;
}
