#include "model/settings_values.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "model/chart_types.h"
#include "model/graph.h"
#include "model/value_scale.h"
#include "model/values_in_view.h"

namespace {

constexpr int grid_steps = 10;

// The pages' field for each chart type's count (an axis chart's) and value
// switch, row by row beside the chart-type table.
struct ChartTypePageFields {
    int chart_type;
    int LayoutValues::*count;
    int LegendValues::*show_values;
};

constexpr ChartTypePageFields page_fields[] = {
    {chart_bar, &LayoutValues::bar_count, &LegendValues::bar_values},
    {chart_pie, nullptr, &LegendValues::pie_values},
    {chart_bar3d, &LayoutValues::bar3d_count, &LegendValues::bar3d_values},
    {chart_pie3d, nullptr, &LegendValues::pie3d_values},
    {chart_line, &LayoutValues::line_count, &LegendValues::line_values},
};

constexpr bool page_fields_for_every_chart_type()
{
    if (std::size(page_fields) != chart_type_count)
        return false;
    for (std::size_t i = 0; i < chart_type_count; ++i) {
        const ChartTypePageFields& fields = page_fields[i];
        if (fields.chart_type != chart_types[i].number || fields.show_values == nullptr ||
            (fields.count == nullptr) != (chart_types[i].values_in_view == nullptr))
            return false;
    }
    return true;
}
static_assert(page_fields_for_every_chart_type());

std::string field_text(const char* field, int size)
{
    return std::string(field, strnlen(field, static_cast<size_t>(size)));
}

// Cut to what the field holds, always terminated.
void store_text(char* field, int size, const std::string& text)
{
    const size_t length = std::min(text.size(), static_cast<size_t>(size - 1));
    std::memcpy(field, text.data(), length);
    field[length] = '\0';
}

// Of a chart or of a chart read only, its title or face field k.
template <typename Chart> auto title_field(Chart& chart, int k)
{
    decltype(&chart.main_title[0]) fields[] = {chart.main_title, chart.sub_title, chart.x_title,
                                               chart.y_title};
    return fields[k];
}

template <typename Chart> auto face_field(Chart& chart, int k)
{
    decltype(&chart.main_title_font[0]) fields[] = {chart.main_title_font, chart.sub_title_font,
                                                    chart.legend_font, chart.graph_font};
    return fields[k];
}

// How many grid steps the Default button puts below zero for negative data.
// All values equal leave no span: every value is below zero, so all ten.
int default_steps_below_zero(double data_min, double data_max)
{
    const double share =
        data_max > data_min ? std::ceil(-10.0 * data_min / (data_max - data_min)) : grid_steps;
    if (share >= grid_steps)
        return data_max > 0 ? grid_steps - 1 : grid_steps;
    return static_cast<int>(share);
}

// A step the renderers can divide by: a page step that is not a positive
// finite number never reaches the model.
bool usable_step(double step)
{
    return std::isfinite(step) && step > 0;
}

void apply_counts_and_switches(CGraph& chart, const SettingsValues& page)
{
    for (std::size_t i = 0; i < chart_type_count; ++i) {
        if (page_fields[i].count != nullptr)
            chart.*chart_types[i].values_in_view = page.layout.*page_fields[i].count;
        chart.*chart_types[i].show_values = page.legend.*page_fields[i].show_values;
    }
    chart.pie_legend = page.legend.pie_legend;
}

// A new minimum recomputes the axis from it; a step that does not fit the
// new axis gives way to the automatic one.
// A minimum beyond the double range (from Default on data at the edge of
// it) is passed over rather than reported: it is below every value.
bool apply_min_value(CGraph& chart, float min_value, float* step)
{
    if (!std::isfinite(min_value))
        return true;
    if (min_value > chart.data_min)
        return false;
    chart.min_value_given = 1;
    chart.min_value = min_value;
    compute_axis_scale(chart);
    if (!step_fits(chart, *step))
        *step = static_cast<float>(chart.axis_step);
    return true;
}

bool apply_step(CGraph& chart, float step)
{
    if (!usable_step(step) || !step_fits(chart, step))
        return false;
    chart.axis_step = step;
    return true;
}

} // namespace

SettingsValues settings_from_model(const CGraph& chart)
{
    SettingsValues v;
    v.layout.min_value = static_cast<float>(chart.axis_min);
    v.layout.step = static_cast<float>(chart.axis_step);
    v.legend.pie_legend = chart.pie_legend;
    for (std::size_t i = 0; i < chart_type_count; ++i) {
        if (page_fields[i].count != nullptr)
            v.layout.*page_fields[i].count = chart.*chart_types[i].values_in_view;
        v.legend.*page_fields[i].show_values = chart.*chart_types[i].show_values;
    }
    for (int k = 0; k < 4; ++k) {
        v.titles.titles[k] = field_text(title_field(chart, k), title_size);
        v.fonts.faces[k] = field_text(face_field(chart, k), face_size);
    }
    return v;
}

LayoutValues default_layout(const CGraph& chart, const LayoutValues& page)
{
    const double data_min = chart.data_min;
    const double data_max = chart.data_max;
    double min = page.min_value;
    double step = 0;
    int from = 0;
    if (data_min >= 0) {
        min = 0;
        step = (data_max - chart.axis_min) * 0.1;
    } else {
        const int k = default_steps_below_zero(data_min, data_max);
        from = nice_step_count;
        step = -data_min / k;
        for (int i = 0; i < nice_step_count; ++i) {
            const double t = nice_steps[i];
            if (-k * t < data_min && (grid_steps - k) * t > data_max) {
                min = -k * t;
                step = t;
                from = i;
                break;
            }
        }
    }
    for (int j = from; j < nice_step_count; ++j) {
        if (step < nice_steps[j]) {
            step = nice_steps[j];
            break;
        }
    }
    LayoutValues layout;
    layout.min_value = static_cast<float>(min);
    layout.step = static_cast<float>(step);
    for (const ChartTypePageFields& fields : page_fields)
        if (fields.count != nullptr)
            layout.*fields.count = values_in_view_for(chart.series_count);
    return layout;
}

SettingsRefusals apply_settings(CGraph& chart, const SettingsValues& filled, const SettingsValues& page,
                                const SettingsRefusalReport& report)
{
    const auto refused = [&report](SettingsRefusal refusal) {
        if (report)
            report(refusal);
        return true;
    };
    SettingsRefusals refusals;
    const bool min_changed = page.layout.min_value != filled.layout.min_value;
    const bool step_changed = page.layout.step != filled.layout.step;
    apply_counts_and_switches(chart, page);
    float step = page.layout.step;
    if (min_changed && !apply_min_value(chart, page.layout.min_value, &step))
        refusals.min_value_above_data = refused(SettingsRefusal::min_value_above_data);
    if (step_changed && !apply_step(chart, step))
        refusals.step_too_small = refused(SettingsRefusal::step_too_small);
    for (int k = 0; k < 4; ++k) {
        store_text(title_field(chart, k), longest_title + 1, page.titles.titles[k]);
        store_text(face_field(chart, k), longest_face + 1, page.fonts.faces[k]);
    }
    return refusals;
}
