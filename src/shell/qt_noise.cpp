/*
 * Puts a filter in front of Qt's message handler that drops warnings holding either of two phrases
 * and hands the rest to the handler installed before it.
 */
#include "shell/qt_noise.h"

#include <QString>
#include <QtGlobal>

namespace {

QtMessageHandler previous_handler = nullptr;

bool is_platform_remark(const QString& message)
{
    return message.contains(QLatin1String("propagateSizeHints")) ||
           message.contains(QLatin1String("XDG_RUNTIME_DIR not set"));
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
    // Call this once: a second call would store filter as its own predecessor, and it would call
    // itself without end.
    previous_handler = qInstallMessageHandler(filter);
}
