// What the user chose in the window, carried over when the script is read
// again after it changed on disk: the chart type and the pies' series stay
// where the new chart still allows them; where the user had chosen nothing
// (the window showed the script's own defaults) the new script's defaults
// hold, so an author who changes Default_Graph or Default_Series sees it.
#pragma once

#include <cstdint>

struct CGraph;

struct ChartChoices {
    std::int32_t chart_type = 0; // chart_bar..chart_line
    std::int32_t series = 0;     // the series the pies draw
};

// shown: what the window shows now; read_before: what the script gave when
// it was last read (its Default_Graph, its current series before any batch);
// new_chart and new_default_graph: the script as it has just been read.
ChartChoices choices_after_reread(const ChartChoices& shown, const ChartChoices& read_before,
                                  const CGraph& new_chart, std::int32_t new_default_graph);
