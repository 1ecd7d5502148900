#include "cli/script_input.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

#include "model/graph.h"
#include "script/read_script.h"
#include "script/report_line.h"

bool names_standard_input(const char* script)
{
    return std::strcmp(script, standard_input_operand) == 0;
}

const char* script_report_name(const char* script)
{
    return names_standard_input(script) ? "<stdin>" : script;
}

const char* script_file_path(const char* script)
{
    return names_standard_input(script) ? "/dev/stdin" : script;
}

bool script_input_can_be_read(const char* command, const char* script)
{
    if (!names_standard_input(script) || !::isatty(STDIN_FILENO))
        return true;
    print_report_line("orvilo: " + std::string(command) +
                      ": standard input is a terminal; pipe a script in or name its file");
    return false;
}

ScriptRun load_named_script(CGraph& chart, const char* script, EncodingChoice choice)
{
    return names_standard_input(script) ? load_script(chart, stdin, choice)
                                        : load_script(chart, script, choice);
}
