// The hand-over from the document-ready step to the batch runner.
//
// The runner reaches the main window only through what is passed here: it
// sets the window's flags when it issues Print or reaches Exit, and posts
// its Print and Exit commands to the window's command target.
#pragma once

class QObject;

struct BatchWindow {
    QObject* command_target = nullptr;
    int* print_pending = nullptr;
    int* batch_exiting = nullptr;
};

// Runs the script's compiled batch program (graph.batch_program, batch_count
// commands). Returns 0, or the error code 900 + n of the command that failed.
int run_batch(const BatchWindow& window);
