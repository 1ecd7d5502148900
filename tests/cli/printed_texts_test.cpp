// A script's texts reach the terminal as text, never as commands to it.
#include <gtest/gtest.h>

#include <QString>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "cli/guarded_run.h"
#include "support/scratch_dir.h"

namespace {

// These tests run the built program as a separate process, hand it control bytes and broken UTF-8
// in scripts, file names, option values and environment settings, and read what it printed. Two
// questions work together: whether the escaped spelling of the hostile text is there, and whether
// anything raw is left elsewhere in the output. The first tests ask the second question byte by
// byte with has_control_characters; the table of messages uses first_unprintable, which decodes
// UTF-8 first and so also sees the controls from 0x80 to 0x9F.
bool has_control_characters(const std::string& text)
{
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up are negative and would compare as less than
        // 0x20, so any accented letter in UTF-8 would count as a control character without this
        // cast.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\n' && c != '\t') || byte == 0x7F)
            return true;
    }
    return false;
}

TEST(printed_texts, a_title_that_would_retitle_the_terminal_is_printed_escaped)
{
    ScratchDir folder;
    // The compiler turns these escapes into real ESC and BEL bytes in the script file; the
    // expected text below doubles its backslashes, so it looks for the four characters \x1b in
    // place of one byte.
    const std::string script =
        folder.write("t.orv", "[Declarations]\nMain_Title = \x1b]0;pwned\x07\n[Data]\na = 1\n");
    const GuardedRun run = guarded_run({"--check", script}, without_display());
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_NE(run.out.find("main_title: \\x1b]0;pwned\\x07\n"), std::string::npos) << run.out;
    EXPECT_FALSE(has_control_characters(run.out));
}

TEST(printed_texts, an_error_report_keeps_its_line_breaks_and_escapes_the_rest)
{
    ScratchDir folder;
    // The file name carries an ESC too, because the report quotes the path as well as the author's
    // message. The line without '=' is the fourth of the script, hence the 4 in the expected
    // report.
    const std::string script = folder.write(
        "e\x1b[2J.orv", "[Declarations]\nError_Message = first\x1b[31m|second\x07\n[Data]\nNo equals here\n");
    // The same script goes through --check and through the plain start with a script path, and
    // both must give the same report.
    for (const auto& command :
         {std::vector<std::string>{"--check", script}, std::vector<std::string>{script}}) {
        SCOPED_TRACE(command[0]);
        const GuardedRun run = guarded_run(command, without_display());
        EXPECT_EQ(run.exit_code, 1);
        const std::string shown_path = folder.path("e\\x1b[2J.orv");
        // The | of Error_Message comes out as a real line break, while the ESC before it and the
        // BEL after it are spelled out.
        EXPECT_NE(run.err.find(shown_path + ":4: '=' expected.\nfirst\\x1b[31m\nsecond\\x07\n"),
                  std::string::npos)
            << run.err;
        EXPECT_FALSE(has_control_characters(run.err)) << run.err;
    }
}

TEST(printed_texts, a_file_name_in_an_output_problem_is_printed_escaped)
{
    ScratchDir folder;
    // The folder in this path is never created, so the export fails on its output and has to quote
    // the path.
    const std::string output = folder.path("missing\x1b]2;x\x07/chart.png");
    const GuardedRun run =
        guarded_run({"--export", ORV_FIXTURES_DIR "/output_regions.orv", output}, without_display());
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_NE(run.err.find("missing\\x1b]2;x\\x07/chart.png"), std::string::npos) << run.err;
    EXPECT_FALSE(has_control_characters(run.err)) << run.err;
}

// A name and a value as hostile as bytes can be: a terminal title sequence,
// the 8-bit sequence introducer as a raw byte and as UTF-8, and a byte that
// is no UTF-8 at all.
const std::string hostile = "\x1b]0;x\x07\x9b\xc2\x9b\xff";
// The raw byte 9b and the pair c2 9b, which is U+009B in UTF-8, are both printed as \x9b, so it
// stands here twice in a row; ff, which is never valid in UTF-8, keeps its own value.
const std::string hostile_printed = "\\x1b]0;x\\x07\\x9b\\x9b\\xff";

// Where in text a byte stands that a terminal could take for a command, or
// that is not UTF-8; npos when there is none. Read with Qt's decoder, not
// the program's own.
std::size_t first_unprintable(const std::string& text)
{
    const QString decoded = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // Invalid bytes decode to U+FFFD, which encodes as ef bf bd, so the text no longer matches
    // itself. The result is then 0 wherever the bad byte stands, which is enough for a caller that
    // only compares with npos. A properly encoded U+FFFD passes.
    if (decoded.toStdString() != text)
        return 0;
    for (qsizetype i = 0; i < decoded.size(); ++i) {
        const char16_t code = decoded.at(i).unicode();
        if ((code < 0x20 && code != '\n' && code != '\t') || (code >= 0x7F && code <= 0x9F))
            return static_cast<std::size_t>(i);
    }
    return std::string::npos;
}

std::vector<RunSetting> offscreen_with(std::vector<RunSetting> settings)
{
    std::vector<RunSetting> all = without_display();
    all.push_back({"QT_QPA_PLATFORM", "offscreen"});
    // The settings of a case go in last: the case with an unknown platform names QT_QPA_PLATFORM a
    // second time and counts on its own value replacing offscreen.
    all.insert(all.end(), settings.begin(), settings.end());
    return all;
}

// Every line the program can print on standard error, each brought about
// with the hostile text in the name or value it quotes.
TEST(printed_texts, every_message_escapes_what_came_from_outside)
{
    ScratchDir folder;
    const std::string regions = ORV_FIXTURES_DIR "/output_regions.orv";
    const std::string bad =
        folder.write("bad" + hostile + ".orv",
                     "[Declarations]\nError_Message = first" + hostile + "|second\n[Data]\nno equals\n");
    const std::string missing = folder.path("missing" + hostile + ".orv");
    // Several commands fail in this one batch: an output in a folder that does not exist, a
    // negative width, an output that is the script itself, and a series the data does not have.
    const std::string batch =
        folder.write("batch" + hostile + ".orv", "[Data]\na = 1\n[Batch]\nGenerate_Bitmap missing" + hostile +
                                                     "/x.bmp 20 20\nGenerate_Jpeg j" + hostile +
                                                     ".jpg -8 32\nGenerate_Bitmap batch" + hostile +
                                                     ".orv\nCopy\nSeries " + hostile + "\nExit\n");
    // The script is named like an image so that exporting it onto itself passes the check of the
    // ending and is refused for being the script.
    const std::string image_named_script = folder.write("s" + hostile + ".png", "[Data]\na = 1\n");
    const std::string folder_as_script = folder.path("folder" + hostile + ".orv");
    ASSERT_EQ(mkdir(folder_as_script.c_str(), 0755), 0);
    const std::string printed_folder = folder.path("");

    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        std::vector<RunSetting> settings;
        int status;
        std::string shows; // the hostile text as the message quotes it
    };
    // Status 2 goes with a refused command line or output, 1 with a script, series or batch that
    // fails. The row with Qt's remark expects 0: the export succeeds and the remark still has to
    // be escaped.
    const Case cases[] = {
        {"--check: the usage", {"--check", regions, "--bogus", hostile}, {}, 2, "Try 'orvilo --help'."},
        {"--check: the encoding", {"--check", regions, "--encoding", hostile}, {}, 2, hostile_printed},
        {"--check: a missing script", {"--check", missing}, {}, 1, "missing" + hostile_printed},
        {"--check: a script error", {"--check", bad}, {}, 1, "bad" + hostile_printed},
        {"--export: the type", {"--export", regions, "o.png", "--type", hostile}, {}, 2, hostile_printed},
        {"--export: the format", {"--export", regions, "o.png", "--format", hostile}, {}, 2, hostile_printed},
        {"--export: the size", {"--export", regions, "o.png", "--size", hostile}, {}, 2, hostile_printed},
        {"--export: the encoding",
         {"--export", regions, "o.png", "--encoding", hostile},
         {},
         2,
         hostile_printed},
        {"--export: an option", {"--export", regions, "o.png", "--" + hostile, "v"}, {}, 2, hostile_printed},
        {"--export: no ending", {"--export", regions, "o" + hostile}, {}, 2, hostile_printed},
        {"--export: the series", {"--export", regions, "o.png", "--series", hostile}, {}, 1, hostile_printed},
        {"--export: an image",
         {"--export", regions, folder.path("missing" + hostile + "/o.png")},
         {},
         2,
         hostile_printed},
        {"--export: a drawing",
         {"--export", regions, folder.path("missing" + hostile + "/o.svg")},
         {},
         2,
         hostile_printed},
        {"--export: the script itself",
         {"--export", image_named_script, image_named_script},
         {},
         2,
         hostile_printed},
        {"--export: a script error", {"--export", bad, "o.png"}, {}, 1, "bad" + hostile_printed},
        {"--export: Qt's own remark",
         {"--export", regions, folder.path("o.png")},
         {{"QT_SCALE_FACTOR_ROUNDING_POLICY", hostile}},
         0,
         "policy: \\x1b]0;x\\x07"}, // Qt reads the bytes that are not UTF-8 as U+FFFD
        {"batch: its outputs and its failed series", {batch}, {}, 1, "missing" + hostile_printed + "/x.bmp"},
        {"window: a missing script", {missing}, {}, 1, "missing" + hostile_printed},
        {"window: a folder", {folder_as_script}, {}, 1, "folder" + hostile_printed},
        {"window: a script error", {bad}, {}, 1, "first\\x1b]0;x\\x07"},
        {"window: a display that cannot be opened",
         {missing},
         {{"QT_QPA_PLATFORM", "nowhere" + hostile}},
         1,
         "nowhere" + hostile_printed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunPlace place;
        // Relative outputs such as o.png land in the scratch folder and not where the suite was
        // started.
        place.directory = folder.path("");
        const GuardedRun run = guarded_run(c.arguments, offscreen_with(c.settings), place);
        EXPECT_EQ(run.exit_code, c.status) << run.err;
        EXPECT_NE(run.err.find(c.shows), std::string::npos) << run.err;
        EXPECT_EQ(first_unprintable(run.err), std::string::npos) << run.err;
    }
}

// The one line that quotes nothing: what was printed never arrived.
TEST(printed_texts, standard_output_that_takes_nothing_is_one_plain_line)
{
    // /dev/full opens like any file but fails every write as a full disk would. The descriptor
    // stays open until the run is over, since place holds only its number.
    const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    RunPlace place;
    place.output_descriptor = full;
    const GuardedRun run =
        guarded_run({"--check", ORV_FIXTURES_DIR "/output_regions.orv"}, without_display(), place);
    close(full);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.err, "orvilo: cannot write to standard output\n");
}

} // namespace
