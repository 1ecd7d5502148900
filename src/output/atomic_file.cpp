#include "output/atomic_file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file a symbolic link points to, so that the link keeps working.
std::string followed_path(const char* target)
{
    struct stat link_status {};
    if (lstat(target, &link_status) != 0 || !S_ISLNK(link_status.st_mode))
        return target;
    char resolved[PATH_MAX];
    return realpath(target, resolved) ? resolved : target;
}

std::string temporary_template(const std::string& target)
{
    const auto slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    // Cut so that the longest name a folder allows still leaves room for the marks.
    const std::string name = (slash == std::string::npos ? target : target.substr(slash + 1)).substr(0, 200);
    return (slash == std::string::npos ? folder + "/" : folder) + "." + name + ".XXXXXX";
}

mode_t new_file_mode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

} // namespace

AtomicFile::~AtomicFile()
{
    abandon();
}

bool AtomicFile::fail(int error_number)
{
    if (first_error == 0)
        first_error = error_number != 0 ? error_number : EIO;
    abandon();
    return false;
}

void AtomicFile::abandon()
{
    if (descriptor >= 0)
        ::close(descriptor);
    descriptor = -1;
    if (!temporary_path.empty())
        ::unlink(temporary_path.c_str());
    temporary_path.clear();
}

bool AtomicFile::open(const char* target)
{
    target_path = followed_path(target);
    if (target_path.empty() || target_path.back() == '/')
        return fail(EISDIR);

    struct stat existing {};
    const bool exists = ::stat(target_path.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return fail(EISDIR);
    // Renaming would replace a file the user has made read-only; writing it
    // in place would have failed, so this does too.
    if (exists && ::access(target_path.c_str(), W_OK) != 0)
        return fail(errno);
    if (exists && !S_ISREG(existing.st_mode)) {
        descriptor = ::open(target_path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        return descriptor >= 0 || fail(errno);
    }

    std::string name = temporary_template(target_path);
    descriptor = ::mkstemp(name.data());
    if (descriptor < 0)
        return fail(errno);
    temporary_path = name;
    // mkstemp makes the file private; give it the mode the target had or
    // the one a newly created file gets.
    const mode_t mode = exists ? existing.st_mode & 0777 : new_file_mode();
    if (::fchmod(descriptor, mode) != 0)
        return fail(errno);
    return true;
}

bool AtomicFile::write(const void* data, std::size_t size)
{
    if (descriptor < 0)
        return false;
    ssize_t written;
    do
        written = ::write(descriptor, data, size);
    while (written < 0 && errno == EINTR);
    if (written < 0)
        return fail(errno);
    // A regular file writes short only when the disk is full or a size limit is reached.
    return static_cast<std::size_t>(written) == size || fail(ENOSPC);
}

bool AtomicFile::commit()
{
    if (descriptor < 0)
        return false;
    if (temporary_path.empty()) {
        const int result = ::close(descriptor);
        descriptor = -1;
        return result == 0 || fail(errno);
    }
    if (::fsync(descriptor) != 0)
        return fail(errno);
    const int result = ::close(descriptor);
    descriptor = -1;
    if (result != 0)
        return fail(errno);
    if (::rename(temporary_path.c_str(), target_path.c_str()) != 0)
        return fail(errno);
    temporary_path.clear();
    return true;
}
