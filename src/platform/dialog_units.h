// Dialog units: dialog templates give positions in units of the dialog's
// font, so a dialog keeps its proportions whatever font it gets. One
// horizontal unit is a quarter of the font's average character width, one
// vertical unit an eighth of its line height.
#pragma once

#include <QRect>

class QFont;

struct DialogBaseUnits {
    int char_width;  // average width of the letters A-Z and a-z, pixels
    int char_height; // the pitch of a text control's lines, pixels (at least ascent + descent)
};

DialogBaseUnits dialog_base_units(const QFont& font);

// Rounded to the nearest pixel, halves away from zero.
int dialog_x_to_pixels(int units, const DialogBaseUnits& base);
int dialog_y_to_pixels(int units, const DialogBaseUnits& base);
QRect dialog_rect_to_pixels(int x, int y, int width, int height, const DialogBaseUnits& base);
