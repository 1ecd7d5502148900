// Section headers and comment lines, recognised by a trimmed line's first word.
#pragma once

enum class ScriptSection { none, data, declarations, colors, batch };

// A line whose first word is "Rem", standing alone, in any case.
bool is_comment_line(const char* line);

// When the line's first word is a section header, stores its section and
// returns true; the rest of the line is ignored.
bool read_section_header(const char* line, ScriptSection* section);
