/*
 * Shows a refused field's text in a warning box that holds the caller until it is answered, or
 * prints it as report lines when there is no display.
 */
#include "shell/settings/field_message.h"

#include <QMessageBox>

#include "resources/resources.h"
#include "script/report_line.h"
#include "shell/dialogs/framework_dialog_language.h"
#include "shell/headless.h"

void show_field_message(QWidget* owner, const QString& text)
{
    if (no_display()) {
        print_report_lines(text.toStdString());
        return;
    }
    // With no name in the string table the caption falls back to "Orv".
    const char* caption = find_string(string_app_name);
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8(caption ? caption : "Orv"), text, QMessageBox::Ok,
                    owner);
    dress_framework_dialog(box);
    box.exec();
}
