// The About box: the program's name and version, the same in both languages.
#pragma once

class QWidget;

// Shows the box modally, owned by parent; with no display it is not shown.
void show_about_box(QWidget* parent);
