/*
 * Exports one chart by starting the running program again with --export and the given words, and
 * turns what the child leaves behind into an ExportResult. The child's standard error comes back
 * through a pipe, which is read to its end before the child is waited for. The exit status then
 * picks the outcome, and the first line of the text read becomes the problem.
 */
#include "cli/export_in_own_process.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// The program itself, whatever name or path started it.
constexpr const char* this_program = "/proc/self/exe";

// The run's first line on standard error, without the program's own words
// before it: the line's problem, as the list tells it.
std::string problem_of(const std::string& errors)
{
    // With no newline find gives npos, and substr then takes the whole text; empty text gives an
    // empty problem.
    std::string line = errors.substr(0, errors.find('\n'));
    // The longer prefix has to come first, as it begins with the shorter one: "orvilo: --export:
    // bad size" becomes "bad size", not "--export: bad size".
    for (const std::string_view prefix : {"orvilo: --export: ", "orvilo: "}) {
        if (line.starts_with(prefix)) {
            line.erase(0, prefix.size());
            break;
        }
    }
    return line;
}

std::string read_to_end(int descriptor)
{
    std::string text;
    char buffer[4096];
    // A read cut short by a signal is tried again; any other error ends the text with what has
    // arrived so far.
    for (;;) {
        const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        if (got > 0)
            text.append(buffer, static_cast<std::size_t>(got));
        else if (got == 0 || errno != EINTR)
            return text;
    }
}

ExportResult result_of(int status, const std::string& errors)
{
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return {};
    if (WIFEXITED(status) && WEXITSTATUS(status) == 1)
        return {ExportOutcome::script_error, problem_of(errors), std::nullopt};
    // Any exit status besides 0 and 1 lands here, not just the 2 that --export documents.
    if (WIFEXITED(status))
        return {ExportOutcome::not_written, problem_of(errors), std::nullopt};
    return {ExportOutcome::not_written,
            "the export in a process of its own ended by signal " + std::to_string(WTERMSIG(status)),
            std::nullopt};
}

} // namespace

ExportResult export_in_own_process(const std::vector<std::string>& words)
{
    // The array borrows the characters of words, so words must stay unchanged until the spawn; the
    // first entry is the child's argv[0].
    std::vector<char*> arguments{const_cast<char*>("orvilo"), const_cast<char*>("--export")};
    for (const std::string& word : words)
        arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    int error_pipe[2];
    // Close-on-exec matters with several jobs: a child spawned by another thread would otherwise
    // keep this write end open, and the read below would not end until that child did too.
    if (::pipe2(error_pipe, O_CLOEXEC) != 0)
        return {ExportOutcome::not_written,
                "cannot start an export of its own: " + std::string(std::strerror(errno)), std::nullopt};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy made on descriptor 2 does not carry close-on-exec, so it alone survives into the
    // new program.
    posix_spawn_file_actions_adddup2(&actions, error_pipe[1], STDERR_FILENO);
    // What this process has written to standard output comes before the line's own bytes.
    std::fflush(stdout);
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, this_program, &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(error_pipe[1]);
    // posix_spawn returns the error number instead of setting errno, hence strerror(spawned)
    // below.
    if (spawned != 0) {
        ::close(error_pipe[0]);
        return {ExportOutcome::not_written,
                "cannot start an export of its own: " + std::string(std::strerror(spawned)), std::nullopt};
    }
    // Reading comes before waiting: a child that fills the pipe would block while this process
    // waited for it to end. The write end was closed above so that end of file can arrive.
    const std::string errors = read_to_end(error_pipe[0]);
    ::close(error_pipe[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return result_of(status, errors);
}
