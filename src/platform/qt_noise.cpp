#include "platform/qt_noise.h"

#include <QString>
#include <QtGlobal>

namespace {

QtMessageHandler previous_handler = nullptr;
bool installed = false;

bool is_platform_remark(const QString& message)
{
    return message.contains(QLatin1String("propagateSizeHints")) ||
           message.contains(QLatin1String("XDG_RUNTIME_DIR not set")) ||
           message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR"));
}

void filter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && is_platform_remark(message))
        return;
    if (previous_handler != nullptr)
        previous_handler(type, context, message);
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
