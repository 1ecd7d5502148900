// Runs without a display: with no X11 or Wayland display (or when asked
// for it with QT_QPA_PLATFORM=offscreen) the program draws on Qt's offscreen
// platform, chosen at start (platform/application_start.h). Then nobody can
// see a window or answer a dialog, so nothing may wait for a person:
// messages go to standard error instead.
#pragma once

// True when the running application has no display for its windows.
bool no_display();
