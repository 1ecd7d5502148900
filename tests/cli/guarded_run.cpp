/*
 * Starts the program in a forked child and collects its output, its status and whether it overran
 * its time. guarded_run makes the pipes and forks; the child goes through become_program and does
 * not come back, while the parent reads in drain_until and then reaps the child. The parent must
 * drop its own write ends before it reads, since a pipe reports its end only when no writer is
 * left.
 */
#include "cli/guarded_run.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs in the child alone and ends in execv or _exit, so a failed chdir or execv shows up as exit
// code 127.
[[noreturn]] void become_program(const std::vector<std::string>& arguments,
                                 const std::vector<RunSetting>& settings, const RunPlace& place, int in_fd,
                                 int out_fd, int err_fd)
{
    // The copies dup2 makes do not carry close-on-exec, so a caller's descriptor opened with
    // O_CLOEXEC still reaches the program as a standard stream.
    dup2(in_fd >= 0 ? in_fd : open("/dev/null", O_RDONLY), STDIN_FILENO);
    dup2(out_fd, STDOUT_FILENO);
    dup2(err_fd, STDERR_FILENO);
    // Must follow the dup2 calls, which would open the closed streams again.
    for (int closed : place.closed_descriptors)
        close(closed);
    for (const RunSetting& setting : settings) {
        if (setting.value)
            setenv(setting.name.c_str(), setting.value->c_str(), 1);
        else
            unsetenv(setting.name.c_str());
    }
    // _exit skips the exit handlers and the buffered output copied from the test process, which
    // would otherwise run or be printed twice.
    if (!place.directory.empty() && chdir(place.directory.c_str()) != 0)
        _exit(127);
    std::vector<char*> argv{const_cast<char*>(ORV_PROGRAM)};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(ORV_PROGRAM, argv.data());
    _exit(127);
}

// Reads both pipes until they close or the time is up (false), and closes them.
bool drain_until(int out_fd, int err_fd, std::chrono::steady_clock::time_point deadline, GuardedRun& run)
{
    // Both pipes are watched together: reading one to its end first could leave the program
    // blocked on the other once that is full.
    pollfd fds[2] = {{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}};
    std::string* sinks[2] = {&run.out, &run.err};
    int open_count = 2;
    while (open_count > 0) {
        // Worked out anew each round, so a program that keeps printing a little cannot push the
        // deadline back.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || poll(fds, 2, static_cast<int>(left.count())) == 0) {
            for (const pollfd& still_open : fds) {
                if (still_open.fd >= 0)
                    close(still_open.fd);
            }
            return false;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            char chunk[4096];
            const ssize_t n = read(fds[i].fd, chunk, sizeof chunk);
            if (n > 0) {
                sinks[i]->append(chunk, static_cast<std::size_t>(n));
                continue;
            }
            close(fds[i].fd);
            // poll passes over negative descriptors, and the time-out branch above does not close
            // this one again.
            fds[i].fd = -1;
            --open_count;
        }
    }
    return true;
}

// The input, small enough for the pipe to hold, is written whole before the
// program starts reading; then the pipe has no writer left.
int input_pipe(const std::optional<std::string>& input)
{
    int ends[2];
    // -1 makes become_program use /dev/null. An empty string is still an input: it gives a pipe
    // that is at its end at once.
    if (!input || pipe(ends) != 0)
        return -1;
    const ssize_t written = write(ends[1], input->data(), input->size());
    close(ends[1]);
    if (written != static_cast<ssize_t>(input->size())) {
        close(ends[0]);
        return -1;
    }
    return ends[0];
}

} // namespace

std::vector<RunSetting> without_display()
{
    return {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"QT_QPA_PLATFORM", std::nullopt}};
}

GuardedRun guarded_run(const std::vector<std::string>& arguments, const std::vector<RunSetting>& settings,
                       const RunPlace& place)
{
    GuardedRun run;
    int out_pipe[2];
    int err_pipe[2];
    if (pipe(out_pipe) != 0 || pipe(err_pipe) != 0)
        return run;
    // A descriptor from the caller takes precedence, and standard_input is then not used.
    const int in_fd = place.input_descriptor >= 0 ? -1 : input_pipe(place.standard_input);
    const pid_t child = fork();
    if (child == 0) {
        close(out_pipe[0]);
        close(err_pipe[0]);
        become_program(arguments, settings, place,
                       place.input_descriptor >= 0 ? place.input_descriptor : in_fd,
                       place.output_descriptor >= 0 ? place.output_descriptor : out_pipe[1], err_pipe[1]);
    }
    if (in_fd >= 0)
        close(in_fd);
    // While the parent held these, drain_until would never see the end of the output and every run
    // would count as hung.
    close(out_pipe[1]);
    close(err_pipe[1]);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(place.seconds);
    if (child > 0 && !drain_until(out_pipe[0], err_pipe[0], deadline, run)) {
        run.hung = true;
        kill(child, SIGKILL);
    }
    int status = 0;
    // Reaps the child after a kill as well. The SIGKILL sent here is not reported in signal, which
    // stays 0 for a hung run.
    if (child > 0 && waitpid(child, &status, 0) == child) {
        if (WIFEXITED(status))
            run.exit_code = WEXITSTATUS(status);
        else if (WIFSIGNALED(status) && !run.hung)
            run.signal = WTERMSIG(status);
    }
    return run;
}
