// The framework's own messages (a file that cannot be opened): the line for
// standard error always, and with a display a warning box as well.
#pragma once

#include <QString>

class QWidget;

void show_framework_message(QWidget* parent, const QString& box_text, const QString& error_line);
