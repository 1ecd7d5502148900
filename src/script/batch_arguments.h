// The arguments of Copy and the two Generate commands: at most three tokens,
// where any run of double quotes, commas, blanks and tabs separates them.
// A file name therefore never holds a blank, comma or quote.
#pragma once

#include <cstdint>
#include <string_view>

constexpr int batch_argument_limit = 3;

struct BatchArguments {
    std::string_view tokens[batch_argument_limit];
    int count = 0;

    // The token's leading decimal number; 0 for a missing token or one that
    // does not start with a number, which stands for the view's own size.
    std::int32_t integer(int index) const;
};

BatchArguments split_batch_arguments(std::string_view text);
