// The chart: a value that holds what a script describes (titles, faces,
// series names, the data table and its statistics, switches, the compiled
// batch program, the value window). Its owner hands it down to whatever
// reads or changes it: the window's document owns the window's chart, with
// the chart type on screen and the language (document/orv_doc.h); each
// command without a window reads into a chart of its own. The drawing code
// reads it and keeps its own working state to itself (engine/chart_drawing.h).
// The settings a script sets for the program run are a value of their own
// (run_settings.h).
//
// Everything is fixed-size: a chart is one block, copied whole.
// Texts are zero-terminated single-byte strings inside their field, so a
// field of N bytes holds at most N - 1 characters.
#pragma once

#include <cstdint>

#include "model/gdi_records.h"

constexpr int title_size = 100;
constexpr int name_size = 40;
constexpr int face_size = 32;
constexpr int max_series = 6;
constexpr int max_rows = 500;
constexpr int batch_capacity = 500;

// Chart type numbers, the same everywhere.
enum : std::int32_t { chart_bar = 1, chart_pie = 2, chart_bar3d = 3, chart_pie3d = 4, chart_line = 5 };

// Show-state codes for the main window.
enum : std::int32_t { SW_SHOWNORMAL = 1, SW_SHOWMINIMIZED = 2, SW_SHOWMAXIMIZED = 3 };

// The largest single-precision value, held as a double: the start value of
// the running maxima and minima, so that the first value read replaces it.
constexpr double float_max = 3.4028234663852886e38;

struct DataRow {
    char label[name_size];     // the data line's label, shown under its bar or point and in the pie legend
    double values[max_series]; // one value per series; only the first series_count count
};

struct CGraph {
    // ---- the chart model ----
    char main_title[title_size];              // the chart's main title; empty for none
    char sub_title[title_size];               // the title under it; empty for none
    char x_title[title_size];                 // the title of the category axis; empty for none
    char y_title[title_size];                 // the title of the value axis; empty for none
    char series_names[max_series][name_size]; // the name of each series, in series order
    std::int32_t name_width;                  // characters in the longest of the first series_count names
    std::int32_t row_count;                   // data lines held in rows, 0..500
    std::int32_t series_count;                // values on each data line, 1..6; 0 while no script is read
    double series_min[max_series];            // the smallest value of each series
    double series_max[max_series];            // the largest value of each series
    double data_max;                          // the largest value of all series
    double axis_min;                   // the bottom of the value axis (while reading: the running minimum)
    double data_min;                   // the smallest value of all series
    double axis_step;                  // the distance between the value axis's ten grid lines
    DataRow rows[max_rows];            // the data lines in file order
    char main_title_font[face_size];   // face name of the main title
    char sub_title_font[face_size];    // face name of the sub title
    char legend_font[face_size];       // face name of the legends
    char graph_font[face_size];        // face name of the axis labels and the values
    char error_message[title_size];    // the author's text under a script error; may hold line breaks
    double ystep;                      // YStep as the script gave it; 0 when not given
    std::int32_t current_series;       // index of the series the pies draw and the Series menu checks
    std::int32_t pie_series_count;     // how many series can be drawn as a pie
    char client[title_size];           // the script's client name
    std::int32_t pie_ok[max_series];   // per series: 1 when it can be drawn as a pie
    std::int32_t values_in_bar;        // data lines the bar chart shows at once; 0 until set
    std::int32_t values_in_bar3d;      // the same for the 3-D bar chart
    std::int32_t values_in_line;       // the same for the line chart
    std::int32_t bar_values;           // 1: write each value on the bar chart; 0: do not
    std::int32_t bar3d_values;         // the same switch for the 3-D bar chart
    std::int32_t line_values;          // the same switch for the line chart
    std::int32_t pie_values;           // the same switch for the pie chart
    std::int32_t pie3d_values;         // the same switch for the 3-D pie chart
    std::int32_t series_names_count;   // names the Series_Names line gave; 0 without one
    std::int32_t pie_legend;           // what the pie legend shows: one of the pie_legend_* values below
    std::int32_t min_value_given;      // 1 when the script or the settings fixed the axis bottom
    double min_value;                  // that fixed bottom
    std::int32_t series_names_given;   // 1 after a Series_Names line; a lone series then gets a legend
    std::int32_t no_pie_series;        // 1 when pie_series_count is 0
    std::int32_t default_series_given; // 1 when the script named a default series
    char default_series[title_size];   // the name of that series, for finding it once the data is read
    std::int32_t batch_count;          // commands in batch_program
    std::int32_t batch_length;         // bytes of batch_program in use
    std::uint8_t batch_program[batch_capacity]; // the compiled [Batch] commands (see script/batch_format.h)
    std::int32_t first_row;                     // the first data line the bar, 3-D bar and line charts show

    // Field by field, the texts and tables whole and the numbers by their
    // bits: a chart is the same chart when it would draw the same picture.
    friend bool operator==(const CGraph& a, const CGraph& b);
};

// pie_legend values.
enum : std::int32_t { pie_legend_values = 1, pie_legend_percentage = 2, pie_legend_both = 3 };
