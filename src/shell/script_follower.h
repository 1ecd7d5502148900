// The window follows its script: when the file the chart came from is
// written again in any editor, the chart is read again and shown. The watch
// is a ScriptWatcher's (script_watcher.h), the reading the document's
// (COrvDoc::reread_script), the dressing of the window for the new script
// the main window's (CMainFrame::on_document_reread).
//
// The status bar tells what the user would otherwise not see: a script read
// again with an error (its line and message; the chart read last stays
// until the next good read), and a script that is gone (the chart stays; a
// file of that name that comes back is read). The word stays in the bar's
// message pane, behind the prompts of the items under the mouse, until a
// good read, another script or Close takes it away.
//
// A change that comes while a box or a menu is up waits for it to close: a
// settings sheet answered with OK must not write the chart shown before
// over the new one, and a menu is not rebuilt under the mouse.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

#include "script/input_error_report.h"
#include "shell/script_watcher.h"

class CMainFrame;
class COrvDoc;
class QLabel;

class ScriptFollower : public QObject {
    Q_OBJECT
public:
    // frame: the window that shows the document, once there is one.
    ScriptFollower(COrvDoc& document, std::function<CMainFrame*()> frame, int settle_ms = script_settle_ms);

    // Follows the document's script as it stands now (COrvDoc::followed_script).
    void follow_document_script();

    // What the status bar says about the script; empty when all is well.
    QString status_text() const;

private:
    void reread();
    void tell_gone();
    void show_status(const QString& text);

    COrvDoc& document_;
    std::function<CMainFrame*()> frame_;
    ScriptWatcher watcher_;
    QPointer<QLabel> status_;
};

// The status bar's words for a script read again with an error: its line
// and message, as the input-error box gives them, on one line.
QString reread_error_text(const InputError& error);
