// One line of a list exported by the program run anew as --export of the
// line's words: for a chart whose faces want the font configuration the
// list's process did not take (font_configuration.h), so that it still
// gets the bytes its own --export gives. Standard output is shared, for a
// line that writes there; what the export says on standard error becomes
// the line's problem.
#pragma once

#include <string>
#include <vector>

#include "cli/chart_export.h"

ExportResult export_in_own_process(const std::vector<std::string>& words);
