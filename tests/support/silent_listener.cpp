/*
 * The constructor opens the listening socket and, if that and the stop pipe were made, starts a
 * thread that polls both. The thread holds what it accepts until the stop signal, then closes it
 * all.
 */
#include "support/silent_listener.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

#include "support/test_sockets.h"

namespace {

constexpr int x_base_port = 6000;
constexpr int first_tried_display = 100;
constexpr int last_tried_display = 999;

} // namespace

SilentListener::SilentListener(On where)
{
    switch (where) {
    case On::unix_socket:
        folder_ = private_socket_folder();
        address_ = folder_ + "/silent.sock";
        listener_ = folder_.empty() ? -1 : listen_on_unix_socket(address_);
        break;
    case On::tcp_port: {
        int port = 0;
        listener_ = listen_on_tcp_port(port);
        address_ = "127.0.0.1:" + std::to_string(port);
        break;
    }
    case On::x_display_port:
        // Display 100 means port 6100; a port that cannot be had leaves listener_ negative, so the
        // next number is tried, up to 999.
        for (int number = first_tried_display; number <= last_tried_display && listener_ < 0; ++number) {
            int port = x_base_port + number;
            listener_ = listen_on_tcp_port(port);
            address_ = "127.0.0.1:" + std::to_string(port);
            display_ = "127.0.0.1:" + std::to_string(number);
        }
        break;
    }
    if (listener_ >= 0 && stop_.made())
        server_ = std::thread([this] { serve(); });
}

SilentListener::~SilentListener()
{
    // The thread polls listener_ and the pipe, so it is stopped before the descriptor is closed.
    stop_.stop(server_);
    if (listener_ >= 0)
        close(listener_);
    remove_socket_folder(folder_);
}

void SilentListener::serve()
{
    std::vector<int> taken;
    for (;;) {
        pollfd watched[] = {{listener_, POLLIN, 0}, {stop_.watched(), POLLIN, 0}};
        // The stop pipe is looked at before accepting, so a waiting connection does not delay the
        // end.
        if (poll(watched, 2, -1) < 0 || watched[1].revents != 0)
            break;
        if (const int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC); fd >= 0) {
            taken.push_back(fd); // held open, never read, never answered
            ++connections_;
        }
    }
    for (int fd : taken)
        close(fd);
}
