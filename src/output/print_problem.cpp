/*
 * Words a failed print, leaving the printer out when its name is empty.
 */
#include "output/print_problem.h"

std::string print_problem(const QString& printer_name, const std::string& reason)
{
    if (printer_name.isEmpty())
        return "cannot print: " + reason;
    return "cannot print on " + printer_name.toStdString() + ": " + reason;
}
