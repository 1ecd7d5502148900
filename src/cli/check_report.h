// What a successful check of a script tells: the shape of the data, the value
// axis, the choices the script made and its main title, one "name: value"
// line each, for people and for tests that run the program.
#pragma once

#include <string>

struct CGraph;
struct ScriptRun;

// The lines for the chart model as the reader left it and the run it
// returned; numbers as "%g" gives them, texts decoded to UTF-8 from the
// script's code page, their control characters written as \xHH
// (printable_text.h).
std::string check_report(const CGraph& chart, const ScriptRun& run);
