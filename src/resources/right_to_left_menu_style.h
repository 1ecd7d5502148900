// Hebrew menu items that read right to left.
//
// Qt's styles paint a menu item with the painter's own direction, which
// comes from the application (left to right), not from the menu. A Hebrew
// item such as "פתיחה..." would then end in its dots at the right, where a
// Hebrew reader starts, and stand at the left of its column. This style
// paints each item in the direction of the menu that holds it: the text
// stands at the right of its column and its closing marks at the left.
#pragma once

class QStyle;

// One shared style for the right-to-left menus; the application owns it.
QStyle* right_to_left_menu_style();
