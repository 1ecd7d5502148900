/*
 * Converts between the text of a settings field and its number. Both readers trim blanks, then
 * accept the text only if all of it is a number; otherwise they return no value. The writer uses
 * the real reader to test its own output, so a change to what that reader accepts also changes how
 * many digits are written.
 */
#include "model/settings_fields.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>

namespace {

bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && is_blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Digits from position i on; returns how many.
size_t skip_digits(std::string_view text, size_t& i)
{
    const size_t start = i;
    while (i < text.size() && is_digit(text[i]))
        ++i;
    return i - start;
}

// The whole text is [sign] digits [. digits] [e [sign] digits], with at
// least one digit before the exponent.
bool is_decimal_number(std::string_view text)
{
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    size_t digits = skip_digits(text, i);
    if (i < text.size() && text[i] == '.') {
        ++i;
        digits += skip_digits(text, i);
    }
    // "5." and ".5" pass, a lone "." does not.
    if (digits == 0)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (skip_digits(text, i) == 0)
            return false;
    }
    return i == text.size();
}

bool has_negative_exponent(std::string_view number)
{
    const size_t e = number.find_first_of("eE");
    return e != std::string_view::npos && e + 1 < number.size() && number[e + 1] == '-';
}

} // namespace

std::string real_field_text(float v)
{
    char text[32];
    // Takes the shortest text that reads back as the same float; nine digits are enough for any
    // finite one. 0.1f stops at six with "0.1", while 16777216 needs eight, as six give
    // 1.67772e+07.
    for (int digits = 6; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(v));
        const std::optional<float> back = read_real_field(text);
        if (back && *back == v)
            break;
    }
    return text;
}

std::optional<float> read_real_field(std::string_view text)
{
    text = trimmed(text);
    // Checked first because from_chars would also accept words such as "inf" and "nan".
    if (!is_decimal_number(text))
        return std::nullopt;
    // from_chars reads no "+" and no locale: the point is always ".".
    if (text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "1e-400" becomes 0, "1e400" gives no value.
    if (error == std::errc::result_out_of_range) {
        // Too small to hold reads as zero; too large is no number at all.
        if (!has_negative_exponent(text))
            return std::nullopt;
        value = 0;
    } else if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    // A number can fit a double yet not a float: 1e39 turns infinite here and is refused.
    const float single = static_cast<float>(value);
    if (!std::isfinite(single))
        return std::nullopt;
    return single;
}

std::optional<int> read_integer_field(std::string_view text)
{
    text = trimmed(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A sign alone is no number.
    if (text.empty())
        return std::nullopt;
    long long value = 0;
    for (char c : text) {
        if (!is_digit(c))
            return std::nullopt;
        // Capping at 2147483648 keeps long input from overflowing while later characters are still
        // checked. The extra one above INT_MAX lets "-2147483648" through exactly; without a minus
        // the clamp below brings it to 2147483647.
        value = std::min<long long>(value * 10 + (c - '0'), static_cast<long long>(INT_MAX) + 1);
    }
    if (negative)
        value = -value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}
