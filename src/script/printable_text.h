// Texts from a script, a file name, the command line or the environment,
// made safe to print.
//
// A title such as "ESC ] 0 ; pwned BEL" written raw to a terminal retitles
// it, and other sequences set its clipboard or move its cursor; a script
// must not be able to do that to whoever checks it. A file name is bytes,
// and a stray 0x9B among them is the 8-bit form of the sequence introducer
// to a terminal that reads single bytes. So every text the program prints,
// to a terminal or not, passes here, and only here: control characters (C0,
// DEL, and C1 as UTF-8 writes them) become \xHH of their code, and every
// byte that is not part of valid UTF-8 becomes \xHH of itself; tab alone
// stays as it is. What comes out is valid UTF-8 with no control character
// but tab, so escaping it again changes nothing.
#pragma once

#include <string>
#include <string_view>

std::string printable_text(std::string_view text);

// A text whose line breaks are meant (a script's Error_Message, a message of
// several lines): each line through printable_text and ended by a line feed.
std::string printable_lines(std::string_view text);
