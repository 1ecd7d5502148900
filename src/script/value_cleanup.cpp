#include "script/value_cleanup.h"

#include <algorithm>
#include <cstring>

namespace {

bool is_front_trim(char c)
{
    return c == ' ' || c == '\t' || c == '"';
}
bool is_back_trim(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '"';
}

// The DOS Hebrew code page puts alef..tav at 0x80..0x9A; code page 1255 at 0xE0..0xFA.
constexpr unsigned char dos_alef = 0x80;
constexpr unsigned char dos_tav = 0x9A;
constexpr int dos_to_1255 = 0x60;

} // namespace

char* strip_token(char* text)
{
    while (is_front_trim(*text))
        ++text;
    std::size_t length = std::strlen(text);
    while (length > 0 && is_back_trim(text[length - 1]))
        --length;
    text[length] = '\0';
    return text;
}

void hebrew_visual_fix(char* text, bool dos_hebrew)
{
    if (!dos_hebrew || text[0] == '\0')
        return;
    bool changed = false;
    char* end = text + std::strlen(text);
    for (char* p = text; p != end; ++p) {
        auto byte = static_cast<unsigned char>(*p);
        if (byte >= dos_alef && byte <= dos_tav) {
            *p = static_cast<char>(byte + dos_to_1255);
            changed = true;
        }
    }
    // Such text was typed in visual order; the chart keeps logical order.
    if (changed)
        std::reverse(text, end);
}

void bar_to_newline(char* text)
{
    for (; *text != '\0'; ++text)
        if (*text == '|')
            *text = '\n';
}
