#include "engine/format_value.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

// std::to_chars rather than snprintf: the window's toolkit switches the C
// locale to the user's, and a chart label must not turn 2.5 into 2,5.

namespace {

constexpr double two_to_the_31 = 2147483648.0;
constexpr double zero_threshold = 0.0001;
constexpr std::int32_t whole_number_from = 100000;

// The label as its own text, cut to what a label may hold.
std::string label_of(std::string_view text)
{
    return std::string(text.substr(0, format_buffer_size - 1));
}

// printf's "%.<precision>g" in the C locale.
std::string_view general(double v, int precision, char* out, std::size_t size)
{
    auto result = std::to_chars(out, out + size, v, std::chars_format::general, precision);
    return {out, static_cast<std::size_t>(result.ptr - out)};
}

// printf's "%d".
std::string_view integer(std::int32_t i, char* out, std::size_t size)
{
    auto result = std::to_chars(out, out + size, i);
    return {out, static_cast<std::size_t>(result.ptr - out)};
}

// The digits of v (1 <= |v| < 2^31) cut down, not rounded, to five decimals;
// a whole number is written without a point. A value such as 16.4 is held
// as 16.3999999999999986 and scaled lands a hair below 1640000: cut as it
// stands it would show as 16.39999 (and -4.4 as -4.40001), so anything
// within the scaled value's own rounding error of the next unit counts as
// that unit.
std::string_view cut_to_five_decimals(double v, char* out, std::size_t size)
{
    const double scaled = v * 100000;
    const double rounding_error = std::fabs(scaled) * 4e-16 + 1e-9;
    double w = std::floor(scaled + rounding_error) * 0.00001;
    auto i = static_cast<std::int32_t>(w);
    if (std::fabs(w - i) < zero_threshold)
        return integer(i, out, size);
    return general(w, 7, out, size);
}

// "-1234567.25" becomes "-1,234,567.25"; a point with nothing after it is dropped.
std::string group_thousands(std::string_view digits)
{
    char grouped[format_buffer_size];
    std::size_t n = 0;
    std::size_t pos = 0;
    if (!digits.empty() && digits[0] == '-')
        grouped[n++] = digits[pos++];
    std::size_t point = digits.find('.', pos);
    std::size_t int_end = point == std::string_view::npos ? digits.size() : point;
    for (std::size_t k = pos; k < int_end && n < sizeof grouped - 1; ++k) {
        if (k > pos && (int_end - k) % 3 == 0)
            grouped[n++] = ',';
        grouped[n++] = digits[k];
    }
    std::string_view fraction = digits.substr(int_end);
    if (fraction.size() > 1) {
        for (std::size_t k = 0; k < fraction.size() && n < sizeof grouped - 1; ++k)
            grouped[n++] = fraction[k];
    }
    return label_of({grouped, n});
}

} // namespace

std::string format_value(double v)
{
    if (std::fabs(v) <= zero_threshold)
        v = 0;
    if (std::fabs(v) < two_to_the_31) {
        // Large values lose their fraction.
        auto t = static_cast<std::int32_t>(v);
        if (std::abs(t) >= whole_number_from)
            v = t;
    }
    char digits[format_buffer_size];
    // Below one, beyond a 32-bit integer part, or not a number at all.
    if (!(std::fabs(v) >= 1 && std::fabs(v) < two_to_the_31))
        return label_of(general(v, 5, digits, sizeof digits));
    return group_thousands(cut_to_five_decimals(v, digits, sizeof digits));
}
