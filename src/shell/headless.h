// Runs without a display: with no X11 or Wayland display (or when asked
// for it with QT_QPA_PLATFORM=offscreen) the program draws on Qt's offscreen
// platform. Then nobody can see a window or answer a dialog, so nothing may
// wait for a person: messages go to standard error instead.
#pragma once

// Must run before the QApplication exists: picks the offscreen platform
// when there is no display to show windows on.
void choose_platform_for_display();

// True when the running application has no display for its windows.
bool no_display();
