// The encodings a script is read in.
//
// Scripts have always been single-byte text in the chart's code page
// (Windows-1252, or Windows-1255 for a Hebrew chart), and the chart model
// keeps its texts that way. A script may also be UTF-8, as editors on Linux
// write it: one that opens with the byte-order mark, or whose bytes are all
// valid UTF-8 with at least one character of several bytes (a code-page
// script whose bytes happen to be that is vanishingly rare in real text). It
// is converted to the chart's code page before the reader sees a line:
// Windows-1255 when a "Language = Hebrew" line stands anywhere in it, else
// Windows-1252. Its texts are already in logical order, so the DOS Hebrew
// reordering does not apply to them, and the 199-byte line pieces count
// the converted bytes. Saving writes a script back in the encoding it came
// in, with the byte-order mark if it had one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// How the reader takes the bytes: by their contents, or as the command line
// says. Both code pages read the bytes as they stand; which of the two the
// texts are in is the script's Language line, as it always was.
enum class EncodingChoice { by_contents, code_page, utf8 };

struct ScriptEncoding {
    bool utf8 = false;
    bool byte_order_mark = false;  // only with utf8
    bool hebrew_code_page = false; // only with utf8: converted to Windows-1255
};

// "cp1252" and "cp1255" (both the code page) or "utf-8", in any case.
std::optional<EncodingChoice> encoding_choice_named(std::string_view name);

// The reader's text: the script's bytes as they stand, or converted from
// UTF-8 to the chart's code page. When the conversion met a character it
// cannot convert, bytes ends just before it and stop_error says why.
struct PreparedScript {
    ScriptEncoding encoding;
    std::string bytes;
    int stop_error = 0; // 0, error_not_in_code_page or error_not_utf8
};

PreparedScript prepare_script(std::string bytes, EncodingChoice choice);

// The text of a data file (read_data_file.h), decided from its bytes as a
// script's are; UTF-8 is converted to the code page of the chart it is read
// into, whose script chose the language. As in a script, nothing after a
// Ctrl-Z is read.
PreparedScript prepare_data_text(std::string bytes, bool hebrew_chart);

// Whether the bytes open with the byte-order mark of UTF-16 text, little- or
// big-endian, which Windows writes at the head of its "Unicode" text files.
bool opens_as_utf16(std::string_view bytes);

// The bytes to save for a script text in the chart's code page, in the
// encoding given.
std::string encoded_for_saving(std::string_view code_page_text, ScriptEncoding encoding, bool hebrew_text);

// Whether a Language line (any case, any blanks) naming a language whose
// texts are in Windows-1255, "Language = Hebrew", stands anywhere.
bool names_hebrew_language(std::string_view text);
