// The batch runner: the script's compiled [Batch] program, run once per
// loaded script inside the document-ready step, before the window is shown.
//
// It reaches the main window only through MainFrameServices: it sets the
// window's flags when it issues Print or reaches Exit, and posts its Print
// and Exit commands to the window.
#pragma once

class MainFrameServices;

// Runs graph.batch_program (batch_count commands). Returns 0, or the error
// code 900 + n of the command that failed.
int run_batch(MainFrameServices& frame);
