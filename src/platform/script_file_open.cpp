#include "platform/script_file_open.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool can_hold_a_script(mode_t mode)
{
    return S_ISREG(mode) || S_ISFIFO(mode) || S_ISDIR(mode);
}

// Once open, the pipe is read as any file is: a read waits for a writer that
// is still writing and ends when the last one closes.
bool reads_blocking(int descriptor)
{
    const int flags = ::fcntl(descriptor, F_GETFL);
    return flags >= 0 && ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

} // namespace

std::FILE* open_script_file(const char* path)
{
    const int descriptor = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        return nullptr;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !can_hold_a_script(status.st_mode) ||
        !reads_blocking(descriptor)) {
        ::close(descriptor);
        return nullptr;
    }
    std::FILE* file = ::fdopen(descriptor, "rb");
    if (file == nullptr)
        ::close(descriptor);
    return file;
}
