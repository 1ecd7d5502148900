// The socket chores of the tests' own servers (the silent listener, the
// stalling proxy): listening, connecting, and stopping a serving thread.
#pragma once

#include <string>
#include <thread>

// A fresh folder under /tmp for a server's socket; empty when none could be made.
std::string private_socket_folder();
void remove_socket_folder(const std::string& folder);

// A listening descriptor, or -1.
int listen_on_unix_socket(const std::string& path);
// On 127.0.0.1 at port, or at a port the system picks when port is 0 (port
// is then set to it).
int listen_on_tcp_port(int& port);
// A connected descriptor, or -1.
int connect_to_unix_socket(const std::string& path);

// A pipe whose reading end a serving thread polls beside its sockets: a
// byte written to it tells the thread to end.
struct StopSignal {
    StopSignal();
    ~StopSignal();
    StopSignal(const StopSignal&) = delete;
    StopSignal& operator=(const StopSignal&) = delete;

    bool made() const { return ends[0] >= 0; }
    int watched() const { return ends[0]; }
    // Tells the thread and waits for it to end.
    void stop(std::thread& server);

    int ends[2] = {-1, -1};
};
