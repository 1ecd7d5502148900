/*
 * Prints one chart as one job, in a fixed order: start, draw, finish. Starting checks the printer
 * and points it at a temporary file, the painter then draws the page into that file, and finishing
 * closes the page and hands the file to the spooler. PrintJob only borrows the caller's QPrinter,
 * which must outlive it, and clears the output file name again once the page is closed or could
 * not be begun. A failure at any step comes back as an OutputResult and ends the job there.
 */
#include "output/print/print_chart.h"

#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>

#include "engine/renderers.h"
#include "output/print/print_submission.h"
#include "platform/painter_surface.h"

namespace {

QString known_printers()
{
    return QPrinterInfo::availablePrinterNames().join(QStringLiteral(", "));
}

} // namespace

void draw_chart_on_page(const DrawRequest& drawing, QPainter& painter, QSize page_size)
{
    PainterSurface surface(painter, uses_windows_1255(drawing.language));
    draw_chart_of_type(surface, drawing, page_size.width(), page_size.height());
}

OutputResult check_printer(const QPrinter& printer)
{
    const QString name = printer.printerName();
    // The checks run from the general to the particular, so the message names the first thing
    // wrong: no printers at all, no name chosen, a name not in the list, then a printer that
    // cannot be used.
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        return output_not_made(print_failed, print_problem({}, "no printer is set up"));
    if (name.isEmpty())
        return output_not_made(print_failed, print_problem({}, "there is no default printer (printers: " +
                                                                   known_printers().toStdString() + ")"));
    if (!QPrinterInfo::availablePrinterNames().contains(name))
        return output_not_made(print_failed, print_problem(name, "no such printer"));
    // A printer set to write PDF is turned down here, so start must run this check before it sets
    // its own output file.
    if (printer.outputFormat() != QPrinter::NativeFormat || !printer.isValid())
        return output_not_made(print_failed, print_problem(name, "the printer cannot be used"));
    return output_written(print_done);
}

OutputResult PrintJob::start(const QString& title)
{
    OutputResult usable = check_printer(printer_);
    if (!usable.ok())
        return usable;
    printer_.setDocName(title);
    printer_.setFromTo(1, 1);
    page_file_.setFileTemplate(QDir::tempPath() + QStringLiteral("/orvilo-page-XXXXXX"));
    // The file gets its unique name only when it is opened, so this must come before fileName() is
    // passed to the printer.
    if (!page_file_.open())
        return output_not_made(
            print_failed, print_problem(printer_.printerName(),
                                        "no room for the page: " + page_file_.errorString().toStdString()));
    // A file name without ".pdf" keeps the printer's own engine, page and
    // margins; the engine then writes the page there instead of sending it.
    printer_.setOutputFileName(page_file_.fileName());
    if (!painter_.begin(&printer_)) {
        // Without this the caller's printer would go on pointing at a temporary file that is
        // removed along with the job.
        printer_.setOutputFileName({});
        return output_not_made(print_failed,
                               print_problem(printer_.printerName(), "the job could not be started"));
    }
    return output_written(print_done);
}

QSize PrintJob::page_size() const
{
    return {printer_.width(), printer_.height()};
}

OutputResult PrintJob::finish()
{
    const QString name = printer_.printerName();
    // The painter is inactive if start was not called or failed, and also after an earlier finish,
    // so a job cannot be sent twice.
    if (!painter_.isActive())
        return output_not_made(print_failed, print_problem(name, "the job was never started"));
    // The page must be ended before the file is sent, since the engine completes the PDF only
    // then.
    const bool finished = painter_.end();
    printer_.setOutputFileName({}); // the printer is the printer again, for later jobs
    if (!finished)
        return output_not_written(print_failed, print_problem(name, "the page could not be finished"));
    return send_print_file(name, page_file_.fileName(), printer_.docName(), job_options(printer_));
}

OutputResult print_chart(const DrawRequest& drawing, QPrinter& printer, const QString& title)
{
    PrintJob job(printer);
    if (OutputResult started = job.start(title); !started.ok())
        return started;
    draw_chart_on_page(drawing, job.painter(), job.page_size());
    return job.finish();
}
