// The messages of the script reader and the batch runner. An error code is
// 900 + the index of its message; batch_error holds the index.
#pragma once

constexpr int error_base = 900;

// Every code by name, in message order. A check that needs a message of its
// own takes the next code (943 and up): its name goes just above
// error_code_end and its text at the end of the table in error_table.cpp.
enum ScriptError : int {
    error_file = error_base,           // the script cannot be opened or read
    error_default_graph_expected,      // Default_Graph is empty
    error_bad_default_graph,           // Default_Graph names no chart type
    error_series_count,                // a data line's values do not match the first line's
    error_equals_expected,             // a line outside [Batch] has no '='
    error_no_such_series,              // Default_Series names no series
    error_series_not_pie,              // the default series cannot be drawn as a pie
    error_main_title_expected,         // Main_Title is empty
    error_sub_title_expected,          // Sub_Title is empty
    error_min_value_expected,          // Min_Value is not a number
    error_step_expected,               // YStep is not a number
    error_bad_series_names,            // Series_Names holds no name
    error_error_message_expected,      // Error_Message is empty
    error_main_title_font_expected,    // Main_Title_Font is empty
    error_sub_title_font_expected,     // Sub_Title_Font is empty
    error_font_expected,               // Legend_Font or Graph_Font is empty
    error_client_expected,             // client is empty
    error_bad_language,                // Language is neither English nor Hebrew
    error_bad_rgb,                     // no check gives it
    error_no_data,                     // no data line was read
    error_syntax,                      // an unknown key or command, or a value before any section
    error_system,                      // the compiled batch program is full
    error_bad_show_values,             // a *_Values key is neither On nor Off
    error_step_too_small,              // YStep gives too many steps for the data
    error_font_not_loaded_first,       // no check gives it (three codes share the text)
    error_font_not_loaded_second,      // no check gives it
    error_font_not_loaded_third,       // no check gives it
    error_error_message_not_stored,    // no check gives it
    error_client_not_stored,           // no check gives it
    error_series_names_count,          // more or fewer series names than series
    error_too_many_rows,               // a data line beyond the 500 held
    error_bad_allow_open_file,         // Allow_Open_File is neither Yes nor No
    error_bad_allow_settings,          // Allow_Settings is neither Yes nor No
    error_bad_window_size,             // Window_Size is not Normal, Maximized or Minimized
    error_too_many_series,             // a data line with a seventh value
    error_values_in_view_expected,     // a Values_In_* key without an integer
    error_values_in_view_out_of_range, // a Values_In_* key outside 1..20
    error_bad_allow_save_file,         // Allow_Save_File is neither Yes nor No
    error_bad_pie_legend,              // Pie_Legend is not Values, Percentage or Both
    error_batch_no_such_series,        // the batch Series command names no series
    error_batch_series_not_pie,        // the batch Series command's series cannot be a pie
    error_x_title_expected,            // X_Title is empty
    error_y_title_expected,            // Y_Title is empty
    error_code_end                     // one past the last code
};

constexpr int error_message_count = error_code_end - error_base;

// The English message of table index 0..error_message_count - 1 ("\n" marks
// a line break inside the text); an index outside the table gives an empty text.
const char* error_text(int index);
