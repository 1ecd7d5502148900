#include "script/script_line_reader.h"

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
        buffered_ = std::fread(buffer_, 1, sizeof buffer_, file_);
        position_ = 0;
        if (buffered_ == 0) {
            ended_ = true;
            failed_ = std::ferror(file_) != 0;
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
