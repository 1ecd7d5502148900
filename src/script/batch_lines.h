// The [Batch] lines written back from the compiled program: each line
// compiles to the very bytes of its command.
#pragma once

#include <string>

#include "script/batch_decoder.h"

// The line of one decoded command, without its line end. A size is written
// as far as it is not 0 (0 stands for the view's side), so a height given
// with a width of 0 is kept; an unknown opcode gives an empty text.
std::string batch_line_text(const BatchCommand& command);
