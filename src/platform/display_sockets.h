// Where a display named in DISPLAY or WAYLAND_DISPLAY listens, read the way
// libxcb and libwayland-client read those names, so that start-up can ask
// the display itself whether it answers before Qt connects to it.
#pragma once

#include <string>
#include <vector>

struct DisplaySocket {
    enum class Kind {
        unix_path,     // a socket file
        abstract_name, // a name in Linux's abstract socket namespace
        tcp,           // host and port
    };
    Kind kind = Kind::unix_path;
    std::string name; // the path, the abstract name or the host
    int port = 0;

    bool operator==(const DisplaySocket&) const = default;
};

// An X display name, [protocol/][host]:number[.screen]: the sockets libxcb
// tries, in its order; none when the name is not one it can use. A local
// display is the abstract socket /tmp/.X11-unix/XN, then that file; a host
// is TCP port 6000 + N.
std::vector<DisplaySocket> x_display_sockets(const std::string& display);

// A Wayland display name: a path when absolute, else a name in the runtime
// folder; none without a runtime folder for a relative name.
std::vector<DisplaySocket> wayland_display_sockets(const std::string& display,
                                                   const std::string& runtime_folder);
