#include "model/model_state.h"

#include <cstring>

void save_model_state(ModelState& state)
{
    state.chart = graph;
    state.graph_type = graph_type;
    state.hebrew = hebrew;
}

void restore_model_state_after_failed_read(const ModelState& before)
{
    char failed_message[title_size];
    std::memcpy(failed_message, graph.error_message, sizeof failed_message);
    graph = before.chart;
    std::memcpy(graph.error_message, failed_message, sizeof failed_message);
    graph_type = before.graph_type;
    hebrew = before.hebrew;
}
