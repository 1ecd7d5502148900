// What the main window does for the code below it: the batch runner and the
// outputs it drives see the window only through this, so they are built and
// tested without a window layer, against a fake frame.
//
// The window layer's CMainFrame implements it and hands itself down, as the
// application does with DocumentHost for the document. The image files are
// written by the output layer's own functions; the direct print is a command
// posted to the frame, which the print procedure handles. An output that
// needs the window itself, as the clipboard copy does (the window owns the
// clipboard), is a service of this interface.
#pragma once

#include <QString>

#include "output/chart_view_size.h"

class MainFrameServices {
public:
    virtual ~MainFrameServices() = default;

    // The open document, as the window shows it and the printer names it.
    virtual QString document_title() const = 0;
    virtual QString document_path() const = 0;

    // A batch program failed: the run's Exit then ends with status 1, so an
    // unattended run never reports a failure as success.
    virtual void note_failed_batch() = 0;

    // What the chart view takes off the window's client height, as measured
    // at the window's last repaint.
    virtual int toolbar_height() const = 0;
    virtual int status_bar_height() const = 0;
    // The chart view's client size now: what a 0 width or height stands for.
    virtual ViewSize view_size() const = 0;

    // Queues a command behind the events already waiting, through the
    // frame's enable rules (Print and Exit of the batch program).
    virtual void post_frame_command(int id) = 0;

    // Set while a print job is expected or running; the batch Exit waits on it.
    virtual bool print_pending() const = 0;
    virtual void set_print_pending(bool pending) = 0;
    // Set when the batch program reached Exit: the window is then not shown.
    virtual bool batch_exiting() const = 0;
    virtual void set_batch_exiting(bool exiting) = 0;
};
