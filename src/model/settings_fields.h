// The text of the Layout page's fields: the axis values shown so that they
// read back as the same single-precision numbers, and the rules by which a
// typed number or count is accepted.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// v with as few significant digits as read back to v (six when they do, up
// to nine), in the "%g" manner: "15", "0.0001", "1234567", "1.5e-07".
std::string real_field_text(float v);

// A decimal number: optional sign, digits with an optional point, an
// optional exponent, blanks around it. Nothing when the text is not one, or
// when it reads as a number beyond the single-precision range.
std::optional<float> read_real_field(std::string_view text);

// An integer: optional sign and digits, blanks around it. Nothing when the
// text is not one. A value beyond int comes back clamped, so that a range
// check refuses it.
std::optional<int> read_integer_field(std::string_view text);
