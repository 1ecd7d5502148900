// The four menu resources, defined one language per file.
#pragma once

#include "resources/resources.h"

extern const MenuResource english_menu_bar; // 128
extern const MenuResource english_popup;    // 152
extern const MenuResource hebrew_menu_bar;  // 140
extern const MenuResource hebrew_popup;     // 153
