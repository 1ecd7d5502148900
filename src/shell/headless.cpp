/*
 * Tells from the name of Qt's platform plugin whether windows can be seen.
 */
#include "shell/headless.h"

#include <QGuiApplication>
#include <QString>

bool no_display()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}
