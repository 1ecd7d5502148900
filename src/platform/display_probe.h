// Asking a display whether it answers at all, before Qt connects to it.
//
// A display that takes the connection and never answers (a forwarded X
// display whose other end has gone, a hung compositor) would hold Qt's
// start-up, and with it the window and every unattended run, for good. So
// start-up connects first on its own, sends the opening words of the
// display's protocol and waits, a limited time, for any answer: X11's
// connection setup (without authorisation: a refusal is an answer too), or
// Wayland's wl_display.sync. An answer, whatever it says, or a connection
// closed, means the display is there, and Qt is left to connect and judge.
#pragma once

#include <vector>

#include "platform/display_sockets.h"

enum class DisplayAnswer {
    answers,     // it said something, or closed the connection
    silent,      // connected, and nothing came within the time
    unreachable, // none of its sockets takes a connection
};

enum class DisplayProtocol { x11, wayland };

// Tries the sockets in order; the first that takes the connection is asked.
DisplayAnswer ask_display(const std::vector<DisplaySocket>& sockets, DisplayProtocol protocol,
                          int timeout_ms);
