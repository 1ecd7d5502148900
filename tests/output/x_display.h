// A real X display of the test's own, for the clipboard tests: an Xvfb
// started on a free display number (it picks the number and says which),
// stopped by its process id, and xclip reading the clipboard from another
// process. Both are installed by scripts/install-deps.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <sys/types.h>
#include <vector>

struct ProcessRun {
    bool finished = false;
    int status = -1;
    QByteArray out;
    QByteArray err;
};

class PrivateXDisplay {
public:
    PrivateXDisplay();
    ~PrivateXDisplay();
    PrivateXDisplay(const PrivateXDisplay&) = delete;
    PrivateXDisplay& operator=(const PrivateXDisplay&) = delete;

    bool ready() const { return !name_.isEmpty(); }
    QString problem() const { return problem_; }
    QString name() const { return name_; }

    // The caller's environment pointed at this display and at Qt's X11 platform.
    QProcessEnvironment environment() const;

    // xclip on the clipboard selection with the given arguments.
    ProcessRun xclip(const QStringList& arguments) const;
    QStringList clipboard_targets() const;
    QByteArray clipboard_as(const QString& type) const;

    // The clipboard keepers (orvilo --keep-clipboard) that the program under
    // test left serving this display, found by their command line.
    std::vector<pid_t> clipboard_keepers() const;

private:
    QProcess server_;
    QString name_;
    QString problem_;
};
