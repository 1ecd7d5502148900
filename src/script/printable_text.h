// Texts from a script, a file name or the environment, made safe to print.
//
// A title such as "ESC ] 0 ; pwned BEL" written raw to a terminal retitles
// it, and other sequences set its clipboard or move its cursor; a script
// must not be able to do that to whoever checks it. So every text the
// program prints, to a terminal or not, passes here: control characters
// (C0, DEL, and C1 as UTF-8 writes them) become \xHH, tab alone staying as
// it is. A text with line breaks of its own is printed a line at a time.
#pragma once

#include <string>
#include <string_view>

std::string printable_text(std::string_view text);
