#include "output/print/print_submission.h"

#include <QFile>
#include <QPageLayout>
#include <QPrintEngine>
#include <QPrinter>
#include <QStringList>

#include "output/print/print_chart.h"
#include "output/print/print_spooler.h"

namespace {

// Where Qt's CUPS print engine keeps what the print dialog chose beyond the
// standard settings (pages per sheet, banners, the printer's own options):
// a property key of its own, which Qt has kept at this value since Qt 5.
constexpr auto cups_options_property = QPrintEngine::PrintEnginePropertyKey(0xfe00);

const char* sides(const QPrinter& printer)
{
    switch (printer.duplex()) {
    case QPrinter::DuplexNone:
        return "one-sided";
    case QPrinter::DuplexAuto:
        return printer.pageLayout().orientation() == QPageLayout::Portrait ? "two-sided-long-edge"
                                                                           : "two-sided-short-edge";
    case QPrinter::DuplexLongSide:
        return "two-sided-long-edge";
    case QPrinter::DuplexShortSide:
        return "two-sided-short-edge";
    }
    return "one-sided";
}

// One job on an open connection; the problem is empty when it was taken.
class Submission {
public:
    Submission(const std::string& queue, const JobOptions& options) : queue_(queue)
    {
        for (const auto& [name, value] : options)
            count_ = cupsAddOption(name.c_str(), value.c_str(), count_, &options_);
    }
    ~Submission() { cupsFreeOptions(count_, options_); }
    Submission(const Submission&) = delete;
    Submission& operator=(const Submission&) = delete;

    std::string send(const QByteArray& document, const std::string& title)
    {
        if (!spooler_.connected())
            return spooler_.failure();
        const int job = cupsCreateJob(spooler_.http(), queue_.c_str(), title.c_str(), count_, options_);
        if (job == 0)
            return spooler_.failure();
        // A wait that gave up does not always leave an error behind (the
        // answer to Send-Document reads as the last good one), so the
        // connection's own word on it is asked after every step.
        const bool sent =
            cupsStartDocument(spooler_.http(), queue_.c_str(), job, title.c_str(), CUPS_FORMAT_PDF, 1) ==
                HTTP_STATUS_CONTINUE &&
            cupsWriteRequestData(spooler_.http(), document.constData(), size_t(document.size())) ==
                HTTP_STATUS_CONTINUE &&
            !spooler_.timed_out() &&
            cupsFinishDocument(spooler_.http(), queue_.c_str()) <= IPP_STATUS_OK_EVENTS_COMPLETE &&
            !spooler_.timed_out();
        return sent ? std::string() : abandon(job);
    }

private:
    // A job the spooler took but never got its page: taken back, unless the
    // spooler has gone silent, when asking would only wait again.
    std::string abandon(int job)
    {
        std::string why = spooler_.failure();
        if (!spooler_.timed_out())
            cupsCancelJob2(spooler_.http(), queue_.c_str(), job, 0);
        return why;
    }

    SpoolerConnection spooler_;
    std::string queue_;
    int count_ = 0;
    cups_option_t* options_ = nullptr;
};

} // namespace

JobOptions job_options(const QPrinter& printer)
{
    const QPageLayout layout = printer.pageLayout();
    JobOptions options{{"media", layout.pageSize().key().toStdString()}};
    if (printer.copyCount() > 1) {
        options.emplace_back("copies", std::to_string(printer.copyCount()));
        if (printer.collateCopies())
            options.emplace_back("Collate", "True");
    }
    options.emplace_back("sides", sides(printer));
    if (layout.orientation() == QPageLayout::Landscape)
        options.emplace_back("landscape", "");
    const QStringList chosen = printer.printEngine()->property(cups_options_property).toStringList();
    for (qsizetype i = 0; i + 1 < chosen.size(); i += 2)
        options.emplace_back(chosen[i].toStdString(), chosen[i + 1].toStdString());
    return options;
}

OutputResult send_print_file(const QString& printer_name, const QString& pdf_file, const QString& title,
                             const JobOptions& options)
{
    QFile file(pdf_file);
    if (!file.open(QIODevice::ReadOnly))
        return output_not_written(print_failed,
                                  print_problem(printer_name, "the page could not be read back: " +
                                                                  file.errorString().toStdString()));
    const QByteArray document = file.readAll();
    Submission submission(printer_name.section(QLatin1Char('/'), 0, 0).toStdString(), options);
    if (const std::string refusal = submission.send(document, title.toStdString()); !refusal.empty())
        return output_not_written(print_failed, print_problem(printer_name, refusal));
    return output_written(print_done);
}
