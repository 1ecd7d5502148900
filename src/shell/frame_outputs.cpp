// The main window's outputs for the batch runner, what it keeps of their
// failures (an unattended run must say in its exit status that an output it
// asked for never came), and the end of the run at the batch Exit.
#include "document/orv_doc.h"
#include "output/chart_image_file.h"
#include "output/clipboard/clipboard_copy.h"
#include "output/files/script_itself.h"
#include "output/output_formats.h"
#include "platform/command_ids.h"
#include "platform/commands.h"
#include "platform/file_name_text.h"
#include "script/report_line.h"
#include "shell/dialogs/fatal_error_box.h"
#include "shell/main_frame.h"

OutputResult CMainFrame::copy_chart_to_clipboard(int width, int height)
{
    return ::copy_chart_to_clipboard(document_.shown_chart(), width, height, view_size());
}

// A batch Generate_* line that names the script itself is refused, never obeyed.
bool CMainFrame::names_the_script(const char* file_name) const
{
    return is_the_script_itself(file_name, file_name_bytes(document_path()).constData());
}

OutputResult CMainFrame::generate_file(OutputFormat format, const char* file_name, int width, int height)
{
    if (names_the_script(file_name))
        return refused_as_the_script(image_not_drawn, file_name);
    const JpegCompressionChoices jpeg{CompressionThreads::as_the_size_merits, window_fatal_error_display()};
    return output_format_row(format).write(
        {file_name, document_.shown_chart(), document_.script_run(), width, height, jpeg, view_size()});
}

// No box: a box would stop an unattended run on a desktop until somebody
// came by. The line is in the form of every other report of the program.
void CMainFrame::note_failed_output(const OutputResult& result)
{
    output_failed_ = true;
    print_report_line("orvilo: " + result.problem);
}

// The job itself runs when this window handles the posted command.
void CMainFrame::print_directly()
{
    print_pending_ = true;
    post_frame_command(cmd_print_direct);
}

// A print still on its way must come out before the program ends, so the
// waiting events are handled until it has, or until none is left; the exit
// then queues behind whatever the batch program still does.
void CMainFrame::end_run()
{
    batch_exiting_ = true;
    pump_events_while([this] { return print_pending_; });
    post_frame_command(cmd_app_exit);
}

int CMainFrame::unattended_exit_status() const
{
    if (batch_failed_)
        return 1;
    return output_failed_ ? 2 : 0;
}
