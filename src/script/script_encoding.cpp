/*
 * Decides whether the bytes of a script or data file are UTF-8 or already code-page text, and
 * turns UTF-8 into single-byte text before lines are read from it. Both prepare functions judge
 * only what stands before a Ctrl-Z, drop a byte-order mark from UTF-8 and convert the rest. They
 * differ in how the target page is found: a script is searched for its Language line, while a data
 * file's caller passes it in. Conversion stops at the first character it cannot carry over and
 * returns the text before it with an error code. Saving uses the same encoding record to go the
 * other way.
 */
#include "script/script_encoding.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "model/language.h"
#include "script/codepage.h"
#include "script/error_table.h"
#include "script/script_words.h"
#include "script/utf8_text.h"
#include "script/value_cleanup.h"

namespace {

constexpr char ctrl_z = 0x1A;

struct NamedChoice {
    std::string_view name;
    EncodingChoice choice;
};

constexpr NamedChoice named_choices[] = {
    {"cp1252", EncodingChoice::code_page},
    {"cp1255", EncodingChoice::code_page},
    {"utf-8", EncodingChoice::utf8},
};

bool starts_with_byte_order_mark(std::string_view bytes)
{
    return bytes.substr(0, utf8_byte_order_mark.size()) == utf8_byte_order_mark;
}

// An explicit choice overrules the contents: with code_page even a byte-order mark is left in the
// text and not reported.
ScriptEncoding encoding_of(std::string_view bytes, EncodingChoice choice)
{
    const bool mark = starts_with_byte_order_mark(bytes);
    switch (choice) {
    case EncodingChoice::code_page:
        return {};
    case EncodingChoice::utf8:
        return {true, mark};
    case EncodingChoice::by_contents:
        break;
    }
    if (mark)
        return {true, true};
    // Plain ASCII ends up as code-page text, which changes nothing, as its bytes are the same
    // either way.
    return {is_utf8_with_multibyte_characters(bytes), false};
}

// Converts up to the first character that cannot be; the text before it is
// what the reader gets, so the lines before it read as usual and the error
// comes at the line that holds it.
PreparedScript converted_to_code_page(std::string_view utf8, ScriptEncoding encoding, bool hebrew_text)
{
    encoding.hebrew_code_page = hebrew_text;
    PreparedScript prepared{encoding, {}, 0};
    // Each character becomes one byte, so the result is never longer than the input.
    prepared.bytes.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const Utf8Character character = utf8_character_at(utf8, at);
        // A length of 0 means no valid character starts here; going on would leave the loop at the
        // same place for ever.
        if (character.length == 0) {
            prepared.stop_error = error_not_utf8;
            break;
        }
        const int byte = chart_byte_of(character.code, hebrew_text);
        if (byte < 0) {
            prepared.stop_error = error_not_in_code_page;
            break;
        }
        // An é, bytes C3 A9 in UTF-8, adds the one byte E9 in Windows-1252 while the position
        // moves on by 2.
        prepared.bytes += static_cast<char>(byte);
        at += character.length;
    }
    return prepared;
}

// The language a Language line names; none for any other line.
std::optional<Language> language_named_on(std::string_view line)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1); // the reader reads CR LF as a line feed
    const auto equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    // Copied because strip_token takes a mutable, zero-terminated string, which a view cannot
    // give.
    std::string key(line.substr(0, equals));
    std::string value(line.substr(equals + 1));
    if (!equals_ignoring_case(strip_token(key.data()), "Language"))
        return std::nullopt;
    for (const LanguageProfile& profile : language_profiles) {
        if (equals_ignoring_case(strip_token(value.data()), profile.script_word))
            return profile.language;
    }
    return std::nullopt;
}

} // namespace

std::optional<EncodingChoice> encoding_choice_named(std::string_view name)
{
    for (const NamedChoice& named : named_choices) {
        if (equals_ignoring_case(name, named.name))
            return named.choice;
    }
    return std::nullopt;
}

PreparedScript prepare_script(std::string bytes, EncodingChoice choice)
{
    // The reader reads nothing after a Ctrl-Z, so neither the decision nor
    // the conversion looks at what old editors left behind one.
    std::string_view text = std::string_view(bytes).substr(0, bytes.find(ctrl_z));
    const ScriptEncoding encoding = encoding_of(text, choice);
    // The bytes go back whole, with any Ctrl-Z still in them; the line reader stops there by
    // itself.
    if (!encoding.utf8)
        return {encoding, std::move(bytes), 0};
    // With the mark left in, a Language key on the first line would not match.
    if (encoding.byte_order_mark)
        text.remove_prefix(utf8_byte_order_mark.size());
    return converted_to_code_page(text, encoding, names_hebrew_language(text));
}

PreparedScript prepare_data_text(std::string bytes, bool hebrew_chart)
{
    // Without a Ctrl-Z, find gives npos and min keeps the full size.
    bytes.resize(std::min(bytes.find(ctrl_z), bytes.size()));
    const ScriptEncoding encoding = encoding_of(bytes, EncodingChoice::by_contents);
    if (!encoding.utf8)
        return {encoding, std::move(bytes), 0};
    std::string_view text = bytes;
    if (encoding.byte_order_mark)
        text.remove_prefix(utf8_byte_order_mark.size());
    return converted_to_code_page(text, encoding, hebrew_chart);
}

bool opens_as_utf16(std::string_view bytes)
{
    return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

std::string encoded_for_saving(std::string_view code_page_text, ScriptEncoding encoding, bool hebrew_text)
{
    if (!encoding.utf8)
        return std::string(code_page_text);
    std::string saved = encoding.byte_order_mark ? std::string(utf8_byte_order_mark) : std::string();
    return saved + chart_text_to_utf8(code_page_text, hebrew_text);
}

// One matching line is enough wherever it stands; a line naming another language neither ends the
// search nor undoes a match.
bool names_hebrew_language(std::string_view text)
{
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::optional<Language> named = language_named_on(text.substr(0, end));
        if (named && uses_windows_1255(*named))
            return true;
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return false;
}
