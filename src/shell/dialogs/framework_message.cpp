/*
 * Prints the error line first, so it is out before the modal box blocks, and returns early when
 * there is no display.
 */
#include "shell/dialogs/framework_message.h"

#include <QMessageBox>

#include "platform/file_name_text.h"
#include "resources/resources.h"
#include "script/report_line.h"
#include "shell/dialogs/framework_dialog_language.h"
#include "shell/headless.h"

void show_framework_message(QWidget* parent, const QString& box_text, const QString& error_line)
{
    print_report_line(file_name_bytes(error_line).toStdString());
    if (no_display())
        return;
    // A missing caption resource falls back to "Orv".
    const char* caption = find_string(string_app_name);
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8(caption ? caption : "Orv"), box_text,
                    QMessageBox::Ok, parent);
    // Must come before exec, which returns only once the box is closed.
    dress_framework_dialog(box);
    box.exec();
}
