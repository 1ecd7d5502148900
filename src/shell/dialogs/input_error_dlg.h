// The input-error dialog: the line of the script that could not be read,
// the error's message and the script author's own Error_Message text.
// Always in English. The same report also goes to standard error in the
// "SCRIPT:LINE: MESSAGE" form; with no display the dialog is not shown and
// the caller goes on as if OK had been pressed.
#pragma once

#include <QString>

#include "script/input_error_report.h"

class QDialog;
class QWidget;

class CInputErrorDlg {
public:
    // error gives the line, the message and the code page the script's
    // Error_Message is in, that of the script that failed.
    CInputErrorDlg(const QString& script_path, const InputError& error, QWidget* parent = nullptr);
    ~CInputErrorDlg();
    CInputErrorDlg(const CInputErrorDlg&) = delete;
    CInputErrorDlg& operator=(const CInputErrorDlg&) = delete;

    // Writes the report to standard error and, with a display, waits for OK.
    void show_modal();

    // The built dialog with its controls filled in (for inspection).
    QDialog* dialog() const { return dialog_; }

private:
    QString script_path_;
    InputError error_;
    QDialog* dialog_ = nullptr;
};
