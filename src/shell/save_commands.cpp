/*
 * Carries out Save As and Save: each settles on a path, has the document write itself there, and
 * reports a result that is not ok in a box and as an error line. An empty path from the asker ends
 * the command before anything is written.
 */
#include "shell/save_commands.h"

#include "document/orv_doc.h"
#include "platform/file_name_text.h"
#include "shell/dialogs/failed_file_text.h"
#include "shell/dialogs/fatal_error_box.h"
#include "shell/dialogs/framework_message.h"
#include "shell/main_frame.h"

namespace {

void report_failed_save(CMainFrame& frame, const QString& path, const OutputResult& result)
{
    // The problem names the file by its bytes (file_name_text.h): the line
    // on standard error keeps them, the box shows them escaped.
    const QString reason = file_name_text(result.problem);
    const QString error_line = QStringLiteral("orvilo: ") + reason;
    const QString shown_path = file_name_shown(COrvDoc::full_path(path));
    show_framework_message(
        &frame,
        failed_save_text(shown_path, file_name_shown(reason).toStdString(), frame.document().language()),
        error_line);
}

} // namespace

void carry_out_save_as(COrvDoc& document, CMainFrame& frame, const SavePathAsker& ask)
{
    const QString path = ask(&frame, SaveDialog::save_as);
    if (path.isEmpty())
        return;
    const OutputResult saved = document.save_to_path(path, frame.client_size(), window_fatal_error_display());
    if (!saved.ok())
        report_failed_save(frame, path, saved);
}

void carry_out_save(COrvDoc& document, CMainFrame& frame, const SavePathAsker& ask)
{
    QString path = document.path_name();
    // While the document's own file is writable no question is asked; otherwise the answer
    // replaces the path the document had.
    if (!document.own_file_is_writable()) {
        path = ask(&frame, SaveDialog::framework_save_as);
        if (path.isEmpty())
            return;
    }
    const OutputResult saved =
        document.save_document(path, frame.client_size(), window_fatal_error_display());
    // By now path is the name really tried, so a failure after the dialog names the chosen file,
    // not the old one.
    if (!saved.ok())
        report_failed_save(frame, path, saved);
}
