#include "x_display.h"

namespace {

constexpr int start_timeout_ms = 10000;
constexpr int xclip_timeout_ms = 5000;

} // namespace

PrivateXDisplay::PrivateXDisplay()
{
    // -displayfd 1: the server chooses a free number and writes it on its
    // standard output once it accepts clients.
    server_.start(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                   QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp")});
    if (!server_.waitForStarted(start_timeout_ms)) {
        problem_ =
            QStringLiteral("cannot start Xvfb (scripts/install-deps installs it): ") + server_.errorString();
        return;
    }
    QByteArray number;
    while (!number.endsWith('\n') && server_.waitForReadyRead(start_timeout_ms))
        number += server_.readAllStandardOutput();
    if (!number.endsWith('\n')) {
        problem_ = QStringLiteral("Xvfb named no display: ") +
                   QString::fromLocal8Bit(server_.readAllStandardError());
        return;
    }
    name_ = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
}

PrivateXDisplay::~PrivateXDisplay()
{
    if (server_.state() != QProcess::NotRunning) {
        server_.terminate();
        if (!server_.waitForFinished(start_timeout_ms)) {
            server_.kill();
            server_.waitForFinished();
        }
    }
}

QProcessEnvironment PrivateXDisplay::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("DISPLAY"), name_);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return environment;
}

ProcessRun PrivateXDisplay::xclip(const QStringList& arguments) const
{
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(QStringLiteral("xclip"),
                  QStringList{QStringLiteral("-selection"), QStringLiteral("clipboard")} + arguments);
    ProcessRun run;
    if (!process.waitForFinished(xclip_timeout_ms)) {
        process.kill();
        process.waitForFinished();
        run.err = "xclip did not finish: " + process.errorString().toLocal8Bit();
        return run;
    }
    run.finished = process.exitStatus() == QProcess::NormalExit;
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

QStringList PrivateXDisplay::clipboard_targets() const
{
    const ProcessRun run = xclip({QStringLiteral("-t"), QStringLiteral("TARGETS"), QStringLiteral("-o")});
    return QString::fromLatin1(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QByteArray PrivateXDisplay::clipboard_as(const QString& type) const
{
    const ProcessRun run = xclip({QStringLiteral("-t"), type, QStringLiteral("-o")});
    return run.finished && run.status == 0 ? run.out : QByteArray();
}
