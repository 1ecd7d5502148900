#include "platform/application_start.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include "platform/qt_noise.h"
#include "script/report_line.h"

namespace {

const QByteArray offscreen = "offscreen";

// The platforms Qt tries, in order, before the offscreen one that every
// list ends with. An empty QT_QPA_PLATFORM asks for Qt's default, as an
// unset one does.
QByteArray first_choice(WindowUse use)
{
    const QByteArray named = qgetenv("QT_QPA_PLATFORM");
    if (!named.isEmpty())
        return named; // the user's own choice stands, as far as it can be opened
    if (use == WindowUse::never_shows_windows)
        return offscreen;
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (!x11 && !wayland)
        return offscreen;
    if (!x11 || !wayland)
        return x11 ? "xcb" : "wayland";
    // Both: the session's own kind first, as Qt's default choice has it.
    return qgetenv("XDG_SESSION_TYPE") == "wayland" ? "wayland;xcb" : "xcb;wayland";
}

QByteArray chosen_platforms;

void choose_platform(WindowUse use)
{
    chosen_platforms = first_choice(use);
    // Qt tries each platform of a list separated by semicolons and aborts
    // only when none of them opens.
    const QByteArray list = chosen_platforms == offscreen ? offscreen : chosen_platforms + ";" + offscreen;
    qputenv("QT_QPA_PLATFORM", list);
}

int argument_count = 1;
char program_name[] = "orvilo";
char* arguments[] = {program_name, nullptr};

} // namespace

void prepare_application_start(WindowUse use)
{
    choose_platform(use);
    quiet_platform_remarks();
}

void report_platform_fallback()
{
    if (chosen_platforms.isEmpty() || chosen_platforms.split(';').contains(offscreen))
        return;
    if (QGuiApplication::platformName() != QLatin1String(offscreen))
        return;
    print_report_line("orvilo: cannot open the display (platform " + chosen_platforms.toStdString() +
                      "); running without one");
}

int& application_argument_count()
{
    return argument_count;
}

char** application_arguments()
{
    return arguments;
}
