// What the signals that can end a write do to it.
//
// A replacement is written to a file with no name (atomic_file.h), which no
// signal can leave behind. Where the folder's file system cannot make such a
// file, the bytes go to a named temporary file instead, and every signal
// that ends the program from outside (SIGHUP, SIGINT, SIGQUIT, SIGTERM, the
// user and timer signals, SIGPIPE, SIGXCPU, SIGIO, SIGPWR, SIGSTKFLT and the
// real-time signals) first removes the named files of the writes under way,
// then ends the program as it would have, so its status still names the
// signal. A signal that is ignored, or has a handler of its own, is left as
// it is: whoever set it decides what it does. The faults the program's own
// code raises (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGSYS, SIGTRAP)
// are left alone too: after one the program's memory cannot be trusted to
// name the files to remove.
//
// A write past the file size limit (ulimit -f) would end the program with
// SIGXFSZ before the write could say so; it is ignored, so the write fails
// with EFBIG and the output reports that the file got too large.
#pragma once

// Ignores SIGXFSZ: by the program at start-up, for every write it makes
// (standard output included), and before any file is replaced, for callers
// that did not.
void report_file_size_limit_as_error();

constexpr int no_removal_slot = -1;

// The temporary file at path is removed if one of those signals comes
// before forget_temporary_file is given the slot returned here. Paths
// longer than the system's longest are not kept (no_removal_slot, which
// forget_temporary_file takes as well). Safe to call from several writes at
// once, on several threads.
int remove_on_stop_signal(const char* path);
void forget_temporary_file(int removal_slot);
