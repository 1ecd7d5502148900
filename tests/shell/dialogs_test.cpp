// The input-error dialog's contents.
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <gtest/gtest.h>

#include <QFile>
#include <cstring>

#include "model/graph.h"
#include "model/reset_model.h"
#include "resources/builder.h"
#include "resources/resources.h"
#include "script/error_table.h"
#include "script/read_script.h"
#include "shell/input_error_dlg.h"
#include "shell_fixture.h"

namespace {

// Gives "<missing>" for an absent control as well as for one of another class, so the comparison
// fails with a text to read.
QString label_text(QDialog* dialog, int id)
{
    auto* label = qobject_cast<QLabel*>(find_dialog_control(dialog, id));
    return label ? label->text() : QStringLiteral("<missing>");
}

} // namespace

TEST(input_error_dialog, shows_line_message_and_the_authors_text_in_english)
{
    ShellFixture shell;
    const QString path = shell.write_script(
        "bad.orv",
        "[Declarations]\nLanguage = Hebrew\nError_Message = Call|the office\nDefault_Graph = Round\n");
    // The model is global here and keeps what an earlier test put in it, so it is reset before the
    // script is read into it.
    reset_model();
    set_program_defaults();
    // batch_error holds a position in the error table, not the code that read_script returns:
    // error_base + 5 becomes 5. It must be set before the dialog is made, which is handed nothing
    // but the path.
    batch_error = read_script(QFile::encodeName(path).constData()) - error_base;
    CInputErrorDlg dialog(path);
    ASSERT_NE(dialog.dialog(), nullptr);
    EXPECT_EQ(dialog.dialog()->windowTitle(), "Orvilo - ERROR");
    EXPECT_EQ(label_text(dialog.dialog(), control_error_line), "4:");
    EXPECT_EQ(label_text(dialog.dialog(), control_error_text), "default graph syntax error.");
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
            // The reset comes first in each round, so that it cannot undo the values set below it.
            reset_model();
            hebrew = language;
            line_number = 128;
            batch_error = index;
            // The text takes 59 bytes with its closing zero, and strcpy checks no length; a longer
            // one must still fit error_message.
            std::strcpy(graph.error_message, author_lines);
            // Only the file name is passed; language, line, message and author's text reach the
            // box through the globals set above.
            CInputErrorDlg report(QStringLiteral("chart.orv"));
            QDialog* dialog = report.dialog();
            ASSERT_NE(dialog, nullptr);
            auto* message = qobject_cast<QLabel*>(find_dialog_control(dialog, control_error_text));
            auto* author = qobject_cast<QLabel*>(find_dialog_control(dialog, control_error_author));
            QWidget* ok = find_dialog_control(dialog, control_ok);
            ASSERT_TRUE(message != nullptr && author != nullptr && ok != nullptr);
            EXPECT_EQ(author->text().count('\n'), 2);
            // A label lower than heightForWidth at its present width would cut wrapped text.
            for (QLabel* text : {message, author})
                EXPECT_GE(text->height(), text->heightForWidth(text->width())) << index << " " << language;
            const QRect group = dialog->findChildren<QGroupBox*>().first()->geometry();
            // Both rectangles must be relative to the same parent for this to mean anything.
            EXPECT_TRUE(group.contains(author->geometry())) << index;
            EXPECT_LT(message->geometry().bottom(), group.top()) << index;
            EXPECT_LT(group.bottom(), ok->y()) << index;
            EXPECT_TRUE(QRect(QPoint(0, 0), dialog->size()).contains(ok->geometry())) << index;
        }
    }
    // The last round leaves hebrew at 1, and as a global it would carry over into whichever test
    // runs next in this program.
    hebrew = 0;
    set_program_defaults();
}
