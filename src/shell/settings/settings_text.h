// The sheet's texts in the model's code page (Windows-1255 for a Hebrew
// chart, else Windows-1252) and back. Line breaks stay as they are, so a
// title shown and read back unchanged is stored unchanged.
#pragma once

#include <QString>
#include <string>

QString decode_setting_text(const std::string& bytes, bool hebrew_text);
// A character the code page lacks becomes "?".
std::string encode_setting_text(const QString& text, bool hebrew_text);
