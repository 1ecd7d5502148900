/*
 * Carries out the printing commands on a single printer that lives as long as the object. Print
 * and Print Direct both go through print(), which checks the spooler before handing the printer,
 * the dialog answer and the job title to run_print_procedure; they part in whether a dialog is
 * asked and how a failure is told. The preview runs the prepare and end steps itself and draws in
 * between, each time Qt asks for it. PrintDialogPaper has to exist before a Qt dialog opens, since
 * it notes the printer's page and watches windows as they show.
 */
#include "shell/printing/chart_printing.h"

#include <QPaintEngine>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <cstdio>

#include "output/print/print_chart.h"
#include "output/print/print_spooler.h"
#include "output/print/printer_paper.h"
#include "platform/command_ids.h"
#include "platform/file_name_text.h"
#include "shell/printing/print_dialog_paper.h"
#include "shell/printing/print_setup_dlg.h"
#include "shell/printing/view_print_steps.h"

namespace {

QString job_title(const PrintingHost& host)
{
    const QString title = host.document_title();
    return title.isEmpty() ? QStringLiteral("Orvilo") : file_name_shown(title);
}

// A cancelled dialog is not ok either, but the person chose it, so it passes in silence.
bool needs_telling(const OutputResult& result)
{
    return !result.ok() && result.code != print_cancelled;
}

bool ask_print_dialog(QPrinter& printer, const CPrintInfo& info, PrintingHost& host)
{
    if (host.no_display())
        return true; // the dialog's own answer, as if confirmed unchanged
    PrintDialogPaper paper(printer);
    QPrintDialog dialog(&printer, &host.window());
    host.dress_dialog(dialog);
    dialog.setMinMax(info.min_page, info.max_page);
    dialog.setFromTo(info.min_page, info.max_page);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    paper.keep_set_up_paper();
    return true;
}

// The preview draws the page into a recording engine of its own; printing
// from the preview hands over the printer itself.
bool drawing_for_preview(QPrinter& target)
{
    return target.paintEngine() != nullptr && target.paintEngine()->type() == QPaintEngine::Picture;
}

} // namespace

ChartPrinting::ChartPrinting(PrintingHost& host) : host_(host)
{
}

ChartPrinting::~ChartPrinting() = default;

QPrinter& ChartPrinting::printer()
{
    // Made once: taking the queue's default paper again would undo what Print Setup or a dialog
    // has set.
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        take_queue_default_paper(*printer_);
    }
    return *printer_;
}

bool ChartPrinting::carry_out(int id)
{
    // The print results are dropped because a failure has been told by then; true says the id was
    // known, not that a page came out.
    switch (id) {
    case cmd_print:
        (void)print_with_dialog();
        return true;
    case cmd_print_direct:
        (void)print_directly();
        return true;
    case cmd_print_preview:
        preview();
        return true;
    case cmd_print_setup:
        setup();
        return true;
    default:
        return false;
    }
}

OutputResult ChartPrinting::print(bool direct, const PrintDialogAnswer& answer)
{
    // Making the printer, and the print dialog, already ask the spooler about
    // its printers, each question waiting minutes on a spooler gone silent.
    if (OutputResult answering = check_spooler_answers(); !answering.ok()) {
        host_.set_print_pending(false); // nothing will print: nobody may wait for it
        return answering;
    }
    ViewPrintSteps steps(host_);
    return run_print_procedure(steps, printer(), direct, answer, job_title(host_));
}

OutputResult ChartPrinting::print_with_dialog()
{
    PrintDialogAnswer answer = answer_;
    if (!answer)
        answer = [this](QPrinter& target, const CPrintInfo& info) {
            return ask_print_dialog(target, info, host_);
        };
    OutputResult result = print(false, answer);
    tell_window_failure(result);
    return result;
}

OutputResult ChartPrinting::print_directly()
{
    OutputResult result = print(true, {});
    if (needs_telling(result))
        host_.note_failed_output(result);
    return result;
}

void ChartPrinting::tell_window_failure(const OutputResult& result)
{
    if (!needs_telling(result))
        return;
    // A problem "no printer" gives the box "no printer." and the error line "orvilo: no printer".
    host_.show_message(QString::fromStdString(result.problem) + QLatin1Char('.'),
                       QStringLiteral("orvilo: ") + QString::fromStdString(result.problem));
}

void ChartPrinting::paint_for_preview(QPrinter& target, CPrintInfo& info, PrintDialogPaper& paper)
{
    ViewPrintSteps steps(host_);
    if (!drawing_for_preview(target)) {
        // Qt's own print dialog has been answered already.
        paper.keep_set_up_paper();
        // Direct, so no second dialog comes up; the procedure makes a CPrintInfo of its own, and
        // the preview's info stays as it was.
        OutputResult result = run_print_procedure(steps, target, true, {}, job_title(host_));
        tell_window_failure(result);
        return;
    }
    QPainter painter(&target);
    steps.on_begin_printing(painter, info);
    steps.on_print(painter, QSize(target.width(), target.height()), info);
}

void ChartPrinting::preview()
{
    ViewPrintSteps steps(host_);
    CPrintInfo info;
    // standard_preparation stays empty, so the prepare step asks nothing and marks the print
    // pending; each way out after it succeeds must reach on_end_printing to clear that.
    info.preview = true;
    if (!steps.on_prepare_printing(info))
        return;
    if (host_.no_display()) {
        steps.on_end_printing(info); // nobody could look at it
        return;
    }
    PrintDialogPaper paper(printer());
    QPrintPreviewDialog dialog(&printer(), &host_.window());
    host_.dress_dialog(dialog);
    auto* pages = dialog.findChild<QPrintPreviewWidget*>();
    if (pages != nullptr)
        pages->setViewMode(info.preview_pages == 2 ? QPrintPreviewWidget::FacingPagesView
                                                   : QPrintPreviewWidget::SinglePageView);
    // info and paper are locals caught by reference, which holds because exec() returns before
    // they go and the dialog is destroyed ahead of them.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this, &info, &paper](QPrinter* target) { paint_for_preview(*target, info, paper); });
    dialog.exec();
    // Facing pages are kept as 2, every other view mode as 1.
    if (pages != nullptr && preview_pages_ != nullptr)
        *preview_pages_ = pages->viewMode() == QPrintPreviewWidget::FacingPagesView ? 2 : 1;
    steps.on_end_printing(info);
}

void ChartPrinting::setup()
{
    if (host_.no_display())
        return; // nobody to choose; the setup stays as it is
    const std::optional<PrintSetupChoice> choice =
        ask_print_setup(current_print_setup(printer()), &host_.window(), host_.shown_chart().language);
    if (choice)
        apply_print_setup(printer(), *choice);
}
