/*
 * Tries a classic six-digit form first, checks it through scan_number, and falls back to the
 * shortest std::to_chars form when the double read back differs in any bit.
 */
#include "script/script_number_text.h"

#include <bit>
#include <charconv>
#include <cstdint>

#include "script/number_scan.h"

namespace {

constexpr int classic_precision = 6;

std::string chars_of(char* first, std::to_chars_result result)
{
    return std::string(first, result.ptr);
}

std::string shortest_text(double value)
{
    char buffer[64];
    return chars_of(buffer, std::to_chars(buffer, buffer + sizeof buffer, value));
}

// A fixed form of a large value runs to hundreds of digits.
std::string classic_text(double value, std::chars_format format)
{
    // The largest double in fixed form takes 309 digits, a point, six decimals and perhaps a sign:
    // 317 characters.
    char buffer[400];
    return chars_of(buffer, std::to_chars(buffer, buffer + sizeof buffer, value, format, classic_precision));
}

} // namespace

bool reads_back_as(const std::string& text, double value)
{
    double read = 0;
    return scan_number(text, &read) &&
           std::bit_cast<std::uint64_t>(read) == std::bit_cast<std::uint64_t>(value);
}

std::string data_value_text(double value)
{
    std::string classic = classic_text(value, std::chars_format::general);
    // 1234567 first becomes 1.23457e+06, which stands for 1234570, so the shortest form is
    // written.
    return reads_back_as(classic, value) ? classic : shortest_text(value);
}

std::string axis_value_text(double value)
{
    std::string classic = classic_text(value, std::chars_format::fixed);
    // 1e20 has 28 characters in fixed form, over the 24 allowed, so it becomes 1e+20.
    if (classic.size() <= longest_number_text && reads_back_as(classic, value))
        return classic;
    return shortest_text(value);
}
