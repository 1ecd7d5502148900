#include "model/value_window.h"

#include "model/graph.h"

void clamp_value_window(int n)
{
    graph.max_first_row = n > 0 ? n : 0;
    if (graph.first_row > graph.max_first_row)
        graph.first_row = graph.max_first_row;
    if (graph.first_row < 0)
        graph.first_row = 0;
}
