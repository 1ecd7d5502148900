#include "shell/copy_command.h"

#include <QImage>
#include <cstdio>

#include "output/clipboard_copy.h"
#include "output/clipboard_handoff.h"
#include "script/printable_text.h"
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

void keep_clipboard_copy_after_exit()
{
    const ClipboardHandoff handoff = keep_clipboard_after_exit();
    if (handoff.outcome == ClipboardHandoffOutcome::keeper_failed)
        std::fprintf(stderr, "orvilo: %s\n", printable_text(handoff.problem).c_str());
}
