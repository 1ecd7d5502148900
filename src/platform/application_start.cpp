#include "platform/application_start.h"

#include <QByteArray>
#include <QtGlobal>

#include "platform/qt_noise.h"

namespace {

void choose_platform(WindowUse use)
{
    if (use == WindowUse::never_shows_windows) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return;
    }
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return; // the user's own choice stands
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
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

int& application_argument_count()
{
    return argument_count;
}

char** application_arguments()
{
    return arguments;
}
