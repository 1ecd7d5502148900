/*
 * Relays bytes between clients and a real scheduler until a client has sent the awaited bytes,
 * then leaves that connection open and silent. The constructor opens the listener and starts one
 * thread, which alone owns the connections and waits on all of them with a single poll. The test
 * thread shares only the atomic stalled_ flag and the stop signal with it. The destructor must end
 * the thread before it closes the listener that the thread polls.
 */
#include "support/cups/stalling_proxy.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

// One client connection and its own connection to the scheduler.
struct Passage {
    int client = -1;
    int scheduler = -1;
    std::string sent; // what the client has sent so far, to find the stalling bytes in
    bool stalled = false;
};

} // namespace

StallingProxy::StallingProxy(const std::string& scheduler_socket, const std::string& stalling_bytes)
    : scheduler_socket_(scheduler_socket), stalling_bytes_(stalling_bytes), folder_(private_socket_folder())
{
    address_ = folder_ + "/cups.sock";
    listener_ = folder_.empty() ? -1 : listen_on_unix_socket(address_);
    if (listener_ >= 0 && stop_.made())
        server_ = std::thread([this] { serve(); });
}

StallingProxy::~StallingProxy()
{
    stop_.stop(server_);
    if (listener_ >= 0)
        close(listener_);
    remove_socket_folder(folder_);
}

void StallingProxy::serve()
{
    std::vector<Passage> passages;
    for (;;) {
        // Rebuilt on every pass: the listener is entry 0, the stop signal entry 1, and each
        // passage still active adds its client and then its scheduler.
        std::vector<pollfd> watched = {{listener_, POLLIN, 0}, {stop_.watched(), POLLIN, 0}};
        for (const Passage& passage : passages)
            if (!passage.stalled) {
                watched.push_back({passage.client, POLLIN, 0});
                watched.push_back({passage.scheduler, POLLIN, 0});
            }
        if (poll(watched.data(), watched.size(), -1) < 0 || watched[1].revents != 0)
            break;
        if (watched[0].revents != 0) {
            const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            const int scheduler = connect_to_unix_socket(scheduler_socket_);
            if (client >= 0 && scheduler >= 0)
                passages.push_back({client, scheduler, {}, false});
            else if (client >= 0)
                close(client);
            // A new passage has no entries in this list yet, so reading on would run past its end.
            // Data waiting on the others is not lost, since poll reports it again.
            continue; // the list of watched sockets has changed
        }
        // Walks the passages in the order they were added to the list. With the second of three
        // stalled, the first has entries 2 and 3 and the third 4 and 5.
        std::size_t slot = 2;
        for (Passage& passage : passages) {
            if (passage.stalled)
                continue;
            const short from_client = watched[slot++].revents;
            const short from_scheduler = watched[slot++].revents;
            char buffer[16384];
            if (from_client != 0) {
                const ssize_t n = read(passage.client, buffer, sizeof buffer);
                if (n <= 0) {
                    shutdown(passage.scheduler, SHUT_WR);
                    // Also takes the passage out of the poll list; a socket at its end stays
                    // readable and would keep the loop spinning. stalled_ is left alone, as the
                    // awaited bytes did not come.
                    passage.stalled = true; // nothing more to pass
                    continue;
                }
                passage.sent.append(buffer, std::size_t(n));
                // Searches all that was sent, so bytes split between two reads are still found.
                // The read that completes them is not passed on, though earlier ones have been.
                if (passage.sent.find(stalling_bytes_) != std::string::npos) {
                    passage.stalled = true;
                    stalled_ = true;
                    continue;
                }
                if (write(passage.scheduler, buffer, std::size_t(n)) != n)
                    passage.stalled = true;
            }
            if (from_scheduler != 0) {
                const ssize_t n = read(passage.scheduler, buffer, sizeof buffer);
                if (n <= 0 || write(passage.client, buffer, std::size_t(n)) != n) {
                    shutdown(passage.client, SHUT_WR);
                    passage.stalled = true;
                }
            }
        }
    }
    // Stalled passages are closed only here, so until then their clients wait without seeing an
    // end of the connection.
    for (const Passage& passage : passages) {
        close(passage.client);
        close(passage.scheduler);
    }
}
