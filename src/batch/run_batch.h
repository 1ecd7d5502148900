// The batch runner: the script's compiled [Batch] program, run once per
// loaded script inside the document-ready step, before the window is shown.
//
// It reaches the main window only through BatchOutputs: the outputs
// (clipboard, image files, the direct print) are the frame's, and so is
// ending the run at Exit.
//
// An output that could not be made or written does not stop the run: the
// frame is told (a line on standard error, and the run's exit status) and the
// next command runs. Only a Series that names no series, or one that cannot
// be a pie, stops it.
#pragma once

class BatchOutputs;
struct CGraph;

// Runs chart.batch_program (batch_count commands, as many as its bytes hold
// whole), a chart type command setting chart_type_on_screen, the type the
// frame's outputs then draw. Returns 0, or 939 / 940 for the Series command
// that failed, with the chart's current_series then 0. chart_type_on_screen
// is left as the program set it; the document-ready step puts it back.
int run_batch(BatchOutputs& frame, CGraph& chart, int& chart_type_on_screen);
