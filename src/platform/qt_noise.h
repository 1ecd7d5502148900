// Qt's own remarks that say nothing to a user of this program: the
// offscreen platform's note that it cannot pass size hints on, and its
// notes on the runtime folder it never uses here (missing in a session
// without a desktop, or pointing nowhere on a server), and its notes on a
// display it could not open before falling back to the offscreen platform,
// which start-up reports in a line of its own. Everything else Qt
// reports still goes to standard error, escaped as the program's own lines
// are (printable_text.h), so an unattended run's standard error holds
// nothing but the outcome and nothing a terminal would obey.
#pragma once

// Installs the filter in front of the message handler in place; once, however
// often it is called.
void quiet_platform_remarks();
