// The program as a process with no display: it never waits for a person
// and its exit status tells what happened.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "shell/shell_fixture.h"

namespace {

struct ProgramRun {
    int status = -1;
    QString err;
};

// No display at all: the program must find the offscreen platform itself.
ProgramRun run_without_display(const QStringList& arguments, const QString& config_dir)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert("XDG_CONFIG_HOME", config_dir);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ORV_PROGRAM), arguments);
    ProgramRun run;
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    if (process.exitStatus() == QProcess::NormalExit)
        run.status = process.exitCode();
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Where a window was asked for and none can be shown, one line says so and
// points at what works without a display.
const QString no_window_line = "orvilo: there is no display, so no chart window can be shown; "
                               "orvilo --export SCRIPT OUTPUT writes a chart to a file (see orvilo --help)\n";

class without_display : public testing::Test {
protected:
    QTemporaryDir config_;
    ShellFixture files_;
};

} // namespace

TEST_F(without_display, a_bad_script_reports_and_ends_with_status_1)
{
    const QString path =
        files_.write_script("bad.orv", "[Declarations]\nError_Message = Ask Dana\nDefault_Graph = Round\n");
    const ProgramRun run = run_without_display({path}, config_.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, path + ":3: default graph syntax error.\nAsk Dana\n");
}

// Nothing was read, so standard error does not speak of a script line: it
// says the file could not be opened, and why.
TEST_F(without_display, a_missing_script_or_a_folder_cannot_be_opened_and_ends_with_status_1)
{
    const struct {
        QString path;
        QString reason;
    } cases[] = {
        {config_.filePath("missing.orv"), "No such file or directory"},
        {config_.path(), "Not a regular file"},
    };
    for (const auto& named : cases) {
        const ProgramRun run = run_without_display({named.path}, config_.path());
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "cannot open " + named.path + ": " + named.reason + "\n" + no_window_line);
    }
}

// The command line is one script path, so "-h" is a file's name; when no
// such file exists the line points at the options.
TEST_F(without_display, a_missing_path_that_reads_like_an_option_points_at_the_help)
{
    const ProgramRun run = run_without_display({"-h"}, config_.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.startsWith("cannot open ")) << run.err.toStdString();
    EXPECT_TRUE(run.err.endsWith("/-h: No such file or directory (see orvilo --help)\n" + no_window_line))
        << run.err.toStdString();
}

TEST_F(without_display, a_good_script_or_none_ends_by_itself_with_status_0)
{
    const QString path = files_.write_script("good.orv", script_text("", data_lines(3, 2)));
    for (const QStringList& arguments : {QStringList{path}, QStringList{}}) {
        const ProgramRun run = run_without_display(arguments, config_.path());
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_EQ(run.err, no_window_line);
    }
}

// A batch that ends the run wanted no window, and an offscreen platform
// asked for by name is a choice: neither hears of a window.
TEST_F(without_display, a_run_that_wants_no_window_hears_nothing_of_one)
{
    const QString ended =
        files_.write_script("ended.orv", script_text("", data_lines(3, 2)) + "[Batch]\nExit\n");
    EXPECT_EQ(run_without_display({ended}, config_.path()).err, "");
    const QString path = files_.write_script("good.orv", script_text("", data_lines(3, 2)));
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_CONFIG_HOME", config_.path());
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ORV_PROGRAM), {path});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()), "");
}

TEST_F(without_display, the_recent_file_list_is_written_at_exit)
{
    const QString path = files_.write_script("good.orv", script_text("", data_lines(3, 2)));
    ASSERT_EQ(run_without_display({path}, config_.path()).status, 0);
    QFile store(config_.filePath("Tessaly Software/Orv.conf"));
    ASSERT_TRUE(store.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(store.readAll());
    EXPECT_TRUE(text.contains("[Recent%20File%20List]")) << text.toStdString();
    EXPECT_TRUE(text.contains("File1=" + path)) << text.toStdString();
}
