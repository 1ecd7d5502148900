// Reading a chart script into the chart model.
//
// Every function returns 0 or an error code 900 + n (see error_table.h);
// the first error stops the reading and the model keeps what was stored.
#pragma once

// Precondition: reset_model() has run and the program-wide defaults hold.
// On 0 the model's invariants hold, the value scale is computed and
// line_number is the number of the file's last line; on an error line_number
// is the line at which reading stopped.
int read_script(const char* path);

// The pieces read_script is made of, each on one line's parts.
int read_declaration(char* key, char* value);
int read_data_line(char* label, char* value);
int compile_batch_line(char* line);
int finish_model();
