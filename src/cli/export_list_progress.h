// What a list of exports says on standard error while it runs: one line for
// each line of the list that failed and, when standard error is a terminal,
// one line kept up to date in place below them ("orvilo: 350 charts, 2
// failed"; "350 of 1000 charts" once the end of the list has been read, as
// the total is not known before). Nothing else when standard error is a
// file or a pipe, so a log holds the failures alone.
//
// Shared by every job; each call takes the lock.
#pragma once

#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>

class ListProgress {
public:
    ListProgress(std::FILE* stream, bool on_terminal);

    // One line of its own, escaped (printable_text.h); the progress line
    // stays below it.
    void report_failure(std::string_view line);

    void chart_done(bool failed);

    // The list has been read to its end: it holds total exports.
    void list_ended(long total);

    // The last state of the progress line, left standing on its own line.
    void finish();

private:
    std::string progress_text() const;
    void show_progress(bool at_once);
    void clear_progress();

    std::FILE* stream_;
    bool on_terminal_;
    std::mutex mutex_;
    long done_ = 0;
    long failed_ = 0;
    long total_ = -1; // -1 until the end of the list is read
    bool shown_ = false;
    std::chrono::steady_clock::time_point last_shown_{};
};
