/*
 * Tells a fatal compression error through the display it is given, and falls back to one "caption:
 * text" line when there is none or it throws.
 */
#include "output/jpeg/fatal_error_report.h"

#include <string>

#include "script/report_line.h"

namespace {

void write_to_standard_error(const char* caption, const char* text)
{
    print_report_line(std::string(caption) + ": " + text);
}

} // namespace

void report_jpeg_fatal_error(FatalErrorDisplay display, const char* text)
{
    try {
        (display ? display : write_to_standard_error)(jpeg_fatal_error_caption, text);
    } catch (...) {
        write_to_standard_error(jpeg_fatal_error_caption, text);
    }
}
