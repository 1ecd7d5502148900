#include "output/write_signals.h"

#include <climits>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace {

// The signals whose default ends the program and that come from outside
// it; the real-time ones are added where they are known (SIGRTMIN is not a
// constant).
constexpr int stop_signals[] = {SIGHUP,  SIGINT,    SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM,
                                SIGPIPE, SIGVTALRM, SIGPROF, SIGXCPU, SIGIO,   SIGPWR,  SIGSTKFLT};
constexpr int slot_count = 8; // writes open at the same moment; the program makes one at a time

struct Slot {
    char path[PATH_MAX];
    volatile sig_atomic_t in_use;
};

Slot slots[slot_count];

void remove_temporary_files(int signal_number)
{
    for (Slot& slot : slots) {
        if (slot.in_use != 0)
            ::unlink(slot.path);
    }
    // Blocked while this runs, the signal ends the program as it returns.
    ::signal(signal_number, SIG_DFL);
    ::raise(signal_number);
}

template <class Each> void for_each_stop_signal(Each each)
{
    for (int signal_number : stop_signals)
        each(signal_number);
    for (int signal_number = SIGRTMIN; signal_number <= SIGRTMAX; ++signal_number)
        each(signal_number);
}

// Checked at every named file, not once: a signal the program ignored for a
// moment (as the clipboard hand-over does SIGPIPE) is caught again once its
// default is back.
void catch_stop_signals()
{
    struct sigaction removal {};
    removal.sa_handler = remove_temporary_files;
    sigemptyset(&removal.sa_mask);
    for_each_stop_signal([&](int signal_number) { sigaddset(&removal.sa_mask, signal_number); });
    for_each_stop_signal([&](int signal_number) {
        struct sigaction current {};
        if (::sigaction(signal_number, nullptr, &current) == 0 && (current.sa_flags & SA_SIGINFO) == 0 &&
            current.sa_handler == SIG_DFL)
            ::sigaction(signal_number, &removal, nullptr);
    });
}

} // namespace

void report_file_size_limit_as_error()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

void remove_on_stop_signal(const char* path)
{
    catch_stop_signals();
    if (std::strlen(path) >= PATH_MAX)
        return;
    for (Slot& slot : slots) {
        if (slot.in_use == 0) {
            std::strcpy(slot.path, path);
            slot.in_use = 1;
            return;
        }
    }
}

void forget_temporary_file(const char* path)
{
    for (Slot& slot : slots) {
        if (slot.in_use != 0 && std::strcmp(slot.path, path) == 0) {
            slot.in_use = 0;
            return;
        }
    }
}
