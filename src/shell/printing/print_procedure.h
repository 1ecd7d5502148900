// The print procedure the window's printing commands go through, and the
// four steps the chart view supplies to it.
//
// Printing: prepare (which may show the print dialog and end the procedure),
// then the printer's page is opened, begin, print (the drawing), the page is
// closed and sent, and end. Preview runs prepare, then draws the page for the
// preview window as often as it asks, and end once the window closes.
//
// print_pending follows the steps: prepare sets it and end clears it, so the
// batch runner's Exit and an unattended run wait for a print only while one
// is really on its way. A procedure that stops after prepare (the dialog was
// cancelled, the printer cannot be used) clears it as well, instead of
// leaving it set until the next document-ready step.
#pragma once

#include <QSize>
#include <functional>

#include "output/output_result.h"

class QPainter;
class QPrinter;
class QString;

struct CPrintInfo {
    bool direct = false;  // no print dialog: the printer as it is set up
    bool preview = false; // drawn for the preview window, not printed
    int min_page = 0;     // the document's first and last page
    int max_page = 0;
    int preview_pages = 0; // how many pages the preview shows side by side
    // The framework's standard preparation: the print dialog, unless
    // printing directly or previewing. Its answer ends the procedure on false.
    std::function<bool(CPrintInfo&)> standard_preparation;
};

class PrintSteps {
public:
    virtual ~PrintSteps() = default;
    virtual bool on_prepare_printing(CPrintInfo& info) = 0;
    virtual void on_begin_printing(QPainter& painter, CPrintInfo& info) = 0;
    virtual void on_print(QPainter& painter, QSize page_size, CPrintInfo& info) = 0;
    virtual void on_end_printing(CPrintInfo& info) = 0;
};

// Asks the person whether and how to print on printer (the print dialog);
// false: cancelled.
using PrintDialogAnswer = std::function<bool(QPrinter& printer, const CPrintInfo& info)>;

// One print on printer, the job called title; with direct set, answer is
// never asked. A cancelled dialog gives print_cancelled, a job that could
// not be made print_failed with the problem naming the printer.
OutputResult run_print_procedure(PrintSteps& steps, QPrinter& printer, bool direct,
                                 const PrintDialogAnswer& answer, const QString& title);
