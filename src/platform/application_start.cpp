#include "platform/application_start.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>
#include <string>

#include "platform/display_probe.h"
#include "platform/qt_noise.h"
#include "platform/timeout_setting.h"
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

struct NamedDisplay {
    std::string name; // as its variable gives it
    std::vector<DisplaySocket> sockets;
    DisplayProtocol protocol;
};

// The display a platform of Qt's would connect to; no sockets for a
// platform that needs none (offscreen, vnc) or whose display we cannot read.
NamedDisplay display_of(const QByteArray& platform)
{
    if (platform == "xcb") {
        const std::string name = qgetenv("DISPLAY").toStdString();
        return {name, x_display_sockets(name), DisplayProtocol::x11};
    }
    if (platform.startsWith("wayland")) {
        // libwayland-client's own default when the variable is unset
        const QByteArray named = qgetenv("WAYLAND_DISPLAY");
        const std::string name = named.isEmpty() ? "wayland-0" : named.toStdString();
        return {name, wayland_display_sockets(name, qgetenv("XDG_RUNTIME_DIR").toStdString()),
                DisplayProtocol::wayland};
    }
    return {};
}

// The platforms of the list whose display answers, or needs no asking; each
// one dropped for its silence is told in a line.
QByteArray without_silent_displays(const QByteArray& platforms)
{
    const int timeout = display_timeout_seconds();
    QList<QByteArray> kept;
    QList<QByteArray> silent;
    for (const QByteArray& platform : platforms.split(';')) {
        const NamedDisplay display = display_of(platform);
        if (!display.sockets.empty() &&
            ask_display(display.sockets, display.protocol, timeout * 1000) == DisplayAnswer::silent)
            silent.append(platform);
        else
            kept.append(platform);
    }
    for (const QByteArray& platform : silent)
        print_report_line("orvilo: cannot open the display " + display_of(platform).name + " (platform " +
                          platform.toStdString() + "): it did not answer within " + std::to_string(timeout) +
                          (timeout == 1 ? " second" : " seconds") +
                          (kept.isEmpty() ? "; running without one" : ""));
    return kept.join(';');
}

} // namespace

PlatformChoice prepare_application_start(WindowUse use)
{
    PlatformChoice choice;
    const QByteArray named = qgetenv("QT_QPA_PLATFORM").split(';').value(0);
    choice.offscreen_named_by_user = named == offscreen || named == "minimal";
    choice.platforms = first_choice(use);
    if (choice.platforms != offscreen) {
        choice.platforms = without_silent_displays(choice.platforms);
        if (choice.platforms.isEmpty())
            choice.platforms = offscreen; // as with no display at all; the line is told
    }
    // Qt tries each platform of a list separated by semicolons and aborts
    // only when none of them opens.
    const QByteArray list = choice.platforms == offscreen ? offscreen : choice.platforms + ";" + offscreen;
    qputenv("QT_QPA_PLATFORM", list);
    quiet_platform_remarks();
    return choice;
}

void report_platform_fallback(const PlatformChoice& choice)
{
    if (choice.platforms.isEmpty() || choice.platforms.split(';').contains(offscreen))
        return;
    if (QGuiApplication::platformName() != QLatin1String(offscreen))
        return;
    print_report_line("orvilo: cannot open the display (platform " + choice.platforms.toStdString() +
                      "); running without one");
}
