// The chart a test fills, with the chart type and the language it draws it
// in. The program keeps no chart of its own: each owner hands its chart down
// (model/graph.h), and the window's is its document's. A test owns this one
// for its thread and hands it to the code under test as an owner would; the
// helpers of chart_fixture.h and pie_fixture.h fill it, so a test reads as
// the steps it checks. The tests of the window reach the window's chart
// through its document instead (shell/shell_fixture.h).
#pragma once

#include <cstdint>

#include "model/graph.h"

inline thread_local CGraph graph;
inline thread_local std::int32_t graph_type = chart_bar3d;
inline thread_local std::int32_t hebrew = 0;
