/*
 * Wraps the POSIX socket calls so that a failure at any step closes the descriptor and comes back
 * as -1. StopSignal pairs with a thread that polls watched(): stop writes one byte, which makes
 * that end readable, and then joins the thread.
 */
#include "support/test_sockets.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

sockaddr_un unix_address(const std::string& path)
{
    // Zeroed first and filled to one byte less than its size, so sun_path stays null-terminated.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    return address;
}

int closed(int fd)
{
    if (fd >= 0)
        close(fd);
    return -1;
}

} // namespace

std::string private_socket_folder()
{
    char pattern[] = "/tmp/orv-socket-XXXXXX";
    return mkdtemp(pattern) != nullptr ? pattern : "";
}

void remove_socket_folder(const std::string& folder)
{
    if (folder.empty())
        return;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

int listen_on_unix_socket(const std::string& path)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un address = unix_address(path);
    // bind creates the socket file itself and fails if the path already exists.
    if (fd < 0 || bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(fd, 16) != 0)
        return closed(fd);
    return fd;
}

int listen_on_tcp_port(int& port)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    socklen_t length = sizeof address;
    // getsockname reads back the port in use, which bind does not write into address. On failure
    // the caller's port is left unchanged.
    if (fd < 0 || bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(fd, 16) != 0 || getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return closed(fd);
    port = ntohs(address.sin_port);
    return fd;
}

int connect_to_unix_socket(const std::string& path)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un address = unix_address(path);
    // A failed socket call skips connect and returns its own -1 below.
    if (fd >= 0 && connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return closed(fd);
    return fd;
}

StopSignal::StopSignal()
{
    if (pipe2(ends, O_CLOEXEC) != 0)
        ends[0] = ends[1] = -1;
}

// A serving thread polls ends[0], so stop has to come before this.
StopSignal::~StopSignal()
{
    for (int fd : ends)
        closed(fd);
}

// A thread that was never started is not joinable and is passed over. Detaching matters because
// destroying a std::thread that is still joinable ends the program.
void StopSignal::stop(std::thread& server)
{
    // Should the byte not go, the thread ends with the test program instead.
    if (ends[1] >= 0 && write(ends[1], "x", 1) == 1 && server.joinable())
        server.join();
    else if (server.joinable())
        server.detach();
}
