// The one QGuiApplication of a test program that paints, measures text or
// posts events without widgets (the platform and output tests). It links Qt's
// GUI module only, so those programs never need Qt Widgets; the widget tests
// have their QApplication from support/qt instead.
#pragma once

// Makes the application object on the first call and keeps it until the
// program ends; later calls, or an application made elsewhere, leave it be.
void ensure_gui_application();
