// The window's printing lives in a module of its own, orvilo-printing.so,
// which the window loads at the first printing command (window_printing.h).
// Qt's printing support, libcups and the TLS and Kerberos libraries libcups
// links are then no part of the window's start, which only draws the chart.
//
// The window and the module meet here and nowhere else: the window hands the
// module a PrintingHost, what printing needs of the main window; the module
// hands back a ChartPrinter, the printing commands. Both sides are built
// from one tree by one compiler, so these classes may cross; nothing else
// does (no global, no exception). The window only declares QPrinter: the
// printer is made and used inside the module, and the window never links
// Qt's printing support.
#pragma once

#include <QString>

#include "engine/renderers.h"
#include "output/output_result.h"
#include "shell/printing/print_procedure.h"

class QDialog;
class QPrinter;
class QWidget;

// What printing needs of the main window.
class PrintingHost {
public:
    virtual ~PrintingHost() = default;

    // The owner of the print dialogs.
    virtual QWidget& window() = 0;
    // What the page shows: the document's chart, of the type and in the
    // language the window shows it.
    virtual DrawRequest shown_chart() const = 0;
    // The document's title as the window gives it (empty: none), which the
    // job is named after.
    virtual QString document_title() const = 0;
    // Set while a print is on its way, so that the batch Exit waits for it.
    virtual void set_print_pending(bool pending) = 0;
    // A print the batch asked for that failed: one line on standard error,
    // and an unattended run says so in its exit status.
    virtual void note_failed_output(const OutputResult& result) = 0;
    // A print the person asked for that failed: the line on standard error,
    // and with a display a box as well.
    virtual void show_message(const QString& box_text, const QString& error_line) = 0;
    // Every dialog of Qt's own takes the window's language before it shows.
    virtual void dress_dialog(QDialog& dialog) = 0;
    // Nobody can answer a dialog: the run has no display.
    virtual bool no_display() const = 0;
};

// The printing commands, on the printer of this run (chart_printing.h).
class ChartPrinter {
public:
    virtual ~ChartPrinter() = default;

    // Carries out Print, Print Direct, Print Preview or Print Setup; false
    // for any other command id.
    virtual bool carry_out(int id) = 0;
    // Where the preview's page count is kept between runs (the settings
    // store's value); none keeps it for this window only.
    virtual void keep_preview_pages_in(int* pages) = 0;
    // The printer of the run, made on first use.
    virtual QPrinter& printer() = 0;
    // Stands in for the person at the print dialog (tests); empty: the real one.
    virtual void set_dialog_answer(PrintDialogAnswer answer) = 0;
};

// The module's one exported function: the printing of the window host
// names, which the caller owns; host outlives it.
extern "C" {
using PrintingModuleEntry = ChartPrinter* (*)(PrintingHost* host);
}
constexpr const char* printing_module_entry_name = "orvilo_printing_open";
constexpr const char* printing_module_file_name = "orvilo-printing.so";
