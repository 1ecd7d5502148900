#include "script/written_text.h"

#include <algorithm>
#include <cstring>

#include "script/script_sections.h"

namespace {

// The characters strip_token removes from the ends of a value.
bool trimmed_at_front(char c)
{
    return c == ' ' || c == '\t' || c == '"';
}
bool trimmed_at_end(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '"';
}

// Any character the reader keeps at the end of a value and that means
// nothing in the lines it is written to (not a comma, bar or equals sign).
constexpr char cut_off_filler = '.';

constexpr unsigned char dos_alef = 0x80;
constexpr unsigned char dos_tav = 0x9A;

} // namespace

std::string field_text(std::string_view stored, int field_size)
{
    std::string text(stored);
    const bool fills_field = static_cast<int>(text.size()) == field_size - 1;
    if (fills_field && trimmed_at_end(text.back()))
        text += cut_off_filler;
    return text;
}

std::string error_message_text(std::string_view stored)
{
    std::string text(stored);
    std::replace(text.begin(), text.end(), '\n', '|');
    return text;
}

bool changed_by_hebrew_reading(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) {
        auto byte = static_cast<unsigned char>(c);
        return byte >= dos_alef && byte <= dos_tav;
    });
}

bool survives_trimming(std::string_view text)
{
    return text.empty() || (!trimmed_at_front(text.front()) && !trimmed_at_end(text.back()));
}

bool label_reads_back(const char* label)
{
    ScriptSection section = ScriptSection::none;
    return std::strchr(label, '=') == nullptr && !is_comment_line(label) &&
           !read_section_header(label, &section);
}
