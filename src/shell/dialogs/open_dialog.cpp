/*
 * Closes the dialog either through a lookup by the file's own bytes or through Qt's check, and
 * records the accepted name.
 */
#include "shell/dialogs/open_dialog.h"

#include <QFileInfo>
#include <sys/stat.h>

#include "platform/chosen_file_name.h"
#include "platform/file_name_text.h"

namespace {

bool is_there(const QString& name)
{
    // Any stat failure, not just a missing file, counts as not there.
    struct stat status {};
    return ::stat(file_name_bytes(name).constData(), &status) == 0;
}

} // namespace

// No caption of ours: Qt's own "Open" comes in the window's language, as
// does the filter's name.
OpenFileDialog::OpenFileDialog(QWidget* parent)
    : QFileDialog(parent, QString(), QString(), QFileDialog::tr("All Files (*)"))
{
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::ExistingFile);
}

void OpenFileDialog::accept()
{
    const QStringList files = selectedFiles();
    if (files.size() == 1 && !QFileInfo::exists(files.front())) {
        const QString file = chosen_file_name(files.front());
        if (file != files.front() && is_there(file)) {
            chosen_ = file;
            // Skips QFileDialog::accept, which would refuse this name and keep the dialog open.
            QDialog::accept();
            return;
        }
    }
    QFileDialog::accept();
    // Qt's accept can return with the dialog still open, so the result is checked first.
    if (result() == QDialog::Accepted && !selectedFiles().isEmpty())
        chosen_ = selectedFiles().front();
}
