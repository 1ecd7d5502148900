/*
 * Splits a command's argument text into tokens and reads numbers from them; the tokens are views,
 * so the text must outlive them.
 */
#include "script/batch_arguments.h"

#include <algorithm>

#include "script/number_scan.h"

namespace {

constexpr std::string_view separators = "\", \t";

} // namespace

std::int32_t BatchArguments::integer(int index) const
{
    std::int32_t value = 0;
    if (index < count && scan_integer(tokens[index], &value))
        return value;
    return 0;
}

BatchArguments split_batch_arguments(std::string_view text)
{
    BatchArguments arguments;
    while (arguments.count < batch_argument_limit) {
        std::size_t start = text.find_first_not_of(separators);
        if (start == std::string_view::npos)
            break;
        text.remove_prefix(start);
        // Without a further separator find_first_of gives npos, which min turns into the length of
        // the rest, so the last token is whole.
        std::size_t end = std::min(text.find_first_of(separators), text.size());
        arguments.tokens[arguments.count++] = text.substr(0, end);
        text.remove_prefix(end);
    }
    return arguments;
}
