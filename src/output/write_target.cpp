/*
 * Finds the file that a write to a path would really reach, following symbolic links at the end of
 * the path one at a time. Each link must pass may_use before read_link replaces the path with what
 * it points to. The walk ends at the first name that is no link or does not exist, or with an
 * errno value or a refusal text.
 */
#include "output/write_target.h"

#include <cerrno>
#include <climits>
#include <unistd.h>

namespace {

// As many links as the kernel follows before it gives ELOOP.
constexpr int most_links_followed = 40;

bool is_shared_folder(const struct stat& folder)
{
    // Both bits are needed: mode 1777 counts as shared, 0777 and 1775 do not.
    return (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
}

// The kernel's rule for links and pipes in shared folders.
bool may_use(const struct stat& entry, const std::string& folder_path)
{
    struct stat folder {};
    if (::stat(folder_path.c_str(), &folder) != 0)
        return false;
    return !is_shared_folder(folder) || entry.st_uid == ::geteuid() || entry.st_uid == folder.st_uid;
}

std::string planted_refusal(const char* what, const std::string& folder)
{
    return std::string("it is ") + what + " in the shared folder " + folder +
           " that belongs to another user, so it is not written through";
}

// The name a link points to, taken from the link's own folder when relative.
bool read_link(const std::string& link, std::string* next)
{
    char text[PATH_MAX];
    const ssize_t length = ::readlink(link.c_str(), text, sizeof text - 1);
    if (length < 0)
        return false;
    std::string pointed(text, static_cast<std::size_t>(length));
    // For out/a.orv pointing to b.orv the result is out/b.orv; a link named without a slash gives
    // b.orv as it is.
    const std::string folder = folder_of(link);
    *next = (!pointed.empty() && pointed.front() == '/') || link.find('/') == std::string::npos
                ? pointed
                : folder + "/" + pointed;
    return true;
}

} // namespace

std::string folder_of(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

WriteTarget find_write_target(const char* path)
{
    WriteTarget target;
    target.path = path;
    // Up to 40 links are followed: the pass after the fortieth may still find the file, but a
    // forty-first link ends in ELOOP.
    for (int followed = 0; followed <= most_links_followed; ++followed) {
        if (::lstat(target.path.c_str(), &target.status) != 0) {
            target.error = errno == ENOENT ? 0 : errno; // a new file, or a dangling link's
            return target;
        }
        if (!S_ISLNK(target.status.st_mode)) {
            target.exists = true;
            if (S_ISFIFO(target.status.st_mode) && !may_use(target.status, folder_of(target.path)))
                target.refusal = planted_refusal("a named pipe", folder_of(target.path));
            return target;
        }
        if (!may_use(target.status, folder_of(target.path))) {
            target.refusal = planted_refusal("a symbolic link", folder_of(target.path));
            return target;
        }
        // The same string is link and result, which works because read_link assigns the result
        // only after its last use of the link.
        if (!read_link(target.path, &target.path)) {
            target.error = errno;
            return target;
        }
    }
    target.error = ELOOP;
    return target;
}
