#include "output/jpeg/fatal_error_report.h"

#include <atomic>
#include <string>

#include "script/report_line.h"

namespace {

void write_to_standard_error(const char* caption, const char* text)
{
    print_report_line(std::string(caption) + ": " + text);
}

// One for the process: the window layer installs it once for every export,
// whoever owns the compressor, and a compression on another thread reads it
// whole.
std::atomic<FatalErrorDisplay> installed_display{nullptr};

} // namespace

void set_fatal_error_display(FatalErrorDisplay display)
{
    installed_display.store(display);
}

void report_jpeg_fatal_error(const char* text)
{
    // Called from inside the compression library's error step, which must
    // not be unwound by an exception.
    const FatalErrorDisplay display = installed_display.load();
    try {
        (display ? display : write_to_standard_error)(jpeg_fatal_error_caption, text);
    } catch (...) {
        write_to_standard_error(jpeg_fatal_error_caption, text);
    }
}
