#include "script/script_line_reader.h"

#include <algorithm>

namespace {

constexpr int ctrl_z = 0x1A;

} // namespace

ScriptLineReader::ScriptLineReader(std::string_view text, TextEnd end)
    : data_(reinterpret_cast<const unsigned char*>(text.data())), buffered_(text.size()), ended_(true),
      cut_short_(end == TextEnd::cut_short)
{
}

int ScriptLineReader::next_byte()
{
    if (put_back_ != EOF) {
        int byte = put_back_;
        put_back_ = EOF;
        return byte;
    }
    if (position_ == buffered_) {
        if (ended_) {
            stopped_ = cut_short_;
            return EOF;
        }
        // One byte past the limit tells a source that goes on from one that ends there.
        const std::size_t room = script_size_limit + 1 - bytes_read_;
        buffered_ = std::fread(buffer_, 1, std::min(sizeof buffer_, room), file_);
        position_ = 0;
        if (buffered_ == 0) {
            ended_ = true;
            failed_ = std::ferror(file_) != 0;
            return EOF;
        }
        bytes_read_ += buffered_;
        if (bytes_read_ > script_size_limit) {
            // The bytes up to the limit are read as usual; nothing after them is.
            ended_ = over_limit_ = true;
            if (--buffered_ == 0)
                return EOF;
        }
    }
    return data_[position_++];
}

int ScriptLineReader::next_character()
{
    int byte = next_byte();
    if (byte == ctrl_z) {
        // Nothing after it is read, however much the file still holds.
        ended_ = true;
        cut_short_ = false; // the text ends here, before any cut
        buffered_ = position_ = 0;
        return EOF;
    }
    if (byte == '\r') {
        int following = next_byte();
        if (following == '\n')
            return '\n';
        put_back(following);
    }
    return byte;
}

bool ScriptLineReader::read_piece(char (&piece)[line_buffer_size])
{
    int length = 0;
    while (length < line_piece_length) {
        int c = next_character();
        if (c == EOF)
            break;
        piece[length++] = static_cast<char>(c);
        if (c == '\n')
            break;
    }
    piece[length] = '\0';
    return length > 0 || stopped_;
}
