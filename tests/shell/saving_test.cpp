// Save and Save As in the window: the form each name's ending chooses, the
// document's path, title and recent files afterwards, the dialogs each asks
// with, failures that keep what was there, and the scripts that forbid it.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QKeySequence>
#include <QShortcut>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "document/save_format.h"
#include "model/graph.h"
#include "output/output_test_support.h"
#include "platform/command_ids.h"
#include "platform/commands.h"
#include "script/script_writer.h"
#include "shell/dialogs/save_dialogs.h"
#include "shell/main_frame.h"
#include "shell/shell_fixture.h"

namespace {

// Stands in for the person at the save dialogs: answers with one name and
// notes which dialogs were shown.
struct DialogAnswers {
    // Left empty, it counts as a dialog the user cancelled.
    QString answer;
    std::vector<SaveDialog> asked;

    // The function returned keeps a pointer to this object. A name put into answer later is what
    // the next dialog gives, and the object must not move or die while the asker can still be
    // called.
    SavePathAsker asker()
    {
        return [this](QWidget*, SaveDialog dialog) {
            asked.push_back(dialog);
            return answer;
        };
    }
};

// Emits the signal straight from each shortcut whose key matches, so neither keyboard focus nor
// the shortcut's enabled state matters. A key no shortcut has does nothing, and the checks after
// the call have to show it.
void press(CMainFrame& frame, const char* key)
{
    for (QShortcut* shortcut : frame.findChildren<QShortcut*>()) {
        if (shortcut->key() == QKeySequence(QString::fromLatin1(key)))
            emit shortcut->activated();
    }
}

// A file that cannot be opened gives the same empty bytes as an empty one.
QByteArray file_bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Tests that use script, folder, in_folder() or files() must call start() first, since it fills
// both paths. Tests that need another kind of start use the shell directly and put the asker in
// themselves.
class saving : public testing::Test {
protected:
    // Opens a script of four data lines and remembers where it lies. The asker goes in after the
    // opening, so dialogs.asked holds just what the test's own commands brought up.
    void start(const std::string& declarations, int series = 3)
    {
        ASSERT_TRUE(shell.start_with(script_text(declarations, data_lines(4, series))));
        script = shell.app().document().path_name();
        folder = QFileInfo(script).absolutePath();
        shell.app().set_save_path_asker(dialogs.asker());
    }
    QString in_folder(const char* name) const { return folder + QLatin1Char('/') + QLatin1String(name); }
    QStringList files() const { return QDir(folder).entryList(QDir::Files); }
    // The name must be in place before the command is sent: the dialog is answered while the
    // command runs, and the callers look at the result as soon as this returns.
    void save_as(const QString& name)
    {
        dialogs.answer = name;
        send_command(&shell.frame(), cmd_file_save_as);
    }

    ShellFixture shell;
    DialogAnswers dialogs;
    QString script, folder;
};

} // namespace

TEST_F(saving, save_as_to_a_capital_bmp_name_writes_a_bitmap_of_the_client_size)
{
    start("");
    // The capital ending shows that case does not matter in choosing the form.
    const QString bitmap = in_folder("CHART.BMP");
    save_as(bitmap);
    EXPECT_EQ(dialogs.asked, std::vector<SaveDialog>{SaveDialog::save_as});
    QImageReader reader(bitmap);
    EXPECT_EQ(reader.format(), "bmp");
    EXPECT_EQ(reader.size(), shell.frame().client_size());
    EXPECT_EQ(shell.app().document().path_name(), bitmap);
    // After Save As the title holds the full path. Once Save has run, as in the test of the recent
    // files below, it holds the bare file name.
    EXPECT_EQ(shell.frame().windowTitle(), "Orvilo 3.1 - [" + bitmap + "]");
    // Save As keeps the recent files as they were.
    EXPECT_EQ(shell.app().settings().recent_files, QStringList{script});
}

TEST_F(saving, save_as_writes_the_form_the_ending_chooses)
{
    start("");
    const QSize client = shell.frame().client_size();
    // Jpeg sizes are rounded down to a multiple of four by integer division: a width of 803 gives
    // 200 * 4 = 800.
    const QSize jpeg_size(client.width() / 4 * 4, client.height() / 4 * 4);
    const struct {
        const char* name;
        QByteArray format; // as the image reader finds it; empty: a script
        QSize size;
    } cases[] = {
        {"again.orv", "", {}},
        {"chart.jpg", "jpeg", jpeg_size},
        {"chart.Jpeg", "jpeg", jpeg_size},
        {"chart.png", "png", client},
    };
    // One window makes all the saves in turn, so each starts from the path the save before it
    // left, be that a script or a picture.
    for (const auto& c : cases) {
        const QString path = in_folder(c.name);
        save_as(path);
        EXPECT_EQ(shell.app().document().path_name(), path);
        // A script is compared with the text written afresh from the chart in the window, not with
        // the file that was opened.
        if (c.format.isEmpty()) {
            EXPECT_EQ(
                file_bytes(path).toStdString(),
                script_text(shell.chart(), shell.document().script_run(), shell.document().chart_type()))
                << c.name;
            continue;
        }
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), c.format) << c.name;
        EXPECT_EQ(reader.size(), c.size) << c.name;
    }
}

// Save As offers each form a name may choose, once, in both languages, and
// every filter's ending chooses a form; the old filters keep their words
// and order.
TEST(save_as_dialog, offers_every_form_it_saves_in_with_its_filter)
{
    // Kept by hand: a form added to the save dialog must be added here too, or the check that each
    // one is offered will not cover it.
    const OutputFormat every_format[] = {OutputFormat::script, OutputFormat::bitmap, OutputFormat::jpeg,
                                         OutputFormat::png,    OutputFormat::svg,    OutputFormat::pdf};
    for (bool hebrew_window : {false, true}) {
        const QStringList filters =
            save_dialog_filters(SaveDialog::save_as, hebrew_window ? Language::hebrew : Language::english);
        std::vector<OutputFormat> offered;
        for (const QString& filter : filters) {
            // For "Jpeg (*.jpg)" star is the place of the bracket; skipping three characters
            // leaves "jpg)" and chopping one leaves "jpg".
            const qsizetype star = filter.indexOf(QStringLiteral("(*."));
            ASSERT_GE(star, 0) << filter.toStdString();
            const QString ending = filter.mid(star + 3).chopped(1);
            const std::optional<OutputFormat> format = save_format_of(QStringLiteral("chart.") + ending);
            ASSERT_TRUE(format.has_value()) << filter.toStdString();
            // Counted before the form is added, so a second filter leading to the same form fails
            // here.
            EXPECT_EQ(std::count(offered.begin(), offered.end(), *format), 0) << filter.toStdString();
            offered.push_back(*format);
        }
        for (OutputFormat format : every_format)
            EXPECT_EQ(std::count(offered.begin(), offered.end(), format), 1) << hebrew_window;
    }
    // Words and order are pinned for English; the Hebrew filters are checked above by their
    // endings alone.
    EXPECT_EQ(save_dialog_filters(SaveDialog::save_as, Language::english),
              QStringList({"Orvilo file (*.orv)", "Bitmap (*.bmp)", "Jpeg (*.jpg)", "PNG image (*.png)",
                           "SVG drawing (*.svg)", "PDF document (*.pdf)"}));
}

TEST_F(saving, save_as_writes_the_vector_drawings_by_their_endings)
{
    start("");
    // The opening bytes are enough to tell the two forms apart; what is drawn after them is not
    // looked at here.
    const struct {
        const char* name;
        const char* opening;
    } cases[] = {{"chart.svg", "<?xml"}, {"chart.PDF", "%PDF-"}};
    for (const auto& c : cases) {
        const QString path = in_folder(c.name);
        save_as(path);
        EXPECT_EQ(shell.app().document().path_name(), path);
        EXPECT_TRUE(file_bytes(path).startsWith(c.opening)) << c.name;
    }
}

TEST_F(saving, a_utf8_script_is_saved_as_utf8_with_its_byte_order_mark)
{
    const std::string bom = "\xEF\xBB\xBF";
    const std::string title = "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"; // in UTF-8
    // Started without start(), because the mark has to stand before the whole script and start()
    // takes just the declarations.
    ASSERT_TRUE(shell.start_with(
        bom + script_text("Language = Hebrew\nMain_Title = " + title + "\n", data_lines(3, 1))));
    shell.app().set_save_path_asker(dialogs.asker());
    send_command(&shell.frame(), cmd_file_save);
    const QByteArray saved = file_bytes(shell.app().document().path_name());
    EXPECT_TRUE(saved.startsWith(QByteArray::fromStdString(bom)));
    // The title's bytes must come back unchanged, while the line, given with a bare line feed, is
    // saved with a carriage return before it.
    EXPECT_TRUE(saved.contains(QByteArray::fromStdString("Main_Title = " + title + "\r\n")))
        << saved.constData();
}

TEST_F(saving, a_name_that_cannot_be_written_keeps_the_path_and_title)
{
    start("");
    const QString title = shell.frame().windowTitle();
    // Three ways to fail: an ending that chooses no form, no ending at all, and a folder that does
    // not exist.
    for (const char* name : {"chart.gif", "chart", "missing/chart.orv"}) {
        save_as(in_folder(name));
        EXPECT_EQ(shell.app().document().path_name(), script) << name;
        EXPECT_EQ(shell.frame().windowTitle(), title) << name;
    }
    // A refused name leaves no empty or half-written file beside the script.
    EXPECT_EQ(files(), QStringList{"chart.orv"});
}

TEST_F(saving, a_chart_changed_in_the_window_and_saved_opens_again_as_the_same_chart)
{
    // The Hebrew names here are not UTF-8: 0xEE would need a byte from 0x80 to 0xBF after it, and
    // 0xEB follows. They cover a script in single-byte letters, without a byte order mark.
    const char* const languages[] = {
        "Main_Title = Sales\nSeries_Names = North, South, West\n",
        "Language = Hebrew\nMain_Title = \xEE\xEB\xE9\xF8\xE5\xFA\n"
        "Series_Names = \xF6\xF4\xE5\xEF, \xE3\xF8\xE5\xED, \xEE\xF2\xF8\xE1\n",
    };
    for (const char* declarations : languages) {
        // Hides the fixture's shell, so that each language gets a window of its own.
        ShellFixture shell;
        ASSERT_TRUE(shell.start_with(script_text(declarations, data_lines(4, 3))));
        const QString path = shell.app().document().path_name();
        ASSERT_TRUE(send_command(&shell.frame(), cmd_graph_pie));
        // Series are counted from zero, so this chooses the third, found below as current_series
        // 2.
        ASSERT_TRUE(send_command(&shell.frame(), cmd_series_first + 2));
        press(shell.frame(), "Ctrl+S");
        const QByteArray saved = file_bytes(path);
        // A copy, since the chart is filled again when the file is reopened and the old title
        // would be lost.
        const std::string title = shell.chart().main_title;

        shell.app().document().close_document();
        ShellFixture::settle();
        ASSERT_EQ(shell.app().open_document_file(path), OpenResult::opened);
        ShellFixture::settle();
        EXPECT_EQ(shell.document().chart_type(), chart_pie) << declarations;
        EXPECT_EQ(shell.chart().current_series, 2) << declarations;
        EXPECT_EQ(shell.chart().main_title, title);
        // Everything the file says, the chart read from it says again.
        EXPECT_EQ(script_text(shell.chart(), shell.document().script_run(), shell.document().chart_type()),
                  saved.toStdString())
            << declarations;
        EXPECT_EQ(shell.app().document().title(), "chart.orv");
        EXPECT_EQ(shell.app().settings().recent_files.front(), path);
    }
}

TEST_F(saving, save_puts_its_file_at_the_top_of_the_recent_files)
{
    start("");
    // Leaves the recent files alone; it is the Save after it that puts other.orv on top.
    save_as(in_folder("other.orv"));
    press(shell.frame(), "Ctrl+S");
    EXPECT_TRUE(dialogs.asked == std::vector<SaveDialog>{SaveDialog::save_as}); // Save itself asked nothing
    EXPECT_EQ(shell.app().settings().recent_files, (QStringList{in_folder("other.orv"), script}));
    EXPECT_EQ(shell.app().document().title(), "other.orv");
    EXPECT_EQ(shell.frame().windowTitle(), "Orvilo 3.1 - [other.orv]");
}

TEST_F(saving, save_asks_for_a_name_when_the_document_has_no_file_to_write)
{
    start("");
    send_command(&shell.frame(), cmd_file_new); // no path, the chart stays
    dialogs.answer = in_folder("named.orv");
    press(shell.frame(), "Ctrl+S");
    // Save without a path brings up a different dialog from the one the Save As command shows.
    EXPECT_EQ(dialogs.asked, std::vector<SaveDialog>{SaveDialog::framework_save_as});
    EXPECT_EQ(file_bytes(in_folder("named.orv")).toStdString(),
              script_text(shell.chart(), shell.document().script_run(), shell.document().chart_type()));
    EXPECT_EQ(shell.app().document().path_name(), in_folder("named.orv"));
    EXPECT_EQ(shell.app().settings().recent_files.front(), in_folder("named.orv"));

    // Its file gone, Save asks again; cancelled, it writes nothing.
    QFile::remove(in_folder("named.orv"));
    // An empty name is the cancelled dialog.
    dialogs.answer.clear();
    press(shell.frame(), "Ctrl+S");
    // The count includes the dialog answered above, so this Save asked once.
    EXPECT_EQ(dialogs.asked.size(), 2u);
    EXPECT_EQ(dialogs.asked.back(), SaveDialog::framework_save_as);
    EXPECT_EQ(files(), QStringList{"chart.orv"});
}

TEST_F(saving, a_script_that_forbids_saving_is_saved_by_no_route)
{
    const struct {
        const char* declarations;
        bool saves;
    } cases[] = {{"", true}, {"Allow_Save_File = No\n", false}};
    for (const auto& c : cases) {
        ShellFixture shell;
        // Save As gets a name in a folder that does not exist: the dialog is counted, but nothing
        // is written by it, so a change to the script can be put down to Ctrl+S.
        DialogAnswers dialogs{QStringLiteral("/nonexistent/x.orv"), {}};
        ASSERT_TRUE(shell.start_with(script_text(c.declarations, data_lines(3, 1))));
        shell.app().set_save_path_asker(dialogs.asker());
        const QString path = shell.app().document().path_name();
        const QByteArray before = file_bytes(path);
        press(shell.frame(), "Ctrl+S");
        // Posted, not sent, so it runs when settle() lets the events through.
        post_command(&shell.frame(), cmd_file_save_as);
        ShellFixture::settle();
        // Where saving is allowed, the bytes differ because the script is written anew from the
        // chart instead of being copied.
        EXPECT_EQ(file_bytes(path) != before, c.saves) << c.declarations;
        EXPECT_EQ(dialogs.asked.size(), c.saves ? 1u : 0u) << c.declarations;
        EXPECT_EQ(command_enabled(&shell.frame(), cmd_file_save_as), c.saves);
    }
}

TEST_F(saving, a_save_into_a_folder_that_takes_no_files_keeps_the_old_file)
{
    ScratchDir scratch;
    const std::string path = scratch.path("kept.orv");
    const std::string text = script_text("", data_lines(3, 2));
    write_bytes(path, Bytes(text.begin(), text.end()));
    // Anyone may write the file itself, which leaves the folder's rights as the one obstacle to
    // the save.
    chmod(path.c_str(), 0666);
    ASSERT_TRUE(shell.start(QString::fromStdString(path)));
    shell.app().set_save_path_asker(dialogs.asker());
    // Makes the chart differ from the file, so that a save that went through would show in the
    // bytes.
    send_command(&shell.frame(), cmd_graph_line);
    const std::string directory = path.substr(0, path.rfind('/'));
    chmod(directory.c_str(), 0555);
    bool still_writable = false;
    {
        OrdinaryUserRights rights;
        // Asked while the lowered rights hold and the folder is closed, as the save after it is.
        still_writable = may_write_into(directory);
        save_as(QString::fromStdString(path));
    }
    // Given back before the skip, which leaves the test at once, so that the scratch folder can be
    // cleared either way.
    chmod(directory.c_str(), 0755);
    if (still_writable)
        GTEST_SKIP() << "running with rights that write into any folder";
    EXPECT_EQ(read_bytes(path), Bytes(text.begin(), text.end()));
    EXPECT_EQ(scratch.names(), std::vector<std::string>{"kept.orv"});
    // A Save As that succeeded would have put the full path here.
    EXPECT_EQ(shell.frame().windowTitle(), "Orvilo 3.1 - [kept.orv]");
}

// Nobody can answer a dialog without a display: it counts as cancelled.
TEST(saving_without_a_display, the_dialogs_save_nothing)
{
    // No asker is put in, so the window's own dialogs are the ones that get asked.
    ShellFixture shell;
    ASSERT_TRUE(shell.start_with(script_text("", data_lines(3, 1))));
    const QString path = shell.app().document().path_name();
    send_command(&shell.frame(), cmd_file_save_as);
    send_command(&shell.frame(), cmd_file_new);
    // After New there is no path, so Save has to ask as well, and gets no name.
    send_command(&shell.frame(), cmd_file_save);
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files), QStringList{"chart.orv"});
    EXPECT_EQ(shell.app().document().title(), "Untitled");
}
