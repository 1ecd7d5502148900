#include "cli/check_command.h"

#include <cstdio>

#include "cli/check_report.h"
#include "cli/command_table.h"
#include "script/input_error_report.h"
#include "script/read_script.h"

int run_check_command(int, char** operands)
{
    const char* path = operands[0];
    if (int code = load_script(path)) {
        print_input_error(path, code);
        return exit_failure;
    }
    std::fputs(check_report().c_str(), stdout);
    return exit_ok;
}
