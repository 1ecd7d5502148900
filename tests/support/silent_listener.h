// A peer that takes every connection and never writes a byte back, as a
// hung scheduler, a stale forwarded display or a dead tunnel does: on a unix
// socket in a folder of its own, on a TCP port of 127.0.0.1 the system
// chose, or on the first free X display port (6000 + N) from 6100 up. It
// serves on a thread of its own until the object goes.
#pragma once

#include <atomic>
#include <string>
#include <thread>

#include "support/test_sockets.h"

class SilentListener {
public:
    enum class On { unix_socket, tcp_port, x_display_port };
    explicit SilentListener(On where);
    ~SilentListener();
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    bool listening() const { return listener_ >= 0; }
    // The socket path, or 127.0.0.1:port (a spooler's address).
    const std::string& address() const { return address_; }
    // On an X display port: the display name, 127.0.0.1:N.
    const std::string& display() const { return display_; }
    // How many connections it has taken so far.
    int connections() const { return connections_; }

private:
    void serve();

    std::string folder_;
    std::string address_;
    std::string display_;
    int listener_ = -1;
    StopSignal stop_;
    std::atomic<int> connections_{0};
    std::thread server_;
};
