// The print spooler as this run reaches it, on connections of our own whose
// every wait gives up after a time of silence.
//
// Qt's printing asks CUPS on libcups's shared connection, which waits for a
// silent spooler half a minute a request and then tries again, so a socket
// that takes the connection and never answers held a print for minutes and
// then read as "no printer is set up". Before Qt is asked anything, the
// spooler is asked one small question here; the finished page is sent on a
// connection of the same kind (print_submission.h).
#pragma once

#include <cups/cups.h>
#include <string>

#include "output/output_result.h"

// The spooler as its user names it: the socket path, or host:port.
std::string spooler_address();

// One connection to the spooler, open from construction until the object
// goes; a request on it that meets print_timeout_seconds() of silence fails
// (platform/timeout_setting.h).
class SpoolerConnection {
public:
    SpoolerConnection();
    ~SpoolerConnection();
    SpoolerConnection(const SpoolerConnection&) = delete;
    SpoolerConnection& operator=(const SpoolerConnection&) = delete;

    bool connected() const { return http_ != nullptr; }
    http_t* http() const { return http_; }
    bool timed_out() const { return timed_out_; }

    // Why the request just made on this connection failed, in words for a
    // person: silence, the spooler's own reason, or the connection's error.
    std::string failure() const;

private:
    static int give_up(http_t* http, void* connection);

    http_t* http_ = nullptr;
    int connect_error_ = 0;
    bool timed_out_ = false;
};

// Whether the spooler answers at all (any answer will do). One that cannot
// be reached passes: Qt then finds no printer there and says so at once.
OutputResult check_spooler_answers();
