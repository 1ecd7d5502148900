/*
 * Makes a file without a name through O_TMPFILE and later links it into a folder by way of its
 * descriptor's entry in /proc/self/fd. That entry is tested as soon as the file is made, so a
 * caller learns before writing a byte whether naming can work that way.
 */
#include "output/files/unnamed_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string descriptor_link(int descriptor)
{
    return "/proc/self/fd/" + std::to_string(descriptor);
}

// Whether /proc/self/fd reaches the file, as naming it will need.
bool reachable_by_link(int descriptor)
{
    struct stat opened {};
    struct stat through_link {};
    return ::fstat(descriptor, &opened) == 0 &&
           ::stat(descriptor_link(descriptor).c_str(), &through_link) == 0 &&
           opened.st_dev == through_link.st_dev && opened.st_ino == through_link.st_ino;
}

} // namespace

int open_unnamed_file(const std::string& folder)
{
    const int descriptor = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return -1;
    if (!reachable_by_link(descriptor)) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

bool name_unnamed_file(int descriptor, const std::string& path)
{
    // AT_SYMLINK_FOLLOW links the file the /proc entry leads to; without it linkat would try to
    // link the entry itself.
    return ::linkat(AT_FDCWD, descriptor_link(descriptor).c_str(), AT_FDCWD, path.c_str(),
                    AT_SYMLINK_FOLLOW) == 0;
}
