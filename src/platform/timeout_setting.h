// How long the program waits for a peer that may never answer (a display, a
// print spooler), in whole seconds: the default, or what the environment
// variable of that wait says (1 to 3600; anything else keeps the default).
// Tests set the variables to wait briefly.
#pragma once

// The wait for a display's first answer at start-up.
int display_timeout_seconds(); // ORVILO_DISPLAY_TIMEOUT, 10 s
// The wait for each answer of the print spooler.
int print_timeout_seconds(); // ORVILO_PRINT_TIMEOUT, 30 s
