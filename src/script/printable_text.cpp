/*
 * Rewrites text so that control characters and invalid bytes show as escapes. printable_lines
 * splits at line feeds and passes each piece to printable_text, which walks it one UTF-8 character
 * at a time. No state is kept between calls.
 */
#include "script/printable_text.h"

#include "script/utf8_text.h"

namespace {

// Two digits are enough, as both callers pass at most 0xFF: 0x1B becomes \x1b.
void add_escaped(std::string& out, unsigned value)
{
    constexpr char digits[] = "0123456789abcdef";
    out += "\\x";
    out += digits[(value >> 4) & 0xF];
    out += digits[value & 0xF];
}

// C0 but tab, DEL, and the C1 controls U+0080 to U+009F.
bool is_control(char32_t code)
{
    return (code < 0x20 && code != U'\t') || (code >= 0x7F && code <= 0x9F);
}

} // namespace

std::string printable_text(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Character character = utf8_character_at(text, at);
        // Length 0 marks a byte that starts no valid character; stepping one byte lets reading
        // resume at the next.
        if (character.length == 0) {
            add_escaped(out, static_cast<unsigned char>(text[at]));
            ++at;
            continue;
        }
        if (is_control(character.code))
            add_escaped(out, static_cast<unsigned>(character.code));
        else
            out.append(text.substr(at, character.length));
        at += character.length;
    }
    return out;
}

std::string printable_lines(std::string_view text)
{
    std::string printed;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        printed += printable_text(text.substr(0, end)) + '\n';
        // A last line without a line feed still gains one, while "a\n" gives one line, not two.
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return printed;
}
