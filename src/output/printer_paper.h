// The paper a printer starts from.
//
// Qt gives every printer it is pointed at the paper of the one before, and
// the first one A4, whatever the queue is set up with. A print here uses
// the printer with its current settings: the paper and orientation last
// chosen for this run, else the queue's own default paper (its PPD's
// default page size, as lpadmin -o PageSize= or the printer's options set
// it), never a fixed size.
#pragma once

class QPrinter;

// Gives printer the default paper of the queue it names, upright; a queue
// that states no default paper keeps the page it has.
void take_queue_default_paper(QPrinter& printer);
