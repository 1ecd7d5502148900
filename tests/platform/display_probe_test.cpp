// Reading display names as libxcb and libwayland-client do, and asking a
// display whether it answers before Qt connects to it.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "platform/display_probe.h"
#include "platform/display_sockets.h"
#include "support/silent_listener.h"
#include "support/test_sockets.h"

namespace {

using Kind = DisplaySocket::Kind;

// Local names give the abstract socket first and then the path, and the order is part of what is
// compared. A screen number after the dot is dropped. For TCP the port is 6000 plus the display
// number, so 10 gives 6010 and 345 gives 6345, and the brackets around an IPv6 address are
// removed. A name without a usable display number, or with an unknown protocol, gives an empty
// list.
TEST(display_sockets, an_x_display_name_gives_the_sockets_libxcb_tries)
{
    const struct {
        const char* display;
        std::vector<DisplaySocket> sockets;
    } cases[] = {
        {":0", {{Kind::abstract_name, "/tmp/.X11-unix/X0", 0}, {Kind::unix_path, "/tmp/.X11-unix/X0", 0}}},
        {":12.1",
         {{Kind::abstract_name, "/tmp/.X11-unix/X12", 0}, {Kind::unix_path, "/tmp/.X11-unix/X12", 0}}},
        {"unix:3",
         {{Kind::abstract_name, "/tmp/.X11-unix/X3", 0}, {Kind::unix_path, "/tmp/.X11-unix/X3", 0}}},
        {"unix/host:4",
         {{Kind::abstract_name, "/tmp/.X11-unix/X4", 0}, {Kind::unix_path, "/tmp/.X11-unix/X4", 0}}},
        {"localhost:10.0", {{Kind::tcp, "localhost", 6010}}},
        {"127.0.0.1:345", {{Kind::tcp, "127.0.0.1", 6345}}},
        {"tcp/server:2", {{Kind::tcp, "server", 6002}}},
        {"[::1]:1", {{Kind::tcp, "::1", 6001}}},
        {"", {}},
        {"nothing", {}},
        {":", {}},
        {":x", {}},
        {"node::0", {}}, // DECnet
        {"smoke/host:0", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(x_display_sockets(c.display), c.sockets) << c.display;
}

// An absolute path is used as it stands and needs no runtime folder. A bare name without that
// folder, or an empty name, leaves nothing to try.
TEST(display_sockets, a_wayland_name_is_a_path_or_a_name_in_the_runtime_folder)
{
    EXPECT_EQ(wayland_display_sockets("wayland-1", "/run/user/7"),
              (std::vector<DisplaySocket>{{Kind::unix_path, "/run/user/7/wayland-1", 0}}));
    EXPECT_EQ(wayland_display_sockets("/srv/compositor", ""),
              (std::vector<DisplaySocket>{{Kind::unix_path, "/srv/compositor", 0}}));
    EXPECT_TRUE(wayland_display_sockets("wayland-1", "").empty());
    EXPECT_TRUE(wayland_display_sockets("", "/run/user/7").empty());
}

// A display server in miniature: it reads the client's first words and
// answers with a few bytes of its own, as X11 and Wayland servers do.
class AnsweringDisplay {
public:
    // The socket is listening before the thread starts, so a client may connect as soon as the
    // constructor returns; the connection waits in the backlog until accept takes it. If listening
    // failed, no thread is started.
    AnsweringDisplay() : folder_(private_socket_folder()), path_(folder_ + "/display.sock")
    {
        listener_ = listen_on_unix_socket(path_);
        if (listener_ >= 0)
            server_ = std::thread([this] {
                // One connection is served and then the thread ends, so each probe that expects an
                // answer needs an AnsweringDisplay of its own.
                const int client = accept(listener_, nullptr, nullptr);
                if (client < 0)
                    return;
                char words[12];
                // Nothing is sent until the client has spoken, so a probe that merely connects and
                // waits gets no answer.
                if (read(client, words, sizeof words) > 0)
                    (void)!write(client, "\x01\x00\x0b\x00", 4); // the client ends the connection
                close(client);
            });
    }
    // The thread is joined before the listener is closed, because it may still be using it. The
    // join waits until a client has connected, so a test that creates this object must connect to
    // it or the destructor blocks.
    ~AnsweringDisplay()
    {
        if (server_.joinable())
            server_.join();
        if (listener_ >= 0)
            close(listener_);
        remove_socket_folder(folder_);
    }
    const std::string& path() const { return path_; }

private:
    // The folder is declared before the path because members are initialised in this order and the
    // path is built from the folder.
    std::string folder_;
    std::string path_;
    int listener_ = -1;
    std::thread server_;
};

TEST(display_probe, a_display_that_answers_passes_and_a_silent_one_is_told_apart)
{
    for (const DisplayProtocol protocol : {DisplayProtocol::x11, DisplayProtocol::wayland}) {
        SCOPED_TRACE(protocol == DisplayProtocol::x11 ? "x11" : "wayland");
        AnsweringDisplay answering;
        EXPECT_EQ(ask_display({{Kind::unix_path, answering.path(), 0}}, protocol, 5000),
                  DisplayAnswer::answers);

        SilentListener silent(SilentListener::On::unix_socket);
        ASSERT_TRUE(silent.listening());
        EXPECT_EQ(ask_display({{Kind::unix_path, silent.address(), 0}}, protocol, 200),
                  DisplayAnswer::silent);
        // One connection was taken, so the silent verdict comes from a display that was reached
        // and said nothing, not from a failed connection.
        EXPECT_EQ(silent.connections(), 1);
    }
}

TEST(display_probe, the_first_socket_that_takes_the_connection_is_asked)
{
    SilentListener silent(SilentListener::On::x_display_port);
    ASSERT_TRUE(silent.listening());
    // The first two entries cannot be connected to and the third accepts but never answers. A
    // silent verdict for the whole list shows that the probe went past the failures to the third;
    // with the first two alone the verdict is unreachable.
    const std::vector<DisplaySocket> sockets = {
        {Kind::abstract_name, "/tmp/orvilo-no-such-display", 0},
        {Kind::unix_path, "/nonexistent/display.sock", 0},
        x_display_sockets(silent.display()).front(),
    };
    EXPECT_EQ(ask_display(sockets, DisplayProtocol::x11, 200), DisplayAnswer::silent);
    EXPECT_EQ(ask_display({sockets[0], sockets[1]}, DisplayProtocol::x11, 200), DisplayAnswer::unreachable);
}

} // namespace
