// Reading UTF-8 one character at a time, strictly: no overlong forms, no
// surrogates, nothing above U+10FFFF.
#pragma once

#include <cstddef>
#include <string_view>

constexpr std::string_view utf8_byte_order_mark = "\xEF\xBB\xBF";

struct Utf8Character {
    char32_t code = 0;
    std::size_t length = 0; // 0: the bytes at that point are not UTF-8
};

// The character starting at text[at]; at must be inside text.
Utf8Character utf8_character_at(std::string_view text, std::size_t at);

// Valid UTF-8 throughout, with at least one character of several bytes.
bool is_utf8_with_multibyte_characters(std::string_view text);
