// Whether this build may use the compression library's internal interfaces
// (jpegint.h and the private record of its master control), which the
// multi-threaded compression needs: only libjpeg-turbo versions whose
// internals were checked against its code, from 2.0 up to 3.0. The version
// is the one found at build time; the one-thread compression is used
// otherwise, and whenever the library's state is not what these versions
// leave it in.
#pragma once

#include <cstdio>
#include <jpeglib.h>
extern "C" {
#include <jpegint.h>
}

#if defined(LIBJPEG_TURBO_VERSION_NUMBER) && LIBJPEG_TURBO_VERSION_NUMBER >= 2000000 &&                      \
    LIBJPEG_TURBO_VERSION_NUMBER < 3001000
#define ORV_JPEG_INTERNALS_KNOWN 1
#else
#define ORV_JPEG_INTERNALS_KNOWN 0
#endif
