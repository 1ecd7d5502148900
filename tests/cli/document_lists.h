// Reading the lists a user reads (--help, the manual page, the completion,
// the README) out of their text, for the tests that hold them against the
// program's tables.
#pragma once

#include <set>
#include <string>

using Words = std::set<std::string>;

// The whole of a file, or nothing when it cannot be read.
std::string file_text(const std::string& path);

// The text between the first from and the first until after it, neither
// included; nothing when from is missing, the rest of text when until is.
std::string between(const std::string& text, const std::string& from, const std::string& until);

// Every first capture of pattern in text.
Words captured(const std::string& text, const std::string& pattern);
