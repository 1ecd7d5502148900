// The clipboard copy on a real X display (an Xvfb of the test's own): the
// chart is copied in one process and read back by xclip in another, while
// the copying program runs and after it has ended.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "output/clipboard/clipboard_handoff.h"
#include "output/output_test_support.h"
#include "output/x_display.h"
#include "support/qt_gui/image_checks.h"

namespace {

constexpr int probe_timeout_ms = 10000;
// The chart view's first size, with or without a display.
constexpr int default_view_width = 1150;
constexpr int default_view_height = 600;

// The probe's report of its copy, and later of the hand-over at its end.
struct CopyReport {
    int code = -1;
    bool made = false;
    bool written = false;
    std::string problem;
};

struct HandoffReport {
    int outcome = -1;
    pid_t keeper = 0;
    std::string problem;
};

// The probe program (probe/clipboard_probe.cpp) run on the test's display.
class Probe {
public:
    Probe(const QProcessEnvironment& environment, const QString& working_folder = QString())
    {
        process_.setProcessEnvironment(environment);
        process_.setWorkingDirectory(working_folder);
    }
    ~Probe()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }

    void start(const QStringList& arguments, const QString& program = QStringLiteral(ORV_CLIPBOARD_PROBE))
    {
        process_.start(program, arguments);
    }

    // The next whole line of its output; empty when none came in time.
    QByteArray line()
    {
        while (!process_.canReadLine() && process_.waitForReadyRead(probe_timeout_ms)) {
        }
        return process_.canReadLine() ? process_.readLine().chopped(1) : QByteArray();
    }

    CopyReport copy_report()
    {
        CopyReport report;
        const QList<QByteArray> words = line().split(' ');
        if (words.size() == 4 && words[0] == "copy") {
            report.code = words[1].toInt();
            report.made = words[2] == "1";
            report.written = words[3] == "1";
        }
        report.problem = line().toStdString();
        return report;
    }

    // Tells it to end, as the program does, and waits until it has.
    HandoffReport end()
    {
        process_.write("end\n");
        process_.closeWriteChannel();
        HandoffReport report;
        const QList<QByteArray> words = line().split(' ');
        if (words.size() == 3 && words[0] == "handoff") {
            report.outcome = words[1].toInt();
            report.keeper = static_cast<pid_t>(words[2].toInt());
        }
        report.problem = line().toStdString();
        process_.waitForFinished(probe_timeout_ms);
        return report;
    }

    bool ended_well() const
    {
        return process_.state() == QProcess::NotRunning && process_.exitStatus() == QProcess::NormalExit &&
               process_.exitCode() == 0;
    }
    QString errors() { return QString::fromLocal8Bit(process_.readAllStandardError()); }

private:
    QProcess process_;
};

bool process_gone(pid_t pid)
{
    // Gone, or ended and waiting for init to collect it.
    QFile status(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return true;
    const QByteArray text = status.readAll();
    const qsizetype after_name = text.lastIndexOf(')');
    return after_name < 0 || text.mid(after_name + 2, 1) == "Z";
}

bool wait_until_gone(pid_t pid)
{
    for (int round = 0; round < 100 && !process_gone(pid); ++round)
        QThread::msleep(50);
    return process_gone(pid);
}

QString fd_target(pid_t pid, int fd)
{
    return QFile::symLinkTarget(QStringLiteral("/proc/%1/fd/%2").arg(pid).arg(fd));
}

#if defined(__SANITIZE_ADDRESS__)
// Its allocator keeps what is freed in quarantine and adds shadow memory:
// what it holds is not the program's.
constexpr bool memory_is_the_sanitizer_s = true;
#else
constexpr bool memory_is_the_sanitizer_s = false;
#endif

// The process's resident memory, in bytes, as the kernel counts it; 0 when unknown.
qint64 resident_bytes(pid_t pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}

// The image format Qt reads and writes under a clipboard type
// ("image/bmp": BMP); the image type itself is served as PNG.
QByteArray image_format_of(const QString& type)
{
    if (type == QLatin1String("application/x-qt-image"))
        return "PNG";
    return type.mid(type.indexOf(QLatin1Char('/')) + 1).toLatin1().toUpper();
}

// The image as Qt writes it in format and reads it back: what a paste in
// that format must give, lossy or not.
QImage through_format(const QImage& image, const QByteArray& format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format.constData());
    return QImage::fromData(bytes, format.constData());
}

class clipboard_on_x : public ::testing::Test {
protected:
    static void SetUpTestSuite() { display_ = new PrivateXDisplay; }
    static void TearDownTestSuite()
    {
        delete display_;
        display_ = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(display_->ready()) << display_->problem().toStdString();
        const Bytes script = read_bytes(ORV_FIXTURES_DIR "/output_regions.orv");
        write_bytes(folder_.path("chart.orv"), script);
    }
    void TearDown() override
    {
        // The keepers this test started end with it.
        for (pid_t keeper : keepers_)
            if (!process_gone(keeper))
                ::kill(keeper, SIGTERM);
    }

    // Run from the scratch folder, so that a keeper that stayed in the
    // folder it was started from would be seen to; a program named by a
    // relative path runs from the test's own working folder instead.
    std::unique_ptr<Probe> copy_chart(int width, int height,
                                      const QString& program = QStringLiteral(ORV_CLIPBOARD_PROBE))
    {
        const QString working_folder =
            program.startsWith(QLatin1Char('/')) ? QString::fromStdString(folder_.path("")) : QString();
        auto probe = std::make_unique<Probe>(display_->environment(), working_folder);
        probe->start({QString::fromStdString(folder_.path("chart.orv")), QString::number(width),
                      QString::number(height), expected_path()},
                     program);
        return probe;
    }
    HandoffReport end(Probe& probe)
    {
        const HandoffReport report = probe.end();
        if (report.keeper > 0)
            keepers_.push_back(report.keeper);
        return report;
    }
    ProcessRun xdotool(const QStringList& arguments) const
    {
        QProcess process;
        process.setProcessEnvironment(display_->environment());
        process.start(QStringLiteral("xdotool"), arguments);
        ProcessRun run;
        run.finished = process.waitForFinished(probe_timeout_ms);
        if (!run.finished) {
            process.kill();
            process.waitForFinished();
        }
        run.status = process.exitCode();
        run.out = process.readAllStandardOutput();
        run.err = process.readAllStandardError();
        return run;
    }
    QString expected_path() const { return QString::fromStdString(folder_.path("expected.png")); }
    QImage expected() const { return QImage(expected_path()); }
    QImage pasted(const QString& type = QStringLiteral("image/png")) const
    {
        return QImage::fromData(display_->clipboard_as(type), image_format_of(type).constData());
    }

    static PrivateXDisplay* display_;
    ScratchDir folder_;
    std::vector<pid_t> keepers_;
};

PrivateXDisplay* clipboard_on_x::display_ = nullptr;

TEST_F(clipboard_on_x, another_program_pastes_the_chart_at_its_size_with_its_pixels)
{
    const struct {
        int width, height;
        QSize expected;
    } cases[] = {{400, 300, {400, 300}}, {0, 0, {1150, 600}}}; // 0: the hidden main window's view
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        auto probe = copy_chart(c.width, c.height);
        const CopyReport copied = probe->copy_report();
        EXPECT_EQ(copied.code, 1) << probe->errors().toStdString();
        EXPECT_TRUE(copied.made);
        EXPECT_TRUE(copied.written) << copied.problem;
        EXPECT_EQ(copied.problem, "");

        const QStringList targets = display_->clipboard_targets();
        EXPECT_TRUE(targets.contains(QStringLiteral("image/png"))) << targets.join(' ').toStdString();
        EXPECT_TRUE(targets.contains(QStringLiteral("image/bmp"))) << targets.join(' ').toStdString();
        const QImage image = pasted();
        EXPECT_EQ(image.size(), c.expected);
        EXPECT_EQ(expected().size(), c.expected);
        EXPECT_TRUE(same_pixels(image, expected()));
        end(*probe);
    }
}

TEST_F(clipboard_on_x, the_copy_outlives_the_program_in_a_detached_keeper_until_another_copy)
{
    auto probe = copy_chart(400, 300);
    ASSERT_TRUE(probe->copy_report().written);
    const HandoffReport handoff = end(*probe);
    ASSERT_EQ(handoff.outcome, int(ClipboardHandoffOutcome::keeper_started)) << handoff.problem;
    ASSERT_GT(handoff.keeper, 0);
    EXPECT_TRUE(probe->ended_well()) << probe->errors().toStdString();

    // The program has ended; the chart is still there to paste.
    EXPECT_TRUE(same_pixels(pasted(), expected()));
    // Detached: its own session, and nothing of the program's standard streams.
    EXPECT_NE(::getsid(handoff.keeper), ::getsid(0));
    for (int fd = 0; fd <= 2; ++fd)
        EXPECT_EQ(fd_target(handoff.keeper, fd), QStringLiteral("/dev/null")) << "descriptor " << fd;

    // Another program's copy takes the clipboard; the keeper has nothing left to serve.
    QProcess other_copy;
    other_copy.setProcessEnvironment(display_->environment());
    other_copy.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                               QStringLiteral("-i"), QStringLiteral("-quiet")});
    ASSERT_TRUE(other_copy.waitForStarted(probe_timeout_ms));
    other_copy.write("later text");
    other_copy.waitForBytesWritten(probe_timeout_ms);
    other_copy.closeWriteChannel();
    EXPECT_TRUE(wait_until_gone(handoff.keeper));
    EXPECT_EQ(display_->clipboard_as(QStringLiteral("UTF8_STRING")), QByteArray("later text"));
    other_copy.kill();
    other_copy.waitForFinished();
}

// The keeper may serve a copy for hours: it keeps no folder busy and holds
// the picture compressed, making each format only when it is asked for.
TEST_F(clipboard_on_x, the_keeper_of_a_large_copy_keeps_no_folder_busy_and_little_memory)
{
    constexpr int width = 16384;
    constexpr int height = 1953;
    constexpr qint64 raw_bytes = qint64(width) * height * 4;
    auto probe = copy_chart(width, height);
    ASSERT_TRUE(probe->copy_report().written) << probe->errors().toStdString();
    const HandoffReport handoff = end(*probe);
    ASSERT_EQ(handoff.outcome, int(ClipboardHandoffOutcome::keeper_started)) << handoff.problem;

    const QString cwd = QStringLiteral("/proc/%1/cwd").arg(handoff.keeper);
    EXPECT_EQ(QFile::symLinkTarget(cwd).toStdString(), "/");
    // Far below the pixels, with room for Qt and the X connection; and what
    // was made for a paste is gone again after it.
    const auto expect_little_memory = [&] {
        if (!memory_is_the_sanitizer_s) {
            EXPECT_LT(resident_bytes(handoff.keeper), raw_bytes / 2);
        }
    };
    expect_little_memory();
    const QImage chart = expected();
    for (const QString& type : {QStringLiteral("image/png"), QStringLiteral("image/bmp")}) {
        SCOPED_TRACE(type.toStdString());
        EXPECT_TRUE(same_pixels(pasted(type), chart));
        expect_little_memory();
    }
}

TEST_F(clipboard_on_x, the_keeper_offers_what_the_program_offered_and_each_paste_has_the_chart_s_pixels)
{
    auto probe = copy_chart(400, 300);
    ASSERT_TRUE(probe->copy_report().written) << probe->errors().toStdString();
    const QStringList offered = display_->clipboard_targets();
    const HandoffReport handoff = end(*probe);
    ASSERT_EQ(handoff.outcome, int(ClipboardHandoffOutcome::keeper_started)) << handoff.problem;

    EXPECT_EQ(display_->clipboard_targets(), offered);
    const QImage chart = expected();
    // The formats that keep every pixel of a chart; the rest must give what
    // Qt makes of the chart in that format.
    const QStringList lossless = {QStringLiteral("application/x-qt-image"), QStringLiteral("image/png"),
                                  QStringLiteral("image/bmp"), QStringLiteral("image/ppm"),
                                  QStringLiteral("image/xpm")};
    int images = 0;
    for (const QString& type : offered) {
        if (!type.startsWith(QLatin1String("image/")) && type != QLatin1String("application/x-qt-image"))
            continue; // TARGETS, TIMESTAMP, and the X pixmap ids
        SCOPED_TRACE(type.toStdString());
        ++images;
        const QImage paste = pasted(type);
        EXPECT_FALSE(paste.isNull());
        EXPECT_TRUE(same_pixels(paste, through_format(chart, image_format_of(type))));
        if (lossless.contains(type)) {
            EXPECT_TRUE(same_pixels(paste, chart));
        }
    }
    EXPECT_GE(images, lossless.size());
}

TEST_F(clipboard_on_x, with_a_clipboard_manager_running_no_keeper_is_started)
{
    Probe manager(display_->environment());
    manager.start({QStringLiteral("--manager")});
    ASSERT_EQ(manager.line(), QByteArray("manager")) << manager.errors().toStdString();

    auto probe = copy_chart(400, 300);
    ASSERT_TRUE(probe->copy_report().written);
    const HandoffReport handoff = end(*probe);
    EXPECT_EQ(handoff.outcome, int(ClipboardHandoffOutcome::left_to_manager)) << handoff.problem;
    EXPECT_EQ(handoff.keeper, 0);
    EXPECT_TRUE(probe->ended_well()) << probe->errors().toStdString();
}

// The program starts its keeper by the name the system has for it, so one
// that lies in a folder whose name is not UTF-8 still finds itself. Qt names
// the program by text, so it is started from inside that folder.
TEST_F(clipboard_on_x, a_program_in_a_folder_whose_name_is_not_utf8_still_starts_its_keeper)
{
    const std::filesystem::path folder = folder_.path() / "dir\xff";
    std::filesystem::create_directory(folder);
    std::filesystem::copy_file(ORV_CLIPBOARD_PROBE, folder / "probe");
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    auto probe = copy_chart(400, 300, QStringLiteral("./probe"));
    std::filesystem::current_path(before);
    ASSERT_TRUE(probe->copy_report().written);
    const HandoffReport handoff = end(*probe);
    EXPECT_EQ(handoff.outcome, int(ClipboardHandoffOutcome::keeper_started)) << handoff.problem;
    EXPECT_GT(handoff.keeper, 0);
    EXPECT_TRUE(probe->ended_well()) << probe->errors().toStdString();
}

// The program itself on the display: Ctrl+C in its window, then File > Exit,
// with xdotool pressing the keys as a person would.
TEST_F(clipboard_on_x, the_window_s_copy_is_pasted_elsewhere_and_outlives_the_program)
{
    // The chart as the program draws it for the first size of its view.
    auto probe = copy_chart(default_view_width, default_view_height);
    ASSERT_TRUE(probe->copy_report().made);
    const HandoffReport probe_end = end(*probe);
    // Its keeper goes, so the clipboard is empty until the window's copy.
    ASSERT_GT(probe_end.keeper, 0) << probe_end.problem;
    ::kill(probe_end.keeper, SIGTERM);
    ASSERT_TRUE(wait_until_gone(probe_end.keeper));
    ASSERT_FALSE(display_->clipboard_targets().contains(QStringLiteral("image/png")));
    const QImage chart = expected();
    ASSERT_EQ(chart.size(), QSize(default_view_width, default_view_height));

    QProcessEnvironment environment = display_->environment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(folder_.path("")));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ORV_PROGRAM), {QString::fromStdString(folder_.path("chart.orv"))});
    const ProcessRun found = xdotool({QStringLiteral("search"), QStringLiteral("--sync"),
                                      QStringLiteral("--name"), QStringLiteral("^Orvilo 3.1 - ")});
    const QString window = QString::fromLatin1(found.out).split(QLatin1Char('\n')).value(0);
    ASSERT_FALSE(window.isEmpty()) << found.err.toStdString();
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+c")});
    for (int round = 0; round < 100 && !display_->clipboard_targets().contains(QStringLiteral("image/png"));
         ++round)
        QThread::msleep(50);
    const QImage shown = pasted();
    EXPECT_EQ(shown.size(), chart.size());
    EXPECT_TRUE(same_pixels(shown, chart));

    xdotool({QStringLiteral("key"), QStringLiteral("alt+f")});
    xdotool({QStringLiteral("key"), QStringLiteral("x")});
    ASSERT_TRUE(program.waitForFinished(probe_timeout_ms));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    const std::vector<pid_t> keepers = display_->clipboard_keepers();
    keepers_.insert(keepers_.end(), keepers.begin(), keepers.end());
    EXPECT_EQ(keepers.size(), 1u);
    EXPECT_TRUE(same_pixels(pasted(), shown));
}

} // namespace
