// The program's icon on its windows, given once the first of them has
// painted. The icon is an SVG: loading it, and drawing it at the four sizes
// the window system is handed as the native window is made, held up the
// window's first frame by some 2 ms, for a picture no pixel of the window
// shows. A window already open takes the icon when it comes, as every
// window does when the application's icon changes.
#pragma once

void give_program_icon_after_first_paint();
