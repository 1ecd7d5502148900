// Preloaded into the program under test (LD_PRELOAD), this makes the start
// of a new process fail in one of the two ways a system can make it fail, as
// ORV_FAILING_PROCESS_START says:
//   fork  no process can be made (fork fails with EAGAIN, as at the user's
//         process limit);
//   exec  the process is made, but the program cannot be run in it (execv
//         fails with ENOENT, as when its file has gone).
// Anything else, or nothing, leaves both calls to the system.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <unistd.h>

namespace {

bool failing(const char* call)
{
    const char* chosen = std::getenv("ORV_FAILING_PROCESS_START");
    return chosen != nullptr && std::strcmp(chosen, call) == 0;
}

template <typename Function> Function next_definition(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" pid_t fork() noexcept
{
    if (failing("fork")) {
        errno = EAGAIN;
        return -1;
    }
    static const auto system_fork = next_definition<pid_t (*)()>("fork");
    return system_fork();
}

extern "C" int execv(const char* path, char* const arguments[]) noexcept
{
    if (failing("exec")) {
        errno = ENOENT;
        return -1;
    }
    static const auto system_execv = next_definition<int (*)(const char*, char* const[])>("execv");
    return system_execv(path, arguments);
}
