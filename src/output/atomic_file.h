// Writing a file so that a failed write never destroys the one it replaces.
//
// The bytes go to a new file beside the target (same folder, so the rename
// cannot cross file systems); once every byte is written and flushed to the
// disk, the new file is renamed over the target in one step. On any failure
// the new file is removed and the old one, if any, stays as it was. An
// existing target is replaced without asking, keeping its permission bits.
//
// A target that exists but is not a regular file (a device such as
// /dev/stdout, a pipe) cannot be replaced by renaming, so it is written in
// place. A symbolic link is followed, so the file it points to is replaced.
#pragma once

#include <cstddef>
#include <string>

class AtomicFile {
public:
    AtomicFile() = default;
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    ~AtomicFile(); // abandons the file unless committed

    // Makes the file that the bytes go to. False when it cannot be made.
    bool open(const char* target);
    // One write of size bytes; a short write counts as a failure.
    bool write(const void* data, std::size_t size);
    // Flushes, closes and puts the file in place of the target.
    bool commit();

    // The errno of the first failure, 0 while all went well.
    int error() const { return first_error; }

private:
    bool fail(int error_number);
    void abandon();

    int descriptor = -1;
    std::string target_path;
    std::string temporary_path; // empty when writing in place
    int first_error = 0;
};
