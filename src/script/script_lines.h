// The lines of a script being written, each ended by CR LF: the line end of
// the scripts people keep, and the one the reader takes on any system.
#pragma once

#include <string>
#include <string_view>

class ScriptLines {
public:
    void add(std::string_view line)
    {
        bytes_ += line;
        bytes_ += "\r\n";
    }
    void add_blank() { add({}); }

    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};
