// Where a write goes: links and named pipes planted by another user in a
// shared folder are refused, a replaced file keeps who owns it, a dangling
// link makes its file, a pipe nobody reads is refused at once, and a write
// stopped by a signal leaves no temporary file behind.
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <latch>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "output/files/atomic_file.h"
#include "output/output_test_support.h"

namespace {

constexpr uid_t other_user = 65534; // nobody
constexpr gid_t other_group = 65534;

// The problem text is kept beside the error number because several tests check which reason was
// given for a refusal.
struct WriteOutcome {
    bool ok;
    int error;
    std::string problem;
};

// The default kind is what most tests use; those that must cover the named temporary file as well
// pass the kind themselves.
WriteOutcome write_whole(const std::string& path, const Bytes& bytes,
                         ReplacementFile kind = ReplacementFile::unnamed_where_possible)
{
    AtomicFile file(kind);
    const bool ok = file.open(path.c_str()) && file.write(bytes.data(), bytes.size()) && file.commit();
    return {ok, file.error(), file.problem()};
}

// The effective user decides whether chown may give a file to somebody else, which the tests with
// planted entries depend on.
bool is_root()
{
    return geteuid() == 0;
}

enum class Planted { link, pipe };
// Who owns the planted entry: the user who writes, the user who owns the folder around it, or a
// user who is neither.
enum class Owner { writer, folder_owner, another_user };

// A folder like /tmp (world-writable and sticky, owned by another user when
// `folder_of_another` says so), holding the planted entry "out.png".
struct SharedFolderCase {
    const char* what;
    Planted planted;
    Owner owner;
    // True gives the folder mode 01777, world-writable and sticky; false gives 0755.
    bool shared;
    // Whether the write is expected to go through to the file behind the entry.
    bool written;
};

// Runs as root only, since it gives entries away. It returns void because the ASSERT macros leave
// a function with a plain return.
void make_planted(const ScratchDir& folder, const SharedFolderCase& c)
{
    const std::string shared = folder.path("shared");
    ASSERT_EQ(mkdir(shared.c_str(), 0777), 0);
    // The mode given to mkdir is cut by the umask, so the exact bits, the sticky one included, are
    // set separately.
    ASSERT_EQ(chmod(shared.c_str(), c.shared ? 01777 : 0755), 0);
    // For folder_owner both folder and entry belong to 65534, for writer both belong to 0. Only
    // another_user makes them differ: the folder belongs to 0 and the entry to 65534.
    ASSERT_EQ(chown(shared.c_str(), c.owner == Owner::folder_owner ? other_user : 0, 0), 0);
    const std::string entry = shared + "/out.png";
    if (c.planted == Planted::link) {
        write_bytes(folder.path("victim"), Bytes{7});
        ASSERT_EQ(symlink(folder.path("victim").c_str(), entry.c_str()), 0);
    } else {
        ASSERT_EQ(mkfifo(entry.c_str(), 0666), 0);
    }
    const uid_t owner = c.owner == Owner::writer ? 0 : other_user;
    // lchown changes the owner of the link itself. chown would follow it and give away the victim
    // file, leaving the link with root.
    ASSERT_EQ(lchown(entry.c_str(), owner, other_group), 0);
}

TEST(write_rules, a_link_or_pipe_in_a_shared_folder_is_used_only_when_its_owner_may_be_trusted)
{
    if (!is_root())
        GTEST_SKIP() << "needs files of another user";
    const SharedFolderCase cases[] = {
        {"another user's link in a shared folder", Planted::link, Owner::another_user, true, false},
        {"another user's pipe in a shared folder", Planted::pipe, Owner::another_user, true, false},
        {"the writer's own link", Planted::link, Owner::writer, true, true},
        {"the folder owner's link", Planted::link, Owner::folder_owner, true, true},
        {"another user's link in a folder that is not shared", Planted::link, Owner::another_user, false,
         true},
    };
    for (const SharedFolderCase& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir folder;
        make_planted(folder, c);
        // A pipe has no victim file to compare, so this case ends with the refusal. Its text is
        // checked because a pipe without a reader is refused too, for a different reason, and that
        // must not pass for this rule.
        if (c.planted == Planted::pipe) {
            const WriteOutcome outcome = write_whole(folder.path("shared/out.png"), Bytes{1, 2});
            EXPECT_FALSE(outcome.ok);
            EXPECT_NE(outcome.problem.find("named pipe in the shared folder"), std::string::npos)
                << outcome.problem;
            continue;
        }
        const WriteOutcome outcome = write_whole(folder.path("shared/out.png"), Bytes{1, 2});
        EXPECT_EQ(outcome.ok, c.written) << outcome.problem;
        // The victim starts as the single byte 7. It changes to 1, 2 only when the link was
        // followed, so a refusal must leave the 7.
        EXPECT_EQ(read_bytes(folder.path("victim")), c.written ? (Bytes{1, 2}) : (Bytes{7}));
        if (!c.written) {
            EXPECT_NE(outcome.problem.find("symbolic link in the shared folder"), std::string::npos)
                << outcome.problem;
        }
    }
}

TEST(write_rules, a_link_to_a_folder_planted_on_the_way_is_not_followed_either)
{
    if (!is_root())
        GTEST_SKIP() << "needs files of another user";
    ScratchDir folder;
    const std::string shared = folder.path("shared");
    ASSERT_EQ(mkdir(shared.c_str(), 0777), 0);
    ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
    ASSERT_EQ(mkdir(folder.path("victim").c_str(), 0755), 0);
    // Here the link is a middle part of the path and not its last name, so a check of the final
    // entry alone would miss it.
    ASSERT_EQ(symlink(folder.path("victim").c_str(), (shared + "/reports").c_str()), 0);
    ASSERT_EQ(lchown((shared + "/reports").c_str(), other_user, other_group), 0);

    const WriteOutcome outcome = write_whole(shared + "/reports/out.png", Bytes{1});
    EXPECT_FALSE(outcome.ok);
    EXPECT_NE(outcome.problem.find("symbolic link in the shared folder"), std::string::npos)
        << outcome.problem;
    // Besides the refusal itself, nothing may have been created in the folder the link leads to.
    EXPECT_FALSE(file_exists(folder.path("victim/out.png")));
}

TEST(write_rules, links_on_the_way_are_followed_relative_to_their_own_folder)
{
    ScratchDir folder;
    ASSERT_EQ(mkdir(folder.path("real").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(folder.path("links").c_str(), 0755), 0);
    // Each link text counts from the folder that holds the link, not from the working directory.
    // links/chart.png leads to links/to_real/chart.png, and to_real leads through ../real to
    // real/chart.png, which does not exist before the write.
    ASSERT_EQ(symlink("../real", folder.path("links/to_real").c_str()), 0);
    ASSERT_EQ(symlink("to_real/chart.png", folder.path("links/chart.png").c_str()), 0);
    ASSERT_TRUE(write_whole(folder.path("links/chart.png"), Bytes{9}).ok);
    EXPECT_EQ(read_bytes(folder.path("real/chart.png")), Bytes{9});
    // A link that names itself never resolves, so following has to stop with ELOOP and not go
    // round without end.
    ASSERT_EQ(symlink("loop", folder.path("loop").c_str()), 0);
    EXPECT_EQ(write_whole(folder.path("loop"), Bytes{1}).error, ELOOP);
    // chart.png is a regular file by now, so it cannot serve as a folder for x.
    EXPECT_EQ(write_whole(folder.path("real/chart.png/x"), Bytes{1}).error, ENOTDIR);
}

// Tests that loop over this array hold the unnamed and the named temporary file to the same
// results.
const ReplacementFile both_ways[] = {ReplacementFile::unnamed_where_possible, ReplacementFile::named};

TEST(write_rules, a_replaced_file_keeps_its_mode_owner_and_group_and_gets_a_new_inode)
{
    for (ReplacementFile kind : both_ways) {
        SCOPED_TRACE(kind == ReplacementFile::named ? "named" : "unnamed");
        ScratchDir folder;
        const std::string path = folder.path("chart.bmp");
        write_bytes(path, Bytes{1});
        ASSERT_EQ(chmod(path.c_str(), 0640), 0);
        // Without root the owner stays the current user. The comparisons with `before` still run,
        // but only root sees the file keep a foreign owner.
        const bool other_owner = is_root() && chown(path.c_str(), other_user, other_group) == 0;
        struct stat before {};
        ASSERT_EQ(stat(path.c_str(), &before), 0);

        ASSERT_TRUE(write_whole(path, Bytes{2, 2}, kind).ok);
        struct stat after {};
        ASSERT_EQ(stat(path.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode & 07777, 0640u);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        if (other_owner) {
            EXPECT_EQ(after.st_uid, other_user);
        }
        // A new inode number shows that another file took over the name; writing into the old file
        // would have kept its number.
        EXPECT_NE(after.st_ino, before.st_ino) << "other hard links keep the old bytes";
        EXPECT_EQ(read_bytes(path), (Bytes{2, 2}));
        EXPECT_EQ(folder.names(), std::vector<std::string>{"chart.bmp"});
    }
}

TEST(write_rules, a_new_file_gets_the_mode_a_new_file_gets_either_way)
{
    // With the mask 027 a new file gets 0666 & ~027 = 0640. The more common 022 would give 0644,
    // so a mode that ignored the mask in force would be noticed. The old mask is put back after
    // the loop.
    const mode_t mask = umask(027);
    for (ReplacementFile kind : both_ways) {
        SCOPED_TRACE(kind == ReplacementFile::named ? "named" : "unnamed");
        ScratchDir folder;
        ASSERT_TRUE(write_whole(folder.path("new.png"), Bytes{3}, kind).ok);
        struct stat status {};
        ASSERT_EQ(stat(folder.path("new.png").c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0640u);
        EXPECT_EQ(folder.names(), std::vector<std::string>{"new.png"});
    }
    umask(mask);
}

TEST(write_rules, a_dangling_link_creates_the_file_it_names)
{
    ScratchDir folder;
    // The link text is relative, so made.png has to appear beside the link, and the link must
    // still be a link afterwards.
    ASSERT_EQ(symlink("made.png", folder.path("link.png").c_str()), 0);
    ASSERT_TRUE(write_whole(folder.path("link.png"), Bytes{3, 4}).ok);
    EXPECT_EQ(read_bytes(folder.path("made.png")), (Bytes{3, 4}));
    struct stat status {};
    ASSERT_EQ(lstat(folder.path("link.png").c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
}

TEST(write_rules, a_pipe_nobody_reads_is_refused_at_once_and_one_with_a_reader_is_written)
{
    ScratchDir folder;
    const std::string pipe_path = folder.path("out.png");
    ASSERT_EQ(mkfifo(pipe_path.c_str(), 0600), 0);
    // Opening a pipe for writing normally blocks until somebody reads. If the open waited here,
    // the test would hang, as no reader exists yet.
    const WriteOutcome refused = write_whole(pipe_path, Bytes{5});
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.problem, "it is a named pipe that nobody reads");

    // O_NONBLOCK lets the reading end open although no writer is there. It must be open before the
    // write, or the pipe would again have no reader.
    const int reader = open(pipe_path.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_TRUE(write_whole(pipe_path, Bytes{5, 6}).ok);
    // Four bytes of room for two expected ones, so surplus bytes would show in the count that read
    // returns.
    unsigned char received[4] = {};
    EXPECT_EQ(read(reader, received, sizeof received), 2);
    EXPECT_EQ(received[1], 6);
    close(reader);
}

TEST(write_rules, the_standard_output_as_a_link_reaches_its_pipe)
{
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    ScratchDir folder;
    // The link text of such a descriptor entry reads like "pipe:[number]", which is no path in any
    // folder. Only the kernel can follow it, so resolving the text by hand would not reach the
    // pipe.
    const std::string descriptor_link = "/proc/self/fd/" + std::to_string(ends[1]);
    ASSERT_EQ(symlink(descriptor_link.c_str(), folder.path("out.png").c_str()), 0);
    for (const std::string& path : {descriptor_link, folder.path("out.png")}) {
        SCOPED_TRACE(path);
        const WriteOutcome outcome = write_whole(path, Bytes{4, 2});
        EXPECT_TRUE(outcome.ok) << outcome.problem;
        unsigned char received[4] = {};
        // Each pass empties the pipe, so the next path starts with none of the earlier bytes.
        EXPECT_EQ(read(ends[0], received, sizeof received), 2);
        EXPECT_EQ(received[0], 4);
    }
    close(ends[0]);
    close(ends[1]);
}

// Every signal that ends the program from outside; SIGXFSZ is ignored so
// that a file size limit is reported, and SIGKILL cannot be caught.
const int signals_that_end_the_program[] = {
    SIGHUP,    SIGINT,  SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2,   SIGALRM,  SIGPIPE,
    SIGVTALRM, SIGPROF, SIGXCPU, SIGIO,   SIGPWR,  SIGSTKFLT, SIGRTMIN, SIGRTMAX,
};

// A child that has begun replacing each target (its old bytes "old"), each
// on a thread of its own, and waits, half written, until a signal comes
// from outside.
class HalfWrittenChild {
public:
    // Returns once the child has reported or has ended. The child never leaves
    // write_half_and_wait, so it does not run on into the test's own code.
    HalfWrittenChild(const std::vector<std::string>& targets, ReplacementFile kind)
    {
        int ends[2];
        if (::pipe(ends) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ends[0]);
            write_half_and_wait(targets, kind, ends[1]);
        }
        ::close(ends[1]);
        // The child sends 'w' when all its writers are ready. If it exits first, read returns 0
        // and started_ stays false; for that the parent must have closed its own writing end, or
        // read would wait for ever.
        char said = 0;
        started_ = pid_ > 0 && ::read(ends[0], &said, 1) == 1 && said == 'w';
        ::close(ends[0]);
    }
    bool started() const { return started_; }

    // The signal sent, the status the child ended with. A child the signal
    // leaves running is ended with SIGKILL after a while, so that the test
    // fails instead of waiting for ever.
    int stopped_by(int signal_number)
    {
        ::kill(pid_, signal_number);
        // Polls up to 1000 times with pauses of 10000 microseconds, about ten seconds in all.
        // After that the status names SIGKILL, which does not match the signal the test sent.
        int status = 0;
        for (int round = 0; round < 1000; ++round) {
            if (::waitpid(pid_, &status, WNOHANG) == pid_)
                return status;
            ::usleep(10000);
        }
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status, 0);
        return status;
    }

private:
    [[noreturn]] static void write_half_and_wait(const std::vector<std::string>& targets,
                                                 ReplacementFile kind, int tell)
    {
        // A program as a shell starts it in the foreground: a test run in the
        // background may have been given SIGINT and SIGQUIT ignored.
        for (int signal_number : signals_that_end_the_program)
            ::signal(signal_number, SIG_DFL);
        // Signals whose default leaves a core must not leave one in the test's folder.
        const rlimit no_core{0, 0};
        ::setrlimit(RLIMIT_CORE, &no_core);
        ::prctl(PR_SET_DUMPABLE, 0);
        // Counts one for each target. A writer counts down even after a failure, so the wait below
        // cannot hang on a target that did not open.
        std::latch written(static_cast<std::ptrdiff_t>(targets.size()));
        std::atomic<bool> failed{false};
        // These threads are never joined. The function ends only through _exit or a signal, so the
        // vector's destructor, which would terminate the program over running threads, is not
        // reached.
        std::vector<std::thread> writers;
        for (const std::string& target : targets)
            writers.emplace_back([&, target] {
                // The thread pauses for ever with this object alive, so its destructor never runs.
                // Whatever removes the temporary file must happen when the signal arrives.
                AtomicFile file(kind);
                const Bytes half(64 * 1024, 'n');
                if (!file.open(target.c_str()) || !file.write(half.data(), half.size()))
                    failed = true;
                written.count_down();
                for (;;)
                    ::pause();
            });
        written.wait();
        // _exit skips the exit handlers and buffered output copied from the parent by fork. The
        // pipe closes with the process, which the parent sees as a child that did not start.
        if (failed || ::write(tell, "w", 1) != 1)
            ::_exit(3);
        for (;;)
            ::pause();
    }

    // stopped_by may be called only after started() has returned true: kill with -1 would send the
    // signal to every process the user may reach.
    pid_t pid_ = -1;
    bool started_ = false;
};

// Both ways of writing: the file with no name, which nothing can leave
// behind, and the named one a file system without unnamed files gets, which
// the signals remove.
TEST(write_rules, a_write_ended_by_a_signal_leaves_the_old_file_and_no_temporary_one)
{
    // Names in the folder during the write: 1 is the old chart.jpg alone, 2 is the old file plus
    // the named temporary one.
    const struct {
        ReplacementFile kind;
        std::size_t names_while_written;
    } ways[] = {{ReplacementFile::unnamed_where_possible, 1}, {ReplacementFile::named, 2}};
    for (const auto& way : ways)
        for (int signal_number : signals_that_end_the_program) {
            SCOPED_TRACE(std::string(strsignal(signal_number)) +
                         (way.names_while_written == 1 ? ", unnamed" : ", named"));
            ScratchDir folder;
            write_bytes(folder.path("chart.jpg"), Bytes{'o', 'l', 'd'});
            HalfWrittenChild child({folder.path("chart.jpg")}, way.kind);
            ASSERT_TRUE(child.started());
            // Confirms that the intended way of writing is in use; otherwise the named rounds
            // could pass without a temporary file to remove.
            EXPECT_EQ(folder.names().size(), way.names_while_written);
            const int status = child.stopped_by(signal_number);
            // The child has to die from the signal itself. A handler that cleaned up and then
            // called exit would fail here, because whoever waits for the program must still learn
            // which signal ended it.
            ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
            EXPECT_EQ(WTERMSIG(status), signal_number);
            EXPECT_EQ(folder.names(), std::vector<std::string>{"chart.jpg"});
            EXPECT_EQ(read_bytes(folder.path("chart.jpg")), (Bytes{'o', 'l', 'd'}));
        }
}

// Each named file of writes under way on several threads at once keeps its
// own place in what the signal removes.
TEST(write_rules, named_writes_on_several_threads_are_all_removed_by_a_signal)
{
    ScratchDir folder;
    std::vector<std::string> targets;
    // Each old file exists before the child starts, so every target is a replacement and adds one
    // temporary name.
    for (int i = 0; i < 6; ++i) {
        targets.push_back(folder.path("chart" + std::to_string(i) + ".jpg"));
        write_bytes(targets.back(), Bytes{'o', 'l', 'd'});
    }
    HalfWrittenChild child(targets, ReplacementFile::named);
    ASSERT_TRUE(child.started());
    // Six old files and six temporary ones make 12 names; after the signal only the six old ones
    // may remain.
    EXPECT_EQ(folder.names().size(), 2 * targets.size());
    // One signal is handled on one thread, yet it has to remove the files of all six writers.
    const int status = child.stopped_by(SIGTERM);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    EXPECT_EQ(folder.names().size(), targets.size());
    for (const std::string& target : targets)
        EXPECT_EQ(read_bytes(target), (Bytes{'o', 'l', 'd'})) << target;
}

} // namespace
