/*
 * Opens a connection to the spooler with a time limit on every wait, and puts into words why a
 * request on it failed. The constructor keeps the connection error, and the timeout callback sets
 * a flag on the object; failure() combines both with the last error libcups holds. It should
 * therefore be asked before another libcups request replaces that error. check_spooler_answers
 * uses one such connection for a single trial request.
 */
#include "output/print/print_spooler.h"

#include <cerrno>
#include <cstring>

#include "output/print/print_chart.h"
#include "platform/timeout_setting.h"

namespace {

// The words libcups leaves when a request failed without the spooler saying
// why; they tell a person nothing.
bool says_nothing(const char* words)
{
    return words == nullptr || *words == '\0' || std::strcmp(words, "Success") == 0 ||
           std::strcmp(words, ippErrorString(IPP_STATUS_OK)) == 0;
}

std::string seconds_text(int seconds)
{
    return std::to_string(seconds) + (seconds == 1 ? " second" : " seconds");
}

} // namespace

std::string spooler_address()
{
    const std::string server = cupsServer();
    // An empty name or a socket path has no port to show; a host such as localhost on port 631
    // becomes "localhost:631".
    if (server.empty() || server.front() == '/')
        return server;
    return server + ":" + std::to_string(ippPort());
}

SpoolerConnection::SpoolerConnection()
{
    // Cleared first, so that a value left by some earlier call is not taken for the reason of this
    // failure.
    errno = 0;
    // The connect timeout is in milliseconds and the one set below in seconds, hence the factor:
    // 30 seconds become 30000 here.
    http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                         print_timeout_seconds() * 1000, nullptr);
    connect_error_ = errno;
    if (http_ != nullptr)
        httpSetTimeout(http_, print_timeout_seconds(), &SpoolerConnection::give_up, this);
}

SpoolerConnection::~SpoolerConnection()
{
    if (http_ != nullptr)
        httpClose(http_);
}

int SpoolerConnection::give_up(http_t*, void* connection)
{
    static_cast<SpoolerConnection*>(connection)->timed_out_ = true;
    return 0; // no more waiting: the request fails
}

std::string SpoolerConnection::failure() const
{
    const std::string spooler = "the print spooler at " + spooler_address();
    // Silence is looked at first, because a wait that gave up may leave no error, or a misleading
    // one, in libcups.
    if (timed_out_)
        return spooler + " did not answer within " + seconds_text(print_timeout_seconds());
    // This must come before httpError below, which needs an open connection. With no errno kept,
    // the text falls back on "connection refused".
    if (http_ == nullptr)
        return "cannot reach " + spooler + ": " +
               std::strerror(connect_error_ ? connect_error_ : ECONNREFUSED);
    if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
        const char* words = cupsLastErrorString();
        return "the print spooler refused the job: " +
               std::string(says_nothing(words) ? ippErrorString(cupsLastError()) : words);
    }
    if (const int error = httpError(http_); error != 0)
        return "the connection to " + spooler + " failed: " + std::strerror(error);
    return spooler + " ended the connection";
}

OutputResult check_spooler_answers()
{
    SpoolerConnection connection;
    if (!connection.connected())
        return output_written(print_done);
    // Any answer, even "no default printer", shows the spooler is there.
    ippDelete(cupsDoRequest(connection.http(), ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/"));
    if (connection.timed_out())
        return output_not_made(print_failed, print_problem({}, connection.failure()));
    return output_written(print_done);
}
