// The paper a printer starts from.
//
// Qt gives every printer it is pointed at the paper of the one before, and
// the first one A4, upright, whatever the queue is set up with. A print here
// uses the printer with its current settings: the paper and orientation last
// chosen for this run, else the queue's own defaults, never a fixed size.
// The queue's default paper is its PPD's default page size, or its own
// media default over it (lpadmin -o PageSize=A5, lpadmin -o
// media-default=iso_a5_148x210mm); its default orientation is its
// orientation-requested default.
#pragma once

class QPrinter;

// Gives printer the default paper and orientation of the queue it names; a
// queue that states no default paper keeps the paper it has, one that
// states no orientation is printed upright.
void take_queue_default_paper(QPrinter& printer);
