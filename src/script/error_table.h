// The 43 messages of the script reader and the batch runner. An error code
// is 900 + the index of its message; batch_error holds the index.
#pragma once

constexpr int error_base = 900;
constexpr int error_message_count = 43;

// The English message of table index 0..42 ("\n" marks a line break inside
// the text); an index outside the table gives an empty text.
const char* error_text(int index);

// The codes the reader's own checks give by name; the declarations give
// theirs from their table.
enum ScriptError : int {
    error_file = 900,
    error_series_count = 903,
    error_equals_expected = 904,
    error_no_such_series = 905,
    error_series_not_pie = 906,
    error_no_data = 919,
    error_syntax = 920,
    error_system = 921,
    error_step_too_small = 923,
    error_series_names_count = 929,
    error_too_many_rows = 930,
    error_too_many_series = 934,
    error_batch_no_such_series = 939,
    error_batch_series_not_pie = 940,
};
