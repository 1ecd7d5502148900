// orvilo --export SCRIPT OUTPUT [--type TYPE] [--series NAME] [--size WxH]
// [--encoding ENCODING] [--format FORMAT] [--data FILE] [--data-format
// FORMAT]: the chart of a script written to
// an image file, a vector drawing, or back as a script, with no window and
// no display, for servers and scripts.
//
// SCRIPT is read as --check reads it (its [Batch] section is not run); "-"
// is standard input (script_input.h). The chart type is TYPE, else the
// script's default; NAME chooses the pie series as the batch Series command
// does. The size defaults to the hidden window's chart view; 0 for a side
// stands for that side of it. FORMAT, else the ending of OUTPUT in any case,
// chooses the format: bmp, jpg or jpeg (sides rounded down to a multiple of
// 4, as the JPEG export does), png, svg or pdf (a drawing of WxH pixels at 96
// to the inch, one page), or orv: the chart written back as a script, as Save
// writes it, with TYPE as the chart it opens with and NAME as its current
// series, so a script can be tidied or rewritten unattended. OUTPUT "-" is
// standard output, which has no ending, so FORMAT is needed there; an image
// is not written to a terminal. A script has no size, so --size with a
// script is a wrong command line, not a value quietly dropped. A script that
// forbids saving (Allow_Save_File = No) is rewritten still forbidding it, in
// the encoding it was read in. ENCODING reads SCRIPT, and FILE gives its data,
// as for --check; a script written from the two holds the data inline, so it
// stands on its own. OUTPUT is never the data file itself.
//
// Exit status: 0 the file was written; 1 the script or the series could not
// be used (the input-error report on standard error; for NAME one line
// naming the option instead, since no line of the script is wrong); 2 a
// wrong command line, a terminal as standard input or as the image's output,
// or the image could not be made or written (one line on standard error
// naming the file and the reason). A file that could not be written leaves
// any earlier file of that name as it was.
#pragma once

#include <string_view>

constexpr std::string_view export_synopsis =
    "--export SCRIPT OUTPUT [--type TYPE] [--series NAME] [--size WxH] [--encoding ENCODING]"
    " [--format FORMAT] [--data FILE] [--data-format FORMAT]";
constexpr std::string_view export_summary =
    "\n                   write the chart of SCRIPT to OUTPUT, a .bmp, .jpg, .jpeg or .png image,"
    "\n                   a .svg or .pdf drawing, or a .orv script of the chart; needs no"
    "\n                   display. TYPE: bar, pie, bar3d, pie3d or line (default: the script's);"
    "\n                   NAME: the series the pies show; WxH in pixels, default 1150x600, at"
    "\n                   most 16384 a side and 32000000 pixels in all (a drawing's page at 96"
    "\n                   pixels to the inch), not for a .orv script; ENCODING as for --check."
    "\n                   FORMAT: bmp, jpg, jpeg, png, svg, pdf or orv, instead of OUTPUT's"
    "\n                   ending. SCRIPT - is standard input, OUTPUT - standard output (with"
    "\n                   --format; no image to a terminal). --data and --data-format as for"
    "\n                   --check; a .orv OUTPUT then holds the data inline."
    "\n                   Exit status 0 written, 1 script or series error, 2 not written";

// The arguments that follow --export on the command line: SCRIPT, OUTPUT
// and up to seven options with their values.
constexpr int export_min_operands = 2;
constexpr int export_max_operands = 16;
int run_export_command(int operand_count, char** operands);
