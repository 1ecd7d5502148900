// The words and lists of the script format. Keys, section headers, value
// words and series names compare equal ignoring the case of A to Z only, so
// the result never depends on the user's locale.
#pragma once

#include <string_view>

bool equals_ignoring_case(std::string_view a, std::string_view b);

// The first word of a line: the run of characters before the first blank,
// tab or line feed.
std::string_view first_word(const char* line);

// Copies text into a fixed field of field_size bytes, cutting it to fit.
void copy_text(char* field, int field_size, std::string_view text);

// Walks a comma-separated list in place: skips any run of commas, ends the
// piece at the next comma and returns it; nullptr when no piece is left.
// Adjacent commas therefore count as one separator.
char* next_comma_piece(char** cursor);
