// Chart scripts made from a seed, for the writer's round-trip test: every
// script reads without error, and between them they reach the corners a
// saved file must bring back (texts cut to their field, Hebrew in DOS and in
// code page 1255 letters with its dashes and quotes, values of every size,
// no series names, error messages with line breaks, charts with no pie
// series, every batch command). The same seed gives the same script on
// every system: only the engine's raw numbers are used, no distribution.
#pragma once

#include <cstdint>
#include <string>

enum class ScriptLanguage {
    english,
    hebrew_first,   // Language = Hebrew opens the script: every text is DOS Hebrew, converted
    hebrew_between, // titles before it in code page 1255, the rest after it in DOS Hebrew
    hebrew_last,    // every text before it, in code page 1255 with bytes 0x80..0x9A
};

std::string generated_script(std::uint32_t seed, ScriptLanguage language);
