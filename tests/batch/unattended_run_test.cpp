// Whole unattended runs, as a nightly job makes them: the program started
// on a script whose [Batch] section writes, copies or prints the chart, in a
// scratch working directory, with no display or on an Xvfb of the test's
// own, judged by the files it leaves, its standard error and its status.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

#include "output/output_test_support.h"
#include "output/x_display.h"
#include "support/cups/private_cups.h"
#include "support/cups/stalling_proxy.h"
#include "support/qt_gui/image_checks.h"
#include "support/scratch_dir.h"
#include "support/silent_listener.h"

namespace {

constexpr int run_timeout_ms = 30000;

// A run that ends by itself, not through Exit, wanted its window.
const std::string no_window_line =
    "orvilo: there is no display, so no chart window can be shown; "
    "orvilo --export SCRIPT OUTPUT writes a chart to a file (see orvilo --help)\n";

// Three series on a line chart by default, so every batch chart type is a
// change; West has a negative value and can never be a pie.
std::string script_text(const std::string& batch, const std::string& more_declarations = {})
{
    return "[Declarations]\n"
           "Main_Title = Nightly\n"
           "Default_Graph = Line\n"
           "Series_Names = North, South, West\n"
           "Error_Message = Ask Dana\n" +
           more_declarations +
           "[Data]\n"
           "Q1 = 120, 85, 40\n"
           "Q2 = 135, 90, -5\n"
           "Q3 = 128, 97, 61\n"
           "Q4 = 150, 110, 75\n"
           "[Batch]\n" +
           batch;
}

struct ProgramRun {
    bool ended = false; // by itself, in time
    int status = -1;    // -1 unless it ended normally
    std::string err;
};

QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

// Runs the program (this build's, unless another copy is named) in folder
// and waits for it to end by itself.
ProgramRun run_orvilo(const QStringList& arguments, const ScratchDir& folder,
                      const QProcessEnvironment& environment,
                      const QString& program = QStringLiteral(ORV_PROGRAM))
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(q(folder.path().string()));
    process.start(program, arguments);
    ProgramRun run;
    run.ended = process.waitForFinished(run_timeout_ms);
    if (!run.ended) {
        process.kill();
        process.waitForFinished();
    } else if (process.exitStatus() == QProcess::NormalExit) {
        run.status = process.exitCode();
    }
    run.err = process.readAllStandardError().toStdString();
    return run;
}

// What a job started by cron has: no display of any kind, and the settings
// store of a folder of the test's own.
QProcessEnvironment without_display(const ScratchDir& config)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), q(config.path().string()));
    return environment;
}

int line_count(const std::string& text)
{
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

class UnattendedRuns : public testing::Test {
protected:
    // Writes the script into the working folder; returns its full path.
    std::string write_script(const std::string& text, const std::string& name = "nightly.orv")
    {
        return folder_.write(name, text);
    }
    ProgramRun run(const QStringList& arguments) { return run_orvilo(arguments, folder_, environment_); }
    ProgramRun run_script(const std::string& text) { return run({q(write_script(text))}); }
    std::string path(const std::string& name) const { return (folder_.path() / name).string(); }

    ScratchDir folder_;
    ScratchDir config_;
    QProcessEnvironment environment_ = without_display(config_);
};

class batch_run_without_display : public UnattendedRuns {};

struct ExportedAs {
    const char* file;
    const char* type;
    const char* series; // nullptr: the script's
    const char* size;   // nullptr: --export's default
};

struct RoadCase {
    const char* what;
    const char* batch;
    std::vector<ExportedAs> files;
};

TEST_F(batch_run_without_display, each_file_is_the_picture_export_makes_of_its_type_series_and_size)
{
    const RoadCase roads[] = {
        {"bar then pie",
         "Bar\nGenerate_Bitmap a.bmp\nPie\nGenerate_Bitmap b.bmp\nExit\n",
         {{"a.bmp", "bar", nullptr, nullptr}, {"b.bmp", "pie", nullptr, nullptr}}},
        {"sizes and a series",
         "Bar3D\nGenerate_Bitmap c.bmp, 320, 200\nSeries south\nPie3D\nGenerate_Bitmap d.bmp \"333\" 222\n"
         "Line\nGenerate_Bitmap e.bmp 500\nExit\n",
         {{"c.bmp", "bar3d", nullptr, "320x200"},
          {"d.bmp", "pie3d", "South", "333x222"},
          {"e.bmp", "line", nullptr, "500x0"}}},
    };
    for (const RoadCase& road : roads) {
        SCOPED_TRACE(road.what);
        const std::string script = write_script(script_text(road.batch));
        const ProgramRun batch = run({q(script)});
        ASSERT_TRUE(batch.ended);
        EXPECT_EQ(batch.status, 0) << batch.err;
        EXPECT_EQ(batch.err, "");
        for (const ExportedAs& file : road.files) {
            QStringList arguments{QStringLiteral("--export"), q(script), QStringLiteral("expected.bmp"),
                                  QStringLiteral("--type"), QString::fromLatin1(file.type)};
            if (file.series != nullptr)
                arguments << QStringLiteral("--series") << QString::fromLatin1(file.series);
            if (file.size != nullptr)
                arguments << QStringLiteral("--size") << QString::fromLatin1(file.size);
            ASSERT_EQ(run(arguments).status, 0) << file.file;
            const Bytes made = read_bytes(path(file.file));
            EXPECT_FALSE(made.empty()) << file.file;
            EXPECT_TRUE(made == read_bytes(path("expected.bmp"))) << file.file << " differs from --export";
        }
    }
    // The type really changed between the files.
    EXPECT_FALSE(read_bytes(path("a.bmp")) == read_bytes(path("b.bmp")));
}

TEST_F(batch_run_without_display, a_jpeg_is_rounded_down_to_fours_and_no_size_is_the_chart_view)
{
    const struct {
        const char* batch;
        const char* file;
        int width, height;
    } cases[] = {
        {"Pie3D\nGenerate_Jpeg chart.jpg, 400, 300\nExit\n", "chart.jpg", 400, 300},
        {"Generate_Jpeg odd.jpg 401 303\nExit\n", "odd.jpg", 400, 300},
        {"Generate_Jpeg view.jpg\nExit\n", "view.jpg", 1150, 600},
        {"Generate_Jpeg tiny.jpg 3 2\nExit\n", "tiny.jpg", 1150, 600}, // rounded to 0: the view
        {"Generate_Jpeg\nExit\n", "orv_graph.bmp", 1150, 600},         // the batch's one default name
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.batch);
        const ProgramRun batch = run_script(script_text(c.batch));
        ASSERT_TRUE(batch.ended);
        EXPECT_EQ(batch.status, 0) << batch.err;
        EXPECT_EQ(batch.err, "");
        const DecodedJpeg image = decode_jpeg(read_bytes(path(c.file)));
        ASSERT_TRUE(image.ok);
        EXPECT_EQ(image.width, c.width);
        EXPECT_EQ(image.height, c.height);
        EXPECT_TRUE(image.progressive);
    }
}

// Not the script's folder: the folder the job was started in.
TEST_F(batch_run_without_display, relative_file_names_are_taken_against_the_working_directory)
{
    std::filesystem::create_directory(folder_.path() / "scripts");
    std::filesystem::create_directory(folder_.path() / "images");
    const std::string script =
        write_script(script_text("Generate_Bitmap images/a.bmp 20 10\nGenerate_Jpeg b.jpg 20 12\nExit\n"),
                     "scripts/nightly.orv");
    const ProgramRun batch = run({q(script)});
    ASSERT_TRUE(batch.ended);
    EXPECT_EQ(batch.status, 0) << batch.err;
    EXPECT_TRUE(file_exists(path("images/a.bmp")));
    EXPECT_TRUE(file_exists(path("b.jpg")));
    EXPECT_FALSE(file_exists(path("scripts/b.jpg")));
}

TEST_F(batch_run_without_display, a_failed_series_reports_the_script_s_last_line_and_ends_with_status_1)
{
    const struct {
        const char* what;
        const char* batch;
        const char* message;
        const char* earlier_lines;
    } cases[] = {
        {"no such series", "Series Nobody\nGenerate_Bitmap after.bmp\nExit\n",
         "batch command error - series does not exist", ""},
        {"not a pie, on a bar chart", "Bar\nSeries WEST\nGenerate_Bitmap after.bmp\nExit\nLine\n",
         "batch command error - can not display this series as a pie chart", ""},
        {"after an output that failed, with no Exit",
         "Generate_Bitmap nowhere/x.bmp\nSeries Nobody\nGenerate_Bitmap after.bmp\n",
         "batch command error - series does not exist",
         "orvilo: cannot write nowhere/x.bmp: No such file or directory\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = script_text(c.batch);
        const std::string script = write_script(text);
        const ProgramRun batch = run({q(script)});
        ASSERT_TRUE(batch.ended);
        EXPECT_EQ(batch.status, 1);
        EXPECT_EQ(batch.err, c.earlier_lines + script + ":" + std::to_string(line_count(text)) + ": " +
                                 c.message + "\nAsk Dana\n");
        EXPECT_FALSE(file_exists(path("after.bmp"))) << "the run went on after the failed Series";
    }
}

// Each output that cannot be made or written is one line; the others are
// made; however the run ends by itself, its status says so.
TEST_F(batch_run_without_display, outputs_that_cannot_be_made_give_a_line_each_and_status_2)
{
    const std::string outputs = "Generate_Bitmap good.bmp 40 30\n"
                                "Generate_Bitmap nowhere/x.bmp 40 30\n"
                                "Generate_Jpeg negative.jpg -8 32\n"
                                "Generate_Bitmap wide.bmp 16385 10\n"
                                "Generate_Jpeg many.jpg 8000 8000\n"
                                "Copy 0 0\n"
                                "Generate_Jpeg good.jpg 40 32\n";
    const char* const failures[] = {
        "orvilo: cannot write nowhere/x.bmp: No such file or directory",
        "orvilo: cannot write negative.jpg: an image of -8 x 32 pixels cannot be made",
        "orvilo: cannot write wide.bmp: an image of 16385 x 10 pixels cannot be made",
        "orvilo: cannot write many.jpg: an image of 8000 x 8000 pixels cannot be made",
        "orvilo: the copy cannot be pasted", // no display: nobody else can paste it
    };
    for (const char* ending : {"Exit\n", ""}) {
        SCOPED_TRACE(*ending ? "through Exit" : "by itself");
        const ProgramRun batch = run_script(script_text(outputs + ending));
        ASSERT_TRUE(batch.ended);
        EXPECT_EQ(batch.status, 2);
        // Ended by itself, the run also says that no window could be shown.
        EXPECT_EQ(line_count(batch.err), int(std::size(failures)) + (*ending ? 0 : 1)) << batch.err;
        for (const char* failure : failures)
            EXPECT_NE(batch.err.find(std::string(failure)), std::string::npos) << failure << " in\n"
                                                                               << batch.err;
        EXPECT_EQ(decode_jpeg(read_bytes(path("good.jpg"))).width, 40);
        EXPECT_FALSE(read_bytes(path("good.bmp")).empty());
        for (const char* never : {"negative.jpg", "wide.bmp", "many.jpg"})
            EXPECT_FALSE(file_exists(path(never))) << never;
        std::remove(path("good.bmp").c_str());
        std::remove(path("good.jpg").c_str());
    }
}

TEST_F(batch_run_without_display, a_batch_without_exit_ends_by_itself_once_its_outputs_are_made)
{
    const ProgramRun batch = run_script(script_text("Pie\nGenerate_Bitmap pie.bmp 50 40\n"));
    ASSERT_TRUE(batch.ended);
    EXPECT_EQ(batch.status, 0) << batch.err;
    // A script that does not end its run wants its window, which cannot be shown.
    EXPECT_EQ(batch.err, no_window_line);
    EXPECT_FALSE(read_bytes(path("pie.bmp")).empty());
}

// A desktop's own font settings, here a fonts.conf that turns anti-aliasing
// and hinting off, are for its windows: the files a batch writes are the
// bytes --export writes of the same chart, and the same as with no such
// settings, whether the run ends through Exit or shows its window after.
TEST_F(batch_run_without_display, files_are_the_export_s_bytes_whatever_the_user_s_font_settings)
{
    const std::string plain_settings = config_.path().string();
    const std::string own_settings = (folder_.path() / "desktop").string();
    std::filesystem::create_directories(own_settings + "/fontconfig");
    folder_.write("desktop/fontconfig/fonts.conf",
                  "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                  "<fontconfig><match target=\"font\">\n"
                  "<edit name=\"antialias\" mode=\"assign\"><bool>false</bool></edit>\n"
                  "<edit name=\"hinting\" mode=\"assign\"><bool>false</bool></edit>\n"
                  "</match></fontconfig>\n");
    const auto exported = [&](const std::string& settings, const char* file) {
        environment_.insert(QStringLiteral("XDG_CONFIG_HOME"), q(settings));
        const ProgramRun run_ =
            run({QStringLiteral("--export"), q(path("nightly.orv")), q(path(file)), QStringLiteral("--type"),
                 QStringLiteral("bar"), QStringLiteral("--size"), QStringLiteral("640x360")});
        EXPECT_EQ(run_.status, 0) << run_.err;
        return read_bytes(path(file));
    };
    const struct {
        const char* what;
        const char* faces; // declarations
        const char* ending;
    } cases[] = {
        {"no faces named, through Exit", "", "Exit\n"},
        {"no faces named, the window after", "", ""},
        {"faces of the substitution table and installed ones",
         "Main_Title_Font = Times New Roman\n"
         "Legend_Font = Courier New\nGraph_Font = DejaVu Serif\n",
         "Exit\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write_script(script_text(
            std::string("Bar\nGenerate_Bitmap batch.bmp 640 360\nGenerate_Jpeg batch.jpg 640 360\n") +
                c.ending,
            c.faces));
        environment_.insert(QStringLiteral("XDG_CONFIG_HOME"), q(own_settings));
        const ProgramRun batch = run({q(path("nightly.orv"))});
        ASSERT_TRUE(batch.ended);
        ASSERT_EQ(batch.status, 0) << batch.err;
        const Bytes batch_bitmap = read_bytes(path("batch.bmp"));
        const Bytes batch_jpeg = read_bytes(path("batch.jpg"));
        ASSERT_FALSE(batch_bitmap.empty());
        EXPECT_TRUE(batch_bitmap == exported(own_settings, "export.bmp"))
            << "the bitmap differs from --export";
        EXPECT_TRUE(batch_jpeg == exported(own_settings, "export.jpg")) << "the JPEG differs from --export";
        EXPECT_TRUE(batch_bitmap == exported(plain_settings, "plain.bmp"))
            << "the bitmap follows the desktop's font settings";
        EXPECT_TRUE(batch_jpeg == exported(plain_settings, "plain.jpg"))
            << "the JPEG follows the desktop's font settings";
    }
}

// The private scheduler's printer writes each job as a PDF named for its
// title, which is the script's name.
class batch_print : public UnattendedRuns {
protected:
    void TearDown() override { remove_pdfs_of_job(title_); }

    ProgramRun print_on(PrivateCups& cups, const std::string& batch = "Print\nExit\n")
    {
        environment_.insert(QStringLiteral("CUPS_SERVER"), q(cups.socket_path()));
        return run({q(write_script(script_text(batch), title_ + ".orv"))});
    }
    int jobs_on(const PrivateCups& cups) const
    {
        const CommandOutput jobs = run_command("CUPS_SERVER='" + cups.socket_path() + "' lpstat -W all -o");
        return line_count(jobs.text);
    }

    std::string title_ = "orvilo_batch_print_" + std::to_string(getpid());
};

// With Exit the run waits for the print; without it the print runs once the
// batch is over, and the run then ends by itself.
TEST_F(batch_print, a_print_makes_one_page_once_and_the_run_ends_with_status_0)
{
    for (const char* batch : {"Print\nExit\n", "Print\n"}) {
        SCOPED_TRACE(batch);
        PrivateCups cups(PrivateCups::Printers::pdf);
        ASSERT_TRUE(cups.running()) << cups.problem();
        const ProgramRun run = print_on(cups, batch);
        ASSERT_TRUE(run.ended);
        EXPECT_EQ(run.status, 0) << run.err;
        // Ended by itself, the run says that no window could be shown.
        EXPECT_EQ(run.err, std::string(batch).find("Exit") != std::string::npos ? "" : no_window_line);
        const std::string pdf = pdf_of_job(title_);
        ASSERT_NE(pdf, "");
        EXPECT_NE(run_command("pdfinfo '" + pdf + "'").text.find("Pages:           1\n"), std::string::npos);
        EXPECT_EQ(jobs_on(cups), 1);
        remove_pdfs_of_job(title_);
    }
}

// The default printer's queue states its paper; a batch print takes it.
TEST_F(batch_print, a_print_comes_out_on_the_default_queues_own_paper)
{
    struct Case {
        PdfQueue queue;
        const char* page_size;
    };
    const Case cases[] = {
        {{"PDFA5", "A5"}, "Page size:       421 x 595 pts (A5)"},
        {{"PDFWide", "Banner", 800, 300}, "Page size:       800 x 300 pts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.queue.name);
        PrivateCups cups({c.queue});
        ASSERT_TRUE(cups.running()) << cups.problem();
        const ProgramRun run = print_on(cups);
        ASSERT_TRUE(run.ended);
        EXPECT_EQ(run.status, 0) << run.err;
        const std::string pdf = pdf_of_job(title_);
        ASSERT_NE(pdf, "");
        const std::string info = run_command("pdfinfo '" + pdf + "'").text;
        EXPECT_NE(info.find(c.page_size), std::string::npos) << info;
        remove_pdfs_of_job(title_);
    }
}

TEST_F(batch_print, with_no_printer_the_print_is_a_line_and_status_2)
{
    PrivateCups cups(PrivateCups::Printers::none);
    ASSERT_TRUE(cups.running()) << cups.problem();
    const ProgramRun batch = print_on(cups);
    ASSERT_TRUE(batch.ended);
    EXPECT_EQ(batch.status, 2);
    EXPECT_EQ(batch.err, "orvilo: cannot print: no printer is set up\n");
}

// A spooler that stops answering (one that never says a word, or one that
// goes silent once the job or its page is sent) holds the print for the time the
// setting gives and no longer; the line names the spooler by its address,
// and the commands after the print still run.
TEST_F(batch_print, a_spooler_that_never_answers_fails_the_print_in_the_set_time_and_the_run_goes_on)
{
    PrivateCups cups(PrivateCups::Printers::pdf);
    ASSERT_TRUE(cups.running()) << cups.problem();
    SilentListener silent_socket(SilentListener::On::unix_socket);
    SilentListener silent_port(SilentListener::On::tcp_port);
    StallingProxy stalling_at_the_job(cups.socket_path(), title_);
    StallingProxy stalling_at_the_page(cups.socket_path(), "%PDF-");
    const struct {
        const char* what;
        std::string server;
        std::string line;
    } cases[] = {
        {"silent on a socket", silent_socket.address(),
         "orvilo: cannot print: the print spooler at " + silent_socket.address() +
             " did not answer within 2 seconds\n"},
        {"silent on a port", silent_port.address(),
         "orvilo: cannot print: the print spooler at " + silent_port.address() +
             " did not answer within 2 seconds\n"},
        {"silent once the job is sent", stalling_at_the_job.address(),
         "orvilo: cannot print on PDF: the print spooler at " + stalling_at_the_job.address() +
             " did not answer within 2 seconds\n"},
        {"silent once the page is sent", stalling_at_the_page.address(),
         "orvilo: cannot print on PDF: the print spooler at " + stalling_at_the_page.address() +
             " did not answer within 2 seconds\n"},
    };
    ASSERT_TRUE(silent_socket.listening() && silent_port.listening() && stalling_at_the_job.listening() &&
                stalling_at_the_page.listening());
    environment_.insert(QStringLiteral("ORVILO_PRINT_TIMEOUT"), QStringLiteral("2"));
    write_script(script_text("Print\nExit\nGenerate_Bitmap after.bmp 20 20\n"), title_ + ".orv");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(path("after.bmp"));
        environment_.insert(QStringLiteral("CUPS_SERVER"), q(c.server));
        const ProgramRun batch = run({q(path(title_ + ".orv"))});
        ASSERT_TRUE(batch.ended);
        EXPECT_EQ(batch.status, 2);
        EXPECT_EQ(batch.err, c.line);
        EXPECT_FALSE(read_bytes(path("after.bmp")).empty());
    }
    EXPECT_GT(silent_socket.connections(), 0);
    EXPECT_GT(silent_port.connections(), 0);
    EXPECT_TRUE(stalling_at_the_job.stalled());
    EXPECT_TRUE(stalling_at_the_page.stalled());
    EXPECT_EQ(pdf_of_job(title_, 500), ""); // nothing was printed
}

// A job the spooler will not take is told in the spooler's own words.
TEST_F(batch_print, a_refused_job_is_told_in_the_spooler_s_own_words)
{
    PrivateCups cups(PrivateCups::Printers::refusing_pdf);
    ASSERT_TRUE(cups.running()) << cups.problem();
    const ProgramRun batch = print_on(cups);
    ASSERT_TRUE(batch.ended);
    EXPECT_EQ(batch.status, 2);
    EXPECT_EQ(batch.err, "orvilo: cannot print on PDF: the print spooler refused the job: "
                         "Destination \"PDF\" is not accepting jobs.\n");
}

// A copy of the program, its library and its window module in a folder of
// their own: an installation whose printing module is missing, or is not
// one, still runs its batch. The print is one line saying why and status
// 2; nothing is left for Exit to wait on, and the commands after it run.
TEST_F(batch_print, without_a_printing_module_that_loads_the_print_is_a_line_and_status_2)
{
    namespace fs = std::filesystem;
    PrivateCups cups(PrivateCups::Printers::pdf);
    ASSERT_TRUE(cups.running()) << cups.problem();
    environment_.insert(QStringLiteral("CUPS_SERVER"), q(cups.socket_path()));
    const fs::path built = fs::path(ORV_PROGRAM).parent_path();
    ScratchDir installed;
    for (const char* file : {"orvilo", "liborvilo.so", "orvilo-window.so"})
        fs::copy_file(built / file, installed.path() / file);
    const std::string module = installed.path("orvilo-printing.so");
    const std::string loading = "orvilo: cannot print: the printing module could not be loaded: ";
    const struct {
        const char* what;
        std::function<void()> install;
        std::string line;
    } cases[] = {
        {"missing", [] {},
         loading + "orvilo-printing.so is not installed beside the program (looked in " +
             installed.path().string() + ")\n"},
        {"not a library", [&] { installed.write("orvilo-printing.so", std::string(100, 'x')); },
         loading + module + ": invalid ELF header\n"},
        {"a library without the entry",
         [&] { fs::copy_file(ORV_NO_PRINTING_ENTRY, module, fs::copy_options::overwrite_existing); },
         loading + module + ": undefined symbol: orvilo_printing_open\n"},
    };
    write_script(script_text("Print\nExit\nGenerate_Bitmap after.bmp 20 20\n"), title_ + ".orv");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.install();
        fs::remove(path("after.bmp"));
        const ProgramRun batch =
            run_orvilo({q(path(title_ + ".orv"))}, folder_, environment_, q(installed.path("orvilo")));
        ASSERT_TRUE(batch.ended);
        EXPECT_EQ(batch.status, 2);
        EXPECT_EQ(batch.err, c.line);
        EXPECT_FALSE(read_bytes(path("after.bmp")).empty());
    }
    EXPECT_EQ(jobs_on(cups), 0);
}

// Every top-level window mapped on a display from the moment this is made:
// the root window's substructure events tell them all, however briefly a
// window was shown.
class WindowMaps {
public:
    explicit WindowMaps(const QString& display)
    {
        connection_ = xcb_connect(display.toLatin1().constData(), nullptr);
        if (const int failure = xcb_connection_has_error(connection_)) {
            problem_ =
                "cannot connect to " + display.toStdString() + ": xcb error " + std::to_string(failure);
            return;
        }
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_generic_error_t* error = xcb_request_check(
            connection_, xcb_change_window_attributes_checked(connection_, root, XCB_CW_EVENT_MASK, &mask));
        watching_ = error == nullptr;
        if (error != nullptr)
            problem_ = "the root window's events: X error " + std::to_string(error->error_code);
        std::free(error);
    }
    ~WindowMaps() { xcb_disconnect(connection_); }
    WindowMaps(const WindowMaps&) = delete;
    WindowMaps& operator=(const WindowMaps&) = delete;

    bool watching() const { return watching_; }
    const std::string& problem() const { return problem_; }

    // How many were mapped until now.
    int count()
    {
        // A round trip: every event the server made before it is then here.
        std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY)
                ++count_;
            std::free(event);
        }
        return count_;
    }

private:
    xcb_connection_t* connection_ = nullptr;
    bool watching_ = false;
    std::string problem_;
    int count_ = 0;
};

class batch_run_on_x_display : public UnattendedRuns {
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
        environment_ = display_->environment();
        environment_.insert(QStringLiteral("XDG_CONFIG_HOME"), q(config_.path().string()));
        // No scheduler there: a print has no printer.
        environment_.insert(QStringLiteral("CUPS_SERVER"), q(path("no-cups.sock")));
    }
    // The keepers of this test's copies and its printed file go with it.
    void TearDown() override
    {
        for (pid_t keeper : display_->clipboard_keepers())
            ::kill(keeper, SIGTERM);
        if (!printed_title_.empty())
            remove_pdfs_of_job(printed_title_);
    }

    // The program's window, once it is there; empty when it never comes.
    QString program_window() const
    {
        return QString::fromLatin1(xdotool({QStringLiteral("search"), QStringLiteral("--sync"),
                                            QStringLiteral("--name"), QStringLiteral("^Orvilo 3.1 - ")})
                                       .split('\n')
                                       .value(0));
    }
    // File > Exit in the program's window, as a person would choose it.
    void end_from_the_window() const
    {
        const QString window = program_window();
        ASSERT_FALSE(window.isEmpty());
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
        xdotool({QStringLiteral("key"), QStringLiteral("alt+f")});
        xdotool({QStringLiteral("key"), QStringLiteral("x")});
    }
    // Ends the program from its window and waits for it; false (and the
    // program killed) when it does not end in time.
    bool ends_from_the_window(QProcess& program) const
    {
        end_from_the_window();
        if (program.waitForFinished(run_timeout_ms))
            return true;
        program.kill();
        program.waitForFinished();
        return false;
    }
    QByteArray xdotool(const QStringList& arguments) const
    {
        QProcess process;
        process.setProcessEnvironment(environment_);
        process.start(QStringLiteral("xdotool"), arguments);
        if (!process.waitForFinished(run_timeout_ms)) {
            process.kill();
            process.waitForFinished();
        }
        return process.readAllStandardOutput();
    }

    static PrivateXDisplay* display_;
    std::string printed_title_; // the job to take out of the PDF folder
};

PrivateXDisplay* batch_run_on_x_display::display_ = nullptr;

TEST_F(batch_run_on_x_display, copy_then_exit_leaves_the_chart_to_paste_and_never_shows_the_window)
{
    WindowMaps maps(display_->name());
    ASSERT_TRUE(maps.watching()) << maps.problem();
    const ProgramRun batch = run_script(script_text("Pie3D\nCopy 320, 200\nExit\n"));
    ASSERT_TRUE(batch.ended);
    EXPECT_EQ(batch.status, 0) << batch.err;
    EXPECT_EQ(batch.err, "");
    EXPECT_EQ(maps.count(), 0);

    const QImage pasted = QImage::fromData(display_->clipboard_as(QStringLiteral("image/png")), "PNG");
    EXPECT_EQ(pasted.size(), QSize(320, 200));
    ASSERT_EQ(run({QStringLiteral("--export"), q(path("nightly.orv")), QStringLiteral("expected.png"),
                   QStringLiteral("--type"), QStringLiteral("pie3d"), QStringLiteral("--size"),
                   QStringLiteral("320x200")})
                  .status,
              0);
    EXPECT_TRUE(same_pixels(pasted, QImage(q(path("expected.png")))));
}

// Without a clipboard manager the copy outlives the run only in its keeper;
// a keeper that cannot be started, or never takes the clipboard, leaves a
// copy nobody can paste: an output not made, as with no display.
TEST_F(batch_run_on_x_display, a_copy_no_keeper_takes_over_is_a_line_and_status_2)
{
    const struct {
        const char* failing; // what the preloaded library makes fail
        const char* reason;
    } cases[] = {
        {"fork", "cannot start a process to keep it"},
        {"exec", "its keeper did not take the clipboard"},
    };
    environment_.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(ORV_FAILING_PROCESS_START));
    // A sanitizer build wants its runtime first, and the preloaded library stands before it.
    const QString sanitizer_options = environment_.value(QStringLiteral("ASAN_OPTIONS"));
    environment_.insert(QStringLiteral("ASAN_OPTIONS"), sanitizer_options +
                                                            (sanitizer_options.isEmpty() ? "" : ":") +
                                                            "verify_asan_link_order=0");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failing);
        environment_.insert(QStringLiteral("ORV_FAILING_PROCESS_START"), QString::fromLatin1(c.failing));
        const ProgramRun batch = run_script(script_text("Pie\nCopy 320, 200\nExit\n"));
        ASSERT_TRUE(batch.ended);
        EXPECT_EQ(batch.status, 2) << batch.err;
        EXPECT_EQ(batch.err,
                  std::string("orvilo: the copy on the clipboard goes with the program: ") + c.reason + "\n");
    }
}

// With a display, an unattended run must not stop for a box either.
TEST_F(batch_run_on_x_display, a_run_that_reaches_exit_ends_without_a_window_or_a_box)
{
    const struct {
        const char* what;
        const char* batch;
        const char* declarations;
        int status;
    } cases[] = {
        {"a maximized window", "Generate_Bitmap m.bmp 20 20\nExit\n", "Window_Size = Maximized\n", 0},
        {"an output that failed", "Generate_Bitmap nowhere/x.bmp 20 20\nExit\n", "", 2},
        {"a print with no printer", "Print\nExit\n", "", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WindowMaps maps(display_->name());
        ASSERT_TRUE(maps.watching()) << maps.problem();
        const ProgramRun batch = run_script(script_text(c.batch, c.declarations));
        ASSERT_TRUE(batch.ended);
        EXPECT_EQ(batch.status, c.status) << batch.err;
        EXPECT_EQ(line_count(batch.err), c.status == 0 ? 0 : 1) << batch.err;
        EXPECT_EQ(maps.count(), 0);
    }
}

// The direct print needs no dialog, so with a display nothing shows either.
TEST_F(batch_run_on_x_display, print_then_exit_prints_without_any_window)
{
    PrivateCups cups(PrivateCups::Printers::pdf);
    ASSERT_TRUE(cups.running()) << cups.problem();
    environment_.insert(QStringLiteral("CUPS_SERVER"), q(cups.socket_path()));
    const std::string title = printed_title_ = "orvilo_batch_print_on_x_" + std::to_string(getpid());
    WindowMaps maps(display_->name());
    ASSERT_TRUE(maps.watching()) << maps.problem();
    const ProgramRun batch = run({q(write_script(script_text("Print\nExit\n"), title + ".orv"))});
    ASSERT_TRUE(batch.ended);
    EXPECT_EQ(batch.status, 0) << batch.err;
    EXPECT_EQ(maps.count(), 0);
    EXPECT_NE(pdf_of_job(title), "");
}

// The window comes after the outputs, and the outputs that failed (a file,
// then the print that runs once the batch is over) bring no box with it.
TEST_F(batch_run_on_x_display,
       without_exit_the_window_shows_after_the_outputs_with_no_box_and_the_user_ends_it_with_0)
{
    WindowMaps maps(display_->name());
    ASSERT_TRUE(maps.watching()) << maps.problem();
    QProcess program;
    program.setProcessEnvironment(environment_);
    program.setWorkingDirectory(q(folder_.path().string()));
    const std::string batch = "Bar\nGenerate_Bitmap first.bmp 64 48\nGenerate_Bitmap nowhere/x.bmp\nPrint\n";
    program.start(QStringLiteral(ORV_PROGRAM), {q(write_script(script_text(batch)))});
    ASSERT_TRUE(program.waitForStarted(run_timeout_ms));
    for (int round = 0; round < 200 && maps.count() == 0; ++round)
        QThread::msleep(50);
    ASSERT_EQ(maps.count(), 1);
    EXPECT_FALSE(read_bytes(path("first.bmp")).empty()) << "written before the window came";
    // Time for the print to have failed and for a box, were there one, to come.
    QThread::msleep(500);
    EXPECT_EQ(maps.count(), 1);
    EXPECT_EQ(program.state(), QProcess::Running) << "it waits for the user";

    // The user has seen the chart and ends the run: the failures were told
    // on standard error, and the status is the window's own.
    EXPECT_TRUE(ends_from_the_window(program));
    EXPECT_EQ(program.exitCode(), 0);
    const std::string err = program.readAllStandardError().toStdString();
    EXPECT_NE(err.find("orvilo: cannot write nowhere/x.bmp"), std::string::npos) << err;
    EXPECT_NE(err.find("orvilo: cannot print"), std::string::npos) << err;
}

// The window follows its script: each way an editor saves brings the new
// chart, a script with an error leaves the last good chart until it is
// mended, and the batch, run once at the open, is never run again. The chart
// shown is judged by the window's own copy, read back by xclip, beside the
// export of the same script at the same size.
TEST_F(batch_run_on_x_display, the_window_follows_its_script_and_runs_its_batch_only_at_the_open)
{
    enum class Save { in_place, renamed_over, removed_and_created };
    const auto save = [this](Save how, const std::string& text) {
        const std::string script = path("nightly.orv");
        if (how == Save::removed_and_created)
            std::filesystem::remove(script);
        const std::string written =
            write_script(text, how == Save::renamed_over ? "nightly.orv.new" : "nightly.orv");
        if (how == Save::renamed_over)
            std::filesystem::rename(written, script);
    };
    const std::string batch = "Generate_Bitmap first.bmp 64 48\n";
    const auto titled = [&](const std::string& title) {
        return script_text(batch, "Sub_Title = " + title + "\n");
    };

    QProcess program;
    program.setProcessEnvironment(environment_);
    program.setWorkingDirectory(q(folder_.path().string()));
    program.start(QStringLiteral(ORV_PROGRAM), {q(write_script(titled("Opened")))});
    ASSERT_TRUE(program.waitForStarted(run_timeout_ms));
    const QString window = program_window();
    ASSERT_FALSE(window.isEmpty());
    ASSERT_FALSE(read_bytes(path("first.bmp")).empty());
    std::filesystem::remove(path("first.bmp"));

    // The chart the window shows now, as Edit > Copy puts it on the clipboard.
    const auto shown = [&] {
        // xclip takes the clipboard first, so an image read is this copy's.
        display_->xclip({QStringLiteral("-i"), QStringLiteral("/dev/null")});
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+c")});
        for (int round = 0; round < 100; ++round) {
            const QImage copy = QImage::fromData(display_->clipboard_as(QStringLiteral("image/png")), "PNG");
            if (!copy.isNull())
                return copy;
            QThread::msleep(50);
        }
        return QImage();
    };
    // The export of text at size, as the window ought to show it.
    const auto exported = [&](const std::string& text, QSize size) {
        const std::string script = write_script(text, "expected.orv");
        const ProgramRun made =
            run({QStringLiteral("--export"), q(script), QStringLiteral("expected.png"),
                 QStringLiteral("--size"), QStringLiteral("%1x%2").arg(size.width()).arg(size.height())});
        return made.status == 0 ? QImage(q(path("expected.png"))) : QImage();
    };
    // Whether the window comes to show text's chart within five seconds.
    const auto comes_to_show = [&](const std::string& text) {
        for (int round = 0; round < 10; ++round) {
            const QImage now = shown();
            if (!now.isNull() && same_pixels(now, exported(text, now.size())))
                return true;
            QThread::msleep(500);
        }
        return false;
    };
    ASSERT_TRUE(comes_to_show(titled("Opened")));

    const struct {
        Save how;
        const char* title;
    } saves[] = {
        {Save::in_place, "Saved in place"},
        {Save::renamed_over, "Renamed over it"},
        {Save::removed_and_created, "Made anew"},
    };
    for (const auto& s : saves) {
        SCOPED_TRACE(s.title);
        save(s.how, titled(s.title));
        EXPECT_TRUE(comes_to_show(titled(s.title)));
    }

    // A line short of a value: the last good chart stays until the script is mended.
    std::string broken = titled("Broken");
    broken.replace(broken.find("Q2 = 135, 90, -5"), 16, "Q2 = 135, 90");
    save(Save::in_place, broken);
    QThread::msleep(1500);
    EXPECT_TRUE(comes_to_show(titled("Made anew")));
    save(Save::in_place, titled("Mended"));
    EXPECT_TRUE(comes_to_show(titled("Mended")));

    EXPECT_FALSE(std::filesystem::exists(path("first.bmp"))) << "the batch ran again";
    EXPECT_TRUE(ends_from_the_window(program));
    EXPECT_EQ(program.exitCode(), 0);
}

} // namespace
