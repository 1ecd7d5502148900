// Handing a finished page to the spooler ourselves.
//
// Qt's CUPS printing writes the page as a PDF file and sends it on libcups's
// shared connection, which gives a stalled spooler minutes and keeps no
// answer we could read. So the job's page is written to a file of ours
// (Qt's own PDF, drawn against the printer's own page and margins) and sent
// here on a SpoolerConnection, with the options Qt would have sent: the
// paper, copies and collation, the sides, the orientation and what the print
// dialog chose beyond them.
#pragma once

#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "output/output_result.h"

class QPrinter;

using JobOptions = std::vector<std::pair<std::string, std::string>>;

// The options of a job on printer, as it is set up now.
JobOptions job_options(const QPrinter& printer);

// Sends pdf_file as one job called title to the queue of printer_name (a
// printer's instance, "name/instance", prints on the queue "name").
OutputResult send_print_file(const QString& printer_name, const QString& pdf_file, const QString& title,
                             const JobOptions& options);
