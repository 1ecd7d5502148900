#include "cli/run_program.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

[[noreturn]] void become_program(const std::vector<std::string>& arguments, const std::string& directory,
                                 int out_fd, int err_fd)
{
    dup2(out_fd, STDOUT_FILENO);
    dup2(err_fd, STDERR_FILENO);
    if (!directory.empty() && chdir(directory.c_str()) != 0)
        _exit(127);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(ORV_PROGRAM));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(ORV_PROGRAM, argv.data());
    _exit(127);
}

// Reads both pipes to their ends together, so a full one never stalls the program.
void drain(int out_fd, int err_fd, ProgramRun& run)
{
    pollfd fds[2] = {{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}};
    std::string* sinks[2] = {&run.out, &run.err};
    int open_count = 2;
    while (open_count > 0 && poll(fds, 2, -1) >= 0) {
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            char chunk[4096];
            ssize_t n = read(fds[i].fd, chunk, sizeof chunk);
            if (n > 0) {
                sinks[i]->append(chunk, static_cast<std::size_t>(n));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open_count;
            }
        }
    }
}

} // namespace

ProgramRun run_program(const std::vector<std::string>& arguments, const std::string& directory)
{
    ProgramRun run;
    int out_pipe[2];
    int err_pipe[2];
    if (pipe(out_pipe) != 0 || pipe(err_pipe) != 0)
        return run;
    pid_t child = fork();
    if (child == 0) {
        close(out_pipe[0]);
        close(err_pipe[0]);
        become_program(arguments, directory, out_pipe[1], err_pipe[1]);
    }
    close(out_pipe[1]);
    close(err_pipe[1]);
    if (child < 0) {
        close(out_pipe[0]);
        close(err_pipe[0]);
        return run;
    }
    drain(out_pipe[0], err_pipe[0], run);
    int status = 0;
    if (waitpid(child, &status, 0) == child && WIFEXITED(status))
        run.exit_code = WEXITSTATUS(status);
    return run;
}
