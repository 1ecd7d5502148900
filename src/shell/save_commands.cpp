#include "shell/save_commands.h"

#include "document/orv_doc.h"
#include "platform/file_name_text.h"
#include "shell/framework_message.h"
#include "shell/main_frame.h"

namespace {

void report_failed_save(CMainFrame& frame, const OutputResult& result)
{
    // The problem names the file by its bytes (file_name_text.h): the line
    // on standard error keeps them, the box shows them escaped.
    QString reason = file_name_text(result.problem);
    const QString error_line = QStringLiteral("orvilo: ") + reason;
    reason = file_name_shown(reason);
    if (!reason.isEmpty())
        reason[0] = reason[0].toUpper();
    show_framework_message(&frame, QStringLiteral("The chart was not saved.\n\n") + reason + QLatin1Char('.'),
                           error_line);
}

} // namespace

void carry_out_save_as(COrvDoc& document, CMainFrame& frame, const SavePathAsker& ask)
{
    const QString path = ask(&frame, SaveDialog::save_as);
    if (path.isEmpty())
        return;
    const OutputResult saved = document.save_to_path(path, frame.client_size());
    if (!saved.ok())
        report_failed_save(frame, saved);
}

void carry_out_save(COrvDoc& document, CMainFrame& frame, const SavePathAsker& ask)
{
    QString path = document.path_name();
    if (!document.own_file_is_writable()) {
        path = ask(&frame, SaveDialog::framework_save_as);
        if (path.isEmpty())
            return;
    }
    const OutputResult saved = document.save_document(path, frame.client_size());
    if (!saved.ok())
        report_failed_save(frame, saved);
}
