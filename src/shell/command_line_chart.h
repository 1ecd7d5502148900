// The script named on the command line, read once more before the
// application object exists, for what cannot wait for the document to read
// it as the window opens:
// - its faces choose the font configuration of the whole run
//   (platform/font_configuration.h), which Qt's font database reads as it
//   starts, so its batch files are the bytes --export writes;
// - its chart is started on the view's drawing thread as soon as Qt can
//   draw, and is drawn while the window is built, menus, toolbar and all, so
//   the first paint finds it drawn instead of beginning it.
// The document then reads the script as every open does; the picture is the
// one shown when the chart it read is the same, which it is whenever the
// picture is started (below).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "model/run_settings.h"

#include "shell/drawing/background_drawing.h"

struct CGraph;

// Reads the script at path into chart, an empty one, as the document reads
// it, when path names a regular file (the only kind the window opens, and
// one that reads the same twice). The settings it set when it was read
// without error, else none.
std::optional<RunSettings> read_command_line_chart(CGraph& chart, const std::string& path);

// Once the application object exists, with chart read as above and the
// settings its script set: its first picture as the window will show it,
// in the script's chart type and language, asked for on a drawing thread
// of its own; null when the window will not show that chart at the size the
// window is made with (a batch program that ends the run or chooses a
// series, a window maximized or minimized), since a first paint shows no
// other chart than its own.
std::unique_ptr<BackgroundDrawing> start_first_picture(CGraph& chart, const RunSettings& settings);
