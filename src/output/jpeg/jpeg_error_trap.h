// The error manager of each compression object that one of several threads
// works with: a fatal library error keeps its text and leaves through a long
// jump to that thread's own return point, and the thread that shared out the
// work reports it once all are done (report_jpeg_fatal_error must run on
// the thread that may show a message box).
#pragma once

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

struct JpegErrorTrap {
    jpeg_error_mgr library_side;
    std::jmp_buf return_point;
    char text[JMSG_LENGTH_MAX] = {};
};

// The error manager to put in the object's err field before creating it.
jpeg_error_mgr* install_error_trap(JpegErrorTrap* trap);
