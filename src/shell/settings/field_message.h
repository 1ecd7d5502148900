// The message a page gives when one of its fields is refused: the
// framework's warning box, caption "Orv", owned by the sheet. Without a
// display nobody could answer it, so the text goes to standard error.
#pragma once

#include <functional>

#include <QString>

class QWidget;

using FieldMessage = std::function<void(QWidget* owner, const QString& text)>;

void show_field_message(QWidget* owner, const QString& text);
