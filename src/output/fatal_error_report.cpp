#include "output/fatal_error_report.h"

#include <string>

#include "script/report_line.h"

namespace {

void write_to_standard_error(const char* caption, const char* text)
{
    print_report_line(std::string(caption) + ": " + text);
}

FatalErrorDisplay installed_display = nullptr;

} // namespace

void set_fatal_error_display(FatalErrorDisplay display)
{
    installed_display = display;
}

void report_jpeg_fatal_error(const char* text)
{
    // Called from inside the compression library's error step, which must
    // not be unwound by an exception.
    try {
        (installed_display ? installed_display : write_to_standard_error)(jpeg_fatal_error_caption, text);
    } catch (...) {
        write_to_standard_error(jpeg_fatal_error_caption, text);
    }
}
