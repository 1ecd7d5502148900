/*
 * Builds one static QGuiApplication on demand; argc and argv are static because Qt keeps
 * references to them.
 */
#include "support/qt_gui/gui_test_app.h"

#include <QGuiApplication>

void ensure_gui_application()
{
    if (QGuiApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "orvilo_gui_test";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
}
