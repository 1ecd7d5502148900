// Reads a script in the pieces the format counts as lines.
//
// Scripts were written on a system whose text mode turned CR LF into LF and
// took a Ctrl-Z byte as the end of the file; the reader does both itself, so
// a script from there reads here exactly as it read there. A line longer
// than line_piece_length characters arrives as several pieces, each counted
// as a line of its own. NUL bytes are kept in the piece: the text simply
// ends at the first one, as it always did.
//
// No script the reader takes comes near script_size_limit bytes (it keeps
// 500 data lines), so a source that goes on beyond it, an endless pipe say,
// is cut there and reported instead of being read for ever.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

constexpr int line_buffer_size = 200;
constexpr int line_piece_length = line_buffer_size - 1;
constexpr std::size_t script_size_limit = std::size_t{64} * 1024 * 1024;

class ScriptLineReader {
public:
    explicit ScriptLineReader(std::FILE* file) : file_(file) {}

    // The pieces of a text in memory. With cut_short, the text stops where
    // a character could not be made part of it: the piece that reaches its
    // end is the one that held that character, and comes back stopped.
    enum class TextEnd { whole, cut_short };
    ScriptLineReader(std::string_view text, TextEnd end);

    // The next piece: at most line_piece_length characters up to and
    // including the next line feed, zero-terminated. False at the end.
    bool read_piece(char (&piece)[line_buffer_size]);

    // A read failed (a directory, a device error): the script is unreadable.
    bool failed() const { return failed_; }
    // The source held more than script_size_limit bytes; reading stopped there.
    bool over_limit() const { return over_limit_; }

    // The last piece reached the end of a text cut short; it is not a line.
    bool stopped() const { return stopped_; }

private:
    int next_character(); // after the text-mode translation; EOF at the end
    int next_byte();      // straight from the file
    void put_back(int byte) { put_back_ = byte; }

    std::FILE* file_ = nullptr;
    unsigned char buffer_[4096];
    const unsigned char* data_ = buffer_; // buffer_, or the text in memory
    std::size_t buffered_ = 0;
    std::size_t position_ = 0;
    int put_back_ = EOF;
    bool ended_ = false;
    bool failed_ = false;
    bool over_limit_ = false;
    std::size_t bytes_read_ = 0;
    bool cut_short_ = false;
    bool stopped_ = false;
};
