// The settings a script sets for the program run rather than for the chart:
// the language, the three restrictions on the user, the chart type shown
// after loading and the main window's show state. The reader returns them
// with what it read (script/script_run.h); the document keeps those of the
// script it holds, and the window asks it for them.
#pragma once

#include <cstdint>

#include "model/graph.h"
#include "model/language.h"

struct RunSettings {
    std::int32_t hebrew = 0;                  // the Language line's switch: 1 Hebrew, 0 English
    std::int32_t allow_open_file = 1;         // 1: Open and Close are offered
    std::int32_t allow_save_file = 1;         // 1: Save and Save As are offered
    std::int32_t allow_settings = 1;          // 1: Settings is offered
    std::int32_t default_graph = chart_bar3d; // the chart type shown after loading
    std::int32_t window_size = SW_SHOWNORMAL; // the main window's show state, an SW_SHOW* code

    // The language the script chose (model/language.h).
    Language language() const { return language_of_switch(hebrew); }
};

// What Close leaves: the default chart type and the three restrictions as a
// script starts from them; the language and the window's show state stay as
// the closed script left them.
inline RunSettings settings_after_close(const RunSettings& closed)
{
    RunSettings after;
    after.hebrew = closed.hebrew;
    after.window_size = closed.window_size;
    return after;
}
