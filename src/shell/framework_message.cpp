/*
 * Reports a message as a line on standard error in every run, then as a modal warning box where
 * there is a display.
 */
#include "shell/framework_message.h"

#include <cstdio>

#include <QMessageBox>

#include "platform/file_name_text.h"
#include "resources/resources.h"
#include "script/printable_text.h"
#include "shell/framework_dialog_language.h"
#include "shell/headless.h"

void show_framework_message(QWidget* parent, const QString& box_text, const QString& error_line)
{
    std::fprintf(stderr, "%s\n", printable_text(file_name_bytes(error_line).toStdString()).c_str());
    // Flushed before the box opens, since exec() holds this function until the box is answered.
    std::fflush(stderr);
    if (no_display())
        return;
    const char* caption = find_string(string_app_name);
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8(caption ? caption : "Orv"), box_text,
                    QMessageBox::Ok, parent);
    dress_framework_dialog(box);
    box.exec();
}
