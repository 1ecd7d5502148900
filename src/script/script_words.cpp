/*
 * Compares words without regard to ASCII case and cuts text into words, fixed fields and
 * comma-separated pieces.
 */
#include "script/script_words.h"

#include <algorithm>
#include <cstring>

namespace {

char fold_ascii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool equals_ignoring_case(std::string_view a, std::string_view b)
{
    // Sizes are compared first because std::equal reads as many characters of b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return fold_ascii(x) == fold_ascii(y); });
}

std::string_view first_word(const char* line)
{
    return std::string_view(line, std::strcspn(line, " \t\n"));
}

void copy_text(char* field, int field_size, std::string_view text)
{
    // field_size must be at least 1; a field of 8 keeps 7 characters and the terminator.
    std::size_t length = std::min(text.size(), static_cast<std::size_t>(field_size - 1));
    std::memcpy(field, text.data(), length);
    field[length] = '\0';
}

char* next_comma_piece(char** cursor)
{
    char* piece = *cursor;
    while (*piece == ',')
        ++piece;
    if (*piece == '\0') {
        *cursor = piece;
        return nullptr;
    }
    // The cursor moves before the comma is overwritten, and never passes the terminator: "a,,b"
    // gives "a", "b", then nullptr.
    char* end = piece + std::strcspn(piece, ",");
    *cursor = (*end == ',') ? end + 1 : end;
    *end = '\0';
    return piece;
}
