#include "output/files/write_target.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <deque>
#include <unistd.h>

namespace {

// As many links as the kernel follows before it gives ELOOP.
constexpr int most_links_followed = 40;

bool is_shared_folder(const struct stat& folder)
{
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
    return std::string("it is another user's ") + what + " in the shared folder " + folder +
           ", which is not written through";
}

// The path taken apart at its slashes, empty parts and "." left out.
std::deque<std::string> components_of(const std::string& path)
{
    std::deque<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        std::string part = path.substr(start, slash - start);
        if (!part.empty() && part != ".")
            parts.push_back(std::move(part));
        start = slash + 1;
    }
    return parts;
}

std::string joined(const std::string& folder, const std::string& name)
{
    std::string entry = folder;
    if (entry != "/")
        entry += '/';
    return entry += name;
}

// The walk along a path, the way the kernel takes it: one name after the
// other, every link on the way (a folder's as well as the file's) replaced
// by what it points to, once the rule for shared folders allows it.
class TargetWalk {
public:
    explicit TargetWalk(const char* path) : reached_(path[0] == '/' ? "/" : "."), left_(components_of(path))
    {
    }

    WriteTarget walk()
    {
        while (!left_.empty() && target_.error == 0 && target_.refusal.empty())
            step();
        if (target_.error == 0 && target_.refusal.empty() && target_.path.empty())
            target_.error = EISDIR; // the path named a folder, not a file in it
        return target_;
    }

private:
    void step()
    {
        const std::string name = left_.front();
        left_.pop_front();
        const std::string entry = joined(reached_, name);
        struct stat status {};
        if (::lstat(entry.c_str(), &status) != 0) {
            // A new file, or the one a dangling link names; a missing folder
            // on the way is the writer's error to report.
            target_.error = errno == ENOENT && left_.empty() ? 0 : errno;
            target_.path = entry;
            left_.clear();
            return;
        }
        if (S_ISLNK(status.st_mode))
            return follow(entry, status);
        if (!left_.empty()) {
            reached_ = entry;
            return;
        }
        target_.path = entry;
        target_.exists = true;
        target_.status = status;
        if (S_ISFIFO(status.st_mode) && !may_use(status, reached_))
            target_.refusal = planted_refusal("named pipe", reached_);
    }

    void follow(const std::string& link, const struct stat& status)
    {
        if (!may_use(status, reached_)) {
            target_.refusal = planted_refusal("symbolic link", reached_);
            return;
        }
        if (++links_followed_ > most_links_followed) {
            target_.error = ELOOP;
            return;
        }
        char text[PATH_MAX];
        const ssize_t length = ::readlink(link.c_str(), text, sizeof text - 1);
        if (length <= 0) {
            target_.error = length < 0 ? errno : ENOENT;
            return;
        }
        const std::string pointed(text, static_cast<std::size_t>(length));
        if (is_kernel_link(link, pointed))
            return reach_through(link);
        if (pointed.front() == '/')
            reached_.assign(1, '/'); // absolute: the walk starts again at the root
        const std::deque<std::string> parts = components_of(pointed);
        left_.insert(left_.begin(), parts.begin(), parts.end());
    }

    // The links of /proc/PID/fd name a pipe or a terminal that the kernel
    // reaches however the text reads ("pipe:[4026]"); no walk along the text
    // gets there. Such a link is known by the kernel reaching something
    // that the text, read as a name in the link's folder, does not name.
    bool is_kernel_link(const std::string& link, const std::string& pointed) const
    {
        struct stat through {};
        struct stat named {};
        return pointed.front() != '/' && ::stat(link.c_str(), &through) == 0 &&
               ::lstat(joined(reached_, pointed).c_str(), &named) != 0;
    }

    void reach_through(const std::string& link)
    {
        left_.clear();
        target_.path = link;
        target_.exists = ::stat(link.c_str(), &target_.status) == 0;
        target_.through_kernel_link = true;
    }

    WriteTarget target_;
    std::string reached_; // the folder walked to, free of links
    std::deque<std::string> left_;
    int links_followed_ = 0;
};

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
    const std::size_t length = std::strlen(path);
    if (length == 0 || path[length - 1] == '/') {
        WriteTarget folder;
        folder.error = EISDIR;
        return folder;
    }
    return TargetWalk(path).walk();
}
