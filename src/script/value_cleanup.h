// The clean-up a value's text gets before it is stored: trimming, Hebrew
// letter order and line breaks. All work in place.
#pragma once

// Skips blanks, tabs and double quotes at the front; removes blanks, tabs,
// line feeds and double quotes at the end. Returns the start of the trimmed text.
char* strip_token(char* text);

// With dos_hebrew and a non-empty text: moves DOS Hebrew letters (0x80..0x9A)
// to code page 1255 (+0x60) and, if any byte changed, reverses the whole text.
// The reader asks for it once the script has chosen Hebrew, and never for a
// script that came as UTF-8: text converted from UTF-8 is Unicode Hebrew in
// logical order, never DOS Hebrew typed in visual order.
void hebrew_visual_fix(char* text, bool dos_hebrew);

// Every vertical bar becomes a line feed.
void bar_to_newline(char* text);
