// The chart view's part in printing: the four steps of the print procedure,
// which draw the chart the window shows on the page and keep the main
// window's print_pending in step.
#pragma once

#include "shell/printing/print_procedure.h"
#include "shell/printing/printing_module.h"

class ViewPrintSteps final : public PrintSteps {
public:
    explicit ViewPrintSteps(PrintingHost& host) : host_(host) {}

    // One page, shown alone in preview; print_pending set, then the
    // standard preparation, whose no clears it again.
    bool on_prepare_printing(CPrintInfo& info) override;
    void on_begin_printing(QPainter& painter, CPrintInfo& info) override;
    // The chart across the printable area; no background, frame or number.
    void on_print(QPainter& painter, QSize page_size, CPrintInfo& info) override;
    void on_end_printing(CPrintInfo& info) override;

private:
    PrintingHost& host_;
};
