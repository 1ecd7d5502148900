// The number forms of the script format, read from the start of a text;
// whatever follows the number is ignored.
//
// A number is: optional white space, an optional sign, decimal digits with
// an optional decimal point, an optional exponent. Nothing else counts: not
// "nan" or "inf", not hexadecimal, not a value too large for a double, so
// the chart only ever holds finite numbers. The decimal point is always '.',
// whatever the user's locale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

bool scan_number(std::string_view text, double* value);

// How many characters of text scan_number takes for its number, leading
// white space and sign included; 0 when text does not start with one.
std::size_t scanned_number_length(std::string_view text);

// Optional white space, an optional sign and decimal digits. A value beyond
// the 32-bit range is held at the nearest end of that range.
bool scan_integer(std::string_view text, std::int32_t* value);
