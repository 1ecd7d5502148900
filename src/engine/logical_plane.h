// The logical plane every chart is drawn on, 1150 x 600 units, and so also
// the size in pixels of the chart view that shows it at one pixel per unit:
// the main window's first view and the hidden window's image outputs.
#pragma once

constexpr int logical_width = 1150;
constexpr int logical_height = 600;
