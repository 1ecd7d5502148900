// What became of one output: an image file, a script file, the clipboard or a
// printed page. Every output returns one, so the command line, the window and
// the batch runner tell a failure the same way.
//
// code is the number the output's own contract gives back (generate_jpeg's
// 0, 1 or 4, say), kept for the callers that act on it; made and written say
// in plain terms how far the output got: made when what goes out (an image
// file's bytes, the script's text, the printed pages) exists, written when
// it reached its destination. problem says why it stopped short, in words
// that name the file or printer ("cannot write out.bmp: No space left on
// device"), and is empty when all went well. A caller tells a failure by
// printing problem as it stands.
#pragma once

#include <string>
#include <utility>

struct [[nodiscard]] OutputResult {
    int code = 0;
    bool made = false;    // the picture or text was made
    bool written = false; // it reached its file, clipboard or printer
    std::string problem;

    bool ok() const { return made && written; }
};

inline OutputResult output_written(int code)
{
    return {code, true, true, {}};
}

// Made, but it never reached its destination.
inline OutputResult output_not_written(int code, std::string problem)
{
    return {code, true, false, std::move(problem)};
}

// Nothing was made, so nothing was written.
inline OutputResult output_not_made(int code, std::string problem)
{
    return {code, false, false, std::move(problem)};
}
