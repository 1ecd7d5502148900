#include "resources/widgets_app.h"

#include <QApplication>

void ensure_widgets_application()
{
    if (QApplication::instance() != nullptr) {
        return;
    }
    static int argc = 1;
    static char name[] = "test_resources";
    static char* argv[] = {name, nullptr};
    // Never destroyed: the test library's own input devices hang off the
    // application and are freed by that library at exit, before a static
    // application's destructor would free them a second time.
    static QApplication* application = new QApplication(argc, argv);
    (void)application;
}
