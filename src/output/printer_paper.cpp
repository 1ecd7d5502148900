/*
 * Gives the printer its queue's default page size if that is valid, and portrait orientation in
 * any case.
 */
#include "output/printer_paper.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

void take_queue_default_paper(QPrinter& printer)
{
    const QPageSize paper = QPrinterInfo::printerInfo(printer.printerName()).defaultPageSize();
    if (paper.isValid())
        printer.setPageSize(paper);
    printer.setPageOrientation(QPageLayout::Portrait);
}
