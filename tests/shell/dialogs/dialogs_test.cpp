// The input-error dialog's contents.
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <gtest/gtest.h>

#include <memory>

#include <QFile>
#include <cstring>

#include "model/graph.h"
#include "model/reset_model.h"
#include "resources/builder.h"
#include "resources/resources.h"
#include "script/error_table.h"
#include "script/read_script.h"
#include "shell/dialogs/input_error_dlg.h"
#include "shell/shell_fixture.h"

namespace {

// A control that is absent and one that is no label both give "<missing>", so a wrong id fails as
// a readable mismatch instead of a null dereference.
QString label_text(QDialog* dialog, int id)
{
    auto* label = qobject_cast<QLabel*>(find_dialog_control(dialog, id));
    return label ? label->text() : QStringLiteral("<missing>");
}

} // namespace

TEST(input_error_dialog, shows_line_message_and_the_authors_text_in_english)
{
    ShellFixture shell;
    // The faulty entry is the script's fourth line, which the dialog must show as "4:". The
    // language and the author's text stand before it, so both have been read when the error comes.
    const QString path = shell.write_script(
        "bad.orv",
        "[Declarations]\nLanguage = Hebrew\nError_Message = Call|the office\nDefault_Graph = Round\n");
    auto chart = std::make_unique<CGraph>();
    reset_model(*chart);
    // The reader fills the chart and returns how the run went; the dialog's input is then made
    // from both, so the chart must outlive that call. The encoded name is a temporary that lasts
    // until the end of this statement.
    const ScriptRun run = read_script(*chart, QFile::encodeName(path).constData());
    CInputErrorDlg dialog(path, input_error_of(run, *chart));
    ASSERT_NE(dialog.dialog(), nullptr);
    EXPECT_EQ(dialog.dialog()->windowTitle(), "Orvilo - ERROR");
    EXPECT_EQ(label_text(dialog.dialog(), control_error_line), "4:");
    EXPECT_EQ(label_text(dialog.dialog(), control_error_text), "default graph syntax error.");
    // The bar in Error_Message is a line break in the box.
    EXPECT_EQ(label_text(dialog.dialog(), control_error_author), "Call\nthe office");
}

// Every message of the error table and an author's text of three lines are
// read whole, the box grown where they need it, in a box for an English
// script and for a Hebrew one alike.
TEST(input_error_dialog, every_message_and_a_three_line_author_text_fit)
{
    ShellFixture shell;
    const char author_lines[] = "Call the office\nor write to Dana\nbefore the Monday meeting";
    for (int language : {0, 1}) {
        for (int index = 0; index < error_message_count; ++index) {
            // Error codes are table positions counted from error_base, so index 0 is error_base
            // itself. The rest is the line number, whether the script is Hebrew, and the author's
            // text.
            CInputErrorDlg report(QStringLiteral("chart.orv"),
                                  {error_base + index, 128, language == 1, author_lines});
            QDialog* dialog = report.dialog();
            ASSERT_NE(dialog, nullptr);
            auto* message = qobject_cast<QLabel*>(find_dialog_control(dialog, control_error_text));
            auto* author = qobject_cast<QLabel*>(find_dialog_control(dialog, control_error_author));
            QWidget* ok = find_dialog_control(dialog, control_ok);
            ASSERT_TRUE(message != nullptr && author != nullptr && ok != nullptr);
            EXPECT_EQ(author->text().count('\n'), 2);
            // heightForWidth gives the height the wrapped text needs at the label's present width;
            // a lower label would cut its last line.
            for (QLabel* text : {message, author})
                EXPECT_GE(text->height(), text->heightForWidth(text->width())) << index << " " << language;
            // These rectangles compare only while the labels, the group and the button share one
            // parent, since geometry() is relative to it. A label moved inside the group box would
            // need mapping first.
            const QRect group = dialog->findChildren<QGroupBox*>().first()->geometry();
            EXPECT_TRUE(group.contains(author->geometry())) << index;
            // From top to bottom the order is message, group, OK button; the strict comparisons
            // allow no shared pixel row.
            EXPECT_LT(message->geometry().bottom(), group.top()) << index;
            EXPECT_LT(group.bottom(), ok->y()) << index;
            EXPECT_TRUE(QRect(QPoint(0, 0), dialog->size()).contains(ok->geometry())) << index;
        }
    }
}

// The box and its standard-error copy read a failed script's Error_Message
// as that script declared it, at start-up and when opened over a chart in
// the other language.
TEST(input_error_dialog, reads_the_authors_text_as_the_failed_script_declared_it)
{
    struct Case {
        const char* what;
        const char* shown_first; // nullptr: the failing script is the one named at start-up
        std::string failing;
        std::string author_utf8;
    };
    // The x in the third line is no number, so loading fails in the data, after the declarations
    // with Error_Message have been read.
    const std::string bad_data = "[Data]\na = 1\nb = x\n";
    // The same words arrive in different bytes: \xF8 alone and the pair \xC3\xB8 must both come
    // out as U+00F8 in an English script, while \xF0\xE0 under Language = Hebrew must give U+05E0
    // U+05D0. Where a chart is shown first, its language is the opposite one, so decoding by the
    // window's language would fail.
    const Case cases[] = {
        {"Hebrew at start-up", nullptr,
         "[Declarations]\nLanguage = Hebrew\nError_Message = \xF0\xE0 \xEC\xF4\xF0\xE5\xFA\n" + bad_data,
         "\u05e0\u05d0 \u05dc\u05e4\u05e0\u05d5\u05ea"},
        {"English over Hebrew", "Language = Hebrew\n",
         "[Declarations]\nError_Message = K\xF8ge caf\xE9\n" + bad_data, "K\u00f8ge caf\u00e9"},
        {"UTF-8 English over Hebrew", "Language = Hebrew\n",
         "[Declarations]\nError_Message = K\xC3\xB8ge caf\xC3\xA9\n" + bad_data, "K\u00f8ge caf\u00e9"},
        {"Hebrew over English", "",
         "[Declarations]\nLanguage = Hebrew\nError_Message = \xF0\xE0\n" + bad_data, "\u05e0\u05d0"},
    };
    for (const Case& c : cases) {
        ShellFixture shell;
        // Capturing starts before any script is loaded, because at start-up the report is written
        // during start_with itself.
        testing::internal::CaptureStderr();
        if (c.shown_first == nullptr) {
            EXPECT_FALSE(shell.start_with(c.failing)) << c.what;
        } else {
            ASSERT_TRUE(shell.start_with(script_text(c.shown_first, data_lines(2, 1)))) << c.what;
            EXPECT_EQ(shell.app().open_document_file(shell.write_script("failing.orv", c.failing)),
                      OpenResult::load_failed)
                << c.what;
        }
        const std::string errors = testing::internal::GetCapturedStderr();
        // The author's text must follow the message's full stop on a line of its own. It is
        // searched for, not compared whole, so other output around it does no harm.
        EXPECT_NE(errors.find(".\n" + c.author_utf8 + "\n"), std::string::npos) << c.what << ": " << errors;
    }
}
