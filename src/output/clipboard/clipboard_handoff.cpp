#include "output/clipboard/clipboard_handoff.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>
#include <utility>

#include "output/clipboard/clipboard_keeper.h"
#include "output/clipboard/clipboard_manager.h"
#include "output/clipboard/image_pipe.h"

namespace {

// The keeper needs a moment to start Qt and take the clipboard; one that
// has not managed it by then is not coming.
constexpr int keeper_ready_timeout_ms = 10000;

// Descriptors at or above this one are free to pass through while the
// keeper's own numbers are set up.
constexpr int spare_fd_base = 10;

struct Pipe {
    int read_end = -1;
    int write_end = -1;
    bool open() { return ::pipe2(&read_end, O_CLOEXEC) == 0; }
    void close_both()
    {
        for (int* fd : {&read_end, &write_end})
            if (*fd >= 0)
                ::close(std::exchange(*fd, -1));
    }
};

// In the child of a multithreaded program: only calls that are safe after
// fork, up to the exec. A second fork leaves the keeper without a parent to
// wait for it, in the session the first child made.
[[noreturn]] void become_keeper(const char* program, int image_fd, int ready_fd)
{
    ::setsid();
    const pid_t keeper = ::fork();
    if (keeper != 0)
        ::_exit(keeper < 0 ? 1 : 0);
    const int spare_image = ::fcntl(image_fd, F_DUPFD, spare_fd_base);
    const int spare_ready = ::fcntl(ready_fd, F_DUPFD, spare_fd_base);
    const int null_fd = ::open("/dev/null", O_RDWR);
    if (spare_image < 0 || spare_ready < 0 || null_fd < 0)
        ::_exit(1);
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        ::dup2(null_fd, fd);
    ::dup2(spare_image, keeper_image_fd);
    ::dup2(spare_ready, keeper_ready_fd);
    ::close_range(keeper_ready_fd + 1, ~0U, 0);
    char* const arguments[] = {const_cast<char*>(program), const_cast<char*>(clipboard_keeper_option.data()),
                               nullptr};
    ::execv(program, arguments);
    ::_exit(127);
}

// The keeper's process id once it owns the clipboard, 0 when it never said so.
pid_t wait_until_ready(int ready_fd)
{
    std::string line;
    pollfd waiting{ready_fd, POLLIN, 0};
    char buffer[32];
    while (::poll(&waiting, 1, keeper_ready_timeout_ms) > 0) {
        const ssize_t got = ::read(ready_fd, buffer, sizeof buffer);
        if (got <= 0)
            break;
        line.append(buffer, std::size_t(got));
        if (line.find('\n') != std::string::npos)
            return static_cast<pid_t>(std::atol(line.c_str()));
    }
    return 0;
}

ClipboardHandoff keeper_failed(std::string problem)
{
    return {ClipboardHandoffOutcome::keeper_failed, 0,
            "the copy on the clipboard goes with the program: " + std::move(problem)};
}

// The program's own file as the system names it: Qt's applicationFilePath
// decodes the name, and a folder such as "dir\xff" would then start nothing.
std::string own_program_file()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString()
                 : program.string();
}

ClipboardHandoff start_keeper(const QImage& image)
{
    const std::string program = own_program_file();
    Pipe image_pipe;
    Pipe ready_pipe;
    if (!image_pipe.open() || !ready_pipe.open()) {
        const int error = errno;
        image_pipe.close_both();
        return keeper_failed(std::strerror(error));
    }
    const pid_t child = ::fork();
    if (child == 0)
        become_keeper(program.c_str(), image_pipe.read_end, ready_pipe.write_end);
    ::close(std::exchange(image_pipe.read_end, -1));
    ::close(std::exchange(ready_pipe.write_end, -1));
    // A keeper that dies early must not take the program with it.
    const auto earlier_handler = std::signal(SIGPIPE, SIG_IGN);
    const bool sent = child > 0 && write_image_to_pipe(image_pipe.write_end, image);
    image_pipe.close_both();
    std::signal(SIGPIPE, earlier_handler);
    if (child > 0)
        ::waitpid(child, nullptr, 0);
    const pid_t keeper = sent ? wait_until_ready(ready_pipe.read_end) : 0;
    ready_pipe.close_both();
    if (child < 0)
        return keeper_failed("cannot start a process to keep it");
    if (keeper == 0)
        return keeper_failed("its keeper did not take the clipboard");
    return {ClipboardHandoffOutcome::keeper_started, keeper, {}};
}

} // namespace

ClipboardHandoff keep_clipboard_after_exit()
{
    QClipboard* clipboard = qGuiApp ? QGuiApplication::clipboard() : nullptr;
    if (clipboard == nullptr || QGuiApplication::platformName() != QLatin1String("xcb") ||
        !clipboard->ownsClipboard())
        return {};
    if (clipboard_manager_running())
        return {ClipboardHandoffOutcome::left_to_manager, 0, {}};
    const QImage image = clipboard->image(QClipboard::Clipboard);
    if (image.isNull())
        return {}; // the program only ever copies images
    return start_keeper(image);
}
