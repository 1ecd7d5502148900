/*
 * Finds out whether a display responds by connecting to it, sending twelve bytes and waiting for
 * any event in return. ask_display fixes one deadline at the start and passes it down, so going on
 * to the next socket or waiting again does not restart the clock. Sockets are opened non-blocking,
 * which leaves the waiting for a connection or an answer to poll in wait_for. Only the first
 * socket that connects is asked, and its result is final.
 */
#include "platform/display_probe.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// X11's connection setup request, little-endian: byte order, unused, protocol
// 11.0, no authorisation name or data, padding.
constexpr std::array<unsigned char, 12> x11_setup_request = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// wl_display (object 1) request 0, sync, 12 bytes long, with the new
// callback object 2; in the machine's own byte order, as Wayland has it.
std::array<std::uint32_t, 3> wayland_sync_request()
{
    // The second word packs the message size into its upper 16 bits and the request number into
    // its lower 16: (12 << 16) | 0 is 0x000C0000.
    return {1u, (12u << 16) | 0u, 2u};
}

// Closes the descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    // A copy would close the same number twice, and by the second time it could belong to another
    // open file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

int milliseconds_left(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // Never negative, because poll takes a negative timeout as waiting for ever; 0 makes it look
    // once and return.
    return left > 0 ? int(left) : 0;
}

// Waits until fd is ready for events or the deadline passes; the events seen.
short wait_for(int fd, short events, Clock::time_point deadline)
{
    pollfd watched{fd, events, 0};
    for (;;) {
        // The time left is worked out anew each round, so a signal that interrupts poll does not
        // lengthen the wait.
        const int ready = poll(&watched, 1, milliseconds_left(deadline));
        // poll can report POLLERR and POLLHUP unasked, so callers that need a particular event
        // must test for its bit.
        if (ready > 0)
            return watched.revents;
        if (ready == 0 || errno != EINTR)
            return 0;
    }
}

// Connects fd to address without blocking past the deadline.
bool connect_before(int fd, const sockaddr* address, socklen_t length, Clock::time_point deadline)
{
    if (connect(fd, address, length) == 0)
        return true;
    if (errno != EINPROGRESS && errno != EAGAIN)
        return false;
    if ((wait_for(fd, POLLOUT, deadline) & POLLOUT) == 0)
        return false;
    // Once a pending connect ends, the socket turns writable whether it succeeded or failed;
    // SO_ERROR tells which, with 0 for success.
    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

int connect_unix(const DisplaySocket& socket_name, Clock::time_point deadline)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const bool abstract = socket_name.kind == DisplaySocket::Kind::abstract_name;
    const std::size_t offset = abstract ? 1 : 0; // the abstract namespace starts with a zero byte
    // Keeps a byte free for a path's closing zero: with Linux's 108-byte sun_path, a path may have
    // 107 characters and an abstract name 106.
    if (socket_name.name.size() + offset >= sizeof address.sun_path)
        return -1;
    std::memcpy(address.sun_path + offset, socket_name.name.data(), socket_name.name.size());
    // Every byte counted here is part of an abstract name, so no closing zero is included; a path
    // does count its own, left by the zeroed address. For /tmp/.X11-unix/X0, 17 characters, both
    // forms come to 2 + 17 + 1 = 20.
    const socklen_t length =
        socklen_t(offsetof(sockaddr_un, sun_path) + offset + socket_name.name.size() + (abstract ? 0 : 1));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd >= 0 && !connect_before(fd, reinterpret_cast<const sockaddr*>(&address), length, deadline)) {
        close(fd);
        return -1;
    }
    return fd;
}

int connect_tcp(const DisplaySocket& socket_name, Clock::time_point deadline)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string host = socket_name.name.empty() ? "localhost" : socket_name.name;
    if (getaddrinfo(host.c_str(), std::to_string(socket_name.port).c_str(), &hints, &found) != 0)
        return -1;
    int connected = -1;
    // A host may resolve to several addresses, IPv4 and IPv6; the loop stops at the first that
    // connects and closes each descriptor that does not.
    for (const addrinfo* each = found; each != nullptr && connected < 0; each = each->ai_next) {
        const int fd =
            socket(each->ai_family, each->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, each->ai_protocol);
        if (fd >= 0 && connect_before(fd, each->ai_addr, each->ai_addrlen, deadline))
            connected = fd;
        else if (fd >= 0)
            close(fd);
    }
    freeaddrinfo(found);
    return connected;
}

int connect_to(const DisplaySocket& socket_name, Clock::time_point deadline)
{
    return socket_name.kind == DisplaySocket::Kind::tcp ? connect_tcp(socket_name, deadline)
                                                        : connect_unix(socket_name, deadline);
}

bool send_greeting(int fd, DisplayProtocol protocol)
{
    const auto wayland = wayland_sync_request();
    const void* bytes = protocol == DisplayProtocol::x11 ? static_cast<const void*>(x11_setup_request.data())
                                                         : static_cast<const void*>(wayland.data());
    const std::size_t size = protocol == DisplayProtocol::x11 ? x11_setup_request.size() : sizeof wayland;
    // Twelve bytes always fit an empty socket's buffer: one send says it all.
    return send(fd, bytes, size, MSG_NOSIGNAL) == ssize_t(size);
}

} // namespace

DisplayAnswer ask_display(const std::vector<DisplaySocket>& sockets, DisplayProtocol protocol, int timeout_ms)
{
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    for (const DisplaySocket& socket_name : sockets) {
        const Descriptor connection(connect_to(socket_name, deadline));
        if (connection.get() < 0)
            continue;
        if (!send_greeting(connection.get(), protocol))
            return DisplayAnswer::answers; // it closed on us: not silent, Qt will see the rest
        // Any event counts, not just POLLIN: a hang-up or error also shows that the other end
        // reacted.
        return wait_for(connection.get(), POLLIN, deadline) != 0 ? DisplayAnswer::answers
                                                                 : DisplayAnswer::silent;
    }
    return DisplayAnswer::unreachable;
}
