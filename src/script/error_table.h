// The 43 messages of the script reader and the batch runner. An error code
// is 900 + the index of its message; batch_error holds the index.
#pragma once

constexpr int error_base = 900;
constexpr int error_message_count = 43;

// The English message of table index 0..42 ("\n" marks a line break inside
// the text); an index outside the table gives an empty text.
const char* error_text(int index);
