// A spooler that goes silent once the job is sent, for the tests of a print
// that must give up: it listens on a unix socket in a folder of its own and
// passes every connection through to a real scheduler's socket, both ways,
// until the client sends the bytes it waits for: from then on nothing more
// passes on that connection, either way, and it stays open. The job's name
// goes with the job's first request (Create-Job or Print-Job), "%PDF-" with
// the page (Send-Document).
// It serves on a thread of its own until the object goes.
#pragma once

#include <atomic>
#include <string>
#include <thread>

#include "support/test_sockets.h"

class StallingProxy {
public:
    StallingProxy(const std::string& scheduler_socket, const std::string& stalling_bytes);
    ~StallingProxy();
    StallingProxy(const StallingProxy&) = delete;
    StallingProxy& operator=(const StallingProxy&) = delete;

    bool listening() const { return listener_ >= 0; }
    const std::string& address() const { return address_; }
    // Whether a connection has stalled on those bytes.
    bool stalled() const { return stalled_; }

private:
    void serve();

    std::string scheduler_socket_;
    std::string stalling_bytes_;
    std::string folder_;
    std::string address_;
    int listener_ = -1;
    StopSignal stop_;
    std::atomic<bool> stalled_{false};
    std::thread server_;
};
