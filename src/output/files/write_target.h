// Where a write meant for a path goes, decided the way the kernel's
// protected_symlinks and protected_fifos rules decide, whether or not the
// machine has them on: in a shared folder (world-writable and sticky, as the
// temporary folder is) another user can plant a link or a named pipe under
// the name a program is about to write, to send the bytes elsewhere. There a
// link is followed, and a pipe written into, only when it belongs to the
// writer or to the folder's owner, and so for the links to folders on the
// way as for the last one. Everywhere else links are followed as the user
// made them, a dangling one naming the file to create.
#pragma once

#include <string>
#include <sys/stat.h>

struct WriteTarget {
    std::string path;    // the name to write, every link followed
    bool exists = false; // and status holds what is there
    struct stat status {};
    bool through_kernel_link = false; // path is a /proc/PID/fd link that only the kernel follows
    int error = 0;                    // errno when the path could not be followed
    std::string refusal;              // why the write must not go there; empty when it may
};

WriteTarget find_write_target(const char* path);

// The folder part of a path, "." for a bare name.
std::string folder_of(const std::string& path);
