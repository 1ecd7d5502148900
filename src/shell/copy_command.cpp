#include "shell/copy_command.h"

#include <QImage>
#include <cstdio>

#include "output/clipboard_copy.h"
#include "output/clipboard_handoff.h"
#include "script/printable_text.h"
#include "shell/orv_view.h"

OutputResult copy_view_to_clipboard(COrvView& view)
{
    // The view painted afresh at its own size gives the pixels it shows,
    // one image pixel to each of the view's, whatever the screen's scale.
    QImage picture(view.size(), QImage::Format_RGB32);
    if (picture.isNull())
        return output_not_made(0, "the chart view has no area to copy");
    picture.fill(Qt::white);
    view.render(&picture);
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
