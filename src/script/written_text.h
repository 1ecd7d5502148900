// Texts as the script writer puts them after their key, so that what the
// reader does to a value (trimming its ends, cutting it to its field, the
// Hebrew conversion, the vertical bars of an error message) gives back the
// bytes the chart holds.
#pragma once

#include <string>
#include <string_view>

// The reader cuts a long value to its field, so a stored text that fills its
// field may end in a blank, tab or double quote that the reader would trim
// from the line. Such a text is written with one more character, which the
// cut then drops again.
std::string field_text(std::string_view stored, int field_size);

// The error message's line breaks, written as the vertical bars that stand
// for them in a script.
std::string error_message_text(std::string_view stored);

// True when a text read after Language = Hebrew would come back changed: it
// holds a byte 0x80 to 0x9A (a dash or quote of code page 1255), which the
// reader takes for a DOS Hebrew letter.
bool changed_by_hebrew_reading(std::string_view text);

// True when the reader's trimming of a value leaves the text as it is.
bool survives_trimming(std::string_view text);

// True when a data line starting with label reads back with that label. A
// script's own labels always do; one from a data file (read_data_file.h)
// may hold an equals sign, which would end the label early, or begin with
// the word Rem or a section header, which would make the line a comment or
// a header.
bool label_reads_back(const char* label);
