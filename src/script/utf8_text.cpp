/*
 * Decodes one character by table lookup on its first byte, and checks a whole text by stepping
 * through it with that decoder. Failure is a result of length 0, which the stepping loop must test
 * before it adds the length, or it would never advance.
 */
#include "script/utf8_text.h"

namespace {

struct LeadByte {
    unsigned char mask;
    unsigned char value;
    std::size_t length;
    char32_t smallest; // below it the form is overlong
};

constexpr LeadByte lead_bytes[] = {
    {0x80, 0x00, 1, 0x0},
    {0xE0, 0xC0, 2, 0x80},
    {0xF0, 0xE0, 3, 0x800},
    {0xF8, 0xF0, 4, 0x10000},
};

bool is_continuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

} // namespace

Utf8Character utf8_character_at(std::string_view text, std::size_t at)
{
    const auto first = static_cast<unsigned char>(text[at]);
    for (const LeadByte& lead : lead_bytes) {
        if ((first & lead.mask) != lead.value)
            continue;
        if (text.size() - at < lead.length)
            return {};
        // The inverted mask keeps the lead's payload bits: E2 82 AC gives 2, then 0x82, then
        // 0x20AC.
        char32_t code = first & static_cast<unsigned char>(~lead.mask);
        for (std::size_t i = 1; i < lead.length; ++i) {
            const auto byte = static_cast<unsigned char>(text[at + i]);
            if (!is_continuation(byte))
                return {};
            code = code << 6 | (byte & 0x3F);
        }
        const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
        if (code < lead.smallest || surrogate || code > 0x10FFFF)
            return {};
        return {code, lead.length};
    }
    // No row matches a stray continuation byte (0x80 to 0xBF) or 0xF8 and above.
    return {};
}

bool is_utf8_with_multibyte_characters(std::string_view text)
{
    bool multibyte = false;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Character character = utf8_character_at(text, at);
        if (character.length == 0)
            return false;
        multibyte = multibyte || character.length > 1;
        at += character.length;
    }
    return multibyte;
}
