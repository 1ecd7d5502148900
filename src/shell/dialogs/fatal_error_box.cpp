/*
 * Picks how a fatal error is shown: a message box that holds the caller until it is answered, or a
 * null pointer when there is no display.
 */
#include "shell/dialogs/fatal_error_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

#include "shell/headless.h"

namespace {

void show_fatal_error_box(const char* caption, const char* text)
{
    // With no active window the parent is null and the box stands alone.
    QMessageBox::warning(QApplication::activeWindow(), QString::fromLatin1(caption),
                         QString::fromLocal8Bit(text));
}

} // namespace

FatalErrorDisplay fatal_error_display_for(bool display_present)
{
    return display_present ? show_fatal_error_box : nullptr;
}

FatalErrorDisplay window_fatal_error_display()
{
    return fatal_error_display_for(!no_display());
}
