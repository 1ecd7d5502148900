// Starting Qt's application object, the same way for the chart window
// (a QApplication) and for the commands that never show one (a
// QGuiApplication): the platform chosen first, Qt's platform remarks quieted,
// and a command line of the program's name alone, since the whole real
// command line is a script's path and Qt must take none of it for its own
// options.
#pragma once

#include <QByteArray>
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

// The platforms Qt was told to try, and whether the offscreen platform is
// what the user asked for in QT_QPA_PLATFORM (as the tests and a deliberate
// unseen run do), rather than what the program fell back to for want of a
// display.
struct PlatformChoice {
    QByteArray platforms;
    bool offscreen_named_by_user = false;
};

// Must run before the application object exists, which it then may be.
// A display that takes the connection and never answers is given up after
// display_timeout_seconds() (platform/display_probe.h), with a line on
// standard error, and the run goes on as one with no display. Whatever
// platform is chosen, Qt is told to fall back to the offscreen one
// when it cannot be opened (a DISPLAY with no server behind it, a Wayland
// platform on a machine without Wayland), since Qt itself would abort.
PlatformChoice prepare_application_start(WindowUse use);

// Once the application object exists: when Qt had to fall back to the
// offscreen platform from the platforms chosen, one line on standard error
// says so, and the run goes on as one with no display.
void report_platform_fallback(const PlatformChoice& choice);

// The application object, Application a QApplication or a QGuiApplication,
// with the argument count and vector it is made with, which outlive it as
// Qt requires, and the platform chosen for it.
template <class Application> class StartedApplication {
public:
    explicit StartedApplication(WindowUse use)
        : choice_(prepare_application_start(use)),
          application_(std::make_unique<Application>(argument_count_, arguments_))
    {
        report_platform_fallback(choice_);
    }
    StartedApplication(const StartedApplication&) = delete;
    StartedApplication& operator=(const StartedApplication&) = delete;

    Application& application() { return *application_; }
    bool offscreen_asked_for() const { return choice_.offscreen_named_by_user; }

private:
    PlatformChoice choice_;
    int argument_count_ = 1;
    char program_name_[7] = "orvilo";
    char* arguments_[2] = {program_name_, nullptr};
    std::unique_ptr<Application> application_; // last: made from the above, and gone before them
};

template <class Application> std::unique_ptr<StartedApplication<Application>> start_application(WindowUse use)
{
    return std::make_unique<StartedApplication<Application>>(use);
}
