// The watch on a script: one word per save however the editor writes it,
// none for what does not change the file, and a word when it goes.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

#include "shell/script_watcher.h"

namespace {

// Long beside the pauses between the pieces of one save below, so that a
// busy machine does not split a save in two.
constexpr int settle_ms = 300;
constexpr int pause_within_a_save_ms = 10;

void write_file(const QString& path, const std::string& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.data(), static_cast<qint64>(text.size()));
}

// Lets the watcher's events and timers run for ms milliseconds.
void run_events_for(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
}

struct Counted {
    explicit Counted(ScriptWatcher& watcher)
    {
        QObject::connect(&watcher, &ScriptWatcher::changed, [this] { ++changes; });
        QObject::connect(&watcher, &ScriptWatcher::gone, [this] { ++goings; });
    }
    int changes = 0;
    int goings = 0;
};

class script_watcher : public testing::Test {
protected:
    script_watcher()
    {
        write_file(path_, "first\n");
        watcher_.follow(path_);
    }

    QTemporaryDir dir_;
    const QString path_ = dir_.filePath("chart.orv");
    ScriptWatcher watcher_{settle_ms};
    Counted counted_{watcher_};
};

} // namespace

// An editor that writes in pieces, pausing less than the quiet time between
// them, is read once, after the last piece.
TEST_F(script_watcher, writes_in_place_in_pieces_give_one_word)
{
    QFile file(path_);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const char* piece : {"[Declarations]\n", "Main_Title = A\n", "[Data]\n", "a = 1\n"}) {
        file.write(piece);
        file.flush();
        run_events_for(pause_within_a_save_ms);
    }
    file.close();
    run_events_for(settle_ms * 3);
    EXPECT_EQ(counted_.changes, 1);
    EXPECT_EQ(counted_.goings, 0);
}

// Written beside it and renamed over it, twice: each save is one word, the
// second seen on the new file the rename put at the path.
TEST_F(script_watcher, a_file_renamed_over_it_gives_one_word_per_save)
{
    for (int save = 1; save <= 2; ++save) {
        const QString beside = dir_.filePath(".chart.orv.new");
        write_file(beside, "save " + std::to_string(save) + "\n");
        ASSERT_EQ(::rename(beside.toLocal8Bit().constData(), path_.toLocal8Bit().constData()), 0);
        run_events_for(settle_ms * 3);
        EXPECT_EQ(counted_.changes, save);
    }
    EXPECT_EQ(counted_.goings, 0);
}

// Removed, it is gone once; created again, it is news; the folder's other
// files are not.
TEST_F(script_watcher, a_removed_file_is_gone_until_it_comes_back)
{
    ASSERT_EQ(::unlink(path_.toLocal8Bit().constData()), 0);
    run_events_for(settle_ms * 3);
    EXPECT_EQ(counted_.goings, 1);
    write_file(dir_.filePath("other.orv"), "other\n");
    run_events_for(settle_ms * 3);
    EXPECT_EQ(counted_.goings, 1);
    EXPECT_EQ(counted_.changes, 0);

    write_file(path_, "again\n");
    run_events_for(settle_ms * 3);
    EXPECT_EQ(counted_.changes, 1);
    // And it is watched again: the next write in place is seen.
    write_file(path_, "and again\n");
    run_events_for(settle_ms * 3);
    EXPECT_EQ(counted_.changes, 2);
}

// What leaves the file as it was brings no word: a file made and removed
// beside it, and the followed file taken as read again by follow().
TEST_F(script_watcher, nothing_that_leaves_the_file_as_it_was_gives_a_word)
{
    const QString beside = dir_.filePath("notes.txt");
    write_file(beside, "x\n");
    ASSERT_EQ(::unlink(beside.toLocal8Bit().constData()), 0);
    run_events_for(settle_ms * 3);
    EXPECT_EQ(counted_.changes, 0);

    // A save of our own, then follow(): the save is not news.
    write_file(path_, "saved by the window\n");
    watcher_.follow(path_);
    run_events_for(settle_ms * 3);
    EXPECT_EQ(counted_.changes, 0);
    EXPECT_EQ(counted_.goings, 0);
}
