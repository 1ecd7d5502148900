/*
 * Carries out the print commands of a main frame: print with a dialog, print at once, preview and
 * setup. They share one printer, made on first use, so what setup applies is what later prints and
 * previews start from. Output to the printer goes through run_print_procedure, while drawing for
 * the preview calls the ViewPrintSteps itself. The two print commands ask whether the spooler
 * answers before they touch the printer.
 */
#include "shell/chart_printing.h"

#include <QPaintEngine>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <cstdio>

#include "document/orv_doc.h"
#include "output/print_chart.h"
#include "output/print_spooler.h"
#include "output/printer_paper.h"
#include "platform/command_ids.h"
#include "platform/file_name_text.h"
#include "shell/framework_dialog_language.h"
#include "shell/framework_message.h"
#include "shell/headless.h"
#include "shell/main_frame.h"
#include "shell/print_dialog_paper.h"
#include "shell/print_setup_dlg.h"
#include "shell/view_print_steps.h"

namespace {

QString job_title(const CMainFrame& frame)
{
    const QString title = frame.document_title();
    return title.isEmpty() ? QStringLiteral("Orvilo") : file_name_shown(title);
}

// A cancelled print is not ok either, but the user chose it, so it counts as no failure to report.
bool needs_telling(const OutputResult& result)
{
    return !result.ok() && result.code != print_cancelled;
}

bool ask_print_dialog(QPrinter& printer, const CPrintInfo& info, QWidget* parent)
{
    if (no_display())
        return true; // the dialog's own answer, as if confirmed unchanged
    PrintDialogPaper paper(printer);
    QPrintDialog dialog(&printer, parent);
    dress_framework_dialog(dialog);
    // The limits and the preselected range are the same, so an untouched dialog asks for all the
    // pages in info.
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

ChartPrinting::ChartPrinting(CMainFrame& frame) : QObject(&frame), frame_(frame)
{
}

ChartPrinting::~ChartPrinting() = default;

QPrinter& ChartPrinting::printer()
{
    // The queue's default paper is taken only when the printer is made, so what setup applied
    // later is not reset by the next call.
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        take_queue_default_paper(*printer_);
    }
    return *printer_;
}

// True means the id is one of these commands, not that the work succeeded; the print results can
// be dropped because the called methods have already told of a failure.
bool ChartPrinting::carry_out(int id)
{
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
        frame_.set_print_pending(false); // nothing will print: nobody may wait for it
        return answering;
    }
    ViewPrintSteps steps(frame_);
    return run_print_procedure(steps, printer(), direct, answer, job_title(frame_));
}

OutputResult ChartPrinting::print_with_dialog()
{
    // An answer_ that is set takes the dialog's place; otherwise the lambda shows the dialog over
    // the frame.
    PrintDialogAnswer answer = answer_;
    if (!answer)
        answer = [this](QPrinter& target, const CPrintInfo& info) {
            return ask_print_dialog(target, info, &frame_);
        };
    OutputResult result = print(false, answer);
    tell_window_failure(result);
    return result;
}

OutputResult ChartPrinting::print_directly()
{
    // Direct printing does not go through tell_window_failure: a failure is noted on the frame
    // instead.
    OutputResult result = print(true, {});
    if (needs_telling(result))
        frame_.note_failed_output(result);
    return result;
}

void ChartPrinting::tell_window_failure(const OutputResult& result)
{
    if (!needs_telling(result))
        return;
    show_framework_message(&frame_, QString::fromStdString(result.problem) + QLatin1Char('.'),
                           QStringLiteral("orvilo: ") + QString::fromStdString(result.problem));
}

void ChartPrinting::paint_for_preview(QPrinter& target, CPrintInfo& info, PrintDialogPaper& paper)
{
    ViewPrintSteps steps(frame_);
    if (!drawing_for_preview(target)) {
        // Qt's own print dialog has been answered already.
        paper.keep_set_up_paper();
        // Printed as direct and with no answer function, so that no second print dialog is asked
        // for.
        OutputResult result = run_print_procedure(steps, target, true, {}, job_title(frame_));
        tell_window_failure(result);
        return;
    }
    QPainter painter(&target);
    // Runs at each paint request, so on_begin_printing may be called many times for one preview;
    // on_end_printing is called once, by preview(), after the dialog closes.
    steps.on_begin_printing(painter, info);
    steps.on_print(painter, QSize(target.width(), target.height()), info);
}

void ChartPrinting::preview()
{
    ViewPrintSteps steps(frame_);
    CPrintInfo info;
    info.preview = true;
    // Once this succeeds, both ways out of preview() call on_end_printing to match it.
    if (!steps.on_prepare_printing(info))
        return;
    if (no_display()) {
        steps.on_end_printing(info); // nobody could look at it
        return;
    }
    PrintDialogPaper paper(printer());
    QPrintPreviewDialog dialog(&printer(), &frame_);
    dress_framework_dialog(dialog);
    auto* pages = dialog.findChild<QPrintPreviewWidget*>();
    if (pages != nullptr)
        pages->setViewMode(info.preview_pages == 2 ? QPrintPreviewWidget::FacingPagesView
                                                   : QPrintPreviewWidget::SinglePageView);
    // info and paper are captured by reference: they outlive the dialog, which is declared after
    // them and so destroyed first.
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this, &info, &paper](QPrinter* target) { paint_for_preview(*target, info, paper); });
    dialog.exec();
    // Any mode but facing pages, Qt's all-pages view too, is kept as 1.
    if (pages != nullptr && preview_pages_ != nullptr)
        *preview_pages_ = pages->viewMode() == QPrintPreviewWidget::FacingPagesView ? 2 : 1;
    steps.on_end_printing(info);
}

void ChartPrinting::setup()
{
    if (no_display())
        return; // nobody to choose; the setup stays as it is
    const std::optional<PrintSetupChoice> choice =
        ask_print_setup(current_print_setup(printer()), &frame_, frame_.document().language());
    if (choice)
        apply_print_setup(printer(), *choice);
}

// The frame is the object's parent and so deletes it; finding that child again is what lets a
// frame keep one printer between commands.
ChartPrinting& chart_printing(CMainFrame& frame)
{
    if (auto* existing = frame.findChild<ChartPrinting*>(QString(), Qt::FindDirectChildrenOnly))
        return *existing;
    return *new ChartPrinting(frame);
}

// Other ids are turned away here, before a ChartPrinting would be made for them.
bool carry_out_print_command(CMainFrame& frame, int id)
{
    switch (id) {
    case cmd_print:
    case cmd_print_direct:
    case cmd_print_preview:
    case cmd_print_setup:
        return chart_printing(frame).carry_out(id);
    default:
        return false;
    }
}
