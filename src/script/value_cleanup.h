// The clean-up a value's text gets before it is stored: trimming, Hebrew
// letter order and line breaks. All work in place.
#pragma once

// Skips blanks, tabs and double quotes at the front; removes blanks, tabs,
// line feeds and double quotes at the end. Returns the start of the trimmed text.
char* strip_token(char* text);

// With hebrew on and a non-empty text: moves DOS Hebrew letters (0x80..0x9A)
// to code page 1255 (+0x60) and, if any byte changed, reverses the whole text.
// Does nothing while the reader reads a script that came as UTF-8 (below).
void hebrew_visual_fix(char* text);

// Text converted from UTF-8 is Unicode Hebrew in logical order, never DOS
// Hebrew typed in visual order. The reader sets this for as long as it reads
// such a script.
extern bool reading_text_from_utf8;

// Every vertical bar becomes a line feed.
void bar_to_newline(char* text);
