/*
 * Converts setting texts between code page bytes and QString, one character at a time. Both
 * directions rest on chart_code_point, as the encoding tables are built from it.
 */
#include "shell/settings/settings_text.h"

#include <array>
#include <map>

#include <QList>

#include "script/codepage.h"

namespace {

using CodePageMap = std::map<char32_t, unsigned char>;

// Unicode to byte for one code page; where two bytes give one character,
// the lower byte is kept.
CodePageMap make_reverse_map(bool hebrew_text)
{
    CodePageMap map;
    // Counting down lets the lower byte overwrite a higher one with the same character. Byte 0
    // gets no entry.
    for (int byte = 255; byte >= 1; --byte)
        map[chart_code_point(static_cast<unsigned char>(byte), hebrew_text)] =
            static_cast<unsigned char>(byte);
    return map;
}

const CodePageMap& reverse_map(bool hebrew_text)
{
    // Both tables are built at the first call and then reused.
    static const std::array<CodePageMap, 2> maps = {make_reverse_map(false), make_reverse_map(true)};
    return maps[hebrew_text ? 1 : 0];
}

} // namespace

QString decode_setting_text(const std::string& bytes, bool hebrew_text)
{
    QString text;
    for (char byte : bytes) {
        const char32_t code = chart_code_point(static_cast<unsigned char>(byte), hebrew_text);
        text += QString::fromUcs4(&code, 1);
    }
    return text;
}

std::string encode_setting_text(const QString& text, bool hebrew_text)
{
    const CodePageMap& map = reverse_map(hebrew_text);
    std::string bytes;
    // toUcs4 joins surrogate pairs, so an emoji becomes one "?" and not two.
    for (char32_t code : text.toUcs4()) {
        const auto found = map.find(code);
        bytes += found == map.end() ? '?' : static_cast<char>(found->second);
    }
    return bytes;
}
