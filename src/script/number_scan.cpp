#include "script/number_scan.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace {

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}
bool is_white(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

struct Cursor {
    std::string_view text;
    std::size_t at = 0;

    char peek(std::size_t ahead = 0) const { return at + ahead < text.size() ? text[at + ahead] : '\0'; }
    void skip_white()
    {
        while (is_white(peek()))
            ++at;
    }
    std::string_view take_digits()
    {
        std::size_t start = at;
        while (is_digit(peek()))
            ++at;
        return text.substr(start, at - start);
    }
    // True for a minus sign.
    bool take_sign()
    {
        char c = peek();
        if (c == '+' || c == '-')
            ++at;
        return c == '-';
    }
};

// The parts of a number as written, without its sign.
struct DecimalNumber {
    std::string_view text; // digits, point and exponent
    std::string_view whole;
    std::string_view fraction;
    long long exponent = 0; // saturated, only used to judge the magnitude
};

bool take_decimal(Cursor& c, DecimalNumber& n)
{
    std::size_t start = c.at;
    n.whole = c.take_digits();
    if (c.peek() == '.' && (!n.whole.empty() || is_digit(c.peek(1)))) {
        ++c.at;
        n.fraction = c.take_digits();
    }
    if (n.whole.empty() && n.fraction.empty())
        return false;
    if (c.peek() == 'e' || c.peek() == 'E') {
        Cursor e = c;
        ++e.at;
        bool negative = e.take_sign();
        std::string_view digits = e.take_digits();
        if (!digits.empty()) {
            for (char d : digits)
                if (n.exponent < 1000000)
                    n.exponent = n.exponent * 10 + (d - '0');
            if (negative)
                n.exponent = -n.exponent;
            c = e;
        }
    }
    n.text = c.text.substr(start, c.at - start);
    return true;
}

// Power of ten of the first non-zero digit, exponent included: tells a value
// too large for a double from one too small, when the conversion says neither fits.
long long magnitude_of(const DecimalNumber& n)
{
    for (std::size_t i = 0; i < n.whole.size(); ++i)
        if (n.whole[i] != '0')
            return static_cast<long long>(n.whole.size() - i - 1) + n.exponent;
    for (std::size_t i = 0; i < n.fraction.size(); ++i)
        if (n.fraction[i] != '0')
            return -static_cast<long long>(i + 1) + n.exponent;
    return 0;
}

bool is_hexadecimal_prefix(const DecimalNumber& n, char next)
{
    return n.whole == "0" && n.fraction.empty() && n.text.size() == 1 && (next == 'x' || next == 'X');
}

// The number's parts from the start of the text, the cursor past them;
// false when the text does not start with one.
bool take_number(Cursor& c, DecimalNumber& n, bool* negative)
{
    c.skip_white();
    *negative = c.take_sign();
    if (!take_decimal(c, n))
        return false;
    // "0x1A" is someone's hexadecimal number, not a zero followed by text.
    return !is_hexadecimal_prefix(n, c.peek());
}

} // namespace

bool scan_number(std::string_view text, double* value)
{
    Cursor c{text};
    DecimalNumber n;
    bool negative = false;
    if (!take_number(c, n, &negative))
        return false;
    double magnitude = 0;
    auto [end, error] = std::from_chars(n.text.data(), n.text.data() + n.text.size(), magnitude);
    if (error == std::errc::result_out_of_range) {
        if (magnitude_of(n) >= 0)
            return false; // too large for a double
        magnitude = 0;    // too small to hold: it reads as zero
    } else if (error != std::errc() || end != n.text.data() + n.text.size()) {
        return false;
    }
    *value = negative ? -magnitude : magnitude;
    return true;
}

std::size_t scanned_number_length(std::string_view text)
{
    Cursor c{text};
    DecimalNumber n;
    bool negative = false;
    double value = 0;
    return take_number(c, n, &negative) && scan_number(text, &value) ? c.at : 0;
}

bool scan_integer(std::string_view text, std::int32_t* value)
{
    Cursor c{text};
    c.skip_white();
    bool negative = c.take_sign();
    std::string_view digits = c.take_digits();
    if (digits.empty())
        return false;
    constexpr long long beyond = 1LL << 32;
    long long magnitude = 0;
    for (char d : digits)
        if (magnitude < beyond)
            magnitude = magnitude * 10 + (d - '0');
    long long signed_value = negative ? -magnitude : magnitude;
    if (signed_value > std::numeric_limits<std::int32_t>::max())
        signed_value = std::numeric_limits<std::int32_t>::max();
    if (signed_value < std::numeric_limits<std::int32_t>::min())
        signed_value = std::numeric_limits<std::int32_t>::min();
    *value = static_cast<std::int32_t>(signed_value);
    return true;
}
