// The clipboard keeper: a small process of the program's own that keeps a
// copied chart pasteable after the program has ended.
//
// On X11 the clipboard's data lives in the program that copied it. When the
// program ends while it still owns the clipboard and no clipboard manager
// runs to take the data over, it starts the keeper (clipboard_handoff.h):
// the same executable, called with the hidden option below, moves to the
// root folder (so that it keeps no folder busy), reads the image from
// descriptor keeper_image_fd and keeps it as PNG bytes only
// (png_image_mime_data.h), takes the clipboard, says so on keeper_ready_fd
// with its process id, and serves the image until another program takes the
// clipboard or keeper_lifetime has passed. Command-line copy tools on Linux
// keep their data the same way.
#pragma once

#include <chrono>
#include <string_view>

constexpr std::string_view clipboard_keeper_option = "--keep-clipboard";
constexpr int keeper_image_fd = 3;
constexpr int keeper_ready_fd = 4;
constexpr std::chrono::hours keeper_lifetime{12};

// True for the command line the program gives its keeper.
bool is_clipboard_keeper_call(int argc, char** argv);

// The keeper's whole run; returns its exit status (1 when it never owned
// the clipboard).
int run_clipboard_keeper();
