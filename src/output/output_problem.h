// Why an output stopped short, in words for the person who asked. The
// reason names the file as the caller gave it, so that a run that writes
// several files says which one failed.
#pragma once

#include <string>

#include "output/image_size.h"

// "cannot write NAME: reason".
std::string cannot_write(const char* file_name, const std::string& reason);

// Why no image of that size can be made.
std::string size_problem(ImageSize size);
// Why an image of that size was not made: its size, or when a size that can
// be made was asked for, the memory it needed.
std::string image_problem(ImageSize size);
// errno of a failed file operation.
std::string write_problem(int error);
