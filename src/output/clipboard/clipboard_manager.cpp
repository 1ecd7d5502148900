/*
 * Asks the X server, over the connection Qt already holds, whether the manager selection has an
 * owner: its name is turned into an atom, then the atom's owner is looked up. A missing
 * connection, atom or reply counts as no manager.
 */
#include "output/clipboard/clipboard_manager.h"

#include <QGuiApplication>
#include <cstdlib>
#include <xcb/xcb.h>

namespace {

xcb_atom_t existing_atom(xcb_connection_t* connection, const char* name, int length)
{
    // Only if it exists: an atom nobody has made cannot name an owned selection.
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, length, name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    // The caller owns an xcb reply, so the atom is copied out before it is freed.
    std::free(reply);
    return atom;
}

} // namespace

bool clipboard_manager_running()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (connection == nullptr)
        return false;
    static constexpr char selection_name[] = "CLIPBOARD_MANAGER";
    // The length excludes the terminating zero: 18 bytes in the array, 17 sent.
    const xcb_atom_t selection = existing_atom(connection, selection_name, sizeof selection_name - 1);
    if (selection == XCB_ATOM_NONE)
        return false;
    xcb_get_selection_owner_reply_t* reply =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
    const bool owned = reply != nullptr && reply->owner != XCB_NONE;
    std::free(reply);
    return owned;
}
