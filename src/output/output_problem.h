// Why an image output produced no file, in words for the person who asked:
// the callers that run unattended tell it on standard error.
#pragma once

#include <string>

#include "output/image_size.h"

std::string size_problem(ImageSize size);
// errno of a failed file operation.
std::string write_problem(int error);

// Stores text where the caller asked for the reason, if it did.
inline void tell(std::string* problem, std::string text)
{
    if (problem)
        *problem = std::move(text);
}
