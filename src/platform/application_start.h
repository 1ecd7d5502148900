// Starting Qt's application object, the same way for the chart window
// (a QApplication) and for the commands that never show one (a
// QGuiApplication): the platform chosen first, Qt's platform remarks quieted,
// and a command line of the program's name alone, since the whole real
// command line is a script's path and Qt must take none of it for its own
// options.
#pragma once

#include <memory>

enum class WindowUse {
    // An export never shows anything, so it never needs a display: the
    // offscreen platform keeps it working under cron, over ssh and with a
    // stale DISPLAY. A platform named in QT_QPA_PLATFORM is respected.
    never_shows_windows,
    // The chart window is drawn offscreen only when there is no X11 or
    // Wayland display to show it on, or when QT_QPA_PLATFORM asks for it
    // (a platform named there is the user's own choice; empty names none).
    shows_windows_on_a_display,
};

// Must run before the application object exists, which it then may be.
// A display that takes the connection and never answers is given up after
// display_timeout_seconds() (platform/display_probe.h), with a line on
// standard error, and the run goes on as one with no display. Whatever
// platform is chosen, Qt is told to fall back to the offscreen one
// when it cannot be opened (a DISPLAY with no server behind it, a Wayland
// platform on a machine without Wayland), since Qt itself would abort.
void prepare_application_start(WindowUse use);

// Once the application object exists: when Qt had to fall back to the
// offscreen platform, one line on standard error says so, and the run goes
// on as one with no display.
void report_platform_fallback();

// Whether the offscreen platform is what the user asked for in
// QT_QPA_PLATFORM (as the tests and a deliberate unseen run do), rather than
// what the program fell back to for want of a display.
bool offscreen_asked_for();

// The argument count and vector every application object is made with; they
// outlive it, as Qt requires.
int& application_argument_count();
char** application_arguments();

// Application is QApplication or QGuiApplication.
template <class Application> std::unique_ptr<Application> start_application(WindowUse use)
{
    prepare_application_start(use);
    auto application = std::make_unique<Application>(application_argument_count(), application_arguments());
    report_platform_fallback();
    return application;
}
