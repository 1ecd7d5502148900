#include "output/write_signals.h"

#include <climits>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace {

constexpr int stop_signals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int slot_count = 8; // writes open at the same moment; the program makes one at a time

struct Slot {
    char path[PATH_MAX];
    volatile sig_atomic_t in_use;
};

Slot slots[slot_count];
struct sigaction previous[NSIG];

void remove_temporary_files(int signal_number)
{
    for (Slot& slot : slots) {
        if (slot.in_use != 0)
            ::unlink(slot.path);
    }
    ::sigaction(signal_number, &previous[signal_number], nullptr);
    ::raise(signal_number);
}

void install_once()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    std::signal(SIGXFSZ, SIG_IGN);
    struct sigaction removal {};
    removal.sa_handler = remove_temporary_files;
    sigemptyset(&removal.sa_mask);
    for (int signal_number : stop_signals)
        sigaddset(&removal.sa_mask, signal_number);
    for (int signal_number : stop_signals) {
        ::sigaction(signal_number, nullptr, &previous[signal_number]);
        if (previous[signal_number].sa_handler != SIG_IGN)
            ::sigaction(signal_number, &removal, nullptr);
    }
}

} // namespace

void remove_on_stop_signal(const char* path)
{
    install_once();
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
