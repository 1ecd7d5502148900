// Numbers as a spreadsheet writes them for the user's locale: 1,234.5 with
// a thousands separator, 1234,5 with a decimal comma, 1.234.567 or 1 234 567
// with a point or a blank between the thousands. The script format reads a
// number up to the first character that is not part of it, so any of those
// would silently read as another number (1, 1234 or 1.234); a data file's
// value that holds one is refused instead, with a message that says why.
#pragma once

#include <string_view>

// True when the value text holds a comma anywhere, or when the number read
// from its start is followed at once by a point, a blank, a no-break space
// or an apostrophe (straight or curly) and a digit. The text is in the
// chart's code page (Windows-1252 or Windows-1255, which agree on those).
bool has_number_separator(std::string_view value);
