// Orvilo's entry point. A command line whose first argument is exactly one of
// the options below runs that option; any other command line is the path of
// one script for the chart window (no arguments at all: no document).
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "model/reset_model.h"
#include "output/clipboard_keeper.h"
#include "output/export_command.h"
#include "script/check_report.h"
#include "script/input_error_report.h"
#include "script/read_script.h"
#include "shell/orv_app.h"

namespace {

constexpr const char* version_text = "Orvilo 3.1";

enum : int { exit_ok = 0, exit_failure = 1, exit_usage = 2 };

struct Option {
    std::string_view name;
    int min_operands; // how many arguments may follow the option
    int max_operands;
    int (*run)(int operand_count, char** operands);
    std::string_view synopsis;
    std::string_view summary;
};

int show_help(int operand_count, char** operands);
int show_version(int operand_count, char** operands);
int check_script(int operand_count, char** operands);

constexpr Option options[] = {
    {"--help", 0, 0, show_help, "--help", "show this summary"},
    {"--version", 0, 0, show_version, "--version", "show the program's name and version"},
    {"--check", 1, 1, check_script, "--check SCRIPT",
     "read SCRIPT and print what it describes; needs no display"},
    {"--export", export_min_operands, export_max_operands, run_export_command, export_synopsis,
     export_summary},
};

const Option* find_option(std::string_view name)
{
    for (const Option& option : options) {
        if (option.name == name)
            return &option;
    }
    return nullptr;
}

int show_help(int, char**)
{
    std::printf("Usage: orvilo [SCRIPT]\n"
                "       orvilo OPTION\n\n"
                "Draws the chart that SCRIPT, a .orv chart script, describes. The whole\n"
                "command line is the path: blanks in it need no quotes.\n\n"
                "Options, recognised only as the first argument:\n");
    for (const Option& option : options) {
        // A long synopsis has its summary start on the next line.
        const bool own_line = option.summary.starts_with('\n');
        std::printf(own_line ? "  %.*s%.*s\n" : "  %-16.*s %.*s\n", static_cast<int>(option.synopsis.size()),
                    option.synopsis.data(), static_cast<int>(option.summary.size()), option.summary.data());
    }
    return exit_ok;
}

int show_version(int, char**)
{
    std::puts(version_text);
    return exit_ok;
}

int check_script(int, char** operands)
{
    const char* path = operands[0];
    if (int code = load_script(path)) {
        print_input_error(path, code);
        return exit_failure;
    }
    std::fputs(check_report().c_str(), stdout);
    return exit_ok;
}

// The whole command line names one script, so a path with blanks needs no
// quotes: the arguments are joined by blanks, a leading double quote is
// dropped and the path ends at the last double quote.
std::string script_path_from(int count, char** arguments)
{
    std::string line;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            line += ' ';
        line += arguments[i];
    }
    if (!line.empty() && line.front() == '"')
        line.erase(0, 1);
    if (std::size_t last_quote = line.rfind('"'); last_quote != std::string::npos)
        line.erase(last_quote);
    return line;
}

// The chart window: start-up opens the script (or an empty document) and
// the window takes over until the program ends.
int open_in_window(const std::string& script_path)
{
    return run_orv_app(script_path);
}

int run_option(const Option& option, int operand_count, char** operands)
{
    if (operand_count < option.min_operands || operand_count > option.max_operands) {
        std::fprintf(stderr, "orvilo: usage: orvilo %.*s\nTry 'orvilo --help'.\n",
                     static_cast<int>(option.synopsis.size()), option.synopsis.data());
        return exit_usage;
    }
    return option.run(operand_count, operands);
}

// Output that never arrived is no success.
int checked_output(int status)
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fputs("orvilo: cannot write to standard output\n", stderr);
        return exit_failure;
    }
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    if (is_clipboard_keeper_call(argc, argv))
        return run_clipboard_keeper(); // the program's own, started as it ends (clipboard_keeper.h)
    // The chart starts empty, with the program-wide defaults, before anything else runs.
    reset_model();
    set_program_defaults();

    if (argc > 1) {
        if (const Option* option = find_option(argv[1]))
            return checked_output(run_option(*option, argc - 2, argv + 2));
    }
    return checked_output(open_in_window(script_path_from(argc - 1, argv + 1)));
}
