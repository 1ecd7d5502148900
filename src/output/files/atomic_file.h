// Writing a file so that a failed write never destroys the one it replaces,
// and the bytes go where the user meant and only there.
//
// The bytes go to a new file beside the target (same folder, so the rename
// cannot cross file systems), one with no name while it is written
// (unnamed_file.h), so that however the program ends meanwhile, even by
// SIGKILL, it leaves nothing behind. Once every byte is written and flushed to the disk it is
// given a name of its own beside the target, renamed over the target in one
// step, and the folder is flushed too, so the new name is on the disk. Where
// the file system cannot make a file without a name, the bytes go to a
// named temporary file from the start, which the signals that end the
// program remove first (write_signals.h). On any failure the new file is
// removed and the old one, if any, stays as it was. An existing target is
// replaced without asking, keeping its permission bits and, where the
// writer may set them, its owner and group. Replacing gives the name a new
// inode: other hard links to the old file keep the old bytes.
//
// Symbolic links are followed, a dangling one creating the file it names;
// in a shared folder (world-writable and sticky, as /tmp is) only a link of
// the writer's own or of the folder's owner is (write_target.h).
//
// A target that exists but is not a regular file (a device such as
// /dev/stdout, a named pipe) cannot be replaced by renaming, so it is
// written in place. A named pipe is opened without waiting: one that nobody
// reads is refused at once instead of holding the write for ever, and one
// planted in a shared folder by another user is refused as such links are.
//
// Standard output is a target of its own (standard_output_target): the
// bytes go to the descriptor the program was given, from where it stands,
// so "> out.png" writes the file the shell opened and ">> log" appends.
#pragma once

#include <cstddef>
#include <string>

// The file name that means standard output. It is known by its address, not
// its text, so no name a script or a batch line gives can stand for it, and
// the text is what a report about the write names.
extern const char standard_output_target[];

// How the replacement is made while it is written. The named file is asked
// for only to try out the way taken where the file system allows no other.
enum class ReplacementFile { unnamed_where_possible, named };

class AtomicFile {
public:
    explicit AtomicFile(ReplacementFile kind = ReplacementFile::unnamed_where_possible) : kind(kind) {}
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    ~AtomicFile(); // abandons the file unless committed

    // Makes the file that the bytes go to. False when it cannot be made.
    bool open(const char* target);
    // One write of size bytes; a short write counts as a failure.
    bool write(const void* data, std::size_t size);
    // Flushes, closes and puts the file in place of the target.
    bool commit();

    // The errno of the first failure, 0 while all went well (EACCES for a
    // refused link or pipe, ENXIO for a pipe nobody reads).
    int error() const { return first_error; }
    // The first failure in words: the writer's own for a refused target,
    // else the system's for error(); empty while all went well.
    std::string problem() const;

private:
    bool fail(int error_number);
    bool refuse(int error_number, const std::string& reason);
    bool open_in_place(bool is_pipe, bool through_kernel_link);
    bool open_standard_output();
    bool open_replacement(const struct stat* existing);
    bool open_named_replacement();
    bool name_beside_target();
    void abandon();

    ReplacementFile kind;
    int descriptor = -1;
    bool replacing = false; // the bytes go beside the target, not into it
    std::string target_path;
    std::string temporary_path; // the name beside the target, once there is one
    int removal_slot = -1;      // where a stop signal finds temporary_path (write_signals.h)
    int first_error = 0;
    std::string refusal;
};
