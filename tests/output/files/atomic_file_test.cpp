/*
 * Runs AtomicFile against a real file system and checks what is left there: the bytes, the mode
 * bits and the full list of names in a scratch folder, where a leftover temporary file would show
 * up as an extra name. Most tests go through write_whole, which opens, writes and commits in that
 * order and hands out the error number. Failures come from real causes, such as a size limit, a
 * missing parent folder or a full device. The size limit and the redirected standard output belong
 * to the whole process, so each is held by an object in an inner block that undoes it on leaving.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "output/files/atomic_file.h"
#include "output/output_test_support.h"

namespace {

// The chain stops at the first step that fails, so commit runs only after a whole write. The error
// is read while the object is alive, before its destructor clears up.
bool write_whole(const std::string& path, const Bytes& bytes, int* error = nullptr)
{
    AtomicFile file;
    const bool ok = file.open(path.c_str()) && file.write(bytes.data(), bytes.size()) && file.commit();
    if (error)
        *error = file.error();
    return ok;
}

// Makes writes beyond a few kilobytes fail the way a full disk does, for the
// whole process, while it lives (running as root, permissions cannot be used).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // By default SIGXFSZ ends the process; ignored, it lets the write return with EFBIG, which
        // the test can look at.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit limited = saved;
        // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the
        // soft one again without special rights.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved); }

private:
    rlimit saved{};
};

TEST(atomic_file, writes_a_new_file_with_the_usual_permissions)
{
    ScratchDir folder;
    const std::string path = folder.path("new.bin");
    ASSERT_TRUE(write_whole(path, Bytes{1, 2, 3}));
    EXPECT_EQ(read_bytes(path), (Bytes{1, 2, 3}));
    EXPECT_EQ(folder.names(), std::vector<std::string>{"new.bin"});

    // The mask can be read only by setting it, so it is set to 0 and put back at once. With a mask
    // of 022 the mode expected below is 0666 & ~022 = 0644.
    const mode_t mask = umask(0);
    umask(mask);
    struct stat status {};
    stat(path.c_str(), &status);
    EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask);
}

TEST(atomic_file, the_longest_name_a_folder_allows_can_be_written)
{
    ScratchDir folder;
    // 251 + 4 = 255 bytes, the usual limit for one name on Linux. A temporary name made by adding
    // anything to this one would be too long to create.
    const std::string name = std::string(251, 'n') + ".bmp";
    ASSERT_TRUE(write_whole(folder.path(name), Bytes{7}));
    EXPECT_EQ(folder.names(), std::vector<std::string>{name});
}

TEST(atomic_file, replaces_an_existing_file_keeping_its_permissions)
{
    ScratchDir folder;
    const std::string path = folder.path("old.bin");
    write_bytes(path, Bytes(100, 'o'));
    // Under the common mask 022 a new file would get 0644, so 0640 shows that the mode was carried
    // over from the old file.
    chmod(path.c_str(), 0640);
    ASSERT_TRUE(write_whole(path, Bytes{9}));
    EXPECT_EQ(read_bytes(path), Bytes{9});
    struct stat status {};
    stat(path.c_str(), &status);
    EXPECT_EQ(status.st_mode & 0777, 0640u);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"old.bin"});
}

TEST(atomic_file, a_failed_write_leaves_the_old_file_and_no_temporary_one)
{
    ScratchDir folder;
    const std::string path = folder.path("kept.bin");
    const Bytes old(1000, 'k');
    write_bytes(path, old);
    int error = 0;
    {
        // 20000 bytes cannot fit under 4096, while the 1000 old bytes were written before the
        // limit began.
        FileSizeLimit limit(4096);
        EXPECT_FALSE(write_whole(path, Bytes(20000, 'n'), &error));
    }
    EXPECT_TRUE(error == EFBIG || error == ENOSPC) << error;
    EXPECT_EQ(read_bytes(path), old);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"kept.bin"});
}

TEST(atomic_file, a_folder_that_cannot_hold_the_file_gives_no_file)
{
    ScratchDir folder;
    write_bytes(folder.path("plain"), Bytes{1});
    struct Case {
        std::string path;
        int error;
    };
    // In turn: the parent does not exist, the parent is a plain file, and twice the path names the
    // folder itself.
    const Case cases[] = {
        {folder.path("missing/chart.bmp"), ENOENT},
        {folder.path("plain/chart.bmp"), ENOTDIR},
        {folder.path(""), EISDIR},
        {folder.path("."), EISDIR},
    };
    for (const Case& c : cases) {
        int error = 0;
        EXPECT_FALSE(write_whole(c.path, Bytes{1}, &error)) << c.path;
        EXPECT_EQ(error, c.error) << c.path;
    }
    EXPECT_EQ(folder.names(), std::vector<std::string>{"plain"});
}

TEST(atomic_file, a_read_only_folder_keeps_its_file_as_it_was)
{
    ScratchDir folder;
    const std::string path = folder.path("kept.bin");
    write_bytes(path, Bytes(10, 'k'));
    const std::string directory = path.substr(0, path.rfind('/'));
    chmod(directory.c_str(), 0555);
    bool still_writable = false, written = false;
    int error = 0;
    {
        OrdinaryUserRights rights;
        // Asked under the lowered rights, because the mode 0555 does not hold back a process that
        // may override permissions. In that case nothing is written and the test is skipped.
        still_writable = may_write_into(directory);
        written = !still_writable && write_whole(path, Bytes{1, 2}, &error);
    }
    // Write permission comes back before the skip or a check can end the test.
    chmod(directory.c_str(), 0755);
    if (still_writable)
        GTEST_SKIP() << "running with rights that write into any folder";
    EXPECT_FALSE(written);
    EXPECT_EQ(error, EACCES);
    EXPECT_EQ(read_bytes(path), Bytes(10, 'k'));
    EXPECT_EQ(folder.names(), std::vector<std::string>{"kept.bin"});
}

TEST(atomic_file, a_device_is_written_in_place_and_its_failure_reported)
{
    int error = 0;
    // Each write to /dev/full fails with ENOSPC. The stat afterwards shows that the device node
    // was not replaced by a regular file.
    EXPECT_FALSE(write_whole("/dev/full", Bytes{1, 2}, &error));
    EXPECT_EQ(error, ENOSPC);
    struct stat status {};
    ASSERT_EQ(stat("/dev/full", &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
    EXPECT_TRUE(write_whole("/dev/null", Bytes{1, 2}));
}

// Standard output sent to a file opened for appending, as ">> path" does,
// while this lives.
class StandardOutputAppendingTo {
public:
    explicit StandardOutputAppendingTo(const std::string& path)
    {
        // Text still buffered belongs to the real output; flushed later, it would end up in the
        // log and spoil the byte comparison.
        std::fflush(stdout);
        saved = ::dup(STDOUT_FILENO);
        const int file = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
        ::dup2(file, STDOUT_FILENO);
        ::close(file);
    }
    ~StandardOutputAppendingTo()
    {
        ::dup2(saved, STDOUT_FILENO);
        ::close(saved);
    }

private:
    int saved = -1;
};

TEST(atomic_file, standard_output_is_written_where_it_stands_and_stays_open)
{
    ScratchDir folder;
    const std::string log = folder.path("log");
    write_bytes(log, Bytes{'a'});
    bool written = false;
    bool still_open = false;
    {
        // The block ends before the expectations, so their messages go to the real output and not
        // into the log.
        StandardOutputAppendingTo appending(log);
        AtomicFile file;
        written = file.open(standard_output_target) && file.write("bc", 2) && file.commit();
        // Written past AtomicFile, straight to the descriptor: it succeeds only if commit left
        // descriptor 1 open.
        still_open = ::write(STDOUT_FILENO, "d", 1) == 1;
    }
    EXPECT_TRUE(written);
    EXPECT_TRUE(still_open);
    EXPECT_EQ(read_bytes(log), (Bytes{'a', 'b', 'c', 'd'}));
    EXPECT_EQ(folder.names(), std::vector<std::string>{"log"});
}

// Only the program's own constant means standard output: a batch line or a
// file name that happens to read the same is a file like any other.
TEST(atomic_file, a_name_that_reads_like_standard_output_is_a_file)
{
    ScratchDir folder;
    const std::string same_name = folder.path(standard_output_target);
    EXPECT_TRUE(write_whole(same_name, Bytes{5}));
    EXPECT_EQ(read_bytes(same_name), Bytes{5});
}

TEST(atomic_file, a_symbolic_link_keeps_pointing_at_the_replaced_file)
{
    ScratchDir folder;
    write_bytes(folder.path("real.bin"), Bytes{1});
    ASSERT_EQ(symlink("real.bin", folder.path("link.bin").c_str()), 0);
    ASSERT_TRUE(write_whole(folder.path("link.bin"), Bytes{2, 2}));
    struct stat status {};
    // lstat looks at the link itself; stat would follow it and report the regular file behind it.
    lstat(folder.path("link.bin").c_str(), &status);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    EXPECT_EQ(read_bytes(folder.path("real.bin")), (Bytes{2, 2}));
}

TEST(atomic_file, an_unfinished_file_is_abandoned)
{
    ScratchDir folder;
    {
        // There is no commit, so the destructor at the end of the block has to drop the three
        // bytes. The empty folder shows that neither the target nor a temporary name is left.
        AtomicFile file;
        ASSERT_TRUE(file.open(folder.path("never.bin").c_str()));
        ASSERT_TRUE(file.write("abc", 3));
    }
    EXPECT_TRUE(folder.names().empty());
}

} // namespace
