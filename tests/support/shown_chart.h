// The chart the tests fill in the program's own chart, as the window would
// show it: the drawing every output test hands the output it calls.
#pragma once

#include "engine/chart_drawing.h"
#include "engine/renderers.h"
#include "model/graph.h"

inline DrawRequest shown_chart()
{
    return {graph, graph_type, chart_language(hebrew)};
}
