/*
 * Starts the server in the constructor, which blocks until the display has a number and leaves
 * either name_ or problem_ filled; callers look at ready() before they use the rest. The other
 * methods build on name_: environment() puts it into DISPLAY, xclip() runs under that environment,
 * and the two clipboard readers go through xclip(). clipboard_keepers() asks no X client but
 * searches /proc for processes started with the same DISPLAY.
 */
#include "x_display.h"

#include <QDir>
#include <QFile>

namespace {

// Limits each single wait for the server, at its start and at its end, not their sum.
constexpr int start_timeout_ms = 10000;
constexpr int xclip_timeout_ms = 5000;

} // namespace

PrivateXDisplay::PrivateXDisplay()
{
    // -displayfd 1: the server chooses a free number and writes it on its
    // standard output once it accepts clients. -noreset: it does not start
    // over each time its last client goes, when a connection made in that
    // moment would fail.
    server_.start(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                   QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp"), QStringLiteral("-noreset")});
    if (!server_.waitForStarted(start_timeout_ms)) {
        problem_ =
            QStringLiteral("cannot start Xvfb (scripts/install-deps installs it): ") + server_.errorString();
        return;
    }
    QByteArray number;
    // The number may come in pieces, and only the newline shows it is whole: "1" and then "2\n"
    // must give :12, not :1. The loop also ends when a wait times out or the server exits.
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
        // Asked to end first, so that Xvfb can remove its lock file and socket; killed only if it
        // does not go in time.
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
    // A program that prefers Wayland would otherwise reach the desktop's own session.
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
    // Also taken when xclip could not be started. The run then keeps finished false and status -1,
    // with the reason in err.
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

// The status is not looked at: a run that printed nothing gives an empty list.
QStringList PrivateXDisplay::clipboard_targets() const
{
    const ProcessRun run = xclip({QStringLiteral("-t"), QStringLiteral("TARGETS"), QStringLiteral("-o")});
    return QString::fromLatin1(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// An empty result stands for a failed run as well as for empty contents.
QByteArray PrivateXDisplay::clipboard_as(const QString& type) const
{
    const ProcessRun run = xclip({QStringLiteral("-t"), type, QStringLiteral("-o")});
    return run.finished && run.status == 0 ? run.out : QByteArray();
}

std::vector<pid_t> PrivateXDisplay::clipboard_keepers() const
{
    std::vector<pid_t> found;
    // /proc ends each argument with a NUL byte, so the comparison takes in the whole command line:
    // a process with one more argument, or with the program's path spelled another way, does not
    // count.
    const QByteArray command = QByteArray(ORV_PROGRAM) + '\0' + "--keep-clipboard" + '\0';
    const QByteArray display_entry = "DISPLAY=" + name_.toLatin1() + '\0';
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool is_number = false;
        const pid_t pid = static_cast<pid_t>(entry.toInt(&is_number));
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(entry));
        QFile environ(QStringLiteral("/proc/%1/environ").arg(entry));
        if (!is_number || !cmdline.open(QIODevice::ReadOnly) || cmdline.readAll() != command)
            continue;
        // The NUL on both sides makes the entry match whole: DISPLAY=:1 is found neither in
        // DISPLAY=:12 nor in WAYLAND_DISPLAY=:1. The one put in front lets the first entry match
        // too. A process that has ended or may not be read is passed over.
        if (environ.open(QIODevice::ReadOnly) && ('\0' + environ.readAll()).contains('\0' + display_entry))
            found.push_back(pid);
    }
    return found;
}
