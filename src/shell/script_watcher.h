// Follows one script on disk for the window that shows it: tells when the
// file has been written again and the writes have settled, and when it has
// gone away.
//
// Editors save in three ways: they write the file in place, write a new
// file beside it and rename that over it, or remove it and create it anew.
// The watch is on the file (its writes) and on its folder (the renames,
// removals and new files that replace it), both through inotify, so nothing
// runs while nothing changes. Every event starts the quiet time again; once
// it has passed without one, the file is looked at once: one save, however
// many writes and renames it takes, gives one word. An event of the folder
// counts only when it changed the file this path names, so a busy folder
// does not keep the script's news waiting.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>
#include <sys/types.h>

// How long the file must stay untouched after an event before it is read.
constexpr int script_settle_ms = 250;

// What a look at a path finds there: enough to tell one version of a file
// from the next, also one written within a tick of the clock by its size.
struct FileVersion {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modified_ns = 0;
    long long changed_ns = 0;

    bool same_file(const FileVersion& other) const { return device == other.device && inode == other.inode; }
    bool operator==(const FileVersion&) const = default;
};

// The regular file at path as it stands; nothing when there is none.
std::optional<FileVersion> look_at_file(const QString& path);

class ScriptWatcher : public QObject {
    Q_OBJECT
public:
    explicit ScriptWatcher(int settle_ms = script_settle_ms, QObject* parent = nullptr);

    // Follows path from now on (empty: nothing); the file as it stands now
    // counts as read, so a save that just wrote it brings no word.
    void follow(const QString& path);
    const QString& path() const { return path_; }

    // The word just given could not be acted on yet (a box is up): the file
    // is looked at again after the quiet time, and changed() comes again.
    void look_again_later();

signals:
    // The file was written again, or came back, and has settled.
    void changed();
    // The file is no longer there (removed, moved away, not a file).
    void gone();

private:
    void on_file_event();
    void on_folder_event();
    void settle();
    void watch(const std::optional<FileVersion>& now);

    QFileSystemWatcher watcher_;
    QTimer quiet_;
    QString path_;
    QString folder_;
    std::optional<FileVersion> read_;    // the version last reported, or taken at follow()
    std::optional<FileVersion> seen_;    // the version the last event found
    std::optional<FileVersion> watched_; // the file the watch on the path is on
    bool written_ = false;               // the watched file itself was written since
    bool gone_ = false;                  // gone() was said and nothing came back since
};
