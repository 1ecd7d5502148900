#include "cli/check_command.h"

#include <cstdio>

#include "cli/check_report.h"
#include "cli/command_table.h"
#include "cli/script_input.h"
#include "script/input_error_report.h"

int run_check_command(int, char** operands)
{
    const char* script = operands[0];
    if (!script_input_can_be_read("--check", script))
        return exit_usage;
    if (int code = load_named_script(script)) {
        print_input_error(script_report_name(script), code);
        return exit_failure;
    }
    std::fputs(check_report().c_str(), stdout);
    return exit_ok;
}
