// A write past the file size limit (ulimit -f) raises SIGXFSZ, whose
// default action ends the program at once, with no line and status 153.
// Ignored, the write fails with EFBIG instead, and the output that made it,
// to a file or to standard output alike, says "File too large" and ends
// with its own status. Set once at start-up, for the whole run.
#pragma once

void let_writes_past_the_size_limit_fail();
