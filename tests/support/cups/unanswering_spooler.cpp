/*
 * Provides two spoolers that leave a client waiting: one accepts connections and never reads them,
 * the other relays to a real scheduler until a job's name passes. Each constructor opens a
 * listener and a stop pipe and then starts a thread that runs serve. That thread sleeps in poll
 * until a connection, data or the stop byte arrives, and closes its connections on the way out.
 * The test thread reads the results through atomics. Destruction goes in a fixed order: stop the
 * thread, close the listener, remove the folder.
 */
#include "support/cups/unanswering_spooler.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

std::string private_folder()
{
    char pattern[] = "/tmp/orv-spooler-XXXXXX";
    // An empty name stands for failure; the constructors check it before listening, and
    // remove_folder ignores it.
    return mkdtemp(pattern) != nullptr ? pattern : "";
}

sockaddr_un unix_address(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    return address;
}

int listen_on_unix_socket(const std::string& path)
{
    // Close-on-exec, here and on the other descriptors, keeps programs the test starts from
    // inheriting them and holding a connection open after this side has closed it.
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un address = unix_address(path);
    // bind creates the socket file and fails if the path exists, which a fresh folder rules out.
    // Any failed step ends in the one branch, where the descriptor may or may not be open.
    if (fd < 0 || bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(fd, 16) != 0) {
        if (fd >= 0)
            close(fd);
        return -1;
    }
    return fd;
}

// Listens on a port of 127.0.0.1 that the system picks; port is set to it.
int listen_on_tcp_port(int& port)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port in the zeroed address is 0, which asks the system to choose. getsockname then has
    // to read back the port that bind assigned; on failure the caller's port stays as it was.
    if (fd < 0 || bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(fd, 16) != 0 || getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (fd >= 0)
            close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

// Gives -1 both when no socket can be made and when nobody listens at the path. The caller owns
// the descriptor otherwise.
int connect_to_unix_socket(const std::string& path)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un address = unix_address(path);
    if (fd >= 0 && connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

void remove_folder(const std::string& folder)
{
    if (folder.empty())
        return;
    // The error code keeps a failed removal from throwing out of a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void stop_thread(int (&stop)[2], std::thread& server)
{
    // One byte makes the pipe's read end readable, which wakes the thread from a poll that has no
    // timeout. Without a pipe there is no thread either, and both steps are skipped.
    if (stop[1] >= 0 && write(stop[1], "x", 1) < 0) {
        // The thread then ends with the test program; nothing else to do.
    }
    // The join must come before the closing: the thread still polls the read end, and a closed
    // number could be reused for another file.
    if (server.joinable())
        server.join();
    for (int& fd : stop)
        if (fd >= 0)
            close(fd);
}

// One client connection and its own connection to the scheduler.
struct Passage {
    int client = -1;
    int scheduler = -1;
    std::string sent; // what the client has sent so far, to find the job's name in
    bool stalled = false;
};

} // namespace

SilentSpooler::SilentSpooler(On where) : folder_(private_folder())
{
    if (where == On::unix_socket) {
        address_ = folder_ + "/cups.sock";
        listener_ = folder_.empty() ? -1 : listen_on_unix_socket(address_);
    } else {
        int port = 0;
        listener_ = listen_on_tcp_port(port);
        address_ = "127.0.0.1:" + std::to_string(port);
    }
    // The thread starts last, when the listener and the pipe it polls are both in place.
    if (listener_ >= 0 && pipe2(stop_, O_CLOEXEC) == 0)
        server_ = std::thread([this] { serve(); });
}

SilentSpooler::~SilentSpooler()
{
    stop_thread(stop_, server_);
    if (listener_ >= 0)
        close(listener_);
    remove_folder(folder_);
}

void SilentSpooler::serve()
{
    std::vector<int> taken;
    for (;;) {
        pollfd watched[] = {{listener_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
        if (poll(watched, 2, -1) < 0 || watched[1].revents != 0)
            break;
        // With no timeout and no stop byte, poll returned because of the listener. A failed
        // accept, say for a client already gone, just leads to the next wait.
        if (const int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC); fd >= 0) {
            taken.push_back(fd); // held open, never read, never answered
            ++connections_;
        }
    }
    // Held until the stop, because closing earlier would show the clients an end of connection
    // instead of silence.
    for (int fd : taken)
        close(fd);
}

StallingProxy::StallingProxy(const std::string& scheduler_socket, const std::string& job_name)
    : scheduler_socket_(scheduler_socket), job_name_(job_name), folder_(private_folder())
{
    address_ = folder_ + "/cups.sock";
    listener_ = folder_.empty() ? -1 : listen_on_unix_socket(address_);
    if (listener_ >= 0 && pipe2(stop_, O_CLOEXEC) == 0)
        server_ = std::thread([this] { serve(); });
}

StallingProxy::~StallingProxy()
{
    stop_thread(stop_, server_);
    if (listener_ >= 0)
        close(listener_);
    remove_folder(folder_);
}

void StallingProxy::serve()
{
    std::vector<Passage> passages;
    for (;;) {
        std::vector<pollfd> watched = {{listener_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
        for (const Passage& passage : passages)
            if (!passage.stalled) {
                watched.push_back({passage.client, POLLIN, 0});
                watched.push_back({passage.scheduler, POLLIN, 0});
            }
        // Stop is checked before any traffic, so a busy connection cannot delay the destructor.
        if (poll(watched.data(), watched.size(), -1) < 0 || watched[1].revents != 0)
            break;
        if (watched[0].revents != 0) {
            const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            const int scheduler = connect_to_unix_socket(scheduler_socket_);
            if (client >= 0 && scheduler >= 0)
                passages.push_back({client, scheduler, {}, false});
            else if (client >= 0)
                close(client);
            continue; // the list of watched sockets has changed
        }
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
                    // Tells the scheduler that no more requests will come, while the socket itself
                    // stays open until the thread ends.
                    shutdown(passage.scheduler, SHUT_WR);
                    passage.stalled = true; // nothing more to pass
                    continue;
                }
                passage.sent.append(buffer, std::size_t(n));
                // The name may arrive in pieces: "Rep" in one read and "ort" in the next still
                // match "Report", because sent keeps everything. The final piece never reaches the
                // scheduler.
                if (passage.sent.find(job_name_) != std::string::npos) {
                    passage.stalled = true;
                    stalled_ = true;
                    continue;
                }
                if (write(passage.scheduler, buffer, std::size_t(n)) != n)
                    passage.stalled = true;
            }
            if (from_scheduler != 0) {
                const ssize_t n = read(passage.scheduler, buffer, sizeof buffer);
                // The end of the scheduler's data, a read error and an incomplete write are
                // treated alike: the client is shown the end of the stream and the passage is
                // retired.
                if (n <= 0 || write(passage.client, buffer, std::size_t(n)) != n) {
                    shutdown(passage.client, SHUT_WR);
                    passage.stalled = true;
                }
            }
        }
    }
    for (const Passage& passage : passages) {
        close(passage.client);
        close(passage.scheduler);
    }
}
