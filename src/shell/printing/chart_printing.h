// The window's printing commands, on the printer of this run:
//   57607 Print: the print dialog (page range 1 to 1), then the job;
//   57608 Print Direct: the job at once, no dialog; the batch command Print
//         posts it, and a job that fails counts against the unattended run
//         (PrintingHost::note_failed_output);
//   57609 Print Preview: one page as it will print; printing from the
//         preview takes the same steps and bookkeeping as Print;
//   57606 Print Setup: printer, paper and orientation for the rest of the run.
// The printer of the run is the default printer when the first print
// command comes, on its queue's own default paper, then whatever the print
// dialog or Print Setup chose; Qt's dialogs do not reset the paper set up
// (print_dialog_paper.h).
//
// A print that cannot be made says why on standard error, naming the printer
// or its absence; one asked for in the window also shows a message box when
// there is a display. A batch print never shows a box.
//
// Without a display nobody can answer a dialog: Print prints on the current
// printer as the dialog's own default answer would, Print Preview shows
// nothing (prepared and closed at once), Print Setup leaves the setup as it is.
#pragma once

#include <QObject>
#include <QPrinter>
#include <memory>

#include "output/output_result.h"
#include "shell/printing/print_procedure.h"
#include "shell/printing/printing_module.h"

class PrintDialogPaper;

class ChartPrinting : public QObject, public ChartPrinter {
    Q_OBJECT
public:
    explicit ChartPrinting(PrintingHost& host);
    ~ChartPrinting() override;

    // Carries out a printing command; false for any other id.
    bool carry_out(int id) override;

    OutputResult print_with_dialog();
    OutputResult print_directly();
    void preview();
    void setup();

    QPrinter& printer() override;

    // Where the preview's page count is kept between runs: the settings store's
    // value, which the application hands over; none keeps it for this window only.
    void keep_preview_pages_in(int* pages) override { preview_pages_ = pages; }

    // Stands in for the person at the print dialog (tests); empty: the real one.
    void set_dialog_answer(PrintDialogAnswer answer) override { answer_ = std::move(answer); }

private:
    OutputResult print(bool direct, const PrintDialogAnswer& answer);
    void paint_for_preview(QPrinter& target, CPrintInfo& info, PrintDialogPaper& paper);
    void tell_window_failure(const OutputResult& result);

    PrintingHost& host_;
    std::unique_ptr<QPrinter> printer_;
    PrintDialogAnswer answer_;
    int* preview_pages_ = nullptr;
};
