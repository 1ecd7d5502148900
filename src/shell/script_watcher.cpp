#include "shell/script_watcher.h"

#include <QFileInfo>
#include <sys/stat.h>

#include "platform/file_name_text.h"

std::optional<FileVersion> look_at_file(const QString& path)
{
    struct stat status {};
    if (path.isEmpty() || ::stat(file_name_bytes(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    constexpr long long ns_per_second = 1000000000LL;
    return FileVersion{status.st_dev, status.st_ino, status.st_size,
                       status.st_mtim.tv_sec * ns_per_second + status.st_mtim.tv_nsec,
                       status.st_ctim.tv_sec * ns_per_second + status.st_ctim.tv_nsec};
}

ScriptWatcher::ScriptWatcher(int settle_ms, QObject* parent) : QObject(parent)
{
    quiet_.setSingleShot(true);
    quiet_.setInterval(settle_ms);
    connect(&quiet_, &QTimer::timeout, this, &ScriptWatcher::settle);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &ScriptWatcher::on_file_event);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &ScriptWatcher::on_folder_event);
}

void ScriptWatcher::follow(const QString& path)
{
    quiet_.stop();
    if (!watcher_.files().isEmpty())
        watcher_.removePaths(watcher_.files());
    if (!watcher_.directories().isEmpty())
        watcher_.removePaths(watcher_.directories());
    path_ = path;
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    folder_ = slash < 0 ? QString() : slash == 0 ? QStringLiteral("/") : path.left(slash);
    read_ = look_at_file(path_);
    seen_ = read_;
    watched_.reset();
    written_ = false;
    gone_ = false;
    if (!path_.isEmpty())
        watch(read_);
}

void ScriptWatcher::look_again_later()
{
    written_ = true;
    quiet_.start();
}

// A write to the file the path names counts whatever it left; an event of a
// file the path no longer names (the one a rename put aside) counts only as
// the folder's do.
void ScriptWatcher::on_file_event()
{
    const std::optional<FileVersion> now = look_at_file(path_);
    if (!now || !watched_ || !now->same_file(*watched_)) {
        on_folder_event();
        return;
    }
    written_ = true;
    seen_ = now;
    quiet_.start();
}

void ScriptWatcher::on_folder_event()
{
    const std::optional<FileVersion> now = look_at_file(path_);
    if (now == seen_)
        return;
    seen_ = now;
    quiet_.start();
}

void ScriptWatcher::settle()
{
    const std::optional<FileVersion> now = look_at_file(path_);
    seen_ = now;
    watch(now);
    if (!now) {
        written_ = false;
        if (!gone_) {
            gone_ = true;
            emit gone();
        }
        return;
    }
    if (!gone_ && !written_ && now == read_)
        return;
    read_ = now;
    written_ = false;
    gone_ = false;
    emit changed();
}

// The watch on a path stays on the file it was set on, through renames and
// removals: it is set again on the file the path names now. The folder's
// watch sees a removed file come back.
void ScriptWatcher::watch(const std::optional<FileVersion>& now)
{
    // A folder removed takes its watch with it, and nothing then tells of
    // one made again under its name: the chart shown stays as it is.
    if (!folder_.isEmpty() && !watcher_.directories().contains(folder_) && QFileInfo(folder_).isDir())
        watcher_.addPath(folder_);
    const bool watching = watcher_.files().contains(path_);
    if (watching && now && watched_ && now->same_file(*watched_))
        return;
    if (watching)
        watcher_.removePath(path_);
    watched_.reset();
    if (now && watcher_.addPath(path_))
        watched_ = now;
}
