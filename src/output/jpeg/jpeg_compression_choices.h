// What one JPEG export is handed beside its chart and size: the threads its
// compression may take, and where a fatal compression error is told.
#pragma once

#include "output/jpeg/fatal_error_report.h"
#include "output/jpeg/jpeg_parallel.h"

struct JpegCompressionChoices {
    CompressionThreads threads = CompressionThreads::as_the_size_merits;
    // nullptr: standard error (fatal_error_report.h).
    FatalErrorDisplay fatal_error_display = nullptr;
};
