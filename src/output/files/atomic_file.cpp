#include "output/files/atomic_file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "output/files/unnamed_file.h"
#include "output/files/write_signals.h"
#include "output/files/write_target.h"

const char standard_output_target[] = "<stdout>";

namespace {

std::string temporary_template(const std::string& target)
{
    const auto slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    // Cut so that the longest name a folder allows still leaves room for the marks.
    const std::string name = (slash == std::string::npos ? target : target.substr(slash + 1)).substr(0, 200);
    return (slash == std::string::npos ? folder + "/" : folder) + "." + name + ".XXXXXX";
}

// Names a finished unnamed file might take before one is free; each is one
// in 62 to the sixth, so only a folder that refuses every name runs out.
constexpr int naming_attempts = 100;

// The template's trailing X's each replaced by a letter or digit, at random.
std::string random_name(std::string name)
{
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof letters - 2);
    for (auto mark = name.rbegin(); mark != name.rend() && *mark == 'X'; ++mark)
        *mark = letters[pick(random)];
    return name;
}

mode_t new_file_mode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// The replaced file's owner and group where this writer may give them (root
// may; anybody may keep a group they belong to), then its mode, since a
// change of owner clears bits of it.
bool take_over_identity(int descriptor, const struct stat& existing)
{
    if (::fchown(descriptor, existing.st_uid, existing.st_gid) != 0) {
        // The group alone is the best this writer can do when the owner is
        // refused; when that is refused too, the file is the writer's own.
        const int group_kept = ::fchown(descriptor, static_cast<uid_t>(-1), existing.st_gid);
        (void)group_kept;
    }
    return ::fchmod(descriptor, existing.st_mode & 0777) == 0;
}

// After a rename the new name is only in the folder's cached copy until the
// folder itself is flushed. File systems that cannot flush a folder say EINVAL.
bool flush_folder(const std::string& path)
{
    const int folder = ::open(folder_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return true; // a folder that cannot be opened for reading still took the name
    const bool flushed = ::fsync(folder) == 0 || errno == EINVAL || errno == EROFS;
    ::close(folder);
    return flushed;
}

} // namespace

AtomicFile::~AtomicFile()
{
    abandon();
}

std::string AtomicFile::problem() const
{
    if (!refusal.empty())
        return refusal;
    return first_error != 0 ? std::strerror(first_error) : std::string();
}

bool AtomicFile::fail(int error_number)
{
    if (first_error == 0)
        first_error = error_number != 0 ? error_number : EIO;
    abandon();
    return false;
}

bool AtomicFile::refuse(int error_number, const std::string& reason)
{
    if (first_error == 0)
        refusal = reason;
    return fail(error_number);
}

void AtomicFile::abandon()
{
    if (descriptor >= 0)
        ::close(descriptor);
    descriptor = -1;
    if (!temporary_path.empty()) {
        ::unlink(temporary_path.c_str());
        forget_temporary_file(removal_slot);
        removal_slot = no_removal_slot;
    }
    temporary_path.clear();
}

bool AtomicFile::open(const char* target)
{
    if (target == standard_output_target)
        return open_standard_output();
    const WriteTarget found = find_write_target(target);
    if (!found.refusal.empty())
        return refuse(EACCES, found.refusal);
    if (found.error != 0)
        return fail(found.error);
    target_path = found.path;
    if (!found.exists)
        return open_replacement(nullptr);

    if (S_ISDIR(found.status.st_mode))
        return fail(EISDIR);
    // Renaming would replace a file the user has made read-only; writing it
    // in place would have failed, so this does too.
    if (::access(target_path.c_str(), W_OK) != 0)
        return fail(errno);
    if (!S_ISREG(found.status.st_mode))
        return open_in_place(S_ISFIFO(found.status.st_mode), found.through_kernel_link);
    return open_replacement(&found.status);
}

// A device or a pipe, never a link put in its place since it was looked at
// (but for the links of /proc/PID/fd, which only the kernel can follow).
// A pipe opened without waiting has a reader or fails with ENXIO; once open
// it is written as any file, waiting while the reader catches up.
bool AtomicFile::open_in_place(bool is_pipe, bool through_kernel_link)
{
    const int waiting = is_pipe ? O_NONBLOCK : 0;
    const int following = through_kernel_link ? 0 : O_NOFOLLOW;
    descriptor = ::open(target_path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY | following | waiting);
    if (descriptor < 0 && is_pipe && errno == ENXIO)
        return refuse(ENXIO, "it is a named pipe that nobody reads");
    if (descriptor < 0)
        return fail(errno);
    if (is_pipe) {
        const int flags = ::fcntl(descriptor, F_GETFL);
        if (flags < 0 || ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0)
            return fail(errno);
    }
    return true;
}

// A copy of the descriptor, so that committing closes the copy and leaves
// standard output open for whatever the program writes after. Whatever it
// is (a pipe, a file, a terminal), nothing can be renamed over it: it is
// written in place, neither truncated nor moved to its start.
bool AtomicFile::open_standard_output()
{
    target_path = standard_output_target;
    descriptor = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
    return descriptor >= 0 || fail(errno);
}

bool AtomicFile::open_replacement(const struct stat* existing)
{
    report_file_size_limit_as_error();
    replacing = true;
    if (kind == ReplacementFile::unnamed_where_possible)
        descriptor = open_unnamed_file(folder_of(target_path));
    if (descriptor < 0 && !open_named_replacement())
        return false;
    const bool given = existing == nullptr || take_over_identity(descriptor, *existing);
    return given || fail(errno);
}

// Any reason the folder gave for making no unnamed file (a file system
// without them, or one that cannot take a file at all) leads here, and a
// folder that cannot take this one either says why in mkstemp's words.
bool AtomicFile::open_named_replacement()
{
    std::string name = temporary_template(target_path);
    descriptor = ::mkstemp(name.data());
    if (descriptor < 0)
        return fail(errno);
    temporary_path = name;
    removal_slot = remove_on_stop_signal(temporary_path.c_str());
    // mkstemp makes the file private; the target's mode, if there is one,
    // follows in open_replacement.
    return ::fchmod(descriptor, new_file_mode()) == 0 || fail(errno);
}

// linkat cannot replace a name that exists, so the finished file takes a
// free name beside the target, to be renamed over it at once.
bool AtomicFile::name_beside_target()
{
    for (int attempt = 0; attempt < naming_attempts; ++attempt) {
        const std::string name = random_name(temporary_template(target_path));
        if (name_unnamed_file(descriptor, name)) {
            temporary_path = name;
            removal_slot = remove_on_stop_signal(temporary_path.c_str());
            return true;
        }
        if (errno != EEXIST)
            return fail(errno);
    }
    return fail(EEXIST);
}

bool AtomicFile::write(const void* data, std::size_t size)
{
    if (descriptor < 0)
        return false;
    const char* bytes = static_cast<const char*>(data);
    // A short write is followed by another, so that a full disk or a file
    // size limit gives its own error rather than a guess.
    while (size > 0) {
        const ssize_t written = ::write(descriptor, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return fail(errno);
        if (written == 0)
            return fail(ENOSPC);
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool AtomicFile::commit()
{
    if (descriptor < 0)
        return false;
    if (!replacing) {
        const int result = ::close(descriptor);
        descriptor = -1;
        return result == 0 || fail(errno);
    }
    if (::fsync(descriptor) != 0)
        return fail(errno);
    if (temporary_path.empty() && !name_beside_target())
        return false;
    const int result = ::close(descriptor);
    descriptor = -1;
    if (result != 0)
        return fail(errno);
    if (::rename(temporary_path.c_str(), target_path.c_str()) != 0)
        return fail(errno);
    forget_temporary_file(removal_slot);
    removal_slot = no_removal_slot;
    temporary_path.clear();
    return flush_folder(target_path) || fail(errno);
}
