// The entry of the chart window's module (platform/window_module.h): the
// chart starts empty in this module's own copy of the model, then the window
// takes over until the program ends.
#include "model/reset_model.h"
#include "platform/script_file_open.h"
#include "platform/window_module.h"
#include "shell/orv_app.h"

extern "C" [[gnu::visibility("default")]] int orvilo_window_main(const char* command_line_path)
{
    reset_model();
    use_script_file_open(); // this module's reader has an opener of its own to set
    return run_orv_app(command_line_path);
}
