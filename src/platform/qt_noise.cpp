#include "platform/qt_noise.h"

#include <QString>
#include <QtGlobal>
#include <string>

#include "script/printable_text.h"

namespace {

// Qt takes one message handler for the process, a plain function without a
// pointer of ours, so what it hands messages on to has to be in reach of one.
QtMessageHandler previous_handler = nullptr;
bool installed = false;

// A platform that could not be opened before Qt fell back to the offscreen
// one: start-up says that itself, in one line (application_start.h).
bool is_platform_fallback(const QString& message)
{
    return message.startsWith(QLatin1String("could not connect to display")) ||
           message.startsWith(QLatin1String("Could not load the Qt platform plugin")) ||
           message.startsWith(QLatin1String("Could not find the Qt platform plugin"));
}

bool is_platform_remark(const QString& message)
{
    return message.contains(QLatin1String("propagateSizeHints")) ||
           message.contains(QLatin1String("XDG_RUNTIME_DIR not set")) ||
           message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")) ||
           is_platform_fallback(message);
}

void filter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && is_platform_remark(message))
        return;
    if (type == QtInfoMsg && is_platform_fallback(message))
        return;
    if (previous_handler == nullptr)
        return;
    // Qt's remarks quote file names, font names and settings as they came;
    // they go out escaped like every other line of the program.
    std::string printed = printable_lines(message.toStdString());
    if (!printed.empty())
        printed.pop_back(); // the handler ends the message's line itself
    previous_handler(type, context, QString::fromStdString(printed));
}

} // namespace

void quiet_platform_remarks()
{
    // A second install would make the filter its own successor.
    if (installed)
        return;
    installed = true;
    previous_handler = qInstallMessageHandler(filter);
}
