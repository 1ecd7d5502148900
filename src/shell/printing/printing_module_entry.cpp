// The entry of the printing module (printing_module.h): the window calls it
// once, at its first printing command, and owns what it returns.
#include "shell/printing/chart_printing.h"
#include "shell/printing/printing_module.h"

extern "C" [[gnu::visibility("default")]] ChartPrinter* orvilo_printing_open(PrintingHost* host)
{
    return new ChartPrinting(*host);
}
