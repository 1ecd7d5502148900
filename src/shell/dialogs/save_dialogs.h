// The two dialogs that ask where to save the chart.
//
// Save As shows the program's own: every form it saves in, by the filters
// of the resources in the chart's language (the three the program has always
// offered, "Orvilo file (*.orv)" chosen first, then "PNG image (*.png)" and
// the two vector drawings), "orv" added to a name typed without an ending,
// and no question before an existing file is replaced. Save shows the framework's plain
// "Save As" with "All Files (*.*)", when the document's own file cannot take
// the chart. Both are Qt's own file dialog, so a Hebrew chart's dialog speaks
// Hebrew and reads right to left, as its print dialog does.
//
// Without a display nobody can choose a name, and an empty name cannot be
// confirmed: the dialog then answers as if cancelled, with one line on
// standard error saying that nothing was saved.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "model/language.h"

class QWidget;

enum class SaveDialog { save_as, framework_save_as };

// The full path chosen, or an empty text when the dialog was cancelled.
using SavePathAsker = std::function<QString(QWidget* parent, SaveDialog dialog)>;

QString ask_save_path(QWidget* parent, SaveDialog dialog);

// The filters the dialog offers, in their order.
QStringList save_dialog_filters(SaveDialog dialog, Language language);
