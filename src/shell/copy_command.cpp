#include "shell/copy_command.h"

#include <QImage>

#include "output/clipboard/clipboard_copy.h"
#include "output/clipboard/clipboard_handoff.h"
#include "script/report_line.h"
#include "shell/main_frame.h"
#include "shell/orv_view.h"

OutputResult copy_view_to_clipboard(COrvView& view)
{
    const QImage picture = view.picture_to_copy();
    if (picture.isNull())
        return output_not_made(0, "the chart view has no area to copy");
    return put_image_on_clipboard(picture);
}

void carry_out_copy_command(COrvView& view)
{
    // A window command reports nothing; the clipboard simply keeps its
    // earlier contents when the copy cannot be made.
    [[maybe_unused]] const OutputResult result = copy_view_to_clipboard(view);
}

bool keep_clipboard_copy_after_exit(CMainFrame* frame)
{
    const ClipboardHandoff handoff = keep_clipboard_after_exit();
    if (handoff.outcome != ClipboardHandoffOutcome::keeper_failed)
        return true;
    // A copy nobody can paste once the run is over is an output that never
    // reached its destination, told and counted as every other one is.
    const OutputResult lost = output_not_written(0, handoff.problem);
    if (frame != nullptr)
        frame->note_failed_output(lost);
    else
        print_report_line("orvilo: " + lost.problem);
    return false;
}
