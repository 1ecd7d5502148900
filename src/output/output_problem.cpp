/*
 * Turns a refused image size, a shortage of memory or an errno value into plain text, and puts a
 * file's name in front of a reason.
 */
#include "output/output_problem.h"

#include <cstring>

std::string cannot_write(const char* file_name, const std::string& reason)
{
    return "cannot write " + std::string(file_name) + ": " + reason;
}

std::string size_problem(ImageSize size)
{
    return "an image of " + std::to_string(size.width) + " x " + std::to_string(size.height) +
           " pixels cannot be made (1 to " + std::to_string(max_image_side) + " pixels a side, at most " +
           std::to_string(max_image_pixels) + " pixels in all)";
}

std::string image_problem(ImageSize size)
{
    // The size is tested first, so lack of memory is blamed only for a size within the limits.
    if (!image_size_can_be_made(size))
        return size_problem(size);
    return "there is not enough memory for an image of " + std::to_string(size.width) + " x " +
           std::to_string(size.height) + " pixels";
}

std::string write_problem(int error)
{
    return std::strerror(error);
}
