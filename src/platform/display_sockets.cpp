/*
 * Works out socket addresses from display names purely by taking the text apart; nothing is opened
 * or looked up here. Both functions return the sockets in the order to try them, and an empty list
 * when the name cannot be used. An X name is split around its last colon, while a Wayland name is
 * either a path already or is joined to the runtime folder.
 */
#include "platform/display_sockets.h"

#include <cctype>

namespace {

constexpr int x_tcp_base_port = 6000;
const std::string x_socket_folder = "/tmp/.X11-unix/X";

bool all_digits(const std::string& text)
{
    if (text.empty())
        return false;
    for (const char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

} // namespace

std::vector<DisplaySocket> x_display_sockets(const std::string& display)
{
    // The last colon, since an IPv6 host has its own: [::1]:0 splits into [::1] and 0.
    const std::size_t colon = display.rfind(':');
    if (colon == std::string::npos || (colon > 0 && display[colon - 1] == ':'))
        return {}; // no display number, or DECnet, which libxcb does not speak
    std::string host = display.substr(0, colon);
    std::string protocol;
    if (const std::size_t slash = host.rfind('/'); slash != std::string::npos) {
        protocol = host.substr(0, slash);
        host = host.substr(slash + 1);
    }
    // Drops the screen: from :10.2 this takes 10. Without a dot the count is too large and substr
    // stops at the end.
    const std::string number = display.substr(colon + 1, display.find('.', colon) - colon - 1);
    // Five digits at most keep std::stoi below from overflowing and throwing.
    if (!all_digits(number) || number.size() > 5)
        return {};
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    const bool local = protocol == "unix" || (protocol.empty() && (host.empty() || host == "unix"));
    if (local)
        return {{DisplaySocket::Kind::abstract_name, x_socket_folder + number, 0},
                {DisplaySocket::Kind::unix_path, x_socket_folder + number, 0}};
    if (!protocol.empty() && protocol != "tcp" && protocol != "inet" && protocol != "inet6")
        return {};
    return {{DisplaySocket::Kind::tcp, host, x_tcp_base_port + std::stoi(number)}};
}

std::vector<DisplaySocket> wayland_display_sockets(const std::string& display,
                                                   const std::string& runtime_folder)
{
    if (display.empty())
        return {};
    if (display.front() == '/')
        return {{DisplaySocket::Kind::unix_path, display, 0}};
    if (runtime_folder.empty())
        return {};
    return {{DisplaySocket::Kind::unix_path, runtime_folder + "/" + display, 0}};
}
