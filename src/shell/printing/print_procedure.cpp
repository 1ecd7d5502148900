/*
 * Takes one print from preparation to the end step and returns what became of it.
 */
#include "shell/printing/print_procedure.h"

#include <QPrinter>

#include "output/print/print_chart.h"

OutputResult run_print_procedure(PrintSteps& steps, QPrinter& printer, bool direct,
                                 const PrintDialogAnswer& answer, const QString& title)
{
    CPrintInfo info;
    info.direct = direct;
    info.standard_preparation = [&](CPrintInfo& prepared) {
        return prepared.direct || !answer || answer(printer, prepared);
    };
    if (!steps.on_prepare_printing(info))
        return output_not_made(print_cancelled, {});

    PrintJob job(printer);
    OutputResult started = job.start(title);
    if (!started.ok()) {
        // Preparation went through, so the end step is owed although nothing was drawn.
        steps.on_end_printing(info);
        return started;
    }
    steps.on_begin_printing(job.painter(), info);
    steps.on_print(job.painter(), job.page_size(), info);
    OutputResult sent = job.finish();
    // Only after finish(), so the print counts as pending until the job has been closed.
    steps.on_end_printing(info);
    return sent;
}
