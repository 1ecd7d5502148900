// The entry of the chart window's module (platform/window_module.h). The
// program has already emptied the chart and
// set the script opener in liborvilo.so, which this module shares with it:
// the window takes over from there until the program ends.
#include "platform/window_module.h"
#include "shell/orv_app.h"

extern "C" [[gnu::visibility("default")]] int orvilo_window_main(const char* command_line_path)
{
    return run_orv_app(command_line_path);
}
