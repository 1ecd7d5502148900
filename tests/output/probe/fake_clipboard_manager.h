// A stand-in for a desktop's clipboard manager: it owns the X selection
// CLIPBOARD_MANAGER, prints "manager" once it does, and refuses every
// request to save a clipboard at once (so a program ending beside it never
// waits), until its standard input closes.
#pragma once

int run_fake_clipboard_manager();
