/*
 * Passes the window's print commands to a ChartPrinter made by a separately loaded module, and
 * acts as that printer's host by handing its requests on to the frame. carry_out gets the printer
 * from chart_printer, which keeps it after the first success; on failure the reason stays in
 * load_problem_ and tell_not_loaded reports it.
 */
#include "shell/window_printing.h"

#include "document/orv_doc.h"
#include "output/print_problem.h"
#include "platform/command_ids.h"
#include "platform/program_module.h"
#include "shell/dialogs/framework_dialog_language.h"
#include "shell/dialogs/framework_message.h"
#include "shell/headless.h"
#include "shell/main_frame.h"

namespace {

bool is_print_command(int id)
{
    return id == cmd_print || id == cmd_print_direct || id == cmd_print_preview || id == cmd_print_setup;
}

} // namespace

WindowPrinting::WindowPrinting(CMainFrame& frame) : QObject(&frame), frame_(frame)
{
}

WindowPrinting::~WindowPrinting() = default;

ChartPrinter* WindowPrinting::chart_printer()
{
    if (printer_)
        return printer_.get();
    // The cast is unchecked, so the module's entry must have exactly the PrintingModuleEntry
    // signature.
    const auto entry = reinterpret_cast<PrintingModuleEntry>(
        load_program_module_entry(printing_module_file_name, printing_module_entry_name, load_problem_));
    if (entry == nullptr)
        return nullptr;
    printer_.reset(entry(this));
    // The module loaded but its entry gave null; the loader had no problem to report, so the
    // reason is written here.
    if (!printer_) {
        load_problem_ = std::string(printing_module_file_name) + " made no printing";
        return nullptr;
    }
    load_problem_.clear();
    // The pointer may have been set before the printer existed; it is null if none was.
    printer_->keep_preview_pages_in(preview_pages_);
    return printer_.get();
}

bool WindowPrinting::carry_out(int id)
{
    if (!is_print_command(id))
        return false;
    if (ChartPrinter* printer = chart_printer())
        return printer->carry_out(id);
    tell_not_loaded(id);
    // Still true: the command was a printing one and its failure has been told.
    return true;
}

void WindowPrinting::tell_not_loaded(int id)
{
    const OutputResult result = output_not_made(
        print_failed, print_problem({}, "the printing module could not be loaded: " + load_problem_));
    // Nothing will print: nobody may wait for it.
    frame_.set_print_pending(false);
    if (id == cmd_print_direct) {
        frame_.note_failed_output(result);
        return;
    }
    show_message(QString::fromStdString(result.problem) + QLatin1Char('.'),
                 QStringLiteral("orvilo: ") + QString::fromStdString(result.problem));
}

// Only the pointer is kept, so the int must outlive its use by the printer.
void WindowPrinting::keep_preview_pages_in(int* pages)
{
    preview_pages_ = pages;
    if (printer_)
        printer_->keep_preview_pages_in(pages);
}

QWidget& WindowPrinting::window()
{
    return frame_;
}

DrawRequest WindowPrinting::shown_chart() const
{
    return frame_.document().shown_chart();
}

QString WindowPrinting::document_title() const
{
    return frame_.document_title();
}

void WindowPrinting::set_print_pending(bool pending)
{
    frame_.set_print_pending(pending);
}

void WindowPrinting::note_failed_output(const OutputResult& result)
{
    frame_.note_failed_output(result);
}

void WindowPrinting::show_message(const QString& box_text, const QString& error_line)
{
    show_framework_message(&frame_, box_text, error_line);
}

void WindowPrinting::dress_dialog(QDialog& dialog)
{
    dress_framework_dialog(dialog);
}

bool WindowPrinting::no_display() const
{
    // Without the leading :: this would call itself without end.
    return ::no_display();
}

WindowPrinting& window_printing(CMainFrame& frame)
{
    // Direct children only, so an object belonging to a nested window is not taken for this
    // frame's.
    if (auto* existing = frame.findChild<WindowPrinting*>(QString(), Qt::FindDirectChildrenOnly))
        return *existing;
    // The constructor makes the frame its QObject parent, which deletes it.
    return *new WindowPrinting(frame);
}

bool carry_out_print_command(CMainFrame& frame, int id)
{
    return window_printing(frame).carry_out(id);
}
