// Qt's own print dialog speaks the chart's language while it lives, and only then.
#include <gtest/gtest.h>

#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "shell/framework_dialog_language.h"
#include "shell_fixture.h"

namespace {

QString dialog_title(bool hebrew)
{
    QPrinter printer;
    const FrameworkDialogLanguage language(hebrew);
    QPrintDialog dialog(&printer);
    language.dress(dialog);
    EXPECT_EQ(dialog.layoutDirection(), hebrew ? Qt::RightToLeft : Qt::LeftToRight);
    return dialog.windowTitle();
}

} // namespace

TEST(framework_dialog_language, a_hebrew_chart_gets_a_hebrew_print_dialog_read_right_to_left)
{
    ShellFixture shell;
    const QString english = dialog_title(false);
    const QString hebrew = dialog_title(true);
    EXPECT_EQ(english, QStringLiteral("Print"));
    ASSERT_FALSE(hebrew.isEmpty());
    // Hebrew letters, U+05D0 to U+05EA.
    EXPECT_TRUE(std::any_of(hebrew.begin(), hebrew.end(), [](QChar c) {
        return c >= u'\u05D0' && c <= u'\u05EA';
    })) << hebrew.toStdString();
    // The translation goes with the dialog: the next English one is English again.
    EXPECT_EQ(dialog_title(false), english);
}
