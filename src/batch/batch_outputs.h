// What the main window does for the code below it: the batch runner and the
// outputs it drives see the window only through this, so they are built and
// tested without a window layer, against a fake frame.
//
// The window layer's CMainFrame implements it and hands itself down, as the
// application does with DocumentHost for the document. The outputs the batch
// runner drives are the frame's (the window owns the clipboard; the image
// files take its view's size for a 0); the direct print is a command posted
// to the frame, which the print procedure handles.
#pragma once

#include <QString>

#include "output/chart_view_size.h"
#include "output/output_result.h"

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

    // The chart of the current graph_type (for pies, of current_series) as a
    // bitmap of width x height on the clipboard, a BMP file or a JPEG file; a
    // 0 stands for the view's side.
    virtual OutputResult copy_chart_to_clipboard(int width, int height) = 0;
    virtual OutputResult generate_bitmap(const char* file_name, int width, int height) = 0;
    virtual OutputResult generate_jpeg(const char* file_name, int width, int height) = 0;

    // An output of this run that could not be made or written: one line on
    // standard error now, and an unattended end of the run says so in its
    // exit status.
    virtual void note_failed_output(const OutputResult& result) = 0;

    // Handles what is waiting in the message queue; false when nothing was.
    virtual bool handle_waiting_message() = 0;

    // Set while a print job is expected or running; the batch Exit waits on it.
    virtual bool print_pending() const = 0;
    virtual void set_print_pending(bool pending) = 0;
    // Set when the batch program reached Exit: the window is then not shown.
    virtual bool batch_exiting() const = 0;
    virtual void set_batch_exiting(bool exiting) = 0;
};
