// The checks and defaults made once the whole script has been read, in the
// order they have always run: later steps rely on what earlier ones set.
#include <algorithm>
#include <cstring>

#include "model/chart_types.h"
#include "model/graph.h"
#include "model/value_scale.h"
#include "model/values_in_view.h"
#include "script/error_table.h"
#include "script/script_reading.h"
#include "script/script_words.h"

namespace {

// Needs series_min and series_max already filled. A series fits a pie when it has no negative
// value and at least one above zero: a minimum of 0 with a maximum of 5 passes, all zeros do not.
void find_pie_series(CGraph& g)
{
    g.pie_series_count = 0;
    for (int i = 0; i < g.series_count; ++i) {
        g.pie_ok[i] = (g.series_min[i] >= 0 && g.series_max[i] > 0) ? 1 : 0;
        g.pie_series_count += g.pie_ok[i];
    }
    g.no_pie_series = g.pie_series_count == 0 ? 1 : 0;
    // The first fitting series becomes current: flags 0, 1, 1 give index 1. With none,
    // current_series stays as it was.
    if (g.pie_series_count > 0)
        g.current_series =
            static_cast<std::int32_t>(std::find(g.pie_ok, g.pie_ok + g.series_count, 1) - g.pie_ok);
}

// Runs after find_pie_series, whose pie_ok it reads and whose choice of current_series it
// replaces. The first matching name wins.
int choose_default_series(CGraph& g)
{
    if (!g.default_series_given)
        return 0;
    for (int i = 0; i < g.series_count; ++i)
        if (equals_ignoring_case(g.series_names[i], g.default_series)) {
            if (!g.pie_ok[i])
                return error_series_not_pie;
            g.current_series = i;
            return 0;
        }
    return error_no_such_series;
}

void default_values_in_view(CGraph& chart)
{
    // Zero in a field marks a count not given; a count already set is kept.
    std::int32_t fitting = values_in_view_for(chart.series_count);
    for (const ChartTypeRow& row : chart_types)
        if (row.values_in_view != nullptr && chart.*row.values_in_view == 0)
            chart.*row.values_in_view = fitting;
}

int apply_ystep(CGraph& chart)
{
    // Zero means no step was asked for and leaves axis_step alone.
    if (chart.ystep == 0)
        return 0;
    // Ten such steps would end beyond the largest number: no axis can show them.
    if (!axis_top_is_finite(chart, chart.ystep))
        return error_values_too_large;
    if (!step_fits(chart, chart.ystep))
        return error_step_too_small;
    chart.axis_step = chart.ystep;
    return 0;
}

// The faces the script left out, as its language has them.
void default_font_faces(CGraph& chart, Language language)
{
    char* const faces[] = {chart.main_title_font, chart.sub_title_font, chart.legend_font, chart.graph_font};
    const LanguageProfile& profile = language_profile(language);
    for (int k = 0; k < 4; ++k)
        if (faces[k][0] == '\0')
            copy_text(faces[k], face_size, profile.default_faces[k]);
}

void measure_names(CGraph& chart)
{
    std::size_t widest = 0;
    for (int i = 0; i < chart.series_count; ++i)
        widest = std::max(widest, std::strlen(chart.series_names[i]));
    chart.name_width = static_cast<std::int32_t>(widest);
}

} // namespace

// Stops at the first failing check and returns its code, leaving the changes made so far in place;
// 0 means all passed.
int finish_model(CGraph& chart, RunSettings& settings)
{
    if (chart.row_count == 0)
        return error_no_data;
    find_pie_series(chart);
    if (int error = choose_default_series(chart))
        return error;
    default_values_in_view(chart);
    // A named default series has already failed above when no series fits a pie, so this fallback
    // serves scripts that named none.
    if (chart.no_pie_series == 1 && is_pie_chart(settings.default_graph))
        settings.default_graph = chart_bar3d;
    compute_axis_scale(chart);
    if (int error = apply_ystep(chart))
        return error;
    // No names at all is accepted; 2 names for 3 series is not.
    if (chart.series_names_count != 0 && chart.series_names_count != chart.series_count)
        return error_series_names_count;
    default_font_faces(chart, settings.language());
    measure_names(chart);
    return 0;
}
