// The three standard streams as the program finds them when it starts.
//
// Started with one of them closed (orvilo chart.orv 2>&-), the program would
// hand that number to the next file or connection it opens: the X server's
// socket, say, or an image being written. A line meant for standard error
// would then go into the X protocol stream, and the program would wait for
// an answer that never comes, or into the image. So before anything else is
// opened, each closed one is opened on /dev/null: every text the program
// writes then goes where it was meant to go, or nowhere.
#pragma once

// False when a closed one could not be opened on /dev/null (a system
// without one): nothing may then be opened or written safely, so the
// program ends at once with status 2, having written nothing.
bool open_closed_standard_streams();
