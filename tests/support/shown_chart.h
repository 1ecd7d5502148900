// The chart a test fills (support/test_chart.h), as the window would show
// it: the drawing every output test hands the output it calls.
#pragma once

#include "engine/chart_drawing.h"
#include "engine/renderers.h"
#include "support/test_chart.h"

inline DrawRequest shown_chart()
{
    return {graph, graph_type, language_of_switch(hebrew)};
}
