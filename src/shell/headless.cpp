#include "shell/headless.h"

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

void choose_platform_for_display()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return; // the user's own choice stands
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

bool no_display()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}
