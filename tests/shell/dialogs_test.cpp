// The input-error dialog's contents.
#include <QDialog>
#include <QLabel>
#include <gtest/gtest.h>

#include <QFile>

#include "model/graph.h"
#include "model/reset_model.h"
#include "resources/builder.h"
#include "resources/resources.h"
#include "script/error_table.h"
#include "script/read_script.h"
#include "shell/input_error_dlg.h"
#include "shell_fixture.h"

namespace {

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
    reset_model();
    set_program_defaults();
    batch_error = read_script(QFile::encodeName(path).constData()) - error_base;
    CInputErrorDlg dialog(path);
    ASSERT_NE(dialog.dialog(), nullptr);
    EXPECT_EQ(dialog.dialog()->windowTitle(), "Orvilo - ERROR");
    EXPECT_EQ(label_text(dialog.dialog(), control_error_line), "4:");
    EXPECT_EQ(label_text(dialog.dialog(), control_error_text), "default graph syntax error.");
    EXPECT_EQ(label_text(dialog.dialog(), control_error_author), "Call\nthe office");
}
