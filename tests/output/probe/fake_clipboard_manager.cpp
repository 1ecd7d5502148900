/*
 * Claims the selection with a window nobody sees, then turns down each request sent to it. The
 * order of the start matters: connect, create the window, claim, read the owner back, and only
 * then print the ready line. A single loop then watches both the X connection and standard input.
 */
#include "fake_clipboard_manager.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

xcb_atom_t atom_named(xcb_connection_t* connection, const char* name)
{
    // The 0 (only_if_exists) has the server create the atom if no client has named it yet. xcb
    // hands over the reply to be freed; without one the result is XCB_ATOM_NONE.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

bool owns(xcb_connection_t* connection, xcb_atom_t selection, xcb_window_t window)
{
    // Claiming a selection brings no reply, so the owner is asked for.
    xcb_get_selection_owner_reply_t* reply =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
    const bool owned = reply != nullptr && reply->owner == window;
    std::free(reply);
    return owned;
}

void refuse(xcb_connection_t* connection, const xcb_selection_request_event_t& request)
{
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    // A property of None is how a refusal is told; the other fields echo the request so that the
    // requestor can match it.
    notify.property = XCB_NONE;
    char event[32] = {}; // xcb_send_event always sends 32 bytes
    std::memcpy(event, &notify, sizeof notify);
    xcb_send_event(connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, event);
    // Without the flush the answer could sit in xcb's buffer while the loop sleeps in poll.
    xcb_flush(connection);
}

} // namespace

int run_fake_clipboard_manager()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        return 1;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, 0, nullptr);
    const xcb_atom_t selection = atom_named(connection, "CLIPBOARD_MANAGER");
    xcb_set_selection_owner(connection, window, selection, XCB_CURRENT_TIME);
    if (!owns(connection, selection, window))
        return 1;
    std::puts("manager");
    std::fflush(stdout);

    pollfd waiting[2] = {{xcb_get_file_descriptor(connection), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    while (!xcb_connection_has_error(connection)) {
        // The queue is emptied before sleeping: events xcb has already read no longer make the
        // descriptor readable.
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7f) == XCB_SELECTION_REQUEST)
                refuse(connection, *reinterpret_cast<xcb_selection_request_event_t*>(event));
            std::free(event);
        }
        // Input or a hangup on standard input ends the loop, as does a failed poll.
        if (::poll(waiting, 2, -1) < 0 || waiting[1].revents != 0)
            break;
    }
    xcb_disconnect(connection);
    return 0;
}
