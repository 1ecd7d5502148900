/*
 * Prints the help text and the version. The help is a fixed introduction followed by one entry for
 * each command in the table, so a command added there shows up without a change here. Long
 * synopses are folded at their option brackets to keep within the width.
 */
#include "cli/help_command.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "cli/command_table.h"

namespace {

constexpr const char* version_text = "Orvilo 3.1";

// The width the summary keeps to, as a terminal's.
constexpr std::size_t help_width = 80;

// A synopsis wider than help_width, after its two-space indent, goes on at
// its options' brackets, each further line under the first operand.
std::string wrapped_synopsis(std::string_view synopsis)
{
    const std::size_t indent = 2;
    // For "--export SCRIPT ..." this is 2 + 8 + 1 = 11, the column where SCRIPT starts.
    const std::size_t under_operand = indent + synopsis.find(' ') + 1;
    std::string text;
    std::size_t line_length = indent;
    std::size_t start = 0;
    while (start < synopsis.size()) {
        // The search starts one past start, which sits on the blank of the bracket found last;
        // from start itself it would find that one again.
        std::size_t next = synopsis.find(" [", start + 1);
        if (next == std::string_view::npos)
            next = synopsis.size();
        std::string_view piece = synopsis.substr(start, next - start);
        // The --export synopsis reaches column 67 after [--size WxH]; the 22 characters of "
        // [--encoding ENCODING]" would make 89, so that option opens a new line. The first piece
        // is never moved, and a piece is never split, however wide.
        if (start > 0 && line_length + piece.size() > help_width) {
            piece.remove_prefix(1); // the blank before the bracket
            text += '\n' + std::string(under_operand, ' ');
            line_length = under_operand;
        }
        text += piece;
        line_length += piece.size();
        start = next;
    }
    return text;
}

} // namespace

int show_help(int, char**)
{
    std::printf("Usage: orvilo [SCRIPT]\n"
                "       orvilo OPTION\n\n"
                "Draws the chart that SCRIPT, a .orv chart script, describes. The whole\n"
                "command line is the path: blanks in it need no quotes.\n\n"
                "A [Batch] section in SCRIPT runs before the window shows; when it reaches\n"
                "Exit the window never shows. Its image sizes have the limits of --export.\n"
                "Exit status: 0 every batch output was made, or the user ended the program\n"
                "from the window; 1 the script could not be read, or a batch Series failed;\n"
                "2 a batch output could not be made or written (one line on standard error\n"
                "each) and the run ended through the batch Exit, or by itself with no display.\n\n"
                "Options, recognised only as the first argument:\n");
    for (const Command& command : commands()) {
        // A long synopsis has its summary start on the next line.
        const bool own_line = command.summary.starts_with('\n');
        const std::string synopsis = wrapped_synopsis(command.synopsis);
        // A summary with its own line directly follows the synopsis, as it brings its newline
        // along; a short one is lined up after a 16-column field. The precision is passed because
        // a string_view need not end in a null character.
        std::printf(own_line ? "  %s%.*s\n" : "  %-16s %.*s\n", synopsis.c_str(),
                    static_cast<int>(command.summary.size()), command.summary.data());
    }
    return exit_ok;
}

int show_version(int, char**)
{
    std::puts(version_text);
    return exit_ok;
}
