// Hebrew texts whose closing mark stands at the front.
//
// Several Hebrew resource texts were written to be drawn with a
// left-to-right base direction: a closing colon or full stop, or a
// "(Alt+1)" key hint, stands at the front of the logical text so that it
// lands at the left, which is the end of the sentence for a Hebrew reader.
// We draw Hebrew with a right-to-left base direction, so these marks move to
// the end of the logical text to stay at the end of the sentence.
#pragma once

#include <QString>

// ":צעד" -> "צעד:", "(Alt+1) הצגת גרף" -> "הצגת גרף (Alt+1)"; other texts
// come back unchanged.
QString hebrew_reading_order(const QString& text);

// The text inside a directional embedding of its own direction (that of its
// first letter), so that it reads the same whatever base direction the
// widget showing it uses: the status bar and tooltips take theirs from the
// application, not from our right-to-left menus.
QString embedded_in_own_direction(const QString& text);
