// Saving the chart: the document's part of Save and Save As. The dialogs
// that choose the name, and the message when a save fails, are the window's.
#include <sys/stat.h>
#include <unistd.h>

#include "document/orv_doc.h"
#include "document/save_format.h"
#include "model/graph.h"
#include "platform/file_name_text.h"

namespace {

// The code of a save refused for its name; the writers' own codes are 0 and up.
constexpr int no_writer_for_name = -2;

} // namespace

OutputResult COrvDoc::save_to_path(const QString& path, QSize client_size,
                                   FatalErrorDisplay fatal_error_display)
{
    const QString full = full_path(path);
    // The name goes to the writers as the bytes it stands for (file_name_text.h).
    const QByteArray name = file_name_bytes(full);
    const std::optional<OutputFormat> format = save_format_of(full);
    if (!format) {
        return output_not_made(no_writer_for_name, "cannot write " + name.toStdString() +
                                                       ": a chart is saved only under a name ending in " +
                                                       saved_endings_text().toStdString());
    }
    const JpegCompressionChoices jpeg{CompressionThreads::as_the_size_merits, fatal_error_display};
    OutputResult result = output_format_row(*format).write(
        {name.constData(), shown_chart(), script_run_, client_size.width(), client_size.height(), jpeg});
    if (result.ok()) {
        path_name_ = full;
        // The window's caption puts the title in brackets after the program's name.
        set_title(full);
        // The chart is now that script's; an image is no script to follow.
        if (*format == OutputFormat::script)
            follow_script(full);
    }
    return result;
}

OutputResult COrvDoc::save_document(const QString& path, QSize client_size,
                                    FatalErrorDisplay fatal_error_display)
{
    OutputResult result = save_to_path(path, client_size, fatal_error_display);
    if (result.ok())
        set_path_name(path_name_, true);
    return result;
}

bool COrvDoc::own_file_is_writable() const
{
    if (path_name_.trimmed().isEmpty())
        return false;
    const QByteArray name = file_name_bytes(path_name_);
    struct stat status {};
    return ::stat(name.constData(), &status) == 0 && S_ISREG(status.st_mode) &&
           ::access(name.constData(), W_OK) == 0;
}
