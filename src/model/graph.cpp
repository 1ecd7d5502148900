/*
 * Holds one chart, chart type and language switch for each thread.
 */
#include "model/graph.h"

thread_local CGraph graph;

thread_local std::int32_t graph_type = chart_bar3d;
thread_local std::int32_t hebrew = 0;
