// What the batch runner drives and what it tells of the run: the outputs of
// its commands and the two things about the run that outlive it (an output
// that failed, and that the run is ending). It sees the main window only
// through this, so it is built and tested without a window layer, against
// a recording stand-in.
//
// The window layer's CMainFrame implements it and hands itself down, as the
// application does with DocumentHost for the document. The outputs are the
// frame's (the window owns the clipboard; a 0 size is its view's side, which
// the image outputs ask for themselves). A print and the end of the run are
// commands the frame queues for itself; waiting for a print on its way
// before the end is the frame's part, so the runner never pumps messages.
#pragma once

#include "output/output_formats.h"
#include "output/output_result.h"

class BatchOutputs {
public:
    virtual ~BatchOutputs() = default;

    // The chart as the window shows it, of the chart type on screen (for pies,
    // of current_series), as a bitmap of width x height on the clipboard, or
    // as a file in one of the formats drawn at a size (the batch writes BMP
    // and JPEG); a 0 stands for the view's side.
    virtual OutputResult copy_chart_to_clipboard(int width, int height) = 0;
    virtual OutputResult generate_file(OutputFormat format, const char* file_name, int width, int height) = 0;
    // A print on the default printer without the print dialog. It comes out
    // when the frame handles it, with the model as it is then: at the latest
    // once the document-ready step is over.
    virtual void print_directly() = 0;

    // An output of this run that could not be made or written: one line on
    // standard error now, and an unattended end of the run says so in its
    // exit status.
    virtual void note_failed_output(const OutputResult& result) = 0;
    // The program reached Exit: the window is not shown, a print on its way
    // comes out first, and the program ends once the commands after Exit
    // have run.
    virtual void end_run() = 0;
};
