#include "output/print/printer_paper.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <cstring>
#include <cups/cups.h>

namespace {

// Qt reads no orientation from the queue. CUPS keeps it as the IPP
// orientation-requested value: 4 landscape, 5 reverse landscape.
QPageLayout::Orientation queue_default_orientation(const QString& printer_name)
{
    const QByteArray name = printer_name.toLocal8Bit();
    cups_dest_t* queue = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr);
    if (queue == nullptr)
        return QPageLayout::Portrait;
    const char* value = cupsGetOption("orientation-requested", queue->num_options, queue->options);
    const bool landscape = value != nullptr && (std::strcmp(value, "4") == 0 || std::strcmp(value, "5") == 0);
    cupsFreeDests(1, queue);
    return landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

} // namespace

void take_queue_default_paper(QPrinter& printer)
{
    const QString name = printer.printerName();
    if (name.isEmpty())
        return; // no printer: nothing to ask, nothing will print
    const QPageSize paper = QPrinterInfo::printerInfo(name).defaultPageSize();
    if (paper.isValid())
        printer.setPageSize(paper);
    printer.setPageOrientation(queue_default_orientation(name));
}
