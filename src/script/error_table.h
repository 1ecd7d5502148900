// The messages of the script reader and the batch runner. An error code is
// 900 + the index of its message (error_text takes the index).
#pragma once

constexpr int error_base = 900;

// Every code by name. The numbers are what users see and look up, so they
// never change; a check that needs a message of its own takes the next code
// (943 and up), just above error_code_end, with its text at the end of the
// table in error_table.cpp.
enum ScriptError : int {
    error_file = 900,                        // the script cannot be opened or read
    error_default_graph_expected = 901,      // Default_Graph is empty
    error_bad_default_graph = 902,           // Default_Graph names no chart type
    error_series_count = 903,                // a data line's values do not match the first line's
    error_equals_expected = 904,             // a line outside [Batch] has no '='
    error_no_such_series = 905,              // Default_Series names no series
    error_series_not_pie = 906,              // the default series cannot be drawn as a pie
    error_main_title_expected = 907,         // Main_Title is empty
    error_sub_title_expected = 908,          // Sub_Title is empty
    error_min_value_expected = 909,          // Min_Value is not a number
    error_step_expected = 910,               // YStep is not a number
    error_bad_series_names = 911,            // Series_Names holds no name
    error_error_message_expected = 912,      // Error_Message is empty
    error_main_title_font_expected = 913,    // Main_Title_Font is empty
    error_sub_title_font_expected = 914,     // Sub_Title_Font is empty
    error_font_expected = 915,               // Legend_Font or Graph_Font is empty
    error_client_expected = 916,             // client is empty
    error_bad_language = 917,                // Language is neither English nor Hebrew
    error_bad_rgb = 918,                     // no check gives it
    error_no_data = 919,                     // no data line was read
    error_syntax = 920,                      // an unknown key or command, or a value before any section
    error_system = 921,                      // no check gives it (a full batch program has 944)
    error_bad_show_values = 922,             // a *_Values key is neither On nor Off
    error_step_too_small = 923,              // YStep gives too many steps for the data
    error_font_not_loaded_first = 924,       // no check gives it (three codes share the text)
    error_font_not_loaded_second = 925,      // no check gives it
    error_font_not_loaded_third = 926,       // no check gives it
    error_error_message_not_stored = 927,    // no check gives it
    error_client_not_stored = 928,           // no check gives it
    error_series_names_count = 929,          // more or fewer series names than series
    error_too_many_rows = 930,               // a data line beyond the 500 held
    error_bad_allow_open_file = 931,         // Allow_Open_File is neither Yes nor No
    error_bad_allow_settings = 932,          // Allow_Settings is neither Yes nor No
    error_bad_window_size = 933,             // Window_Size is not Normal, Maximized or Minimized
    error_too_many_series = 934,             // a data line with a seventh value
    error_values_in_view_expected = 935,     // a Values_In_* key without an integer
    error_values_in_view_out_of_range = 936, // a Values_In_* key outside 1..20
    error_bad_allow_save_file = 937,         // Allow_Save_File is neither Yes nor No
    error_bad_pie_legend = 938,              // Pie_Legend is not Values, Percentage or Both
    error_batch_no_such_series = 939,        // the batch Series command names no series
    error_batch_series_not_pie = 940,        // the batch Series command's series cannot be a pie
    error_x_title_expected = 941,            // X_Title is empty
    error_y_title_expected = 942,            // Y_Title is empty
    error_script_too_long = 943,             // the source goes on past script_size_limit bytes
    error_batch_too_long = 944,              // the [Batch] commands would not fit the program's 500 bytes
    error_utf16_script = 945,                // the script is UTF-16 text, not single-byte
    error_values_too_large = 946,            // no correct picture can be drawn of the values
    // The codes of scripts read from UTF-8, kept together.
    error_not_in_code_page = 947, // a character of a UTF-8 script that the chart's code page cannot hold
    error_not_utf8 = 948,         // bytes that are not UTF-8 in a script read as UTF-8
    // The codes of data files (read_data_file.h), kept together.
    error_quote_not_closed = 949,    // a quoted cell runs past the end of its line
    error_text_after_quote = 950,    // a quoted cell's closing quote is followed by more text
    error_number_separator = 951,    // a value written with a thousands separator or a decimal comma
    error_no_series_in_header = 952, // the first row of a data file names no series
    error_code_end                   // one past the last code
};

constexpr int error_message_count = error_code_end - error_base;

// The English message of table index 0..error_message_count - 1 ("\n" marks
// a line break inside the text); an index outside the table gives an empty text.
const char* error_text(int index);
