// The chart: one object for the whole run that holds what a script describes
// (titles, faces, series names, the data table and its statistics, switches,
// the compiled batch program, the value window) followed by the drawing
// code's own working state (the font record and the palette shades).
// Beside it live the settings that belong to the program run, not the chart.
//
// Everything is fixed-size and static: nothing of the chart is on the heap.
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
    char label[name_size];
    double values[max_series];
};

struct CGraph {
    // ---- the chart model ----
    char main_title[title_size];
    char sub_title[title_size];
    char x_title[title_size];
    char y_title[title_size];
    char series_names[max_series][name_size];
    std::int32_t name_width;
    std::int32_t row_count;
    std::int32_t series_count;
    double series_min[max_series];
    double series_max[max_series];
    double data_max;
    double axis_min;
    double data_min;
    double axis_step;
    DataRow rows[max_rows];
    char main_title_font[face_size];
    char sub_title_font[face_size];
    char legend_font[face_size];
    char graph_font[face_size];
    char error_message[title_size];
    double ystep;
    std::int32_t current_series;
    std::int32_t pie_series_count;
    char client[title_size];
    std::int32_t pie_ok[max_series];
    std::int32_t values_in_bar;
    std::int32_t values_in_bar3d;
    std::int32_t values_in_line;
    std::int32_t bar_values;
    std::int32_t bar3d_values;
    std::int32_t line_values;
    std::int32_t pie_values;
    std::int32_t pie3d_values;
    std::int32_t series_names_count;
    std::int32_t pie_legend;
    std::int32_t min_value_given;
    double min_value;
    std::int32_t series_names_given;
    std::int32_t no_pie_series;
    std::int32_t default_series_given;
    char default_series[title_size];
    std::int32_t batch_count;
    std::int32_t batch_length;
    std::uint8_t batch_program[batch_capacity];
    std::int32_t first_row;
    std::int32_t max_first_row;

    // ---- the drawing code's working state ----
    LOGFONT chart_font;
    COLORREF series_shades[max_series];
    COLORREF pie_shades[32];
};

extern CGraph graph;

// Program-wide settings, outside the chart.
extern std::int32_t graph_type;
extern std::int32_t hebrew;
extern std::int32_t allow_open_file;
extern std::int32_t allow_save_file;
extern std::int32_t allow_settings;
extern std::int32_t default_graph;
extern std::int32_t window_size;
extern std::int32_t batch_error;
extern std::int32_t line_number;

// pie_legend values.
enum : std::int32_t { pie_legend_values = 1, pie_legend_percentage = 2, pie_legend_both = 3 };
