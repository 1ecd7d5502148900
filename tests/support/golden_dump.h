// Recorded calls as text, one line each, for the golden files that guard
// the renderers against unnoticed drift. A state line is written whenever
// the pen, brush, font, text colour or background mode changes.
#pragma once

#include <string>

#include "support/recording_surface.h"

std::string dump_ops(const RecordingSurface& surface);

// Compares the dump with tests/engine/golden/<name>.txt. With the
// environment variable ORV_UPDATE_GOLDEN set it rewrites the file instead
// (tests/engine/update-golden does that for every golden test).
void expect_matches_golden(const std::string& name, const std::string& dump);
