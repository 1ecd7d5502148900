/*
 * Decides chart type and series separately, each starting from the new script's default, so one
 * choice can survive while the other is dropped.
 */
#include "document/reread_choices.h"

#include "model/graph.h"

namespace {

bool chart_type_allowed(const CGraph& chart, std::int32_t chart_type)
{
    const bool pie = chart_type == chart_pie || chart_type == chart_pie3d;
    return chart_type >= chart_bar && chart_type <= chart_line && (!pie || chart.pie_series_count > 0);
}

bool series_allowed(const CGraph& chart, std::int32_t series)
{
    // The range tests come first because series then indexes pie_ok.
    return series >= 0 && series < chart.series_count && chart.pie_ok[series] != 0;
}

} // namespace

ChartChoices choices_after_reread(const ChartChoices& shown, const ChartChoices& read_before,
                                  const CGraph& new_chart, std::int32_t new_default_graph)
{
    ChartChoices kept{new_default_graph, new_chart.current_series};
    if (shown.chart_type != read_before.chart_type && chart_type_allowed(new_chart, shown.chart_type))
        kept.chart_type = shown.chart_type;
    // Shown 2 and read before 0 keeps 2 if allowed; shown 0 and read before 0 leaves the new
    // current series.
    if (shown.series != read_before.series && series_allowed(new_chart, shown.series))
        kept.series = shown.series;
    return kept;
}
