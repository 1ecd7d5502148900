// A file with no name in a folder, for the bytes of a replacement while
// they are written: nothing can leave it behind, neither a signal nor a
// crash nor a power cut, since the kernel frees a file without a name once
// it is closed. Once whole it is given a name in the same folder.
//
// Not every file system makes one (O_TMPFILE: NFS, FUSE and older kernels'
// file systems do not), and an ordinary user can name one only through
// /proc/self/fd; where either is missing the caller writes a named
// temporary file instead.
#pragma once

#include <string>

// A descriptor open for writing on a new file with no name in folder, made
// with the mode a new file gets; -1 when the folder cannot make one that
// can be named later.
int open_unnamed_file(const std::string& folder);

// Gives the file open at descriptor the name path, which must not exist.
// False with errno set (EEXIST when the name is taken).
bool name_unnamed_file(int descriptor, const std::string& path);
