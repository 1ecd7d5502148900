// What a print gives back, in the window and in the printing module alike:
// its result code, and the words for a print that could not be made.
#pragma once

#include <QString>
#include <string>

// The result codes of a print.
constexpr int print_done = 0;
constexpr int print_cancelled = 1; // the person said no; nothing to report
constexpr int print_failed = 2;

// The words for a print that could not be made on printer_name (empty: the
// printer is not known).
std::string print_problem(const QString& printer_name, const std::string& reason);
