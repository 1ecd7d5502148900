#include "shell/dialogs/input_error_dlg.h"

#include <cstring>

#include <QDialog>
#include <QLabel>

#include "model/graph.h"
#include "platform/chart_text.h"
#include "platform/file_name_text.h"
#include "resources/builder.h"
#include "resources/resources.h"
#include "script/error_table.h"
#include "script/input_error_report.h"
#include "script/report_line.h"
#include "shell/headless.h"

namespace {

void set_label(QDialog* dialog, int id, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(find_dialog_control(dialog, id)))
        label->setText(text);
}

// The author's text keeps its line breaks inside the group box; the bytes
// are in the failed script's code page.
QString author_text(const std::string& text, bool hebrew_text)
{
    const int length = static_cast<int>(text.size());
    QStringList lines;
    for (const QByteArray& line : QByteArray(text.data(), length).split('\n'))
        lines.append(decode_chart_text(line.constData(), static_cast<int>(line.size()), hebrew_text));
    return lines.join(QLatin1Char('\n'));
}

// The dialog's faces are wider than the original's, so "Input file error at
// line " runs into the number's box; start the number where the text ends,
// trailing blank included, so it reads "line 12:" and not "line12:".
void place_line_number_after_its_caption(QDialog* dialog)
{
    auto* number = qobject_cast<QLabel*>(find_dialog_control(dialog, control_error_line));
    if (number == nullptr)
        return;
    for (const QLabel* caption : dialog->findChildren<QLabel*>()) {
        if (caption == number || caption->geometry().top() != number->geometry().top())
            continue;
        const int text_end = caption->x() + caption->fontMetrics().horizontalAdvance(caption->text());
        if (caption->x() < number->x() && text_end > number->x())
            number->move(text_end, number->y());
    }
}

} // namespace

CInputErrorDlg::CInputErrorDlg(const QString& script_path, const InputError& error, QWidget* parent)
    : script_path_(script_path), error_(error)
{
    const DialogResource* resource = find_dialog(dialog_input_error);
    if (resource == nullptr)
        return;
    dialog_ = build_dialog(*resource, parent);
    set_label(dialog_, control_error_line, QString::asprintf("%d:", error_.line));
    set_label(dialog_, control_error_text, QString::fromLatin1(error_text(error_.code - error_base)));
    set_label(dialog_, control_error_author, author_text(error_.error_message, error_.texts_hebrew));
    fit_labels_to_texts(dialog_);
    place_line_number_after_its_caption(dialog_);
}

CInputErrorDlg::~CInputErrorDlg()
{
    delete dialog_;
}

void CInputErrorDlg::show_modal()
{
    print_report_lines(input_error_report(file_name_bytes(script_path_).constData(), error_));
    if (dialog_ != nullptr && !no_display())
        dialog_->exec();
}
