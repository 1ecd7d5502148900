// Numbers as the script writer puts them: each one reads back, through the
// reader's own number scan, as the very double the chart held.
//
// Ordinary numbers keep the forms scripts have always had (six significant
// digits for data values, six decimals for the axis); a number those forms
// would round, such as 1234567 or an axis step of 0.0000005, is written in
// the shortest form that reads back exactly instead. The decimal point is
// always '.', whatever the user's locale.
#pragma once

#include <string>

// The longest shortest form of any finite double ("-2.2250738585072014e-308"),
// so a line of numbers can be measured before it is written.
constexpr int longest_number_text = 24;

// "%g"'s form where it reads back as the value, else the shortest form.
std::string data_value_text(double value);

// "%f"'s six decimals where they read back as the value and are no longer
// than longest_number_text, else the shortest form.
std::string axis_value_text(double value);

// True when the reader's number scan of text gives exactly value, bit for bit
// (so -0 is not 0).
bool reads_back_as(const std::string& text, double value);
