// Chart texts are single-byte: Windows-1252 for English charts, Windows-1255
// (Hebrew in logical order) for Hebrew ones. These turn them into Unicode
// and back.
#pragma once

#include <string>
#include <string_view>

char32_t chart_code_point(unsigned char byte, bool hebrew_text);
std::string chart_text_to_utf8(std::string_view text, bool hebrew_text);

// The way back: the byte of the code page that stands for code, or -1 when
// the code page has none (U+FFFD included, which stands for its undefined
// bytes).
int chart_byte_of(char32_t code, bool hebrew_text);
