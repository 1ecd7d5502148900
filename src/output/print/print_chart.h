// Printing the current chart: always one page, drawn by the same renderers
// as the window onto the page's printable area in the printer's own device
// units, at its own resolution. The 1150 x 600 plane is scaled by
// min(page width / 1150, page height / 600) from the top-left corner of the
// printable area, which is the renderers' isotropic mapping given the page's
// width and height; nothing else goes on the page, so the paper stays white
// around the chart.
//
// A job is drawn by Qt's CUPS printing, against the printer's own page and
// margins, into a PDF file of the job's own, which the job then hands to the
// spooler itself (print_submission.h): so a refused job is a failure in the
// spooler's own words, and a spooler gone silent fails the job in a set time,
// both in words naming the printer.
#pragma once

#include <QPainter>
#include <QSize>
#include <QString>
#include <QTemporaryFile>

#include "engine/renderers.h"
#include "output/output_result.h"
#include "output/print_problem.h"

class QPrinter;

// The drawing of one page: the renderer of its chart type across the printable
// area of page_size device units; any other chart type leaves it empty.
void draw_chart_on_page(const DrawRequest& drawing, QPainter& painter, QSize page_size);

// Whether printer names a printer that CUPS knows; the problem says which
// printer is missing, or that there is none or no default one.
OutputResult check_printer(const QPrinter& printer);

// One print job: the page is open between start and finish.
class PrintJob {
public:
    explicit PrintJob(QPrinter& printer) : printer_(printer) {}
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // Checks the printer and opens its page.
    OutputResult start(const QString& title);
    QPainter& painter() { return painter_; }
    // The printable area, in the printer's device units.
    QSize page_size() const;
    // Closes the page and sends it; the result carries the spooler's answer.
    OutputResult finish();

private:
    QPrinter& printer_;
    QPainter painter_;
    QTemporaryFile page_file_; // the finished page, until the spooler has it
};

// The whole job at once: check, open, draw the chart, send.
OutputResult print_chart(const DrawRequest& drawing, QPrinter& printer, const QString& title);
