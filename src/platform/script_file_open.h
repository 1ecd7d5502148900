// Opening a script by its path the way the system allows and the standard
// library cannot: without waiting. A named pipe that nobody writes to would
// hold an ordinary open for ever; opened without blocking it reads as an
// empty file at once, and one with a writer (a shell pipe, /dev/stdin) is
// read to its end as usual. Devices and sockets are no scripts.
#pragma once

#include <cstdio>

// A stream open for reading, or null when the path cannot
// be opened or names no script. A folder opens and fails at its first read.
// It is the opener the program hands read_script (script/read_script.h).
std::FILE* open_script_file(const char* path);
