// One line of a list of exports taken apart into words the way a POSIX
// shell takes a command line apart, so a line reads as the command it stands
// for: blanks and tabs between words; single quotes keep everything up to
// the next one; double quotes keep everything but a backslash before $, `,
// ", \ (which stands for that character); outside quotes a backslash keeps
// the character after it; a # that starts a word starts a comment. Nothing
// is expanded or run: $, `, *, ~, |, ; and > are characters like any other,
// since a list holds file names and no shell reads it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The words, or nothing with the reason in problem: a quote left open, a
// backslash that ends the line, a NUL byte (which no file name can hold).
std::optional<std::vector<std::string>> split_shell_words(std::string_view line, std::string* problem);
