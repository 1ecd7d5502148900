// What the signals that can stop a write do to it.
//
// SIGINT, SIGTERM and SIGHUP end the program as they always do, but first
// remove the temporary files of the writes under way, so that an
// interrupted export leaves no stray file beside its target. A signal that
// was ignored when the first write began stays ignored; one that had a
// handler of its own gets it, after the files are gone.
//
// A write past the file size limit (ulimit -f) would end the program with
// SIGXFSZ before the write could say so; it is ignored, so the write fails
// with EFBIG and the output reports that the file got too large.
#pragma once

// The temporary file at path is removed if one of those signals comes
// before forget_temporary_file. Paths longer than the system's longest are
// not kept. Safe to call from several writes at once, not from threads.
void remove_on_stop_signal(const char* path);
void forget_temporary_file(const char* path);
