// What the settings sheet edits, held apart from the chart: each page works
// on its own copy, filled from the model when the sheet opens, and nothing
// reaches the model until OK applies the copies in a fixed order.
//
// The Default button of the Layout page and that order of applying are
// plain functions of these values and the model, so they are tested
// without any window.
#pragma once

#include <array>
#include <functional>
#include <string>

struct CGraph;

// The Layout page. The axis values are single precision, as the page
// keeps them.
struct LayoutValues {
    float min_value = 0;
    float step = 0;
    int bar_count = 0;
    int bar3d_count = 0;
    int line_count = 0;
};

// The Legend page: pie_legend 1..3 and five 0/1 switches.
struct LegendValues {
    int pie_legend = 0;
    int bar_values = 0;
    int bar3d_values = 0;
    int line_values = 0;
    int pie_values = 0;
    int pie3d_values = 0;
};

// The Titles page, in the chart's code page: main, sub, X and Y title.
struct TitleValues {
    std::array<std::string, 4> titles;
};

// The Fonts page: main title, sub title, legend and graph face, each at
// most 31 characters.
struct FontValues {
    std::array<std::string, 4> faces;
};

struct SettingsValues {
    LayoutValues layout;
    LegendValues legend;
    TitleValues titles;
    FontValues fonts;
};

// The counts the page accepts, as the script reader does.
constexpr int least_values_shown = 1;
constexpr int most_values_shown = 20;
// The longest title the model keeps, and the longest face name.
constexpr int longest_title = 99;
constexpr int longest_face = 31;

// The pages' copies as the sheet opens, from the chart.
SettingsValues settings_from_model(const CGraph& chart);

// The Default button: the automatic axis and counts, from the chart's
// data_min, data_max, axis_min and series_count, on the page's own values (the page's
// minimum stays when no table step suits negative data).
LayoutValues default_layout(const CGraph& chart, const LayoutValues& page);

// What OK could not apply; each is reported by its own box.
struct SettingsRefusals {
    bool min_value_above_data = false;
    bool step_too_small = false;
};

enum class SettingsRefusal { min_value_above_data, step_too_small };
// Told the moment a step of OK refuses, before the steps after it: the box
// of a refused minimum stands before the step is tried, and both before the
// titles and faces change.
using SettingsRefusalReport = std::function<void(SettingsRefusal)>;

// OK: the pages' values into the chart, in the sheet's order: counts and
// switches, the minimum, the step, the titles, the faces. filled is what the
// pages were filled with, so that only a changed minimum or step recomputes
// the axis. The caller redraws the chart once this has returned.
SettingsRefusals apply_settings(CGraph& chart, const SettingsValues& filled, const SettingsValues& page,
                                const SettingsRefusalReport& report = {});
