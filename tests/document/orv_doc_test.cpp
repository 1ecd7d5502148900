// Opening and closing the document, against a host that only records what
// the document asked of the windows.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

#include "document/orv_doc.h"
#include "model/graph.h"
#include "script/error_table.h"

namespace {

// Stands in for the application around the document. Each callback stores what it was given or
// does nothing, so a test can drive the document and then read these fields. The one callback that
// looks back at the document is the error report, which needs the pointer below to be set.
struct RecordingHost : DocumentHost {
    // A field rather than a fixed answer, so that a test can play the start of the program, before
    // there is a window.
    bool has_main_window() const override { return window; }
    void post_document_ready() override { ++ready_posts; }
    void invalidate_main_window() override {}
    void title_changed() override {}
    // Everything is copied out during the call, because the tests look at it after the open has
    // returned, when the state during the report can no longer be seen. The values in braces fill
    // ModelSeen by position, so their order has to follow its fields.
    void show_input_error(const QString& path, const InputError& error) override
    {
        error_path = path;
        error_code = error.code;
        error_text_hebrew = error.texts_hebrew;
        const CGraph& chart = document->chart();
        shown_while_error = {chart.row_count,
                             chart.main_title,
                             chart.error_message,
                             document->chart_type(),
                             language_profile(document->language()).script_switch,
                             document->run_settings().allow_settings,
                             error.line};
    }
    // Stores the code and returns, so the open that failed runs on to its result and the test
    // process survives.
    void end_program(int code) override { exit_code = code; }
    void report_open_failure(const QString& path, const QString&) override { failed_path = path; }
    void add_to_recent_files(const QString& path) override { recent.append(path); }

    // Null while the fixture's members are being built; the fixture's constructor fills it in.
    const COrvDoc* document = nullptr;
    bool window = true;
    int ready_posts = 0;
    // Starts at a value no test expects, so that a status of 1 can come only from a call to
    // end_program.
    int exit_code = -1;
    int error_code = 0;
    QString error_path, failed_path;
    bool error_text_hebrew = false;
    QStringList recent;
    // What anything that draws or asks a rule would see while the box is up.
    struct ModelSeen {
        // Starts at -1 because 0 is a real count, that of an empty chart; -1 left here means the
        // report was not shown.
        int rows = -1;
        std::string main_title, error_message;
        int type = 0, hebrew = 0, allow_settings = 0, line = 0;
    } shown_while_error;
};

class document : public testing::Test {
protected:
    // The body runs after all members exist, so the address taken is that of a finished document.
    document() { host_.document = &doc_; }
    // Opened without the Text flag, so the bytes reach the disk as given, which the code page
    // cases depend on. Writing to a name already used replaces the old content. The QFile is
    // destroyed on return, which flushes and closes it before the caller opens the path.
    QString write(const char* name, const std::string& text)
    {
        QFile file(dir_.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
        return file.fileName();
    }
    // Ten lines, counting both section headings. The restrictions and the default graph differ
    // from what close_document() leaves behind (1, 1 and 3), so a test can tell a value read from
    // here from one that was reset.
    QString chart_script()
    {
        return write("chart.orv",
                     "[Declarations]\nMain_Title = Sales\nLanguage = Hebrew\nWindow_Size = Maximized\n"
                     "Allow_Open_File = No\nAllow_Settings = No\nDefault_Graph = Line\n"
                     "[Data]\na = 1\nb = 2\n");
    }

    QTemporaryDir dir_;
    // Declared before doc_, which is built with it: members are built in this order and destroyed
    // in reverse, so the host outlives the document.
    RecordingHost host_;
    COrvDoc doc_{host_};
};

} // namespace

TEST_F(document, open_reads_the_script_keeps_its_run_settings_and_picks_the_default_chart)
{
    const QString path = chart_script();
    ASSERT_EQ(doc_.open_document_file(path), OpenResult::opened);
    EXPECT_EQ(doc_.chart().row_count, 2);
    // Default_Graph = Line selects type 5, not the 3 that the settings return to on closing.
    EXPECT_EQ(doc_.chart_type(), 5);
    EXPECT_EQ(doc_.language(), Language::hebrew);
    EXPECT_EQ(doc_.run_settings().allow_open_file, 0);
    EXPECT_EQ(doc_.run_settings().allow_settings, 0);
    EXPECT_EQ(doc_.run_settings().window_size, SW_SHOWMAXIMIZED);
    // The reader's position after the last line of the script, "b = 2".
    EXPECT_EQ(doc_.script_run().line, 10);
    EXPECT_EQ(doc_.path_name(), path);
    EXPECT_EQ(doc_.title(), "chart.orv");
    EXPECT_EQ(host_.ready_posts, 1);
    EXPECT_EQ(host_.recent, QStringList{path});
}

TEST_F(document, while_starting_no_document_ready_is_posted)
{
    // Has to be set before the open, since the document asks for the window while opening.
    host_.window = false;
    ASSERT_EQ(doc_.open_document_file(chart_script()), OpenResult::opened);
    EXPECT_EQ(host_.ready_posts, 0);
}

TEST_F(document, close_keeps_language_and_window_size_and_lifts_the_restrictions)
{
    ASSERT_EQ(doc_.open_document_file(chart_script()), OpenResult::opened);
    doc_.close_document();
    EXPECT_EQ(doc_.chart().row_count, 0);
    EXPECT_EQ(doc_.chart().main_title[0], '\0');
    EXPECT_EQ(doc_.language(), Language::hebrew);
    const RunSettings& settings = doc_.run_settings();
    // The language survives in both places that hold it, the document and its run settings.
    EXPECT_EQ(settings.hebrew, 1);
    EXPECT_EQ(settings.window_size, SW_SHOWMAXIMIZED);
    EXPECT_EQ(settings.allow_open_file, 1);
    EXPECT_EQ(settings.allow_settings, 1);
    // Back from 5, the script's Line, to the default of 3.
    EXPECT_EQ(settings.default_graph, 3);
    EXPECT_EQ(doc_.title(), "");
    // Closing leaves a single space as the path, whereas on_new_document() leaves an empty one;
    // code that tests for "no file" meets both.
    EXPECT_EQ(doc_.path_name(), " ");
    // One post for the open and one for the close.
    EXPECT_EQ(host_.ready_posts, 2);
    EXPECT_EQ(host_.recent.size(), 1); // Close adds nothing
}

TEST_F(document, a_missing_file_keeps_the_chart_and_the_document)
{
    const QString path = chart_script();
    ASSERT_EQ(doc_.open_document_file(path), OpenResult::opened);
    EXPECT_EQ(doc_.open_document_file(dir_.filePath("missing.orv")), OpenResult::cannot_open);
    EXPECT_EQ(host_.failed_path, dir_.filePath("missing.orv"));
    EXPECT_EQ(doc_.chart().row_count, 2);
    EXPECT_EQ(doc_.path_name(), path);
    // Still the one post from the first open: a failed open does not announce a document.
    EXPECT_EQ(host_.ready_posts, 1);
}

TEST_F(document, a_folder_a_device_or_a_pipe_cannot_be_opened_and_nothing_waits)
{
    const QString path = chart_script();
    ASSERT_EQ(doc_.open_document_file(path), OpenResult::opened);
    const QString pipe = dir_.filePath("pipe.orv");
    // Nobody opens this pipe for writing, so a plain blocking open for reading would wait here for
    // good and hang the test.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // /dev/null reads as empty, yet an empty regular file opens successfully in the next test. The
    // refusal therefore has to come from the kind of file, not from how much can be read.
    for (const QString& other : {dir_.path(), QStringLiteral("/dev/null"), pipe}) {
        EXPECT_EQ(doc_.open_document_file(other), OpenResult::cannot_open) << other.toStdString();
        EXPECT_EQ(host_.failed_path, other);
    }
    EXPECT_EQ(doc_.path_name(), path);
    EXPECT_EQ(doc_.chart().row_count, 2);
}

TEST_F(document, an_empty_file_takes_the_name_and_keeps_the_chart)
{
    ASSERT_EQ(doc_.open_document_file(chart_script()), OpenResult::opened);
    const QString empty = write("empty.orv", "");
    EXPECT_EQ(doc_.open_document_file(empty), OpenResult::opened);
    EXPECT_EQ(doc_.title(), "empty.orv");
    EXPECT_EQ(doc_.path_name(), empty);
    EXPECT_EQ(doc_.chart().row_count, 2);
    EXPECT_STREQ(doc_.chart().main_title, "Sales");
    EXPECT_EQ(doc_.language(), Language::hebrew);
    // The name changes but no second post is made, as the chart on show is still the first one.
    EXPECT_EQ(host_.ready_posts, 1);
}

TEST_F(document, the_open_script_is_not_read_again)
{
    const QString path = chart_script();
    ASSERT_EQ(doc_.open_document_file(path), OpenResult::opened);
    // Marks the model in memory: reading the script again would put back the "S" of "Sales".
    doc_.chart().main_title[0] = 'X';
    // The same file spelled with an extra "/./", so comparing the two path strings as they stand
    // would not find it open.
    EXPECT_EQ(doc_.open_document_file(dir_.path() + "/./chart.orv"), OpenResult::already_open);
    EXPECT_EQ(doc_.chart().main_title[0], 'X');
    EXPECT_EQ(host_.ready_posts, 1);
}

TEST_F(document, a_script_error_shows_the_report_and_ends_with_status_1)
{
    const QString path = write("bad.orv", "[Declarations]\nDefault_Graph = Round\n");
    EXPECT_EQ(doc_.open_document_file(path), OpenResult::load_failed);
    EXPECT_EQ(host_.error_path, path);
    EXPECT_EQ(host_.error_code, error_bad_default_graph);
    EXPECT_EQ(host_.exit_code, 1);
    EXPECT_EQ(host_.ready_posts, 0);
    // No document was open before, and the failed script does not leave its path behind.
    EXPECT_TRUE(doc_.path_name().isEmpty());
}

// A script that stops at line 8 has already put its title, its language
// and some rows into the model; while its report is up, the chart that was
// shown is what the window finds, and only the report is the failed one's.
TEST_F(document, a_script_that_fails_part_way_leaves_nothing_of_itself_while_its_report_is_up)
{
    ASSERT_EQ(doc_.open_document_file(chart_script()), OpenResult::opened);
    const QString bad = write("bad.orv", "[Declarations]\nMain_Title = Half\nLanguage = English\n"
                                         "Allow_Settings = Yes\nError_Message = Ask Dana\n[Data]\n"
                                         "a = 1\nb = x\n");
    EXPECT_EQ(doc_.open_document_file(bad), OpenResult::load_failed);
    const RecordingHost::ModelSeen& seen = host_.shown_while_error;
    EXPECT_EQ(seen.rows, 2);
    EXPECT_EQ(seen.main_title, "Sales");
    EXPECT_EQ(seen.type, chart_line);
    EXPECT_EQ(seen.hebrew, 1);
    EXPECT_EQ(seen.allow_settings, 0);
    EXPECT_EQ(seen.error_message, "Ask Dana");
    EXPECT_EQ(seen.line, 8);
    EXPECT_EQ(host_.exit_code, 1);
}

// The failed script's Error_Message is read in the code page that script
// declared, not in that of the chart shown before, which is back in the
// model by the time the report is up.
TEST_F(document, the_report_reads_the_failed_scripts_text_as_that_script_declared_it)
{
    struct Case {
        const char* what;
        bool hebrew_window;
        std::string failing;
        bool hebrew_text;
    };
    // Fails on its third line, after the declarations in front of it, so Error_Message and any
    // Language line have been read by then. The last case does without it and fails inside the
    // declarations.
    const std::string bad_data = "[Data]\na = 1\nb = x\n";
    // A \x escape swallows every hex digit that follows it, so each one here is followed by
    // another escape, a space or a letter beyond f. Keep to that when adding text, or split the
    // literal.
    const Case cases[] = {
        {"Hebrew code page over English", false,
         "[Declarations]\nLanguage = Hebrew\nError_Message = \xF0\xE0 \xEC\xF4\xF0\xE5\xFA\n" + bad_data,
         true},
        {"English code page over Hebrew", true,
         "[Declarations]\nError_Message = K\xF8ge caf\xE9\n" + bad_data, false},
        {"English UTF-8 over Hebrew", true,
         "[Declarations]\nError_Message = K\xC3\xB8ge caf\xC3\xA9\n" + bad_data, false},
        {"Hebrew UTF-8 over English", false,
         "[Declarations]\nLanguage = Hebrew\nError_Message = \xD7\xA0\xD7\x90\n" + bad_data, true},
        // Converted to Windows-1255 for the Language line further on, which
        // the reader never reached.
        {"Hebrew UTF-8 failing before its Language line", false,
         "[Declarations]\nError_Message = \xD7\xA0\xD7\x90\nDefault_Graph = Round\nLanguage = Hebrew\n",
         true},
    };
    // Every round uses the same document and the same two file names: a good script is shown, then
    // the failing one is opened over it.
    for (const Case& c : cases) {
        const std::string shown = std::string("[Declarations]\n") +
                                  (c.hebrew_window ? "Language = Hebrew\n" : "") + "[Data]\na = 1\nb = 2\n";
        ASSERT_EQ(doc_.open_document_file(write("shown.orv", shown)), OpenResult::opened) << c.what;
        EXPECT_EQ(doc_.open_document_file(write("failing.orv", c.failing)), OpenResult::load_failed)
            << c.what;
        EXPECT_EQ(host_.error_text_hebrew, c.hebrew_text) << c.what;
        // Closing keeps the language, so the fourth round starts with Hebrew left from the third.
        // Its shown script has no Language line and still has to give English.
        EXPECT_EQ(doc_.language(), c.hebrew_window ? Language::hebrew : Language::english) << c.what;
        // The next round writes shown.orv under the same path; with the document left open, that
        // could count as the script already open and not be read.
        doc_.close_document();
    }
}

TEST_F(document, new_keeps_the_chart_under_the_name_untitled)
{
    ASSERT_EQ(doc_.open_document_file(chart_script()), OpenResult::opened);
    doc_.on_new_document();
    EXPECT_EQ(doc_.title(), "Untitled");
    EXPECT_TRUE(doc_.path_name().isEmpty());
    // The rows stay, unlike after close_document(), which empties the chart.
    EXPECT_EQ(doc_.chart().row_count, 2);
}
