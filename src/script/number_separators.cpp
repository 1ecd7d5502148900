#include "script/number_separators.h"

#include "script/number_scan.h"

namespace {

constexpr std::string_view group_separators = ". \xA0'\x92";

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

bool has_number_separator(std::string_view value)
{
    // No comma has a place in a value: the script format would take it for
    // the end of the value.
    if (value.find(',') != std::string_view::npos)
        return true;
    const std::size_t end = scanned_number_length(value);
    return end > 0 && end + 1 < value.size() && group_separators.find(value[end]) != std::string_view::npos &&
           is_digit(value[end + 1]);
}
