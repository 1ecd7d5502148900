// Spoolers that stop answering, for the tests of a print that must give up:
//
// SilentSpooler listens on a unix socket in a folder of its own, or on a TCP
// port of 127.0.0.1 the system chose, takes every connection and never
// writes a byte back, as a hung scheduler or a dead tunnel does.
//
// StallingProxy listens on a unix socket in a folder of its own and passes
// every connection through to a real scheduler's socket, both ways, until
// the client sends the name of the job it is waiting for (which goes with
// the job's first request, Create-Job or Print-Job): from then on nothing
// more passes on that connection, either way, and it stays open.
//
// Both serve on a thread of their own until the object goes.
#pragma once

#include <atomic>
#include <string>
#include <thread>

class SilentSpooler {
public:
    enum class On { unix_socket, tcp_port };
    explicit SilentSpooler(On where);
    ~SilentSpooler();
    SilentSpooler(const SilentSpooler&) = delete;
    SilentSpooler& operator=(const SilentSpooler&) = delete;

    bool listening() const { return listener_ >= 0; }
    // What CUPS_SERVER names it by: the socket path, or 127.0.0.1:port.
    const std::string& address() const { return address_; }
    // How many connections it has taken so far.
    int connections() const { return connections_; }

private:
    void serve();

    std::string folder_;
    std::string address_;
    int listener_ = -1;
    int stop_[2] = {-1, -1};
    std::atomic<int> connections_{0};
    std::thread server_;
};

class StallingProxy {
public:
    StallingProxy(const std::string& scheduler_socket, const std::string& job_name);
    ~StallingProxy();
    StallingProxy(const StallingProxy&) = delete;
    StallingProxy& operator=(const StallingProxy&) = delete;

    bool listening() const { return listener_ >= 0; }
    const std::string& address() const { return address_; }
    // Whether a connection has stalled on the job's name.
    bool stalled() const { return stalled_; }

private:
    void serve();

    std::string scheduler_socket_;
    std::string job_name_;
    std::string folder_;
    std::string address_;
    int listener_ = -1;
    int stop_[2] = {-1, -1};
    std::atomic<bool> stalled_{false};
    std::thread server_;
};
