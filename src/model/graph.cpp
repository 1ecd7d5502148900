#include "model/graph.h"

thread_local CGraph graph;

thread_local std::int32_t graph_type = chart_bar3d;
thread_local std::int32_t hebrew = 0;
std::int32_t allow_open_file = 1;
std::int32_t allow_save_file = 1;
std::int32_t allow_settings = 1;
std::int32_t default_graph = chart_bar3d;
std::int32_t window_size = SW_SHOWNORMAL;
std::int32_t batch_error = 0;
std::int32_t line_number = 0;
