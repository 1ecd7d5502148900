#include "output/files/write_signals.h"

#include <atomic>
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
constexpr int slot_count = 8; // writes open at the same moment, on any of the program's threads

// A slot is free, being filled by one write, or holding a path the handler
// removes. Only a filled slot's path is read.
enum SlotState : int { slot_free, slot_being_filled, slot_filled };

struct Slot {
    char path[PATH_MAX];
    std::atomic<int> state;
};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler reads the states");

// A signal handler is given no object of ours: the files it removes must be
// in reach of a plain function, so the list is one for the process. Writes
// on several threads take slots by a compare-and-swap that the handler,
// which may interrupt any of them, never waits for.
Slot slots[slot_count];

void remove_temporary_files(int signal_number)
{
    for (Slot& slot : slots) {
        if (slot.state.load() == slot_filled)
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

int remove_on_stop_signal(const char* path)
{
    catch_stop_signals();
    if (std::strlen(path) >= PATH_MAX)
        return no_removal_slot;
    for (int i = 0; i < slot_count; ++i) {
        Slot& slot = slots[i];
        int expected = slot_free;
        if (slot.state.compare_exchange_strong(expected, slot_being_filled)) {
            std::strcpy(slot.path, path);
            slot.state.store(slot_filled);
            return i;
        }
    }
    return no_removal_slot;
}

void forget_temporary_file(int removal_slot)
{
    if (removal_slot >= 0 && removal_slot < slot_count)
        slots[removal_slot].state.store(slot_free);
}
