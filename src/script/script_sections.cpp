/*
 * Classifies a line by comparing its first word, ignoring ASCII case, with Rem or with a table of
 * headers.
 */
#include "script/script_sections.h"

#include "script/script_words.h"

namespace {

struct SectionHeader {
    const char* word;
    ScriptSection section;
};

constexpr SectionHeader section_headers[] = {
    {"[Data]", ScriptSection::data},
    {"[Declarations]", ScriptSection::declarations},
    {"[colors]", ScriptSection::colors},
    {"[Batch]", ScriptSection::batch},
};

} // namespace

bool is_comment_line(const char* line)
{
    // The whole word must match, so a line starting with "Remark" is no comment.
    return equals_ignoring_case(first_word(line), "Rem");
}

bool read_section_header(const char* line, ScriptSection* section)
{
    std::string_view word = first_word(line);
    for (const SectionHeader& header : section_headers)
        if (equals_ignoring_case(word, header.word)) {
            *section = header.section;
            return true;
        }
    // *section keeps its old value here, so a caller must test the result first.
    return false;
}
